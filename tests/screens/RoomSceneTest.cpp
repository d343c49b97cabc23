// The room driven by pointer events at its pieces: care, the long press that leads to the detail,
// the strip that pans to its edges, and what the room asks on start.
#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "data/Furniture.h"
#include "data/Nubling.h"
#include "data/Utility.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "player/InventoryLaunch.h"
#include "player/InventoryNubling.h"
#include "screens/rewards/RewardItem.h"
#include "screens/rewards/RewardPopup.h"
#include "screens/rewards/RewardPopupLayout.h"
#include "screens/room/RoomHooks.h"
#include "screens/room/RoomSceneLayout.h"
#include "screens/room/Room_Furniture.h"
#include "screens/room/Room_Nubling.h"
#include "screens/story/Nubling_Webtoon.h"
#include "shell/SceneManager.h"
#include "shell/SceneStatics.h"
#include "tests/screens/ScreensFixture.h"
#include "ui/UI_Confirm.h"

namespace {

// The tests put the loaded game into a wanted state, let the room build itself in its first frame,
// then press, hold or drag at the centres of its pieces. State is changed between the load and
// that first frame, because the room decides then which pieces stand in it and which prompt it
// opens. Pieces are found through the room manager's maps, keyed by the address of the table row.
// Times are set relative to the pinned wall clock, so a care or gift is due without waiting for
// it.
class RoomSceneTest : public ScreensTest {
 protected:
  static DB::Nubling& Nubling(const char* id) { return *DB::nubling.Get(id); }
  // The lookup throws for a Nubling that has no piece in the room, so it must have been collected
  // before the room was built.
  Room_Nubling& Piece(const char* id) { return *RoomManager::instance->nublingInstances.at(&Nubling(id)); }
  engine::GameObject& Bubble(const char* id) { return Piece(id).interaction->gameObject(); }
  // Collects a Nubling whose last care lies longer ago than the care delay.
  static void CollectCareable(const char* id) {
    Inventory::Nubling::Collect(id);
    // One second more than the delay puts the care just past due. The row must already be loaded,
    // so this is called after the scene load.
    Nubling(id).UpdateNeglectTime(AddSeconds(engine::WallClock::NowUtc(), -(Global::NublingCareDelay + 1)));
  }
  // The finger moves in equal steps with one frame after each, so the room sees a drag and not a
  // jump: 300 units over 10 frames are 30 a frame. The height never changes.
  void Drag(engine::Vec2 from, float dx, int frames = 10) {
    input.PointerDown(0, from);
    for (int f = 1; f <= frames; ++f) {
      input.PointerMove(0, {from.x + dx * static_cast<float>(f) / static_cast<float>(frames), from.y});
      world.Step();
    }
    input.PointerUp(0, {from.x + dx, from.y});
    world.Step();
  }
};

}  // namespace

TEST_F(RoomSceneTest, CaringForANublingAddsItsAffectionAndExperienceAndHidesTheBubbleUntilTheNextCare) {
  // Comes before the scene is opened because it switches the resource folder the game loads from.
  HearTheGamesSounds();
  OpenMainSceneAfter([] { CollectCareable("Cushimo"); });
  ASSERT_TRUE(Piece("Cushimo").care->activeInHierarchy()) << "the bubble offers a care";
  const int affection = Nubling("Cushimo").affectionExp;
  const int exp = Inventory::breederExp();

  Tap(Bubble("Cushimo"));
  EXPECT_EQ(Nubling("Cushimo").affectionExp, affection + 5) << "the fixture's care affection";
  EXPECT_EQ(Inventory::breederExp(), exp + 2) << "the fixture's care experience";
  EXPECT_TRUE(Played("5. CareNubling"));
  EXPECT_TRUE(Played("6. AffectionUp1"));
  EXPECT_TRUE(Piece("Cushimo").careEffect_Basic->IsPlaying(Room_Nubling::kEffectState));
  EXPECT_TRUE(Piece("Cushimo").careLabel_Basic->text.ends_with("+5"));
  EXPECT_FALSE(Bubble("Cushimo").activeInHierarchy()) << "a second care waits for the delay";
}

TEST_F(RoomSceneTest, ACareUnderABoostDoublesAffectionAndExperienceAndShowsTheBoostLabel) {
  OpenMainSceneAfter([] {
    CollectCareable("Cushimo");
    // The factor 2 turns the usual 5 affection into 10 and the usual 2 experience into 4.
    Inventory::AddBoost(2, 600);
  });
  const int affection = Nubling("Cushimo").affectionExp;
  const int exp = Inventory::breederExp();
  Tap(Bubble("Cushimo"));
  EXPECT_EQ(Nubling("Cushimo").affectionExp, affection + 10);
  EXPECT_EQ(Inventory::breederExp(), exp + 4);
  EXPECT_TRUE(Piece("Cushimo").careLabel_Boost->text.ends_with("+10"));
}

TEST_F(RoomSceneTest, AFullAffectionOffersTheQuizBeforeACare) {
  OpenMainSceneAfter([] {
    // A care is due as well, so the bubble has both to offer and the test shows which one wins.
    CollectCareable("Cushimo");
    Nubling("Cushimo").affectionExp = 30;  // the next level's demand in the fixture
  });
  EXPECT_TRUE(Piece("Cushimo").quiz->activeInHierarchy());
  EXPECT_FALSE(Piece("Cushimo").care->activeInHierarchy());
  Tap(Bubble("Cushimo"));  // no quiz exists yet: nothing happens, nothing breaks
  EXPECT_EQ(Nubling("Cushimo").affectionExp, 30);
}

TEST_F(RoomSceneTest, ALongPressOpensTheDetailUnlessTheFingerWandersOff) {
  struct Case {
    const char* name;
    float wander;  // canvas units the finger moves while held
    bool opens;
  };
  for (const Case& c : {Case{"held still", 0, true}, Case{"moved off", 120, false}}) {
    SCOPED_TRACE(c.name);
    Restart();
    OpenMainSceneAfter([] { Inventory::Nubling::Collect("Cushimo"); });
    DB::Nubling* opened = nullptr;
    // The hook holds a reference to a variable of this row. The fixture's teardown, which a
    // restart also runs, forgets the hook before the next row sets its own.
    RoomHooks::openDetail = [&opened](DB::Nubling& n) { opened = &n; };  // in place of the scene's detail
    const engine::Vec2 at = Centre(Piece("Cushimo").gameObject());
    input.PointerDown(0, at);
    StepSeconds(0.2);
    // The finger moves after only 0.2 seconds and is then held for 2 more, so in the second row it
    // has left before the press could count as long.
    input.PointerMove(0, {at.x + c.wander, at.y});
    StepSeconds(2);
    input.PointerUp(0, {at.x + c.wander, at.y});
    world.Step();
    EXPECT_EQ(opened, c.opens ? &Nubling("Cushimo") : nullptr);
  }
}

TEST_F(RoomSceneTest, TheRoomStripPansUnderADragAndStopsAtEitherEdge) {
  OpenMainScene();
  const engine::GameObject& view = Named(RoomScene::kRoomView);
  const engine::GameObject& strip = Named(RoomScene::kRoomStrip);
  auto edges = [](const engine::GameObject& o) {
    engine::Vec2 c[4];
    // Corners 0 and 2 are opposite, so their x values are the left and right edges.
    engine::WorldCorners(o, c);
    return std::pair{c[0].x, c[2].x};
  };
  const float startLeft = edges(strip).first;
  Drag(Centre(view), 300);
  EXPECT_GT(edges(strip).first, startLeft) << "a drag to the right shows more of the left";
  // Six drags of 600 units push further than the strip can go, and the second that follows lets it
  // settle before the edges are compared.
  for (int i = 0; i < 6; ++i) Drag(Centre(view), 600);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(edges(strip).first, edges(view).first) << "stops at its left edge";
  // Twice as many drags as before, because the strip now has to cross its whole width from the
  // left edge to the right one.
  for (int i = 0; i < 12; ++i) Drag(Centre(view), -600);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(edges(strip).second, edges(view).second) << "stops at its right edge";
}

TEST_F(RoomSceneTest, ADragThatStartsOnANublingPansTheRoom) {
  OpenMainSceneAfter([] { Inventory::Nubling::Collect("Cushimo"); });
  const engine::GameObject& strip = Named(RoomScene::kRoomStrip);
  // The strip's own position is read, since the drag starts on a piece that moves along with it.
  const float before = strip.transform().anchoredPosition().x;
  Drag(Centre(Piece("Cushimo").gameObject()), 200);
  EXPECT_GT(strip.transform().anchoredPosition().x, before);
}

TEST_F(RoomSceneTest, TheStartTellsOfAWaitingCharacteristicBeforeADiaryPageAndTheFirstEpisodeBeforeEither) {
  struct Case {
    const char* name;
    bool episodeSeen;
    const char* prompt;  // the prompt shown, or none
  };
  // The prompt's text only names what is expected. The checks use whether it is null, as the diary
  // prompt must stay closed in both rows.
  for (const Case& c : {Case{"later visit", true, "characteristic"}, Case{"first visit", false, nullptr}}) {
    SCOPED_TRACE(c.name);
    Restart();
    // Has to follow the restart, which writes the seen episode into the new save, and precede the
    // load, which reads it.
    if (!c.episodeSeen) ForgetFirstEpisode();
    // Both kinds of news wait in both rows, so what opens is decided by their order and not by
    // what is missing.
    OpenMainSceneAfter([] {
      Inventory::Nubling::Collect("Cushimo");
      Nubling("Cushimo").affectionLevel = 1;  // its first characteristic waits
      Inventory::Nubling::Collect("Pebbly");
      Nubling("Pebbly").affectionExp = 20;  // past half the next level: a diary page waits
    });
    RoomManager& room = *RoomManager::instance;
    EXPECT_EQ(room.existCharacteristicPop->isOpend(), c.prompt != nullptr);
    EXPECT_FALSE(room.existDiaryPop->isOpend());
    EXPECT_EQ(room.webtoon->isOpend(), !c.episodeSeen);
    EXPECT_EQ(room.webtoon->episode, c.episodeSeen ? "" : "01");
    EXPECT_EQ(room.nublingInstances.size(), 2u) << "the room is shown behind the prompt";
  }
}

TEST_F(RoomSceneTest, AStageLeftInPlayIsAskedAboutBeforeTheNewsAndEitherAnswerSettlesIt) {
  struct Case {
    const char* answer;
    bool resumes;
  };
  for (const Case& c : {Case{"OK", true}, Case{"Cancel", false}}) {
    SCOPED_TRACE(c.answer);
    Restart();
    OpenMainSceneAfter([] {
      Inventory::Nubling::Collect("Cushimo");
      Nubling("Cushimo").affectionLevel = 1;  // news waits too
      // The 3 and the 77 come back below as the stage and its seed when the player resumes. The
      // assertion leaves only this lambda, not the test.
      ASSERT_TRUE(Inventory::Launch::Spend(3, Global::Grade::Common, false, 77));
      Inventory::Launch::MarkStarted();
    });
    RoomManager& room = *RoomManager::instance;
    ASSERT_TRUE(room.resumeStagePop->isOpend());
    EXPECT_FALSE(room.existCharacteristicPop->isOpend()) << "the news waits for the answer";
    // Counted after the stage was paid for, so an equal count later rules out both a refund and a
    // second payment.
    const int eggs = Inventory::GetEggCount(Global::Grade::Common);
    StepSeconds(1);
    Tap(*room.resumeStagePop->gameObject().FindInDescendants(c.answer));
    StepSeconds(1.5);
    EXPECT_EQ(Inventory::GetEggCount(Global::Grade::Common), eggs) << "nothing given back either way";
    // OK heads for the puzzle with the recorded stage and keeps the record. Cancel drops the
    // record and only then lets the waiting news open.
    if (c.resumes) {
      EXPECT_EQ(SceneManager::loadingTargetScene, engine::SceneList::IndexOf(ScenePaths::kPuzzleStage));
      EXPECT_EQ(PuzzleLaunch::stageID, 3);
      EXPECT_EQ(PuzzleLaunch::stageSeed, 77u);
      EXPECT_TRUE(Inventory::Launch::Resumable()) << "the record stays until the stage has caught up";
    } else {
      EXPECT_FALSE(Inventory::Launch::Current()) << "declined: a defeat";
      EXPECT_TRUE(room.existCharacteristicPop->isOpend());
    }
  }
}

TEST_F(RoomSceneTest, ADiaryPageIsToldWhenNoCharacteristicWaitsAndCancelOnlyCloses) {
  // Pebbly is given affection but no level, so no characteristic competes with the diary page.
  OpenMainSceneAfter([] {
    Inventory::Nubling::Collect("Pebbly");
    Nubling("Pebbly").affectionExp = 20;
  });
  UI_Confirm& prompt = *RoomManager::instance->existDiaryPop;
  ASSERT_TRUE(prompt.isOpend());
  StepSeconds(1);
  Tap(*prompt.gameObject().FindInDescendants("Cancel"));
  StepSeconds(1);
  EXPECT_FALSE(prompt.isOpend());
}

TEST_F(RoomSceneTest, AGiftedPieceOfThisRoomArrivesWithItsAnimationAndTheRoomPansToIt) {
  OpenMainScene();
  RoomManager& room = *RoomManager::instance;
  DB::Furniture& rug = *DB::furniture.Get("Honey Rug");
  // The gift handler is called directly here, without the inventory step that would mark the piece
  // as owned, so the test marks it.
  rug.isCollected = true;
  // A piece of another room must leave this room's map empty.
  room.OnGiftFurniture(*DB::furniture.Get("Copper Pot"));  // of the kitchen
  EXPECT_TRUE(room.furnitureInstances.empty());

  room.OnGiftFurniture(rug);
  ASSERT_EQ(room.furnitureInstances.size(), 1u);
  Room_Furniture& piece = *room.furnitureInstances.at(&rug);
  world.Step();
  // The arrival has two stages: a waiting state first, then the arrival animation once the piece's
  // own delay has run out.
  EXPECT_TRUE(piece.furnitureAnimator->IsPlaying(Room_Furniture::kNewCollectDelay));
  StepSeconds(piece.newCollectAnimDelay);
  EXPECT_TRUE(piece.furnitureAnimator->IsPlaying(Room_Furniture::kNewCollect));
  EXPECT_NEAR(piece.transform().position().x, 720, 1) << "the piece stands at the middle of the screen";
  room.OnGiftFurniture(rug);
  EXPECT_EQ(room.furnitureInstances.size(), 1u) << "a piece already shown is not added twice";
}

TEST_F(RoomSceneTest, ATappedGiftShowsExactlyWhatItGaveAndAPieceOfFurnitureArrivesWhenThePopupCloses) {
  HearTheGamesSounds();
  OpenMainSceneAfter([] { Inventory::Nubling::Collect("Cushimo"); });
  RoomManager& room = *RoomManager::instance;
  RewardPopup& popup = *room.rewardPop;
  DB::Nubling& cushimo = Nubling("Cushimo");
  std::set<Global::NublingGift> seen;
  // Gifts are random, so the rounds go on until furniture and at least three kinds have come up,
  // with 40 as the limit. The fixture seeds the generator, which makes the sequence repeatable.
  for (int round = 0; round < 40 && !(seen.contains(Global::NublingGift::Furniture) && seen.size() >= 3); ++round) {
    cushimo.giftReady = true;
    cushimo.UpdateGiftTime(AddSeconds(engine::WallClock::NowUtc(), -(Global::NublingGiftDelay + 1)));
    // Slightly more than one poll interval, so the piece has noticed that the gift is due.
    StepSeconds(Room_Nubling::kPollSeconds + 0.1);
    ASSERT_TRUE(Piece("Cushimo").gift->activeInHierarchy()) << "the bubble offers the gift";
    const int gems = Inventory::gemRemain();
    // A copy, because the room's own map may grow during this round and the old contents are
    // needed to tell a new piece from a repeated one.
    const auto shownBefore = room.furnitureInstances;

    // Cleared before the tap, so a value afterwards can only come from this tap and not from an
    // earlier round.
    Inventory::Nubling::recentGift.reset();
    Tap(Bubble("Cushimo"));
    ASSERT_TRUE(Inventory::Nubling::recentGift.has_value()) << "the fixture's bands always give";
    const Inventory::Nubling::MadeGift made = *Inventory::Nubling::recentGift;
    SCOPED_TRACE("round " + std::to_string(round) + ", gift kind " + std::to_string(static_cast<int>(made.kind)));
    seen.insert(made.kind);
    ASSERT_TRUE(popup.isOpend());
    StepSeconds(1.5);
    const RewardGift shown = RewardGift::OfMade(made);
    ASSERT_EQ(popup.entries().size(), 1u);
    EXPECT_EQ(popup.entries()[0]->itemImage->picture, shown.picture());
    EXPECT_EQ(popup.entries()[0]->itemCount, 1);
    // A gem gift adds exactly one gem, and every other kind must leave the balance as it was.
    EXPECT_EQ(Inventory::gemRemain() - gems, made.kind == Global::NublingGift::Gem ? 1 : 0);
    EXPECT_EQ(popup.popupPanel->gameObject().Find(RewardLayout::kAdButton)->activeInHierarchy(), shown.doubles())
        << "a piece of furniture is never doubled";

    Tap(*popup.popupPanel->gameObject().Find(RewardLayout::kOkButton));
    StepSeconds(0.5);
    // Furniture can be drawn again. A piece that already stood in the room does not arrive twice,
    // so its arrival is checked only the first time.
    if (made.kind == Global::NublingGift::Furniture && !shownBefore.contains(made.furniture)) {
      ASSERT_TRUE(room.furnitureInstances.contains(made.furniture)) << "the new piece comes into the room";
      const engine::Animator& arrival = *room.furnitureInstances.at(made.furniture)->furnitureAnimator;
      // Half a second after the popup is closed, the piece may be in either stage of its arrival,
      // so both are accepted.
      EXPECT_TRUE(arrival.IsPlaying(Room_Furniture::kNewCollectDelay) || arrival.IsPlaying(Room_Furniture::kNewCollect));
      // The room panned to the piece; back to the Nubling for the next gift.
      StepSeconds(1);
      // The next round taps at the Nubling's centre on the screen, so it has to be in view again.
      Utility::MoveToTarget(Piece("Cushimo").gameObject().parent()->parent()->transform(), Piece("Cushimo").transform());
    }
  }
  // The loop also ends at its round limit, so reaching this point does not yet prove that
  // furniture and three kinds were seen.
  EXPECT_TRUE(seen.contains(Global::NublingGift::Furniture));
  EXPECT_GE(seen.size(), 3u) << "gifts of several kinds were made";
  EXPECT_TRUE(Played("7. Gift"));
}
