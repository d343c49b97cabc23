#include "puzzle/objects/BoardBackdrop.h"

#include <cmath>

namespace {
enum Edge : int { Top = 1, Left = 2, Right = 4, Bottom = 8 };
}  // namespace

int BoardBackdropLayout::edges(int c, int r) const {
  if (c < 0 || r < 0 || c >= columns || r >= rows) return 0;
  int e = 0;
  if (c == 0 || !exists(c - 1, r)) e |= Left;
  if (r == 0 || !exists(c, r - 1)) e |= Top;
  if (c == columns - 1 || !exists(c + 1, r)) e |= Right;
  if (r == rows - 1 || !exists(c, r + 1)) e |= Bottom;
  return e;
}

namespace {

class Painter {
 public:
  explicit Painter(const BoardBackdropLayout& layout) : layout_(layout) {}

  BoardBackdropPictures Paint() {
    const BoardBackdropLayout& l = layout_;
    BoardBackdropPictures pictures{engine::PixelImage(l.width, l.height), {}};
    // Placed where the board places its cells, one cell and one gap per column, so the paint lines
    // up with the tiles for any spacing.
    auto forEachCell = [&](auto&& paint) {
      for (int c = 0; c < l.columns; ++c)
        for (int r = 0; r < l.rows; ++r)
          if (l.exists(c, r))
            paint(c, r, l.paddingLeft + c * (l.cellWidth + l.spacingX),
                  l.height - (l.paddingTop + l.cellHeight * (r + 1) + l.spacingY * r));
    };
    forEachCell([&](int, int, int x, int y) {
      for (int py = y; py < y + l.cellHeight; ++py) pictures.fill.FillRow(x, py, l.cellWidth, l.fill);
    });
    // The frame is painted around the fill and never over it, so it can start from the whole fill.
    frame_ = pictures.fill;
    forEachCell([&](int c, int r, int x, int y) { PaintBorder(x, y, l.edges(c, r)); });
    pictures.frame = std::move(frame_);
    return pictures;
  }

 private:
  // One pixel of a frame piece: the fill where it counts as inner and is not fill yet, else the
  // frame colour where nothing was painted.
  void PaintFramePixel(int x, int y, bool inner) {
    if (!frame_.Contains(x, y)) return;  // pieces at the panel's edge are clipped
    const engine::Rgba8 now = frame_.GetPixel(x, y);
    if (now != layout_.fill && inner)
      frame_.SetPixel(x, y, layout_.fill);
    else if (now.a == 0)
      frame_.SetPixel(x, y, layout_.frame);
  }

  void PaintCorner(int px, int py) {
    const int inner = layout_.innerRadius, R = inner + layout_.outerRadius;
    for (int j = -R; j < R; ++j)
      for (int i = -R; i < R; ++i) {
        const int x = px + i, y = py + j;
        if (!frame_.Contains(x, y)) continue;
        const float s = std::sqrt(static_cast<float>(i * i + j * j));
        const engine::Rgba8 now = frame_.GetPixel(x, y);
        if (now != layout_.fill && s <= static_cast<float>(inner))
          frame_.SetPixel(x, y, layout_.fill);
        else if (now.a == 0 && s <= static_cast<float>(R))
          frame_.SetPixel(x, y, layout_.frame);
      }
  }

  void PaintBorder(int x, int y, int e) {
    const int w = layout_.cellWidth, h = layout_.cellHeight;
    const int inner = layout_.innerRadius, outer = layout_.outerRadius, R = inner + outer;
    if ((e & Bottom) && (e & Left)) PaintCorner(x, y);
    if ((e & Bottom) && (e & Right)) PaintCorner(x + w, y);
    if ((e & Top) && (e & Left)) PaintCorner(x, y + h);
    if ((e & Top) && (e & Right)) PaintCorner(x + w, y + h);
    // Side strips R thick; d counts from the strip's edge named in each case.
    if (e & Bottom)  // from the far (lower) edge
      for (int d = 0; d < R; ++d)
        for (int px = x; px < x + w; ++px) PaintFramePixel(px, y - R + d, d >= outer);
    if (e & Left)  // from the far (left) edge
      for (int d = 0; d < R; ++d)
        for (int py = y; py < y + h; ++py) PaintFramePixel(x - R + d, py, d >= outer);
    if (e & Top)  // from the near (lower) edge
      for (int d = 0; d < R; ++d)
        for (int px = x; px < x + w; ++px) PaintFramePixel(px, y + h + d, d <= inner);
    if (e & Right)  // from the near (left) edge
      for (int d = 0; d < R; ++d)
        for (int py = y; py < y + h; ++py) PaintFramePixel(x + w + d, py, d <= inner);
  }

  const BoardBackdropLayout& layout_;
  engine::PixelImage frame_;
};

}  // namespace

BoardBackdropPictures PaintBoardBackdrop(const BoardBackdropLayout& layout) { return Painter(layout).Paint(); }
