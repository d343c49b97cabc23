// The room list and the town map driven by taps: opening a room for gems (or failing to), moving
// between open rooms in place, and the map's marks and its move to another town.
#include <string>

#include "data/Nubling.h"
#include "data/Room.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/SaveStore.h"
#include "player/InventoryNubling.h"
#include "screens/MainSceneControls.h"
#include "screens/towns/MainScene_SelectTown.h"
#include "screens/towns/MainScene_Town_Room.h"
#include "screens/towns/MainScene_Town_RoomSlot.h"
#include "screens/towns/TownScreensLayout.h"
#include "tests/screens/ScreensFixture.h"
#include "ui/UI_Confirm.h"

namespace {

using Slot = MainScene_Town_RoomSlot;

class TownsTest : public ScreensTest {
 protected:
  // Taps the scene's own Rooms control, then gives the list half a second to come up. A failed
  // ASSERT here leaves this helper but not the test that called it.
  void OpenRoomList() {
    Tap(Named(MainScene::ControlPath(MainSceneControl::Rooms).c_str()));
    StepSeconds(0.5);
    ASSERT_TRUE(List().isOpend());
  }
  // These accessors look their object up by path on each call and keep nothing, so they still find
  // the right one after Restart() and a new main scene.
  MainScene_Town_Room& List() { return *Named(TownScreens::kRoomListPath).GetComponent<MainScene_Town_Room>(); }
  MainScene_SelectTown& Map() { return *Named(TownScreens::kTownMapPath).GetComponent<MainScene_SelectTown>(); }
  UI_Confirm& Alert() { return *Named("Canvas/RoomAlert").GetComponent<UI_Confirm>(); }
  UI_Confirm& GemsNotice() { return *Named("Canvas/NotEnoughGemsPop").GetComponent<UI_Confirm>(); }
  // Counts from zero: in the first town slot 0 is Bunbear Livingroom and slot 1 is Bunbear
  // Kitchen.
  Slot& SlotAt(int index) { return *List().roomSlots[static_cast<size_t>(index)]; }
  std::string Lock(int index) { return SlotAt(index).lockAnimator->currentState(); }
  static DB::Room& Room(const char* id) { return *DB::room.Get(id); }
  // Reads the room's entry from the stored save rather than from the live inventory. A save not
  // yet written becomes a null value, which the loop passes over, so both that and an unknown id
  // come back as null json.
  static nlohmann::json SavedRoom(const char* id) {
    for (const nlohmann::json& entry : engine::SaveStore::Shared().Read("Inventory_Room").value_or(nlohmann::json()))
      if (entry.value("id", "") == id) return entry;
    return nullptr;
  }
};

}  // namespace

// Follows one purchase through the alert, the gems, the lock animation, the sounds and the save,
// then shows the list again to see that the unlock is remembered.
TEST_F(TownsTest, TheSecondRoomOpensForThirtyGemsAndItsUnlockPlaysOnce) {
  HearTheGamesSounds();
  OpenMainSceneAfter([] { Inventory::AddGem(40); });
  OpenRoomList();
  EXPECT_EQ(SlotAt(1).targetRoom, &Room("Bunbear Kitchen"));
  EXPECT_EQ(Lock(1), Slot::kLockState);
  EXPECT_EQ(SlotAt(1).roomImage->picture, "Room/Thumbnail/Bunbear Kitchen");
  EXPECT_EQ(SlotAt(1).roomName->text, "곰곰이네 부엌");

  Tap(SlotAt(1).gameObject());
  ASSERT_TRUE(Alert().isOpend());
  // The message says the room opens once 50% is collected in Bunbear Livingroom, and that 0% is
  // collected now. Paying gems is the way round that condition.
  EXPECT_EQ(SlotAt(1).alertMessage->text, "곰곰이네 거실에서 50% 모으면 열려요 (지금 0%)");
  TapIn(Alert(), "OK");
  EXPECT_FALSE(Alert().isOpend());
  // 40 gems less the price of 30 leaves 10.
  EXPECT_EQ(Inventory::gemRemain(), 10);
  EXPECT_TRUE(Inventory::Room::IsOpen(Room("Bunbear Kitchen")));
  // The lock held for the slot's delay breaks with stars, then is gone; both sounds are heard.
  StepSeconds(0.2);
  EXPECT_EQ(Lock(1), Slot::kUnlockAnimState);
  StepSeconds(2);
  EXPECT_EQ(Lock(1), Slot::kUnlockState);
  EXPECT_EQ(Plays("16. Room Unlock"), 1);
  EXPECT_EQ(Plays("16. Room Open"), 1);
  // The save agrees with the list: open, bought, its unlock played.
  const nlohmann::json saved = SavedRoom("Bunbear Kitchen");
  // Must hold before the fields are read, because value() throws on json that is not an object,
  // such as the null returned for a missing entry.
  ASSERT_TRUE(saved.is_object()) << saved;
  EXPECT_TRUE(saved.value("forceOpen", false));
  EXPECT_TRUE(saved.value("isPlayedUnlock", false));

  // Shown again, the room is plainly open: no second unlock, no second pair of sounds.
  List().ClosePopup();
  // Lets the closing finish, so that OpenRoomList() really shows the list anew.
  StepSeconds(0.5);
  OpenRoomList();
  EXPECT_EQ(Lock(1), Slot::kUnlockState);
  // Longer than the 2.2 seconds in which the first unlock ran to its end, so a repeated one would
  // have added to the counts below.
  StepSeconds(2.5);
  EXPECT_EQ(Plays("16. Room Unlock"), 1);
  EXPECT_EQ(Plays("16. Room Open"), 1);
}

// 29 gems are one short of the price of 30. The purchase must then change nothing, and whether the
// shop is offered depends on the answer to the shortage notice.
TEST_F(TownsTest, TooFewGemsLeaveTheRoomClosedAndOfferTheGemShop) {
  struct Case {
    const char* answer;  // tapped on the shortage notice
    int offered;
  };
  for (const Case& c : {Case{"Cancel", 0}, Case{"OK", 1}}) {
    SCOPED_TRACE(c.answer);
    // Each answer gets a fresh start, so gems and open popups of the first pass cannot colour the
    // second.
    Restart();
    OpenMainSceneAfter([] { Inventory::AddGem(29); });
    int offered = 0;
    // Stands in for the way to the gem shop and merely counts the offers. It is set on the list of
    // the scene just opened, so it has to come after OpenMainSceneAfter().
    List().offerGems = [&offered] { ++offered; };
    OpenRoomList();
    Tap(SlotAt(1).gameObject());
    // Agreeing to pay is what brings up the shortage notice; the checks that follow show gems,
    // room and lock as they were.
    TapIn(Alert(), "OK");
    EXPECT_EQ(Inventory::gemRemain(), 29);
    EXPECT_FALSE(Inventory::Room::IsOpen(Room("Bunbear Kitchen")));
    EXPECT_EQ(Lock(1), Slot::kLockState);
    ASSERT_TRUE(GemsNotice().isOpend());
    TapIn(GemsNotice(), c.answer);
    EXPECT_FALSE(GemsNotice().isOpend());
    // Turning the notice down with Cancel leaves the count at 0, while OK raises it to 1.
    EXPECT_EQ(offered, c.offered);
  }
}

TEST_F(TownsTest, AnOpenRoomIsEnteredInPlaceAndTheListLeadsBack) {
  // Opened through the inventory before the scene is built, so the slot's tap enters the room with
  // no alert to answer.
  OpenMainSceneAfter([] { Inventory::Room::Open("Bunbear Kitchen"); });
  // Room manager and active scene are noted before the tap, to tell a refresh in place from a
  // change of scene.
  RoomManager* room = RoomManager::instance;
  const int scene = Active();
  OpenRoomList();
  Tap(SlotAt(1).gameObject());
  EXPECT_EQ(Global::currentRoom, &Room("Bunbear Kitchen"));
  EXPECT_EQ(RoomManager::instance, room) << "the same scene, refreshed in place";
  EXPECT_EQ(Active(), scene);
  EXPECT_EQ(room->roomImage->picture, "Room/Bunbear Kitchen");
  StepSeconds(0.5);
  // Entering a room closes the list by itself, which is why it is opened again for the way back.
  EXPECT_FALSE(List().isOpend());

  OpenRoomList();
  Tap(SlotAt(0).gameObject());
  EXPECT_EQ(Global::currentRoom, &Room("Bunbear Livingroom"));
  EXPECT_EQ(room->roomImage->picture, "Room/Bunbear Livingroom");
}

TEST_F(TownsTest, TheMapMarksATownWhoseRoomWantsAttentionAndMovesTheListThere) {
  OpenMainSceneAfter([] {
    Inventory::Nubling::Collect("Mistle");  // in Cloud Loft, Cloudy Hill's one room
    // Puts Mistle's neglect time 1000 seconds into the past before the scene is built, giving the
    // map's mark and the room's notice something to show.
    DB::nubling.Get("Mistle")->UpdateNeglectTime(AddSeconds(engine::WallClock::NowUtc(), -1000));
  });
  OpenRoomList();
  Tap(*List().gameObject().FindInDescendants(TownScreens::kTownMapButton));
  StepSeconds(0.5);
  ASSERT_TRUE(Map().isOpend());
  // An ASSERT, since the entries are read by index further down: 0 is the first town and 1 is
  // Cloudy Hill.
  ASSERT_EQ(Map().townInfo.size(), 2u);
  for (const auto& info : Map().townInfo) {
    SCOPED_TRACE(info.name);
    // Comparing with the name checks both directions: Cloudy Hill must carry the mark, and the
    // other town must not.
    EXPECT_EQ(info.exclamationMark->activeSelf(), info.name == "Cloudy Hill");
  }
  EXPECT_TRUE(Map().defaultPanel->activeSelf());
  EXPECT_FALSE(Map().togglePanel->activeSelf());
  // Called directly because the move button sits in the toggle panel, which is still inactive
  // while no town is chosen.
  Map().OnMoveTown();
  EXPECT_TRUE(Map().isOpend()) << "no town chosen, no move";
  EXPECT_EQ(Global::currentSelectedTown, Room("Bunbear Livingroom").parent);

  Tap(*Map().gameObject().FindInDescendants("Cloudy Hill"));
  EXPECT_FALSE(Map().defaultPanel->activeSelf());
  EXPECT_TRUE(Map().togglePanel->activeSelf());
  // Choosing a town lights its house and leaves the other one's unlit.
  EXPECT_TRUE(Map().townInfo[1].houseOn->activeSelf());
  EXPECT_FALSE(Map().townInfo[0].houseOn->activeSelf());
  Tap(*Map().togglePanel->FindInDescendants(TownScreens::kMoveButton));
  StepSeconds(0.5);
  EXPECT_FALSE(Map().isOpend());
  EXPECT_TRUE(List().isOpend());
  EXPECT_EQ(SlotAt(0).targetRoom, &Room("Cloud Loft"));
  EXPECT_TRUE(SlotAt(0).noticeIcon->activeSelf());
  // Cloudy Hill has a single room, so slots 1 to 3 show the construction zone instead of a room.
  for (int i = 1; i < 4; ++i) EXPECT_TRUE(SlotAt(i).constructionZone->activeSelf()) << i;

  // Closed behind a room of another town: the alert names it with its rates, rounded.
  Inventory::Nubling::Collect("Crumb");  // 1 of the Kitchen's 4
  Tap(SlotAt(0).gameObject());
  ASSERT_TRUE(Alert().isOpend());
  // The message asks for 100% of Bunbear Kitchen and gives the present rate: 1 of 4 collected is
  // 25%.
  EXPECT_EQ(SlotAt(0).alertMessage->text, "곰곰이네 부엌에서 100% 모으면 열려요 (지금 25%)");
}
