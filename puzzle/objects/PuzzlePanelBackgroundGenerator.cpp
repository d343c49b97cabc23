#include "puzzle/objects/PuzzlePanelBackgroundGenerator.h"

#include <cmath>
#include <utility>

#include "engine/GeneratedPictures.h"
#include "puzzle/PuzzleLine.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"

bool PuzzlePanelBackgroundGenerator::IsTileExist(int x, int y) const {
  const PuzzleManager* board = PuzzleManager::instance;
  const PuzzleLine* line = board ? board->GetLine(x) : nullptr;
  if (!line || y < 0 || y >= line->Length()) return false;
  return !PuzzleTile::IsPlaceholder(line->tiles[y]) && line->visibleTypes[y] != puzzle::VisibleType::Invisible;
}

void PuzzlePanelBackgroundGenerator::InitPuzzleTable() {
  const PuzzleManager* board = PuzzleManager::instance;
  columns_ = board ? board->Length() : 0;
  rows_ = board ? board->Rows() : 0;
  edges_.assign(static_cast<size_t>(columns_ * rows_), None);
  for (int c = 0; c < columns_; ++c)
    for (int r = 0; r < rows_; ++r) {
      int e = None;
      if (c == 0 || !IsTileExist(c - 1, r)) e |= Left;
      if (r == 0 || !IsTileExist(c, r - 1)) e |= Top;
      if (c == columns_ - 1 || !IsTileExist(c + 1, r)) e |= Right;
      if (r == rows_ - 1 || !IsTileExist(c, r + 1)) e |= Bottom;
      edges_[static_cast<size_t>(c * rows_ + r)] = e;
    }
}

int PuzzlePanelBackgroundGenerator::edge(int x, int y) const {
  if (x < 0 || y < 0 || x >= columns_ || y >= rows_) return None;
  return edges_[static_cast<size_t>(x * rows_ + y)];
}

void PuzzlePanelBackgroundGenerator::Generate(engine::Vec2 imageSize, PuzzlePanelGenerator::Padding padding,
                                              engine::Vec2 tileSize, PuzzlePanelGenerator::Spacing spacing) {
  const int W = static_cast<int>(std::floor(imageSize.x)), H = static_cast<int>(std::floor(imageSize.y));
  const int w = static_cast<int>(std::floor(tileSize.x)), h = static_cast<int>(std::floor(tileSize.y));
  fill_ = engine::PixelImage(W, H);
  fillColour_ = engine::Rgba8::From(color);
  frameColour_ = engine::Rgba8::From(borderColor);
  InitPuzzleTable();
  // Placed where the board places its cells, one cell and one gap per column, so the paint lines up
  // with the tiles for any spacing.
  auto forEachCell = [&](auto&& paint) {
    for (int c = 0; c < columns_; ++c)
      for (int r = 0; r < rows_; ++r)
        if (IsTileExist(c, r))
          paint(c, r, padding.left + c * (w + spacing.x), H - (padding.top + h * (r + 1) + spacing.y * r));
  };
  forEachCell([&](int, int, int x, int y) {
    for (int py = y; py < y + h; ++py) fill_.FillRow(x, py, w, fillColour_);
  });
  // The frame is painted around the fill and never over it, so it can start from the whole fill.
  frame_ = fill_;
  forEachCell([&](int c, int r, int x, int y) { GenerateBorder(x, y, w, h, edge(c, r)); });
  engine::GeneratedPictures::Publish(kBackgroundPicture, std::exchange(fill_, {}));
  engine::GeneratedPictures::Publish(kBorderPicture, std::exchange(frame_, {}));
  if (targetImage) targetImage->picture = kBackgroundPicture;
  if (maskImage) maskImage->picture = kBorderPicture;
}

namespace {
const engine::PixelImage& Published(const char* path) {
  static const engine::PixelImage none;
  const engine::GeneratedPictures::Entry* entry = engine::GeneratedPictures::Find(path);
  return entry ? *entry->image : none;
}
}  // namespace

const engine::PixelImage& PuzzlePanelBackgroundGenerator::fill() { return Published(kBackgroundPicture); }
const engine::PixelImage& PuzzlePanelBackgroundGenerator::frame() { return Published(kBorderPicture); }

void PuzzlePanelBackgroundGenerator::OnDestroy() {
  engine::GeneratedPictures::Remove(kBackgroundPicture);
  engine::GeneratedPictures::Remove(kBorderPicture);
}

void PuzzlePanelBackgroundGenerator::PaintFramePixel(int x, int y, bool inner) {
  if (!frame_.Contains(x, y)) return;  // pieces at the panel's edge are clipped
  const engine::Rgba8 now = frame_.GetPixel(x, y);
  if (now != fillColour_ && inner)
    frame_.SetPixel(x, y, fillColour_);
  else if (now.a == 0)
    frame_.SetPixel(x, y, frameColour_);
}

void PuzzlePanelBackgroundGenerator::PaintCorner(int px, int py) {
  const int R = _borderRadius_outer();
  for (int j = -R; j < R; ++j)
    for (int i = -R; i < R; ++i) {
      const int x = px + i, y = py + j;
      if (!frame_.Contains(x, y)) continue;
      const float s = std::sqrt(static_cast<float>(i * i + j * j));
      const engine::Rgba8 now = frame_.GetPixel(x, y);
      if (now != fillColour_ && s <= static_cast<float>(borderRadius_inner))
        frame_.SetPixel(x, y, fillColour_);
      else if (now.a == 0 && s <= static_cast<float>(R))
        frame_.SetPixel(x, y, frameColour_);
    }
}

void PuzzlePanelBackgroundGenerator::GenerateBorder(int x, int y, int w, int h, int e) {
  const int R = _borderRadius_outer();
  if ((e & Bottom) && (e & Left)) PaintCorner(x, y);
  if ((e & Bottom) && (e & Right)) PaintCorner(x + w, y);
  if ((e & Top) && (e & Left)) PaintCorner(x, y + h);
  if ((e & Top) && (e & Right)) PaintCorner(x + w, y + h);
  // Side strips R thick; d counts from the strip's edge named in each case.
  if (e & Bottom)  // from the far (lower) edge
    for (int d = 0; d < R; ++d)
      for (int px = x; px < x + w; ++px) PaintFramePixel(px, y - R + d, d >= borderRadius_outer);
  if (e & Left)  // from the far (left) edge
    for (int d = 0; d < R; ++d)
      for (int py = y; py < y + h; ++py) PaintFramePixel(x - R + d, py, d >= borderRadius_outer);
  if (e & Top)  // from the near (lower) edge
    for (int d = 0; d < R; ++d)
      for (int px = x; px < x + w; ++px) PaintFramePixel(px, y + h + d, d <= borderRadius_inner);
  if (e & Right)  // from the near (left) edge
    for (int d = 0; d < R; ++d)
      for (int py = y; py < y + h; ++py) PaintFramePixel(x + w + d, py, d <= borderRadius_inner);
}
