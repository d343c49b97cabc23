#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/PixelImage.h"

namespace engine {

// The device's cameras: list them, open one at the size it offers nearest to the one asked for,
// start and stop its stream, and read its latest frame. Polled once a frame by whoever shows it;
// a poll never waits for the camera.
class CameraService {
 public:
  enum class Facing { Front, Back, External };
  struct Device {
    std::string name;
    Facing facing = Facing::External;
  };

  virtual ~CameraService() = default;
  virtual std::vector<Device> Devices() = 0;
  // Opens the device (closing the one open before) at the offered size nearest to width × height.
  // False when it cannot be opened; nothing is open then.
  virtual bool Open(int device, int width, int height) = 0;
  virtual void Close() = 0;
  virtual bool Start() = 0;
  virtual void Stop() = 0;
  virtual bool isPlaying() const = 0;
  // Takes the newest frame the open device has ready, if any; true when `latestFrame` changed.
  virtual bool Poll() = 0;
  // The last frame taken, row 0 at the bottom; empty before the first.
  virtual const PixelImage& latestFrame() const = 0;
  // The device open now, or -1.
  virtual int openDevice() const = 0;

  // The offered size nearest to the asked one: the least difference in area, then in shape.
  struct Size {
    int width = 0, height = 0;
  };
  static Size NearestSize(const std::vector<Size>& offered, int width, int height);
};

}  // namespace engine
