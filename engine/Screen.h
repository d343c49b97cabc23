#pragma once

namespace engine {

// The game's "screen": the letterboxed canvas in output pixels. Because the canvas always keeps the
// reference shape, a window resize changes the size but never the ratio that start-up positions were
// scaled with.
class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static void SetSize(int width, int height) {
    width_ = width;
    height_ = height;
  }

 private:
  static inline int width_ = 1440;
  static inline int height_ = 2560;
};

}  // namespace engine
