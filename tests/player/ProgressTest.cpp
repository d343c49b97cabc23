/*
 * Follows the player's progress through rooms, towns, stages and webtoon episodes. The tests rely
 * on the returned bool, which is true only when a call changed something, and then look at the
 * table rows or at the saved document. StartGame is called by each test itself, so one that needs
 * other tables can load them first.
 */
#include <filesystem>

#include "tests/player/PlayerFixture.h"

namespace {

class Progress : public PlayerTest {};

TEST_F(Progress, ARoomOpensWhenItsPredecessorReachesTheRate) {
  // A predecessor with 10 Nublings and a rate of 30 %.
  std::string nublings = "id,room,grade\n";
  // With 10 Nublings and a rate of 30, the third one collected opens the room: 2 of 10 is 20 %, 3
  // of 10 is 30 %. A rate of 0 is met with none collected.
  for (int i = 0; i < 10; ++i) nublings += "P" + std::to_string(i) + ",Bunbear Livingroom,Common\n";
  ASSERT_TRUE(fixtures::LoadTables({{"DB/Room", "id,town,p,r\nBunbear Livingroom,Bunbear Village\nNext,Cloudy Hill,Bunbear Livingroom,30\n"
                                                "Free,Cloudy Hill,Bunbear Livingroom,0\n"},
                                    {"DB/Nubling", nublings}, {"DB/Furniture", "h\n"}, {"DB/Care", "h\n"},
                                    {"DB/Character", "h\n"}}))
      << DB::loadError;
  StartGame();
  EXPECT_TRUE(Inventory::Room::IsOpen("Free"));
  Inventory::Nubling::Collect("P0");
  Inventory::Nubling::Collect("P1");
  EXPECT_FALSE(Inventory::Room::IsOpen("Next"));
  Inventory::Nubling::Collect("P2");
  EXPECT_TRUE(Inventory::Room::IsOpen("Next"));
  // A room already open by its rate can't be bought as well: Open refuses and leaves forceOpen
  // unset.
  EXPECT_FALSE(Inventory::Room::Open("Next"));
  EXPECT_FALSE(R("Next").forceOpen);
}

TEST_F(Progress, BuyingAClosedRoomOpensItForGood) {
  StartGame();
  EXPECT_FALSE(Inventory::Room::IsOpen("Bunbear Kitchen"));
  EXPECT_TRUE(Inventory::Room::Open("Bunbear Kitchen"));
  // Buying a room and having played its unlock are separate states; both are saved by their own
  // calls, so Restart needs no Save before it.
  EXPECT_FALSE(Inventory::Room::IsPlayedUnlock(R("Bunbear Kitchen")));
  Inventory::Room::Unlock(R("Bunbear Kitchen"));
  Restart();
  EXPECT_TRUE(R("Bunbear Kitchen").forceOpen);
  EXPECT_TRUE(R("Bunbear Kitchen").isPlayedUnlock);
}

TEST_F(Progress, TownsOpenOnce) {
  StartGame();
  EXPECT_TRUE(Inventory::Town::Open("Cloudy Hill"));
  EXPECT_FALSE(Inventory::Town::Open("Cloudy Hill"));
  EXPECT_FALSE(Inventory::Town::Open("Atlantis"));
  EXPECT_TRUE(Inventory::Town::IsOpen("Cloudy Hill"));
  EXPECT_EQ(OnDisk("Inventory_Town"), nlohmann::json({"Cloudy Hill"}));
}

TEST_F(Progress, TheNextStageIsTheFirstNotCleared) {
  StartGame();
  EXPECT_EQ(Inventory::Stage::Count(), 3);
  // Cleared out of order to leave a gap: the next stage is "2", not the one after the highest
  // cleared.
  Inventory::Stage::Clear("1");
  Inventory::Stage::Clear("3");
  EXPECT_EQ(Inventory::Stage::GetClosedStage(), "2");
  EXPECT_EQ(OnDisk("Inventory_Stage"), nlohmann::json({"1", "3"}));
  Inventory::Stage::Clear("2");
  EXPECT_EQ(Inventory::Stage::GetClosedStage(), "");
  EXPECT_FALSE(Inventory::Stage::Clear("4"));  // disabled in the list
}

TEST_F(Progress, ClearingAClearedStageDoesNotWrite) {
  StartGame();
  ASSERT_TRUE(Inventory::Stage::Clear("1"));
  // With the document gone, a second write would bring it back.
  std::filesystem::remove(Store().DocumentPath("Inventory_Stage"));
  EXPECT_FALSE(Inventory::Stage::Clear("1"));
  EXPECT_FALSE(Store().Exists("Inventory_Stage"));
}

TEST_F(Progress, EpisodesAreAddedOnceInViewingOrder) {
  StartGame();
  EXPECT_FALSE(Inventory::Webtoon::IsExistEpisode());
  EXPECT_TRUE(Inventory::Webtoon::Add("02"));
  EXPECT_TRUE(Inventory::Webtoon::Add("01"));
  EXPECT_FALSE(Inventory::Webtoon::Add("01"));
  EXPECT_TRUE(Inventory::Webtoon::IsExistEpisode());
  Restart();
  // Kept in the order they were added, not sorted by id.
  EXPECT_EQ(OnDisk("Inventory_Webtoon"), nlohmann::json({"02", "01"}));
  EXPECT_EQ(DB::webtoon.front().first, "02");
}

}  // namespace
