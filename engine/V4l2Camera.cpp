/*
 * Reads RGB frames from Linux video devices through libv4l2. Open settles size and format with one
 * device and maps its buffers, Start queues them and turns the stream on, and Poll copies the
 * newest ready frame into frame_. The driver fills the mapped buffers and Poll gives each one back
 * after copying, so frame_ never points into them. Close undoes all this, and Open calls it first,
 * so one object holds at most one device.
 */
#include "engine/V4l2Camera.h"

#include <fcntl.h>
#include <libv4l2.h>
#include <linux/videodev2.h>
#include <sys/mman.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/Log.h"

namespace engine {

namespace {
// ioctl that goes on through interruptions by signals.
int Control(int fd, unsigned long request, void* argument) {
  int result;
  do result = v4l2_ioctl(fd, request, argument);
  while (result == -1 && errno == EINTR);
  return result;
}

std::vector<CameraService::Size> OfferedSizes(int fd) {
  std::vector<CameraService::Size> sizes;
  v4l2_frmsizeenum each{};
  // libv4l2 can convert a camera's own formats to RGB24, so the sizes are asked for in the format
  // Open will set.
  each.pixel_format = V4L2_PIX_FMT_RGB24;
  // The driver marks the end of the list by failing, so a device that cannot list sizes gives an
  // empty result.
  for (each.index = 0; Control(fd, VIDIOC_ENUM_FRAMESIZES, &each) == 0; ++each.index) {
    if (each.type == V4L2_FRMSIZE_TYPE_DISCRETE) {
      sizes.push_back({static_cast<int>(each.discrete.width), static_cast<int>(each.discrete.height)});
    } else {
      // A stepwise or continuous range: its two ends stand for it, and the driver rounds the asked
      // size within it anyway.
      sizes.push_back({static_cast<int>(each.stepwise.min_width), static_cast<int>(each.stepwise.min_height)});
      sizes.push_back({static_cast<int>(each.stepwise.max_width), static_cast<int>(each.stepwise.max_height)});
      // A range is reported as a single entry, so there is no further index to ask for.
      break;
    }
  }
  return sizes;
}
}  // namespace

V4l2Camera::V4l2Camera(std::string deviceFolder) : deviceFolder_(std::move(deviceFolder)) {}

V4l2Camera::~V4l2Camera() { Close(); }

void V4l2Camera::FindDevices() {
  // Set even if nothing is found, so an empty result is kept and later calls do not scan again.
  searched_ = true;
  // Node numbers may have gaps, so a missing one is skipped rather than ending the search. Callers
  // count in found_, not in node numbers: with only video0 and video2 usable, device 1 is video2.
  for (int n = 0; n < 64; ++n) {
    const std::string path = deviceFolder_ + "/video" + std::to_string(n);
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) continue;
    const int fd = v4l2_open(path.c_str(), O_RDWR | O_NONBLOCK);
    if (fd < 0) continue;
    v4l2_capability caps{};
    if (Control(fd, VIDIOC_QUERYCAP, &caps) == 0) {
      // `capabilities` describes the whole physical device, `device_caps` this node alone. Testing
      // only the first would let a metadata node pass as a camera.
      const uint32_t offered = (caps.capabilities & V4L2_CAP_DEVICE_CAPS) ? caps.device_caps : caps.capabilities;
      // Many webcams list a second node that carries only metadata: it has no capture capability.
      if ((offered & V4L2_CAP_VIDEO_CAPTURE) && (offered & V4L2_CAP_STREAMING))
        found_.push_back({path, {reinterpret_cast<const char*>(caps.card), Facing::External}});
    }
    v4l2_close(fd);
  }
}

std::vector<CameraService::Device> V4l2Camera::Devices() {
  if (!searched_) FindDevices();
  std::vector<Device> devices;
  for (const Found& each : found_) devices.push_back(each.device);
  return devices;
}

bool V4l2Camera::Open(int device, int width, int height) {
  Close();
  if (!searched_) FindDevices();
  if (device < 0 || device >= static_cast<int>(found_.size())) return false;
  // Non-blocking mode makes VIDIOC_DQBUF fail at once when no frame is ready; the loop in Poll
  // relies on that to end.
  fd_ = v4l2_open(found_[static_cast<size_t>(device)].path.c_str(), O_RDWR | O_NONBLOCK);
  if (fd_ < 0) {
    Log::Warning("camera: cannot open " + found_[static_cast<size_t>(device)].path + ": " + std::strerror(errno));
    return false;
  }
  Size size = NearestSize(OfferedSizes(fd_), width, height);
  // With no nearest size to use, the asked size goes to the driver, which may adjust it.
  if (size.width == 0) size = {width, height};
  v4l2_format format{};
  format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  format.fmt.pix.width = static_cast<uint32_t>(size.width);
  format.fmt.pix.height = static_cast<uint32_t>(size.height);
  format.fmt.pix.pixelformat = V4L2_PIX_FMT_RGB24;
  format.fmt.pix.field = V4L2_FIELD_NONE;
  // VIDIOC_S_FMT can succeed and still change what was asked, so the format is checked here and
  // the size is read back below.
  if (Control(fd_, VIDIOC_S_FMT, &format) != 0 || format.fmt.pix.pixelformat != V4L2_PIX_FMT_RGB24) {
    Log::Warning("camera: " + found_[static_cast<size_t>(device)].device.name + " gives no RGB frames");
    Close();
    return false;
  }
  width_ = static_cast<int>(format.fmt.pix.width);
  height_ = static_cast<int>(format.fmt.pix.height);
  // Rows may carry padding: 640 pixels need 1920 bytes, and a reported 2048 leaves 128 to skip on
  // each row. Without a reported length, rows are taken as packed.
  stride_ =
      static_cast<int>(format.fmt.pix.bytesperline) > 0 ? static_cast<int>(format.fmt.pix.bytesperline) : width_ * 3;
  if (!MapBuffers()) {
    Close();
    return false;
  }
  // Set last, so a failed Open leaves it at -1.
  device_ = device;
  return true;
}

bool V4l2Camera::MapBuffers() {
  v4l2_requestbuffers request{};
  request.count = kBuffers;
  request.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  request.memory = V4L2_MEMORY_MMAP;
  if (Control(fd_, VIDIOC_REQBUFS, &request) != 0 || request.count == 0) return false;
  // The driver may grant another number of buffers than kBuffers, so the loop follows its answer.
  // On a failure partway, the buffers mapped so far stay in buffers_ for Open's Close to unmap.
  for (uint32_t i = 0; i < request.count; ++i) {
    v4l2_buffer buffer{};
    buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buffer.memory = V4L2_MEMORY_MMAP;
    buffer.index = i;
    if (Control(fd_, VIDIOC_QUERYBUF, &buffer) != 0) return false;
    void* start = v4l2_mmap(nullptr, buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, fd_, buffer.m.offset);
    if (start == MAP_FAILED) return false;
    buffers_.push_back({start, buffer.length});
  }
  return true;
}

void V4l2Camera::UnmapBuffers() {
  for (const Buffer& buffer : buffers_) v4l2_munmap(buffer.start, buffer.length);
  buffers_.clear();
}

void V4l2Camera::Close() {
  // Streaming ends before the memory is unmapped, and both come before the descriptor they belong
  // to is closed. With nothing open each step does nothing, so repeated calls do no harm.
  Stop();
  UnmapBuffers();
  if (fd_ >= 0) v4l2_close(fd_);
  fd_ = -1;
  device_ = -1;
  frame_ = {};
}

bool V4l2Camera::Start() {
  if (fd_ < 0) return false;
  if (playing_) return true;
  // The driver fills only queued buffers, and Stop takes them all out of the queue, so each start
  // queues the full set again.
  for (size_t i = 0; i < buffers_.size(); ++i) {
    v4l2_buffer buffer{};
    buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buffer.memory = V4L2_MEMORY_MMAP;
    buffer.index = static_cast<uint32_t>(i);
    if (Control(fd_, VIDIOC_QBUF, &buffer) != 0) return false;
  }
  v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  playing_ = Control(fd_, VIDIOC_STREAMON, &type) == 0;
  return playing_;
}

void V4l2Camera::Stop() {
  if (!playing_) return;
  v4l2_buf_type type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
  Control(fd_, VIDIOC_STREAMOFF, &type);  // also takes back every queued buffer
  playing_ = false;
}

bool V4l2Camera::Poll() {
  if (!playing_) return false;
  bool took = false;
  // Drains what is ready and keeps only the newest: a slow frame of the game never lags behind the camera.
  for (;;) {
    v4l2_buffer buffer{};
    buffer.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    buffer.memory = V4L2_MEMORY_MMAP;
    if (Control(fd_, VIDIOC_DQBUF, &buffer) != 0) break;  // EAGAIN: nothing more is ready
    if (buffer.index < buffers_.size()) {
      // The size is capped at the mapped length, so TakeFrame's check also guards against reading
      // past the buffer. The copy must be done before the buffer is queued again, when the driver
      // may overwrite it.
      TakeFrame(static_cast<const unsigned char*>(buffers_[buffer.index].start),
                std::min<size_t>(buffer.bytesused, buffers_[buffer.index].length));
      took = true;
    }
    // Returned even if its frame was not used; otherwise the driver would run out of buffers to
    // fill.
    Control(fd_, VIDIOC_QBUF, &buffer);
  }
  return took;
}

void V4l2Camera::TakeFrame(const unsigned char* rgb, size_t bytes) {
  // At a stride of 1920 and 480 rows a frame needs 921600 bytes; with fewer, the previous frame_
  // stays.
  if (static_cast<size_t>(stride_) * static_cast<size_t>(height_) > bytes) return;  // a torn frame
  PixelImage frame(width_, height_);
  // Rows are turned upside down: of 480, the camera's row 0 lands at y = 479 and its last at y =
  // 0.
  for (int row = 0; row < height_; ++row) {
    const unsigned char* line = rgb + static_cast<size_t>(row) * static_cast<size_t>(stride_);
    for (int x = 0; x < width_; ++x)
      frame.SetPixel(x, height_ - 1 - row, {line[3 * x], line[3 * x + 1], line[3 * x + 2], 255});
  }
  frame_ = std::move(frame);
}

}  // namespace engine
