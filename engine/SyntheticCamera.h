#pragma once
#include "engine/CameraService.h"

namespace engine {

// A camera made of arithmetic, for tests and for machines without one: 0, 1 or 2 devices (the
// first facing the player, the second away), each a picture whose left and right halves have
// colours of their own (so a mirrored picture shows) with a bar that sweeps along its bottom, one
// step per frame taken. The same frames on every run.
class SyntheticCamera : public CameraService {
 public:
  explicit SyntheticCamera(int deviceCount);

  std::vector<Device> Devices() override;
  bool Open(int device, int width, int height) override;
  void Close() override;
  bool Start() override;
  void Stop() override;
  bool isPlaying() const override { return playing_; }
  bool Poll() override;
  const PixelImage& latestFrame() const override { return frame_; }
  int openDevice() const override { return device_; }

  static constexpr Size kOfferedSizes[] = {{320, 240}, {640, 480}, {1280, 720}};
  // The colours of a device's halves.
  static Rgba8 LeftColour(int device);
  static Rgba8 RightColour(int device);
  static constexpr Rgba8 kBarColour{255, 255, 255, 255};
  static constexpr int kBarHeight = 16;  // rows, at the bottom
  int framesTaken() const { return framesTaken_; }

 private:
  int deviceCount_;
  int device_ = -1;
  Size size_;
  bool playing_ = false;
  int framesTaken_ = 0;
  PixelImage frame_;
};

}  // namespace engine
