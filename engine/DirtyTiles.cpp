/*
 * Collects changed areas of a frame as marks on a grid of square tiles and turns them into a short
 * list of rectangles to process. Mark widens an area to whole tiles; Rects joins neighbouring
 * tiles and clips the result to the frame, leaving the marks in place.
 */
#include "engine/DirtyTiles.h"

#include <algorithm>

namespace engine {

DirtyTiles::DirtyTiles(int width, int height)
    : width_(width),
      height_(height),
      columns_((width + kTile - 1) / kTile),
      rows_((height + kTile - 1) / kTile),
      marks_(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), false) {}

void DirtyTiles::Mark(const SDL_Rect& rect) {
  if (rect.w <= 0 || rect.h <= 0) return;
  // The last pixel is x + w - 1, so an area ending exactly on a tile border does not mark the next
  // tile.
  const int c0 = std::max(0, rect.x / kTile), c1 = std::min(columns_ - 1, (rect.x + rect.w - 1) / kTile);
  const int r0 = std::max(0, rect.y / kTile), r1 = std::min(rows_ - 1, (rect.y + rect.h - 1) / kTile);
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) {
      auto mark = marks_[static_cast<size_t>(r) * static_cast<size_t>(columns_) + static_cast<size_t>(c)];
      // Counts a tile only on its first mark, so overlapping areas do not inflate the total.
      if (!mark) ++marked_;
      mark = true;
    }
}

std::vector<SDL_Rect> DirtyTiles::Rects() const {
  // Runs of marked tiles along each row; a run spanning the same columns as one in the row above
  // extends that one downwards.
  struct Run {
    int first, last;  // columns
    // An index, since growing the list may move its rectangles.
    size_t rect;
  };
  std::vector<SDL_Rect> rects;
  std::vector<Run> above, here;
  for (int r = 0; r < rows_; ++r) {
    here.clear();
    for (int c = 0; c < columns_;) {
      if (!marks_[static_cast<size_t>(r) * static_cast<size_t>(columns_) + static_cast<size_t>(c)]) {
        ++c;
        continue;
      }
      const int first = c;
      while (c < columns_ && marks_[static_cast<size_t>(r) * static_cast<size_t>(columns_) + static_cast<size_t>(c)]) ++c;
      const int last = c - 1;
      auto same = std::find_if(above.begin(), above.end(), [&](const Run& run) { return run.first == first && run.last == last; });
      if (same != above.end()) {
        rects[same->rect].h += kTile;
        here.push_back({first, last, same->rect});
      } else {
        rects.push_back({first * kTile, r * kTile, (last + 1 - first) * kTile, kTile});
        here.push_back({first, last, rects.size() - 1});
      }
    }
    above.swap(here);
  }
  const SDL_Rect frame{0, 0, width_, height_};
  // Edge tiles can reach past a frame whose size is not a multiple of kTile.
  for (SDL_Rect& rect : rects) SDL_IntersectRect(&rect, &frame, &rect);
  return rects;
}

}  // namespace engine
