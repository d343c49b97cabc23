#pragma once
#include <SDL2/SDL.h>

#include <vector>

namespace engine {

// The parts of a frame to draw again, kept as a grid of square tiles and handed out as a few
// rectangles that cover every marked tile.
class DirtyTiles {
 public:
  static constexpr int kTile = 32;  // pixels

  DirtyTiles(int width, int height);
  void Mark(const SDL_Rect& rect);
  bool empty() const { return marked_ == 0; }
  // The share of the frame marked, 0..1.
  double share() const { return static_cast<double>(marked_) / static_cast<double>(marks_.size()); }
  // Rectangles over the marked tiles, each tile in exactly one, cut to the frame.
  std::vector<SDL_Rect> Rects() const;

 private:
  int width_, height_, columns_, rows_;
  std::vector<bool> marks_;
  size_t marked_ = 0;
};

}  // namespace engine
