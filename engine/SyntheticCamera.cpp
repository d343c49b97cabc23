/*
 * Draws camera frames from the device number and a running frame count. Open picks the device and
 * size, Start lets Poll produce frames, and Poll replaces the stored frame each time. Close also
 * stops, and Start fails until a device is open again.
 */
#include "engine/SyntheticCamera.h"

#include <algorithm>
#include <iterator>

namespace engine {

SyntheticCamera::SyntheticCamera(int deviceCount) : deviceCount_(std::clamp(deviceCount, 0, 2)) {}

std::vector<CameraService::Device> SyntheticCamera::Devices() {
  std::vector<Device> devices;
  if (deviceCount_ > 0) devices.push_back({"Synthetic front camera", Facing::Front});
  if (deviceCount_ > 1) devices.push_back({"Synthetic back camera", Facing::Back});
  return devices;
}

bool SyntheticCamera::Open(int device, int width, int height) {
  // Closing before the check means a refused device number leaves nothing open.
  Close();
  if (device < 0 || device >= deviceCount_) return false;
  device_ = device;
  size_ = NearestSize({std::begin(kOfferedSizes), std::end(kOfferedSizes)}, width, height);
  return true;
}

void SyntheticCamera::Close() {
  Stop();
  device_ = -1;
  frame_ = {};
}

bool SyntheticCamera::Start() {
  playing_ = device_ >= 0;
  return playing_;
}

void SyntheticCamera::Stop() { playing_ = false; }

Rgba8 SyntheticCamera::LeftColour(int device) {
  return device == 0 ? Rgba8{0x3F, 0x86, 0xC9, 255} : Rgba8{0xD9, 0x77, 0x4E, 255};
}
Rgba8 SyntheticCamera::RightColour(int device) {
  return device == 0 ? Rgba8{0x8F, 0xE3, 0xC0, 255} : Rgba8{0x7A, 0x5C, 0xC9, 255};
}

bool SyntheticCamera::Poll() {
  if (!playing_) return false;
  PixelImage frame(size_.width, size_.height);
  const int barWidth = size_.width / 8;
  // The bar moves 8 pixels a frame and wraps: at width 320, frame 39 starts at 312 and frame 40 at
  // 0.
  const int barStart = (framesTaken_ * 8) % size_.width;
  for (int y = 0; y < size_.height; ++y)
    for (int x = 0; x < size_.width; ++x) {
      // Adding the width keeps the remainder from going negative, so a bar starting at 312 carries
      // on at x = 0, where (0 - 312 + 320) % 320 is 8.
      const bool bar = y < kBarHeight && (x - barStart + size_.width) % size_.width < barWidth;
      frame.SetPixel(x, y, bar ? kBarColour : x < size_.width / 2 ? LeftColour(device_) : RightColour(device_));
    }
  frame_ = std::move(frame);
  ++framesTaken_;
  return true;
}

}  // namespace engine
