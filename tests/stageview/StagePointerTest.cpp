// The board played through the pointer, as a finger reaches it: screen position to tile, drags to
// swaps, double taps to bombs, and the hint after a quiet while.
#include <gtest/gtest.h>

#include <string>

#include "engine/Visuals.h"
#include "puzzle/PuzzleItem.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"
#include "tests/stageview/StageView.h"

namespace {

// No runs at the start; dragging the muffin at (0,0) to the right makes Muffin Muffin Muffin in the
// top row; (2,2) may be a bomb.
std::string PointerBoard(const std::string& centre = "Icecream") {
  // The five rows run from the top, y = 0, downwards, and the centre argument lands in the third
  // column of the third row, (2,2). A modifier such as "+Bomb" goes in with it.
  return "Puzzle Size,5,5\n"
         "Tile List,Muffin,Cake,Candy,Icecream\n"
         "Mission,Fruit,99\n"
         "Move,10\n"
         "Muffin,Cake,Muffin,Muffin,Candy\n"
         "Candy,Icecream,Candy,Icecream,Cake\n"
         "Cake,Candy," + centre + ",Candy,Muffin\n"
         "Icecream,Muffin,Cake,Muffin,Icecream\n"
         "Candy,Cake,Candy,Cake,Candy\n";
}

}  // namespace

TEST(StagePointer, ADragAcrossHalfACellSwapsTheTileWithItsNeighbour) {
  StageView stage(PointerBoard());
  ASSERT_TRUE(stage.SettleForInput());
  // The tile itself is remembered, not its kind, since a refill could put a different cake in the
  // same cell.
  PuzzleTile* cake = stage.tile(1, 0);
  const engine::Vec2 from = stage.TileCentre(0, 0);
  // 0.6 of a cell is just over the half that makes a drag count. The top row turns into Cake,
  // Muffin, Muffin, Muffin, Candy.
  stage.Drag(from, {from.x + stage.CellOnScreen() * 0.6f, from.y});
  ASSERT_TRUE(stage.SettleForInput());
  EXPECT_EQ(stage.board().moveRemain(), 9);
  EXPECT_EQ(stage.tile(0, 0), cake) << "the cake took the muffin's place; the three muffins popped";
}

TEST(StagePointer, ADragThatMakesNoRunIsRefusedAndCostsNothing) {
  StageView stage(PointerBoard());
  ASSERT_TRUE(stage.SettleForInput());
  PuzzleTile* candy = stage.tile(0, 1);
  const engine::Vec2 from = stage.TileCentre(0, 1);
  // Screen y grows upwards while board rows count downwards, so subtracting moves from (0,1) to
  // (0,2). After that swap row 1 would start Cake, Icecream, Candy and row 2 Candy, Candy,
  // Icecream: no three alike.
  stage.Drag(from, {from.x, from.y - stage.CellOnScreen() * 0.6f});  // down onto the cake: no run either way
  ASSERT_TRUE(stage.SettleForInput());
  EXPECT_EQ(stage.board().moveRemain(), 10);
  EXPECT_EQ(stage.tile(0, 1), candy);
  // Compared exactly, so a tile left even slightly off its cell by the bump would show.
  EXPECT_EQ(candy->position, candy->cellPosition()) << "bumped and back on its cell";
}

TEST(StagePointer, AShortWiggleIsNoDrag) {
  StageView stage(PointerBoard());
  ASSERT_TRUE(stage.SettleForInput());
  const engine::Vec2 from = stage.TileCentre(0, 0);
  // The same direction as the drag that makes three muffins, only shorter. The swap itself would
  // be legal, so an unchanged move count can only come from the distance.
  stage.Drag(from, {from.x + stage.CellOnScreen() * 0.3f, from.y});
  ASSERT_TRUE(stage.SettleForInput());
  EXPECT_EQ(stage.board().moveRemain(), 10);
}

TEST(StagePointer, ADoubleTapSetsOffABombAndASingleTapDoesNot) {
  StageView stage(PointerBoard("Icecream+Bomb"));
  ASSERT_TRUE(stage.SettleForInput());
  PuzzleTile* bomb = stage.tile(2, 2);
  // Makes sure the "+Bomb" of the board text took effect; without a bomb the single taps would
  // prove nothing.
  ASSERT_TRUE(bomb->isBombType());
  const engine::Vec2 at = stage.TileCentre(2, 2);

  stage.Tap(at);
  stage.StepSeconds(0.5);  // longer than a double tap's window
  stage.Tap(at);
  // This second wait matters too: without it the tap just made would pair with the next one and
  // set the bomb off early.
  stage.StepSeconds(0.5);
  EXPECT_EQ(stage.board().moveRemain(), 10) << "two single taps";
  EXPECT_EQ(stage.tile(2, 2), bomb);

  stage.Tap(at);
  stage.Step(6);  // 0.1 s later
  stage.Tap(at);
  ASSERT_TRUE(stage.SettleForInput());
  // Setting a bomb off by hand costs a move, like a swap.
  EXPECT_EQ(stage.board().moveRemain(), 9);
  EXPECT_NE(stage.tile(2, 2), bomb) << "the bomb went off and the blast was refilled";
}

TEST(StagePointer, TheHintPulsesAfterTenQuietSeconds) {
  StageView stage(PointerBoard());
  ASSERT_TRUE(stage.SettleForInput());
  // True when any of the 25 tile pictures is drawn larger than at rest. The threshold is 1.01 and
  // not 1, so rounding in the scale is not taken for a pulse.
  auto anyPulsing = [&] {
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 5; ++x)
        if (stage.tile(x, y)->tileImage->transform().localScale().x > 1.01f) return true;
    return false;
  };
  bool early = false;
  // Eight seconds at 60 frames each, safely short of the ten. Every frame is looked at, since a
  // pulse could come and go between two samples.
  for (int frame = 0; frame < 8 * 60; ++frame) {
    stage.Step();
    early = early || anyPulsing();
  }
  EXPECT_FALSE(early);
  bool pulsed = false;
  // Four more seconds reach twelve in all, past the ten, and the loop ends at the first frame that
  // shows a pulse.
  for (int frame = 0; frame < 4 * 60 && !pulsed; ++frame) {
    stage.Step();
    pulsed = anyPulsing();
  }
  EXPECT_TRUE(pulsed);
}

TEST(StagePointer, AnItemChosenOnItsButtonIsUsedOnTheTileTappedNext) {
  StageView stage(PointerBoard());
  stage.player.items[Global::ItemType::Bomb] = 1;
  // The stock was changed behind the button's back after the stage was built, so its count is
  // refreshed by hand.
  stage.world.FindByName("ItemBomb")->GetComponent<PuzzleItem>()->UpdateRemainCount();
  ASSERT_TRUE(stage.SettleForInput());
  engine::GameObject& ring = *stage.world.FindByName("ItemBomb")->Find("Selected");
  EXPECT_FALSE(ring.activeSelf());
  stage.TapObject("ItemBomb");
  EXPECT_TRUE(ring.activeSelf()) << "chosen, waiting for a tile";
  // Remembered before the tap, so that the blast can be told by another tile standing in the cell.
  PuzzleTile* aimed = stage.tile(2, 2);
  stage.Tap(stage.TileCentre(2, 2));
  ASSERT_TRUE(stage.SettleForInput());
  // The one bomb in stock is spent when the tile is hit, and using it costs a move as well.
  EXPECT_EQ(stage.player.items[Global::ItemType::Bomb], 0);
  EXPECT_EQ(stage.board().moveRemain(), 9);
  EXPECT_NE(stage.tile(2, 2), aimed);
  EXPECT_FALSE(ring.activeSelf());
  EXPECT_EQ(stage.world.FindByName("RemainCount")->GetComponent<engine::Label>()->text, "x0");
}
