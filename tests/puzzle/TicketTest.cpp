/*
 * Checks the ticket blocks that lie under the tiles: their picture, the screens that cover them,
 * their effects and their part in the mission. Boards come from fixture files, but instead of
 * making matches most steps build a list of popped tiles with PopsAt and hand it to the static
 * PuzzleTicket::OnPang. That lets a test choose exactly which cells are hit. TicketAt finds the
 * ticket to inspect in the shared static list.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleMission.h"
#include "puzzle/PuzzleTile.h"
#include "puzzle/objects/PuzzleTicket.h"
#include "tests/puzzle/PuzzleTestStage.h"
#include "tests/puzzle/StageFixture.h"

using puzzle::Cell;

namespace {

// Just lists the tiles as popped and leaves them on the board, so a cell can be reported again
// later, as (1, 3) is once its ice is gone.
PangList PopsAt(const PuzzleTestStage& stage, std::initializer_list<Cell> cells) {
  PangList pangs;
  for (Cell c : cells) pangs.Add(stage.tile(c.x, c.y), puzzle::SpecialTileType::Normal);
  return pangs;
}

// A ticket's position is its top-left cell. Throwing when none matches fails the test at once,
// where a null result would have to be checked by each caller.
PuzzleTicket& TicketAt(Cell cell) {
  for (PuzzleTicket* ticket : PuzzleTicket::tickets)
    if (ticket->position == cell) return *ticket;
  throw std::runtime_error("no ticket there");
}

bool Shown(const engine::Image* picture) { return picture->gameObject().activeSelf(); }

// The effects playing over a ticket: copies of the named template among its children.
int Playing(const PuzzleTicket& ticket, const std::string& effect) {
  int count = 0;
  const engine::GameObject& object = ticket.gameObject();
  for (size_t i = 0; i < object.childCount(); ++i) {
    const engine::GameObject& child = *object.child(i);
    // Copies are matched by the start of their name. Inactive children are left out, and so are
    // destroyed ones that still hang under the ticket.
    if (child.name().starts_with(effect) && child.activeSelf() && !child.isDestroyed()) ++count;
  }
  return count;
}

}  // namespace

TEST(Ticket, PictureFollowsTheShapeOfTheBlock) {
  PuzzleTestStage stage(StageFixture("ticket_shapes.csv"));
  ASSERT_EQ(stage.loadError, "");
  struct Case {
    Cell at;
    bool big;
    bool turned;
  };
  // Blocks of 6 and 9 cells take the big picture, those of 3 and 4 the small one. A quarter turn
  // is due when the block is taller than wide, whichever picture is shown.
  const Case cases[] = {
      {{0, 0}, false, false},  // 2 × 2
      {{3, 0}, true, false},   // 3 × 2
      {{0, 3}, true, true},    // 2 × 3: taller than wide, a quarter turn clockwise
      {{3, 3}, false, true},   // 1 × 3
      {{4, 3}, true, false},   // 3 × 3
  };
  const float tile = PuzzleManager::tileSize;
  for (const Case& c : cases) {
    const PuzzleTicket& ticket = TicketAt(c.at);
    EXPECT_EQ(Shown(ticket.ticketImage_Big), c.big) << c.at.x << "," << c.at.y;
    EXPECT_EQ(Shown(ticket.ticketImage_Small), !c.big) << c.at.x << "," << c.at.y;
    // The turn is read from the big picture even for 1 × 3, where that picture is hidden.
    EXPECT_EQ(ticket.ticketImage_Big->transform().localEulerAngles().z, c.turned ? -90.0f : 0.0f);
    EXPECT_EQ(ticket.screens.size(), static_cast<size_t>(ticket.size.x * ticket.size.y));
    // The pictures sit at the block's centre, as the board draws it.
    const engine::Vec3 topLeft = stage.tile(c.at.x, c.at.y)->cellPosition();
    const engine::Vec3 centre = PuzzleManager::WorldToBoard(ticket.ticketImage_Small->transform().position());
    // cellPosition is the middle of a tile, so half a tile back gives the block's left edge. For 3
    // × 2 the centre lies one tile right of the first cell's middle and half a tile below it, with
    // y falling downwards.
    EXPECT_NEAR(centre.x, topLeft.x - tile / 2 + tile * ticket.size.x / 2, 0.01f);
    EXPECT_NEAR(centre.y, topLeft.y + tile / 2 - tile * ticket.size.y / 2, 0.01f);
  }
}

TEST(Ticket, OrdinaryPopsClearScreensAndTheLastOneOpensIt) {
  PuzzleTestStage stage(StageFixture("ticket_tall.csv"));
  ASSERT_EQ(stage.loadError, "");
  PuzzleTicket& ticket = TicketAt({1, 1});
  // Two columns by three rows, from (1, 1) to (2, 3). The pop at (3, 1) below is therefore beside
  // the ticket and clears nothing: 6 screens become 4.
  ASSERT_EQ(ticket.screens.size(), 6u);
  const engine::Vec3 screen = PuzzleManager::WorldToBoard(ticket.screens.front().screenImage->transform().position());
  EXPECT_NEAR(screen.x, stage.tile(1, 1)->cellPosition().x, 0.01f);
  EXPECT_NEAR(screen.y, stage.tile(1, 1)->cellPosition().y, 0.01f);

  // One report over two screen cells clears both.
  PuzzleTicket::OnPang(PopsAt(stage, {{1, 1}, {2, 1}, {3, 1}}));
  EXPECT_EQ(ticket.screens.size(), 4u);
  // Ice on a screen cell leaves the screen in place.
  PuzzleTicket::OnPang(PopsAt(stage, {{1, 3}}));
  EXPECT_EQ(ticket.screens.size(), 4u);
  EXPECT_FALSE(ticket.isOpened);
  stage.tile(1, 3)->tileState = puzzle::TileState::Normal;  // the ice has melted
  // Covers the four screens left, among them (1, 3), whose earlier report had no effect because of
  // the ice.
  PuzzleTicket::OnPang(PopsAt(stage, {{1, 2}, {2, 2}, {1, 3}, {2, 3}}));
  EXPECT_TRUE(ticket.screens.empty());
  EXPECT_TRUE(ticket.isOpened);
  EXPECT_FALSE(Shown(ticket.ticketImage_Big));
  EXPECT_FALSE(Shown(ticket.ticketImage_Small));
  EXPECT_EQ(PuzzleTicket::GetRemainCount(), 0);
}

TEST(Ticket, EachClearedScreenPeelsAndTheOpenedTicketBloomsAway) {
  PuzzleTestStage stage(StageFixture("ticket_tall.csv"));
  ASSERT_EQ(stage.loadError, "");
  PuzzleTicket& ticket = TicketAt({1, 1});
  PuzzleTicket::OnPang(PopsAt(stage, {{1, 1}, {2, 1}}));
  EXPECT_EQ(Playing(ticket, "TicketPeel"), 2);
  EXPECT_EQ(Playing(ticket, "TicketFlourish"), 0);
  // With the ice still there the screen at (1, 3) would stay and the ticket would not open.
  stage.tile(1, 3)->tileState = puzzle::TileState::Normal;
  PuzzleTicket::OnPang(PopsAt(stage, {{1, 2}, {2, 2}, {1, 3}, {2, 3}}));
  ASSERT_TRUE(ticket.isOpened);
  // No time has passed since the first report, so its two peels still play beside the four new
  // ones.
  EXPECT_EQ(Playing(ticket, "TicketPeel"), 6);
  EXPECT_EQ(Playing(ticket, "TicketFlourish"), 1);
  stage.Step(60);  // both effects last at most half a second
  EXPECT_EQ(Playing(ticket, "TicketPeel") + Playing(ticket, "TicketFlourish"), 0) << "effects remove themselves";
}

TEST(Ticket, FakeTicketNeverCountsForTheMission) {
  PuzzleTestStage stage(StageFixture("ticket_fake.csv"));
  ASSERT_EQ(stage.loadError, "");
  ASSERT_TRUE(stage.Settle());
  ASSERT_EQ(PuzzleMission::missions.size(), 1u);
  const PuzzleMission& mission = *PuzzleMission::missions[0];
  // Two tickets lie on the board, but the fake one is left out of the count from the start.
  EXPECT_EQ(mission.GetRemainCount(), 1);

  // These four cells clear the whole fake ticket: it opens like a real one, yet the mission still
  // lacks 1.
  PuzzleTicket::OnPang(PopsAt(stage, {{2, 2}, {3, 2}, {2, 3}, {3, 3}}));
  EXPECT_TRUE(TicketAt({2, 2}).isOpened);
  EXPECT_EQ(mission.GetRemainCount(), 1);
  // The count drops in the very report that clears the real ticket's last screen.
  PuzzleTicket::OnPang(PopsAt(stage, {{0, 0}}));
  EXPECT_EQ(mission.GetRemainCount(), 0);
  // The reports above bypass the board, so it has to run on before the finished mission can clear
  // the stage.
  ASSERT_TRUE(stage.SettleOrEnd());
  EXPECT_TRUE(stage.board().isGameCleared);
}
