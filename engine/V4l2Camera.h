#pragma once
#include <string>
#include <vector>

#include "engine/CameraService.h"

namespace engine {

// The webcams of a Linux desktop through Video4Linux2. libv4l2 hands every frame over as RGB
// whatever the camera's own format (YUYV, MJPEG, …); frames stream through memory-mapped buffers,
// and a poll takes the newest one ready without waiting. On a machine without a camera the device
// list is empty and Open fails; nothing else changes.
class V4l2Camera : public CameraService {
 public:
  // Looks for capture devices among /dev/video0 … /dev/video63 (or the given folder, for tests).
  explicit V4l2Camera(std::string deviceFolder = "/dev");
  ~V4l2Camera() override;
  V4l2Camera(const V4l2Camera&) = delete;
  V4l2Camera& operator=(const V4l2Camera&) = delete;

  std::vector<Device> Devices() override;
  bool Open(int device, int width, int height) override;
  void Close() override;
  bool Start() override;
  void Stop() override;
  bool isPlaying() const override { return playing_; }
  bool Poll() override;
  const PixelImage& latestFrame() const override { return frame_; }
  int openDevice() const override { return device_; }

 private:
  struct Found {
    std::string path;
    Device device;
  };
  struct Buffer {
    void* start = nullptr;
    size_t length = 0;
  };
  void FindDevices();
  bool MapBuffers();
  void UnmapBuffers();
  void TakeFrame(const unsigned char* rgb, size_t bytes);

  static constexpr int kBuffers = 4;
  std::string deviceFolder_;
  bool searched_ = false;
  std::vector<Found> found_;
  int fd_ = -1;
  int device_ = -1;
  int width_ = 0, height_ = 0, stride_ = 0;
  std::vector<Buffer> buffers_;
  bool playing_ = false;
  PixelImage frame_;
};

}  // namespace engine
