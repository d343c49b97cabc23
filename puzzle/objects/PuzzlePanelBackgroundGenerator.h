#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PixelImage.h"
#include "engine/Visuals.h"
#include "puzzle/PuzzlePanelGenerator.h"
#include "puzzle/objects/BoardBackdrop.h"

// Paints the board's backdrop once per stage (see BoardBackdrop), or takes it painted ahead while
// the loading screen was up (BoardBackdropAhead). The two pictures are published as "Generated
// Puzzle Background" and "Generated Puzzle Border".
class PuzzlePanelBackgroundGenerator : public engine::Component {
 public:
  // Which sides of a cell are outer edges of the board; the named combinations are the sums.
  enum EdgeDirection : int {
    None = 0,
    Top = 1,
    Left = 2,
    TopLeft = 3,
    Right = 4,
    TopRight = 5,
    LeftRight = 6,
    TopLeftRight = 7,
    Bottom = 8,
    TopBottom = 9,
    BottomLeft = 10,
    TopRightBottom = 11,
    BottomRight = 12,
    TopBottomRight = 13,
    BottomLeftRight = 14,
    TopLeftRightBottom = 15,
  };

  static constexpr const char* kBackgroundPicture = "Generated Puzzle Background";
  static constexpr const char* kBorderPicture = "Generated Puzzle Border";

  engine::Image* targetImage = nullptr;  // gets the fill
  engine::Image* maskImage = nullptr;    // gets the fill inside its frame
  engine::Color color;                   // the fill of the cells
  engine::Color borderColor;             // the frame
  int borderRadius_inner = 0;  // how far the fill reaches past a cell's outer edge; its corner radius
  int borderRadius_outer = 0;  // the frame's width beyond that
  int _borderRadius_outer() const { return borderRadius_inner + borderRadius_outer; }

  // Paints both pictures for the board as it stands. `imageSize` is the panel in pixels, `tileSize`
  // a cell, `spacing` the gaps between cells.
  void Generate(engine::Vec2 imageSize, PuzzlePanelGenerator::Padding padding, engine::Vec2 tileSize,
                PuzzlePanelGenerator::Spacing spacing);
  // What is painted for a panel of `imageSize` pixels over `columns` × `rows` cells, `cells` telling
  // which exist (column by column), in the given look: the board's own as it stands, or a coming
  // stage's as its file lays it out.
  static BoardBackdropLayout Layout(engine::Vec2 imageSize, PuzzlePanelGenerator::Padding padding,
                                    engine::Vec2 tileSize, PuzzlePanelGenerator::Spacing spacing, int columns, int rows,
                                    std::vector<bool> cells, engine::Color color, engine::Color borderColor,
                                    int innerRadius, int outerRadius);
  // A cell exists unless its slot holds the hole placeholder or it is invisible; a cell under a
  // dish, or momentarily without a tile, exists.
  bool IsTileExist(int x, int y) const;
  void InitPuzzleTable();
  int edge(int x, int y) const;

  // What was painted last; the cells alone after InitPuzzleTable.
  const BoardBackdropLayout& layout() const { return layout_; }
  // The pictures as last published; the board's own while its stage runs.
  static const engine::PixelImage& fill();
  static const engine::PixelImage& frame();

 protected:
  // The pictures go with the stage: two board-sized pictures are not kept for the rest of the game.
  void OnDestroy() override;

 private:
  BoardBackdropLayout layout_;
};
