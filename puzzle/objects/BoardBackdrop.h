#pragma once
#include <vector>

#include "engine/PixelImage.h"

// The board's backdrop as a pure function of its layout: a plain fill under every existing cell,
// and the same fill inside a rounded frame that follows the board's outline, holes included. It
// reads no game object, so it can be painted on a worker thread before the stage is built.
struct BoardBackdropLayout {
  int width = 0, height = 0;  // the panel, in pixels
  int cellWidth = 0, cellHeight = 0;
  int paddingLeft = 0, paddingTop = 0;
  int spacingX = 0, spacingY = 0;
  int columns = 0, rows = 0;
  std::vector<bool> cells;  // whether each cell exists, column by column
  engine::Rgba8 fill, frame;
  int innerRadius = 0;  // how far the fill reaches past a cell's outer edge; its corner radius
  int outerRadius = 0;  // the frame's width beyond that

  bool exists(int column, int row) const {
    return column >= 0 && row >= 0 && column < columns && row < rows && cells[static_cast<size_t>(column * rows + row)];
  }
  // Which sides of a cell are outer edges of the board: top 1, left 2, right 4, bottom 8, summed;
  // 0 outside the board.
  int edges(int column, int row) const;
  bool operator==(const BoardBackdropLayout&) const = default;
};

struct BoardBackdropPictures {
  engine::PixelImage fill, frame;
};

BoardBackdropPictures PaintBoardBackdrop(const BoardBackdropLayout& layout);
