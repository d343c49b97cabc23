/*
 * Uses the item buttons of a stage loaded from a fixture file and checks which cells pop and what
 * is spent. Load has to run first: it builds the stage, gives the player two of each item, lets
 * the board settle and drops the reports made so far. Item then finds a button in the static
 * PuzzleItem::items, and PoppedCells turns the recorded lines into a set that can be compared with
 * Area. Most tests step no frame between using an item and checking it, so the pops, the stock and
 * the move count must change within the call itself.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/ScriptedAdService.h"
#include "engine/Services.h"
#include "puzzle/PuzzleItem.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleTile.h"
#include "shell/AdServiceHelper.h"
#include "tests/puzzle/PuzzleTestStage.h"
#include "tests/puzzle/StageFixture.h"
#include "ui/UI_PopupBehaviour.h"

using Global::ItemType;
using puzzle::TileState;
using puzzle::TileType;

namespace {

// Searches the registered buttons in order, so a stage must be loaded. It throws when none
// matches, which fails the test instead of handing back a null reference.
PuzzleItem& Item(ItemType type) {
  for (PuzzleItem* item : PuzzleItem::items)
    if (item->itemType == type) return *item;
  throw std::runtime_error("no such item button");
}

// The cells of the "pang" events recorded so far, as "x,y".
std::set<std::string> PoppedCells(const RecordingObserver& events) {
  // A set drops order and repeats, so a cell reported twice counts once here.
  std::set<std::string> cells;
  for (const std::string& line : events.lines) {
    std::istringstream in(line);
    std::string kind, at;
    in >> kind >> at;
    // The second word of "pang 3,4 Muffin Normal" is the cell. Lines for specials and damage carry
    // a cell there too, so the first word has to be checked.
    if (kind == "pang") cells.insert(at);
  }
  return cells;
}

// Both ends are included: Area(4, 6, 4, 6) holds nine cells, from "4,4" to "6,6".
std::set<std::string> Area(int x0, int x1, int y0, int y1) {
  std::set<std::string> cells;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) cells.insert(std::to_string(x) + "," + std::to_string(y));
  return cells;
}

class PuzzleItemTest : public testing::Test {
 protected:
  // Returns void because the ASSERT macros leave the function with a bare return.
  void Load(const std::string& fixture) {
    stage = std::make_unique<PuzzleTestStage>(StageFixture(fixture));
    ASSERT_EQ(stage->loadError, "");
    for (ItemType type : {ItemType::Bomb, ItemType::HealthDrink, ItemType::AddMoveCount}) stage->player.items[type] = 2;
    ASSERT_TRUE(stage->Settle());
    // Drops whatever was reported while the board settled, so the lines that follow belong to the
    // item.
    stage->events.lines.clear();
  }
  // Null until Load has run.
  std::unique_ptr<PuzzleTestStage> stage;
};

}  // namespace

TEST_F(PuzzleItemTest, BombOnARowClearerPopsThreeRowsSparingIceAndStone) {
  Load("item_row.csv");
  PuzzleTile* target = stage->tile(3, 3);
  ASSERT_EQ(target->specialTileType, puzzle::SpecialTileType::Horizontal);
  ASSERT_TRUE(Item(ItemType::Bomb).UseItem(target));
  // Rows 2 to 4 of a board seven wide hold 21 cells; taking off the three spared ones leaves 18.
  std::set<std::string> expected = Area(0, 6, 2, 4);
  for (const char* spared : {"0,2", "6,4", "1,3"}) expected.erase(spared);  // ice, stone and steel
  EXPECT_EQ(PoppedCells(stage->events), expected);
  // An aimed item costs a move as well as one of the stock: 10 becomes 9, and 2 becomes 1.
  EXPECT_EQ(stage->board().moveRemain(), 9);
  EXPECT_EQ(stage->player.items[ItemType::Bomb], 1);
  EXPECT_TRUE(stage->SettleOrEnd());
}

TEST_F(PuzzleItemTest, BombOnAPlainTilePopsTheSquareAroundIt) {
  Load("item_row.csv");
  ASSERT_TRUE(Item(ItemType::Bomb).UseItem(stage->tile(5, 5)));
  // The row blast in the test above spares this same stone, while the square around (5,5) reports
  // it.
  EXPECT_EQ(PoppedCells(stage->events), Area(4, 6, 4, 6));  // the stone at (6, 4) is hit too
  EXPECT_EQ(stage->board().moveRemain(), 9);
}

TEST_F(PuzzleItemTest, BombOnADrinkPopsTheDrinkToo) {
  Load("item_row.csv");
  PuzzleTile* drink = stage->tile(5, 0);
  ASSERT_EQ(drink->specialTileType, puzzle::SpecialTileType::Drink);
  // Gathered before the item is used, because the board changes afterwards. Iced cakes are left
  // out, so only those in the Normal state are required to pop.
  std::set<std::string> cakes;
  for (int y = 0; y < stage->board().Rows(); ++y)
    for (int x = 0; x < stage->board().Length(); ++x)
      if (PuzzleTile* t = stage->tile(x, y); t->tileType == TileType::Cake && t->tileState == TileState::Normal)
        cakes.insert(std::to_string(x) + "," + std::to_string(y));
  ASSERT_TRUE(Item(ItemType::Bomb).UseItem(drink));
  const std::set<std::string> popped = PoppedCells(stage->events);
  // Each cake must be among the popped cells, but further pops are allowed.
  for (const std::string& cake : cakes) EXPECT_TRUE(popped.contains(cake)) << cake;
  EXPECT_TRUE(stage->SettleOrEnd());
}

TEST_F(PuzzleItemTest, HealthDrinkTakesEveryTileOfTheAimedColour) {
  Load("item_drink.csv");
  // Takes muffins in any state, unlike the cakes above, so one that is covered or is food must be
  // reported as well.
  std::set<std::string> muffins;
  for (int y = 0; y < stage->board().Rows(); ++y)
    for (int x = 0; x < stage->board().Length(); ++x)
      if (stage->tile(x, y)->tileType == TileType::Muffin) muffins.insert(std::to_string(x) + "," + std::to_string(y));
  // The pointer is kept across the use, since a tile that only cracks stays on the board.
  PuzzleTile* iced = stage->tile(0, 2);
  ASSERT_TRUE(Item(ItemType::HealthDrink).UseItem(stage->tile(0, 0)));
  EXPECT_EQ(PoppedCells(stage->events), muffins);  // the food at (4, 4) is collected with them
  EXPECT_EQ(iced->tileState, TileState::Ice);      // ice only cracks
  EXPECT_EQ(iced->brokenHP, 1);
  EXPECT_EQ(stage->board().moveRemain(), 9);
}

TEST_F(PuzzleItemTest, ShoesAddMovesAndLeaveTheBoardOpen) {
  Load("item_row.csv");
  // This item is not aimed, so it takes no target. It adds three moves to the ten and spends none.
  ASSERT_TRUE(Item(ItemType::AddMoveCount).UseItem(nullptr));
  EXPECT_EQ(stage->board().moveRemain(), 13);
  EXPECT_TRUE(stage->board().IsReadyForInput());
  EXPECT_EQ(stage->player.items[ItemType::AddMoveCount], 1);
  EXPECT_TRUE(stage->events.lines.empty());
}

TEST_F(PuzzleItemTest, AnEmptyStockOrABusyBoardRefusesTheItem) {
  Load("item_row.csv");
  stage->player.items[ItemType::Bomb] = 0;
  EXPECT_FALSE(Item(ItemType::Bomb).UseItem(stage->tile(5, 5)));
  // With one in stock again, the next refusal can only come from the closed board.
  stage->player.items[ItemType::Bomb] = 1;
  stage->board().ableUserInput = false;
  EXPECT_FALSE(Item(ItemType::Bomb).UseItem(stage->tile(5, 5)));
  stage->board().ableUserInput = true;
  // Neither refusal may take anything: the stock is still 1 and the moves still 10.
  EXPECT_EQ(stage->player.items[ItemType::Bomb], 1);
  EXPECT_EQ(stage->board().moveRemain(), 10);
  EXPECT_TRUE(stage->events.lines.empty());
}

TEST_F(PuzzleItemTest, OneAimedItemIsSelectedAtATimeAndATapUsesIt) {
  Load("item_row.csv");
  PuzzleItem& bomb = Item(ItemType::Bomb);
  PuzzleItem& drink = Item(ItemType::HealthDrink);
  bomb.itemButton->SetIsOn(true);
  EXPECT_EQ(PuzzleItem::currentSelectedItem, &bomb);
  // Switching the second button on must also switch the first one off, not merely replace the
  // selection.
  drink.itemButton->SetIsOn(true);
  EXPECT_EQ(PuzzleItem::currentSelectedItem, &drink);
  EXPECT_FALSE(bomb.itemButton->isOn());

  // With an item selected, a single tap is enough. It uses the item, clears the selection and
  // updates the label.
  EXPECT_TRUE(stage->tile(5, 5)->OnTap());
  EXPECT_EQ(stage->player.items[ItemType::HealthDrink], 1);
  EXPECT_EQ(PuzzleItem::currentSelectedItem, nullptr);
  EXPECT_FALSE(drink.itemButton->isOn());
  EXPECT_EQ(drink.remainCount->text, "x1");
}

TEST_F(PuzzleItemTest, AFinishedAdvertGivesOneOfEachItem) {
  // Replaces the shared advert service, so it is put back at the end for the tests that follow.
  engine::ScriptedAdService& ads = engine::Services::Install<engine::ScriptedAdService>();
  Load("item_row.csv");
  stage->world.CreateObject("AdServiceHelper").AddComponent<AdServiceHelper>();
  UI_Popup& gotItems = stage->world.CreateObject("GotItemAdsResultPop").AddComponent<UI_Popup>();
  stage->board().gotItemAdsResultPop = &gotItems;
  stage->Step();

  // The skipped advert goes first, so the later rise from 2 to 3 can only come from the finished
  // one.
  ads.Queue(AdResult::Skipped);
  stage->board().WatchAdsAndGetItem();
  stage->Step();
  EXPECT_EQ(stage->player.items[ItemType::Bomb], 2);
  EXPECT_FALSE(gotItems.isOpend());

  ads.Queue(AdResult::Finished);
  stage->board().WatchAdsAndGetItem();
  stage->Step();
  for (ItemType type : {ItemType::Bomb, ItemType::HealthDrink, ItemType::AddMoveCount}) {
    EXPECT_EQ(stage->player.items[type], 3);
    EXPECT_EQ(Item(type).remainCount->text, "x3");
  }
  EXPECT_TRUE(gotItems.isOpend());
  engine::Services::ResetToHeadless();
}
