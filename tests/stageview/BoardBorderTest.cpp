// The board's painted fill and frame: which sides of each cell are outer edges, and that the paint
// lies exactly under the cells, holes and gaps included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GeneratedPictures.h"
#include "engine/HitTest.h"
#include "puzzle/PuzzleLine.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzlePanelGenerator.h"
#include "puzzle/PuzzleStageScene.h"
#include "puzzle/PuzzleTile.h"
#include "puzzle/objects/BoardBackdropAhead.h"
#include "puzzle/objects/PuzzlePanelBackgroundGenerator.h"
#include "tests/stageview/StageView.h"

using Edge = PuzzlePanelBackgroundGenerator;

namespace {

// A 4 × 4 board of plain foods; `cells` replaces rows by their texts.
std::string Board(const std::string& rows) {
  return "Puzzle Size,4,4\nTile List,Muffin,Cake,Candy,Icecream\nMission,Fruit,99\nMove,10\n" + rows;
}

const char* kFull =
    "Muffin,Cake,Candy,Icecream\nCake,Candy,Icecream,Muffin\nCandy,Icecream,Muffin,Cake\nIcecream,Muffin,Cake,Candy\n";

PuzzlePanelBackgroundGenerator& Painter(StageView& stage) {
  return *stage.world.FindByName("Board")->GetComponent<PuzzlePanelBackgroundGenerator>();
}

// The painted picture's pixel under a point in the board's units: the picture covers the board's
// rectangle as laid out.
engine::Rgba8 PaintedAt(StageView& stage, const engine::PixelImage& picture, engine::Vec2 point) {
  engine::Vec2 corners[4];
  engine::WorldCorners(*stage.world.FindByName("Board"), corners);
  const engine::Vec3 corner = PuzzleManager::WorldToBoard({corners[0].x, corners[0].y, 0});
  return picture.GetPixel(static_cast<int>(std::lround(point.x - corner.x)),
                          static_cast<int>(std::lround(point.y - corner.y)));
}

engine::Vec2 CellCentre(StageView& stage, int x, int y) { return stage.board().GetLine(x)->linePositionList[y].xy(); }

}  // namespace

TEST(BoardBorder, ARectangularBoardHasEdgesOnlyOnItsOutside) {
  StageView stage(Board(kFull));
  const Edge& painter = Painter(stage);
  EXPECT_EQ(painter.edge(0, 0), Edge::TopLeft);
  EXPECT_EQ(painter.edge(3, 0), Edge::TopRight);
  EXPECT_EQ(painter.edge(0, 3), Edge::BottomLeft);
  EXPECT_EQ(painter.edge(3, 3), Edge::BottomRight);
  EXPECT_EQ(painter.edge(1, 0), Edge::Top);
  EXPECT_EQ(painter.edge(0, 2), Edge::Left);
  EXPECT_EQ(painter.edge(1, 1), Edge::None);
  EXPECT_EQ(painter.edge(2, 2), Edge::None);
}

TEST(BoardBorder, AHoleAndAnInvisibleCellAreOutlinedButACellUnderADishIsNot) {
  StageView stage(Board("Muffin,Cake,Candy,Icecream\n"
                        "Cake,Empty,Icecream,Muffin\n"
                        "Candy,Icecream,Muffin,Cake+Invisible\n"
                        "Icecream,Muffin,Cake,Candy\n"));
  const Edge& painter = Painter(stage);
  EXPECT_FALSE(painter.IsTileExist(1, 1));
  EXPECT_EQ(painter.edge(1, 0), Edge::TopBottom) << "the hole below it";
  EXPECT_EQ(painter.edge(0, 1), Edge::LeftRight);
  EXPECT_EQ(painter.edge(2, 1), Edge::Left);
  EXPECT_EQ(painter.edge(1, 2), Edge::Top);
  EXPECT_FALSE(painter.IsTileExist(3, 2));
  EXPECT_EQ(painter.edge(3, 1), Edge::BottomRight) << "the invisible cell below it";
  EXPECT_EQ(painter.edge(2, 2), Edge::Right);

  StageView dished(Board("Muffin,Cake,Candy,Icecream\nCake,Candy+Dish_3_x,Icecream,Muffin\n"
                         "Candy,Icecream,Muffin,Cake\nIcecream,Muffin,Cake,Candy\n"));
  const Edge& under = Painter(dished);
  EXPECT_TRUE(under.IsTileExist(1, 1)) << "hidden by the dish, still a cell";
  EXPECT_EQ(under.edge(1, 1), Edge::None);
}

TEST(BoardBorder, CornersAreRoundAndTheFrameIsPaintedOnlyWhereNothingIs) {
  StageView stage(Board(kFull));
  const Edge& painter = Painter(stage);
  const engine::PixelImage& frame = painter.frame();
  const engine::Rgba8 fill = engine::Rgba8::From(painter.color);
  const engine::Rgba8 border = engine::Rgba8::From(painter.borderColor);
  const int R = painter._borderRadius_outer();
  // Column 0 starts at the left padding; row 0 ends at the top padding (no spacing).
  const int left = 36, top = frame.height() - 36;
  EXPECT_EQ(frame.GetPixel(left, top - 1), fill);
  EXPECT_EQ(frame.GetPixel(left - 1, top - 50), fill) << "the fill reaches past the outer edge";
  EXPECT_EQ(frame.GetPixel(left - R + 2, top - 50), border) << "then the frame";
  EXPECT_EQ(frame.GetPixel(left - R - 2, top - 50).a, 0) << "and nothing beyond";
  // At the corner the frame is a quarter disc: its diagonal reaches only R, not R·√2.
  EXPECT_EQ(frame.GetPixel(left - R + 2, top + R - 2).a, 0);
  EXPECT_EQ(frame.GetPixel(left - 6, top + 6), fill);
  // Inner cells get no frame: the line between two cells is fill.
  EXPECT_EQ(frame.GetPixel(left + 148, top - 200), fill);
  // The fill picture is the cells alone, square and without a frame.
  EXPECT_EQ(painter.fill().GetPixel(left - 1, top - 50).a, 0);
  EXPECT_EQ(painter.fill().GetPixel(left, top - 50), fill);
  EXPECT_NE(engine::GeneratedPictures::Find(Edge::kBorderPicture), nullptr);
}

// With gaps between the cells the paint must follow the cells, not drift a gap to the left.
class BorderSpacing : public ::testing::TestWithParam<int> {};

TEST_P(BorderSpacing, ThePaintLiesUnderEveryCellAndNotInTheGaps) {
  const int gap = GetParam();
  StageView stage(Board(kFull), 1, [gap](engine::World& world) {
    world.FindByName("PuzzlePanelGenerator")->GetComponent<PuzzlePanelGenerator>()->spacing = {gap, gap};
  });
  const Edge& painter = Painter(stage);
  const engine::Rgba8 fill = engine::Rgba8::From(painter.color);
  const float half = 148 / 2.0f;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      const engine::Vec2 c = CellCentre(stage, x, y);
      for (engine::Vec2 corner : {engine::Vec2{-half + 1, -half + 1}, engine::Vec2{half - 1, half - 1}})
        EXPECT_EQ(PaintedAt(stage, painter.fill(), c + corner), fill) << "cell " << x << "," << y << " gap " << gap;
      if (gap > 1 && x < 3) {
        EXPECT_EQ(PaintedAt(stage, painter.fill(), {c.x + half + gap / 2.0f, c.y}).a, 0) << "gap right of " << x;
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Gaps, BorderSpacing, ::testing::Values(0, 6, 20));

// The backdrop painted ahead while the loading screen is up is laid out from the stage file alone:
// it has to be the very layout the built board paints, holes, invisible cells and dishes included,
// or the stage paints its own on its first frame after all.
class ForeseenBackdrop : public ::testing::TestWithParam<const char*> {};

TEST_P(ForeseenBackdrop, IsTheLayoutTheBuiltBoardPaints) {
  StageView stage(Board(GetParam()));
  const std::optional<BoardBackdropLayout> foreseen = ForeseenBoardBackdrop();
  ASSERT_TRUE(foreseen);
  EXPECT_TRUE(*foreseen == Painter(stage).layout());
}

INSTANTIATE_TEST_SUITE_P(Boards, ForeseenBackdrop,
                         ::testing::Values(kFull,
                                           "Muffin,Cake,Candy,Icecream\nCake,Empty,Icecream,Muffin\n"
                                           "Candy,Icecream,Muffin,Cake+Invisible\nIcecream,Muffin,Cake,Candy\n",
                                           "Muffin,Cake,Candy,Icecream\nCake,Candy+Dish_3_x,Icecream,Muffin\n"
                                           "Candy,Icecream,Muffin,Cake\nIcecream,Muffin,Cake,Candy\n"));

// The tiles rasterised ahead while the loading screen is up are those the built board shows, at the
// size it draws them: any other is rasterised on the stage's first frame.
class ForeseenTiles : public ::testing::TestWithParam<const char*> {};

TEST_P(ForeseenTiles, AreTheFoodsTheBuiltBoardShowsAtItsCellSize) {
  StageView stage(Board(GetParam()));
  const std::vector<engine::ScenePreparation::ForeseenPicture> foreseen = ForeseenTilePictures();
  const float drawnCell = 148 * stage.world.FindByName("Board")->transform().localScale().x;
  for (const engine::ScenePreparation::ForeseenPicture& picture : foreseen)
    EXPECT_FLOAT_EQ(picture.canvasSize.x, drawnCell) << picture.path;
  const PuzzleManager& board = *PuzzleManager::instance;
  for (int c = 0; c < board.Length(); ++c)
    for (int r = 0; r < board.Rows(); ++r) {
      const PuzzleTile* tile = board.GetLine(c)->tiles[r];
      if (PuzzleTile::IsPlaceholder(tile) || !tile || !tile->tileImage || !tile->tileImage->enabled()) continue;
      EXPECT_TRUE(std::ranges::any_of(foreseen, [&](const auto& p) { return p.path == tile->tileImage->picture; }))
          << tile->tileImage->picture << " at " << c << "," << r;
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, ForeseenTiles,
                         ::testing::Values(kFull,
                                           "Muffin,Null,Candy,Icecream\nCake,Empty,Icecream,Muffin\n"
                                           "Null,Null,Null,Null\nIcecream,Muffin,Cake,Candy\n"));

// A backdrop painted ahead is only ever taken for the layout it was painted for.
TEST(BoardBackdropAheadTake, GivesThePaintingOnlyForItsOwnLayout) {
  StageView stage(Board(kFull));
  const BoardBackdropLayout painted = Painter(stage).layout();
  BoardBackdropLayout other = painted;
  other.cells[5] = false;

  BoardBackdropAhead::Start(painted);
  EXPECT_FALSE(BoardBackdropAhead::Take(other)) << "a board laid out otherwise paints its own";
  EXPECT_FALSE(BoardBackdropAhead::Take(painted)) << "what was started is let go once asked for";

  BoardBackdropAhead::Start(painted);
  const std::optional<BoardBackdropAhead::Painted> taken = BoardBackdropAhead::Take(painted);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->pictures.frame.pixels(), Painter(stage).frame().pixels());
  EXPECT_EQ(taken->pictures.fill.pixels(), Painter(stage).fill().pixels());
  EXPECT_FALSE(BoardBackdropAhead::Painting());
}
