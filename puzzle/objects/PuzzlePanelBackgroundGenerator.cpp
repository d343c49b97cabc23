/*
 * Turns the running board into a layout of existing cells, sizes and colours, then obtains the
 * fill and frame pictures for it and publishes them under two fixed names. The image components
 * refer to the pictures by those names, and the static accessors look them up the same way.
 * Destroying the component removes both, so the pictures last no longer than it does.
 */
#include "puzzle/objects/PuzzlePanelBackgroundGenerator.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/GeneratedPictures.h"
#include "puzzle/objects/BoardBackdropAhead.h"
#include "puzzle/PuzzleLine.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"

bool PuzzlePanelBackgroundGenerator::IsTileExist(int x, int y) const {
  const PuzzleManager* board = PuzzleManager::instance;
  const PuzzleLine* line = board ? board->GetLine(x) : nullptr;
  // The row is checked before the per-row arrays are indexed; a column or row off the board counts
  // as no cell.
  if (!line || y < 0 || y >= line->Length()) return false;
  return !PuzzleTile::IsPlaceholder(line->tiles[y]) && line->visibleTypes[y] != puzzle::VisibleType::Invisible;
}

void PuzzlePanelBackgroundGenerator::InitPuzzleTable() {
  const PuzzleManager* board = PuzzleManager::instance;
  // Clears sizes and colours left from an earlier paint too. Without a board the table is 0 by 0
  // and empty.
  layout_ = {};
  layout_.columns = board ? board->Length() : 0;
  layout_.rows = board ? board->Rows() : 0;
  layout_.cells.assign(static_cast<size_t>(layout_.columns * layout_.rows), false);
  // A column's rows lie together, so the index is column × rows + row: with 9 rows, cell (2,3) is
  // entry 21. Code that builds `cells` for Layout must use the same order.
  for (int c = 0; c < layout_.columns; ++c)
    for (int r = 0; r < layout_.rows; ++r) layout_.cells[static_cast<size_t>(c * layout_.rows + r)] = IsTileExist(c, r);
}

// Reads the table as last filled, so InitPuzzleTable or Generate has to run first.
int PuzzlePanelBackgroundGenerator::edge(int x, int y) const { return layout_.edges(x, y); }

BoardBackdropLayout PuzzlePanelBackgroundGenerator::Layout(engine::Vec2 imageSize,
                                                           PuzzlePanelGenerator::Padding padding, engine::Vec2 tileSize,
                                                           PuzzlePanelGenerator::Spacing spacing, int columns, int rows,
                                                           std::vector<bool> cells, engine::Color color,
                                                           engine::Color borderColor, int innerRadius,
                                                           int outerRadius) {
  BoardBackdropLayout layout;
  // Fractions of a pixel are dropped, not rounded: a cell 71.8 wide is laid out as 71.
  layout.width = static_cast<int>(std::floor(imageSize.x));
  layout.height = static_cast<int>(std::floor(imageSize.y));
  layout.cellWidth = static_cast<int>(std::floor(tileSize.x));
  layout.cellHeight = static_cast<int>(std::floor(tileSize.y));
  layout.paddingLeft = padding.left;
  layout.paddingTop = padding.top;
  layout.spacingX = spacing.x;
  layout.spacingY = spacing.y;
  layout.columns = columns;
  layout.rows = rows;
  layout.cells = std::move(cells);
  layout.fill = engine::Rgba8::From(color);
  layout.frame = engine::Rgba8::From(borderColor);
  layout.innerRadius = innerRadius;
  layout.outerRadius = outerRadius;
  return layout;
}

void PuzzlePanelBackgroundGenerator::Generate(engine::Vec2 imageSize, PuzzlePanelGenerator::Padding padding,
                                              engine::Vec2 tileSize, PuzzlePanelGenerator::Spacing spacing) {
  InitPuzzleTable();
  // The cells are moved into the call's parameter before the result is assigned back to `layout_`,
  // so the table survives the overwrite without being copied.
  layout_ = Layout(imageSize, padding, tileSize, spacing, layout_.columns, layout_.rows, std::move(layout_.cells),
                   color, borderColor, borderRadius_inner, borderRadius_outer);
  // The complete layout is what a picture painted ahead is asked for by, so it must be filled in
  // first. If none is handed over, the painting is done here and now, with no drawn frame to pass
  // on.
  std::optional<BoardBackdropAhead::Painted> painted = BoardBackdropAhead::Take(layout_);
  if (!painted) painted = BoardBackdropAhead::Painted{PaintBoardBackdrop(layout_), std::nullopt};
  engine::GeneratedPictures::Publish(kBackgroundPicture, std::move(painted->pictures.fill));
  engine::GeneratedPictures::Publish(kBorderPicture, std::move(painted->pictures.frame),
                                     std::move(painted->drawnFrame));
  if (targetImage) targetImage->picture = kBackgroundPicture;
  if (maskImage) maskImage->picture = kBorderPicture;
}

namespace {
const engine::PixelImage& Published(const char* path) {
  // A shared empty image lets the accessors return a valid reference even before the first publish
  // or after removal.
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
