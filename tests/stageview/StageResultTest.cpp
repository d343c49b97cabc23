// The stage's outcome popups and every way out of them, driven by taps on their buttons.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/DB.h"
#include "engine/AdService.h"
#include "engine/Builders.h"
#include "engine/DataFolder.h"
#include "engine/HitTest.h"
#include "engine/ScreenContents.h"
#include "engine/SceneList.h"
#include "engine/ScriptedAdService.h"
#include "engine/Services.h"
#include "engine/Visuals.h"
#include "player/Inventory.h"
#include "player/InventoryLaunch.h"
#include "puzzle/GreedyBot.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/UI_PredefeatPopup.h"
#include "puzzle/UI_VictoryPopup.h"
#include "shell/AdServiceHelper.h"
#include "shell/SceneManager.h"
#include "shell/SceneStatics.h"
#include "tests/data/FixtureTables.h"
#include "tests/stageview/StageView.h"
#include "tests/support/ProcessState.h"
#include "ui/PublicTemplates.h"
#include "ui/UI_PopupBehaviour.h"

using Global::Grade;
using Global::ItemType;

namespace {

// Adverts that stay on screen until the test ends them, so a countdown can be seen waiting.
class HeldAds : public engine::AdService {
 public:
  void Initialize(const std::string&) override {}
  // Ready for any placement, so a tap on an advert button gets as far as Show.
  bool IsReady(const std::string&) const override { return true; }
  // Stores the callback instead of calling it, which keeps the advert on screen until End. A
  // second Show before that would replace the first callback.
  void Show(const std::string&, std::function<void(engine::AdResult)> onResult) override { pending = std::move(onResult); }
  // Empties the pending slot before calling, so a callback that shows another advert does not have
  // its new entry wiped afterwards. With no advert showing it does nothing.
  void End(engine::AdResult result) {
    auto callback = std::move(pending);
    pending = nullptr;
    if (callback) callback(result);
  }
  std::function<void(engine::AdResult)> pending;
};

// Opens a stage, lets the bot finish it and looks at the popups that follow. The helpers all work
// on the current stage, so one must be built before they are called.
class StageResultTest : public StageExitsTest {
 protected:
  // Sets what the egg will hatch after the build, so a test that wants another result changes it
  // between Open and the win. The assertion inside leaves only this function: on failure the
  // calling test still runs on.
  void Open(const std::string& stageText) {
    Build(stageText);
    stage->player.hatches = HatchedNubling{.id = "Dustbun"};
    ASSERT_TRUE(stage->SettleForInput());
  }
  // The bot plays until the stage ends; false if it does not within the moves given.
  bool PlayToTheEnd() {
    PuzzleManager& board = stage->board();
    for (int turn = 0; turn < 60; ++turn) {
      // Asked before choosing an action, so a stage that is already over returns at once without
      // another move.
      if (board.isGameCleared || board.isDefeated()) return true;
      std::optional<PuzzleAction> action = GreedyBot::Choose(board);
      // No action to choose, or one the board refuses, also counts as not reaching the end.
      if (!action || !Perform(board, *action)) return false;
      while (!board.IsReadyForInput() && !board.isGameCleared && !board.isDefeated()) stage->Step();
    }
    return false;
  }
  engine::GameObject* Find(const std::string& name) const { return stage->world.FindByName(name); }
  // A popup that was never made, is switched off or has not finished opening counts as closed, so
  // this can be asked at any time.
  bool IsOpen(const std::string& popup) const {
    engine::GameObject* o = Find(popup);
    return o && o->activeSelf() && o->GetComponent<UI_PopupBehaviour>()->isOpend();
  }
  template <class T>
  T& Popup(const std::string& name) const {
    // Follows both lookups without a check: the named object must exist and carry a T.
    return *Find(name)->GetComponent<T>();
  }
  // Steps until the scene has changed to the loading scene; where it moves on to is the answer.
  int LoadingTargetAfterFade() {
    // Waits at most 120 frames, two seconds, for scene 0, the loading scene. If the fade has not
    // got there by then the answer is -1, so the comparison with a real scene fails.
    for (int frame = 0; frame < 120 && engine::SceneList::activeIndex() != 0; ++frame) stage->Step();
    return engine::SceneList::activeIndex() == 0 ? SceneManager::loadingTargetScene : -1;
  }
};

}  // namespace

TEST_F(StageResultTest, TheVictoryHatchesOnceAndShowsTheNublingInThreeSteps) {
  Open(FruitStage(3, 20));
  ASSERT_TRUE(PlayToTheEnd());
  ASSERT_TRUE(stage->board().isGameCleared);
  // The popup opens some time after the stage is cleared, so up to ten seconds are allowed for it.
  for (int frame = 0; frame < 600 && !IsOpen("VictoryPopup"); ++frame) stage->Step();
  ASSERT_TRUE(IsOpen("VictoryPopup"));
  auto& victory = Popup<UI_VictoryPopup>("VictoryPopup");
  EXPECT_EQ(victory.nublingImage->picture, "Nubling/Dustbun");
  // Dustbun is a Common Nubling: one filled star of three.
  EXPECT_EQ(victory.gradeStars[0]->picture, "UI/Star/Fill");
  EXPECT_EQ(victory.gradeStars[1]->picture, "UI/Star/Empty");
  EXPECT_EQ(victory.gradeStars[2]->picture, "UI/Star/Empty");

  EXPECT_EQ(victory.step1Group->alpha, 1);
  EXPECT_FALSE(victory.step3Group->blocksRaycasts) << "the last step's buttons wait for it";
  // The 0.05 s puts the test just inside the second step. That margin carries over, which is why
  // the next wait is the bare step2Duration.
  stage->StepSeconds(victory.step1Duration + 0.05);
  EXPECT_EQ(victory.step2Group->alpha, 1);
  EXPECT_EQ(victory.step1Group->alpha, 0);
  stage->StepSeconds(victory.step2Duration);
  EXPECT_EQ(victory.step3Group->alpha, 1);
  EXPECT_TRUE(victory.step3Group->blocksRaycasts);

  // Closing and asking again shows the same result: one egg, one Nubling.
  victory.ClosePopup();
  stage->StepSeconds(0.5);
  // Asks for the result a second time. The popup must show the draw already made, so the count of
  // draws below stays at one.
  stage->board().OpenClearPopup();
  stage->Step();
  EXPECT_TRUE(IsOpen("VictoryPopup"));
  EXPECT_EQ(stage->player.draws, 1);
}

TEST_F(StageResultTest, AVictoryWhoseDrawFoundNoNublingShowsTheEggWithoutACreature) {
  Open(FruitStage(3, 20));
  // Must come after Open, which has just set Dustbun, and before the win, when the draw is made.
  stage->player.hatches.reset();
  ASSERT_TRUE(PlayToTheEnd());
  for (int frame = 0; frame < 600 && !IsOpen("VictoryPopup"); ++frame) stage->Step();
  ASSERT_TRUE(IsOpen("VictoryPopup"));
  auto& victory = Popup<UI_VictoryPopup>("VictoryPopup");
  EXPECT_EQ(victory.nublingImage->picture, "Egg/Common");
  // Without a creature there is no grade to show, so the stars are switched off rather than drawn
  // empty.
  for (engine::Image* star : victory.gradeStars) EXPECT_FALSE(star->enabled());
  EXPECT_FALSE(victory.hatchedText->enabled());
}

TEST_F(StageResultTest, TheVictoryOffersNoRetryAndItsExitsLeadToTheMainScene) {
  Open(FruitStage(3, 20));
  ASSERT_TRUE(PlayToTheEnd());
  for (int frame = 0; frame < 600 && !IsOpen("VictoryPopup"); ++frame) stage->Step();
  engine::GameObject* victory = Find("VictoryPopup");
  ASSERT_NE(victory, nullptr);
  EXPECT_EQ(victory->FindInDescendants("Retry"), nullptr) << "a retry after a win would hatch the egg again";
  // Leaves time for the three steps to pass, since the last step's buttons take no taps before
  // their turn.
  stage->StepSeconds(4);
  stage->TapObject("HatchAgain");
  // Checked straight after the tap, before the fade: the flag must be set by the time the scene
  // changes.
  EXPECT_TRUE(RoomFlags::isContinueSet) << "the main scene reopens the hatch screen";
  EXPECT_EQ(LoadingTargetAfterFade(), SceneManager::BuildIndex::mainScene());
}

TEST_F(StageResultTest, TheCountdownHoldsForAnAdvertAndAWatchedOneGivesFiveMoves) {
  // Installed before Open, so this service is in place when the stage is built. The reference is
  // kept to end the advert later.
  HeldAds& ads = engine::Services::Install<HeldAds>();
  // A goal of 99 cannot be met with a single move, so the bot loses on its first turn.
  Open(FruitStage(99, 1));
  ASSERT_TRUE(PlayToTheEnd());
  ASSERT_TRUE(stage->board().isDefeated());
  stage->Step();
  ASSERT_TRUE(IsOpen("PredefeatPopup"));
  auto& predefeat = Popup<UI_PredefeatPopup>("PredefeatPopup");

  // 7 to 1, one a second, on the backgrounds 4, 4, 4, 3, 2, 1, 0.
  std::vector<std::string> shown, backgrounds;
  // Notes a number only when the text changes and skips the empty text from before the count
  // starts. From 7 to 4 takes three seconds, so five are enough.
  for (int frame = 0; frame < 60 * 5 && shown.size() < 4; ++frame) {
    stage->Step();
    if (!predefeat.countdownText->text.empty() && (shown.empty() || shown.back() != predefeat.countdownText->text)) {
      shown.push_back(predefeat.countdownText->text);
      backgrounds.push_back(predefeat.countdownBgImage->picture);
    }
  }
  // An ASSERT, because back() and front() below must not be called on an empty list.
  ASSERT_EQ(shown, (std::vector<std::string>{"7", "6", "5", "4"}));
  EXPECT_EQ(backgrounds.back(), "UI/Countdown/Background 4");
  EXPECT_EQ(backgrounds.front(), "UI/Countdown/Background 5");

  stage->TapObject("WatchAd");
  // Three seconds would have brought a running countdown from 4 down to 1.
  stage->StepSeconds(3);
  EXPECT_EQ(predefeat.countdownText->text, "4") << "held while the advert plays";
  ads.End(engine::AdResult::Finished);
  stage->Step();
  EXPECT_EQ(stage->board().moveRemain(), 5);
  EXPECT_FALSE(stage->board().isDefeated());
  // The moves are granted at once, but the popup needs a moment to close and the confirmation to
  // open.
  stage->StepSeconds(0.5);
  EXPECT_FALSE(IsOpen("PredefeatPopup"));
  EXPECT_TRUE(IsOpen("ContinuedAdsResultPop"));
}

TEST_F(StageResultTest, ASkippedAdvertLetsTheCountdownRunOnToTheBrokenEgg) {
  HeldAds& ads = engine::Services::Install<HeldAds>();
  Open(FruitStage(99, 1));
  ASSERT_TRUE(PlayToTheEnd());
  stage->StepSeconds(1);
  stage->TapObject("WatchAd");
  stage->StepSeconds(2);
  ads.End(engine::AdResult::Skipped);
  auto& predefeat = Popup<UI_PredefeatPopup>("PredefeatPopup");
  // More than the seven counts, so the countdown runs out wherever the advert stopped it, with
  // time left for the egg to break.
  stage->StepSeconds(8);
  EXPECT_EQ(stage->board().moveRemain(), 0);
  EXPECT_EQ(predefeat.defeatGroup->alpha, 1) << "the egg broke and the defeat choices show";
  EXPECT_TRUE(predefeat.defeatGroup->blocksRaycasts);
  EXPECT_FALSE(predefeat.predefeatGroup->blocksRaycasts);
}

TEST_F(StageResultTest, RetryPlaysTheSameStageAgainWithoutAnEgg) {
  // Two eggs are in stock so that a retry that wrongly spent one would show as a count of one.
  Inventory::AddEgg(Grade::Common, 2);
  engine::Services::Install<HeldAds>();
  Open(FruitStage(99, 1));
  ASSERT_TRUE(PlayToTheEnd());
  stage->StepSeconds(9);  // the countdown ends; the defeat choices are up
  stage->TapObject("Retry");
  EXPECT_EQ(LoadingTargetAfterFade(), SceneManager::BuildIndex::puzzleStage());
  EXPECT_EQ(Inventory::GetEggCount(Grade::Common), 2);
  EXPECT_TRUE(PuzzleLaunch::isRetry);
  EXPECT_EQ(PuzzleLaunch::stageID, 1);
}

TEST_F(StageResultTest, ANewEggIsANewLaunchThatSpendsItsEggAndMilkAndTakesTheNextStage) {
  Inventory::AddEgg(Grade::Rare, 1);
  Inventory::AddItem(ItemType::Milk, 1);
  // Stage 1 is marked as cleared so that a new launch has to move on to stage 2, which tells it
  // apart from a retry.
  ASSERT_TRUE(Inventory::Stage::Clear("1"));
  // The finished launch is described by setting its values directly, without spending anything.
  // The one egg and one milk in stock are therefore still there for the new launch to take.
  PuzzleLaunch::eggGrade = Grade::Rare;
  PuzzleLaunch::useMilk = true;
  // Read before the launch, so the check below measures only what the new launch adds.
  const int exp = Inventory::breederExp();
  engine::Services::Install<HeldAds>();
  Open(FruitStage(99, 1));
  ASSERT_TRUE(PlayToTheEnd());
  stage->StepSeconds(9);
  stage->TapObject("NewEgg");
  EXPECT_EQ(LoadingTargetAfterFade(), SceneManager::BuildIndex::puzzleStage());
  EXPECT_EQ(Inventory::GetEggCount(Grade::Rare), 0);
  EXPECT_EQ(Inventory::itemRemain().at(ItemType::Milk), 0) << "the milk is spent again";
  EXPECT_TRUE(PuzzleLaunch::useMilk);
  EXPECT_EQ(PuzzleLaunch::stageID, 2) << "stage 1 is cleared";
  EXPECT_EQ(Inventory::breederExp(), exp + DB::obtainExp.Get(Global::ObtainExp::PlayPuzzle));
  EXPECT_FALSE(PuzzleLaunch::isRetry);
}

TEST_F(StageResultTest, ANewEggWithoutMilkInStockPlaysWithoutMilk) {
  Inventory::AddEgg(Grade::Common, 1);
  // The last launch used milk, yet none is in stock: the new launch must drop the flag instead of
  // carrying it over.
  PuzzleLaunch::useMilk = true;
  engine::Services::Install<HeldAds>();
  Open(FruitStage(99, 1));
  ASSERT_TRUE(PlayToTheEnd());
  stage->StepSeconds(9);
  stage->TapObject("NewEgg");
  EXPECT_EQ(LoadingTargetAfterFade(), SceneManager::BuildIndex::puzzleStage());
  EXPECT_FALSE(PuzzleLaunch::useMilk) << "no milk was spent, so none is applied";
}

TEST_F(StageResultTest, ANewEggWithNoEggLeftOpensTheNoEggPopupAndStays) {
  engine::Services::Install<HeldAds>();
  Open(FruitStage(99, 1));
  ASSERT_TRUE(PlayToTheEnd());
  stage->StepSeconds(9);
  stage->TapObject("NewEgg");
  // Long enough for a launch to have started its fade, so the missing FadePop means that none
  // began.
  stage->StepSeconds(1);
  EXPECT_TRUE(IsOpen("NoEggPopup"));
  EXPECT_EQ(Find("FadePop"), nullptr);
  EXPECT_EQ(engine::SceneList::activeIndex(), -1) << "still on the stage";
}

TEST_F(StageResultTest, AfterTheContinueTheNextDefeatIsFinalAndReturnsHomeByItself) {
  // Unlike HeldAds, this service ends its adverts by itself, here with the fixed result Finished.
  engine::ScriptedAdService& ads = engine::Services::Install<engine::ScriptedAdService>();
  ads.SetFixed(engine::ScriptedAdService::Outcome::Finished);
  Open(FruitStage(99, 1));
  ASSERT_TRUE(PlayToTheEnd());
  stage->StepSeconds(1);
  stage->TapObject("WatchAd");
  stage->StepSeconds(1.5);
  // The second game only makes sense if the continue was granted; otherwise PlayToTheEnd would
  // return at once on the old defeat.
  ASSERT_EQ(stage->board().moveRemain(), 5);
  // Given as a path so that the tap goes to this popup's own OK button.
  stage->TapObject("ContinuedAdsResultPop/Panel/Buttons/OK");  // the "five more moves" confirmation
  ASSERT_TRUE(stage->SettleForInput());
  ASSERT_TRUE(PlayToTheEnd());
  ASSERT_TRUE(stage->board().isDefeated());
  stage->Step();
  EXPECT_TRUE(IsOpen("ConfirmDefeatPopup"));
  EXPECT_FALSE(IsOpen("PredefeatPopup")) << "one continue per stage";
  // No button is tapped here: the final defeat must leave for the main scene on its own.
  EXPECT_EQ(LoadingTargetAfterFade(), SceneManager::BuildIndex::mainScene());
}

TEST_F(StageResultTest, AStageThatCannotBeReadGivesItsEggBackAndLeadsHome) {
  Inventory::AddEgg(Grade::Epic, 1);
  // Spending takes the count from one to zero as a real launch does, so the one egg found later is
  // the one given back.
  ASSERT_TRUE(Inventory::Launch::Spend(1, Grade::Epic, false, 99));
  PuzzleLaunch::eggGrade = Grade::Epic;
  // Built directly rather than through Open, which asserts that the board settles for input; a
  // stage that cannot be read has no such board.
  stage.emplace("Puzzle Size,0\n");
  stage->Step(2);
  EXPECT_EQ(Inventory::GetEggCount(Grade::Epic), 1);
  engine::GameObject* notice = Find("NoticePop");
  ASSERT_NE(notice, nullptr);
  stage->StepSeconds(0.5);
  stage->TapObject("NoticePop/Panel/SingleButton/OK");
  EXPECT_EQ(LoadingTargetAfterFade(), SceneManager::BuildIndex::mainScene());
}

TEST_F(StageResultTest, ARetriedStageThatCannotBeReadGivesNothingBack) {
  // A retry spends no egg, so giving one back would create an egg out of nothing.
  PuzzleLaunch::isRetry = true;
  stage.emplace("Puzzle Size,0\n");
  stage->Step(2);
  EXPECT_EQ(Inventory::GetEggCount(Grade::Common), 0);
  EXPECT_FALSE(PuzzleLaunch::isRetry) << "read once";
}

TEST_F(StageResultTest, TheVictoryCracksTheEggThatMilkRaised) {
  struct Case {
    Grade launched;
    bool milk;
    const char* cracks;
  };
  // Milk lifts Common to Rare; the other two show that a Rare and a Common egg launched without
  // milk keep their grade.
  for (const Case& c : {Case{Grade::Common, true, "Rare"}, Case{Grade::Rare, false, "Rare"}, Case{Grade::Common, false, "Common"}}) {
    SCOPED_TRACE(c.cracks);
    PuzzleLaunch::eggGrade = c.launched;
    PuzzleLaunch::useMilk = c.milk;
    // A new stage for every case, built after the launch values above are in place.
    Open(FruitStage(3, 20));
    ASSERT_TRUE(PlayToTheEnd());
    for (int frame = 0; frame < 600 && !IsOpen("VictoryPopup"); ++frame) stage->Step();
    auto& victory = Popup<UI_VictoryPopup>("VictoryPopup");
    stage->StepSeconds(victory.step1Duration + 0.05);
    EXPECT_EQ(victory.step2EggAnimator->currentState(), c.cracks) << "as the stage's egg showed it";
  }
}

TEST_F(StageResultTest, TheVictoryWelcomesANewNublingAndTellsOneMetAgainWhatAffectionItGained) {
  // The fixture's phrases with the shipped victory greetings.
  const std::string shipped = *fixtures::ReadFile(testsupport::SourceDir() / "resources/Localization/Phrases.csv");
  // Starts from the fixture's table, so the other texts stay as the fixture has them. The lines
  // added below rely on it ending in a newline.
  std::string phrases = *fixtures::ReadFile(fixtures::TablesDir() / "Localization/Phrases.csv");
  for (const char* name : {"Victory Hatched,", "Victory New,", "Victory Again,"}) {
    // The newline in front makes the name match only at the start of a line, not inside another
    // phrase.
    const size_t at = shipped.find(std::string("\n") + name);
    ASSERT_NE(at, std::string::npos) << name;
    // Takes the line after the newline found, together with its own closing newline. With at = 10
    // and the next newline at 20, it copies the ten characters from 11 to 20.
    phrases += shipped.substr(at + 1, shipped.find('\n', at + 1) - at);
  }
  const struct {
    HatchedNubling hatch;
    const char* shown;
    const char* notShown;
  } cases[] = {
      {{.id = "Dustbun"},
       "짜잔! 먼지토끼, 만나서 반가워요! 새로운 너블링이에요!",
       "먼지토끼, 다시 만났어요! 친밀도 +0"},
      {{.id = "Dustbun", .metAgain = true, .affectionGained = 20},
       "먼지토끼, 다시 만났어요! 친밀도 +20",
       "짜잔! 먼지토끼, 만나서 반가워요! 새로운 너블링이에요!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    // The phrases are loaded before the stage is opened, so its popup finds the greetings.
    ASSERT_TRUE(fixtures::LoadTables({{"Localization/Phrases", phrases}})) << DB::loadError;
    Open(FruitStage(3, 20));
    // Replaces the plain Dustbun that Open has just set, before the win draws it.
    stage->player.hatches = c.hatch;
    ASSERT_TRUE(PlayToTheEnd());
    for (int frame = 0; frame < 600 && !IsOpen("VictoryPopup"); ++frame) stage->Step();
    auto& victory = Popup<UI_VictoryPopup>("VictoryPopup");
    // Goes past the first two steps to the last one, where the greeting is looked for.
    stage->StepSeconds(victory.step1Duration + victory.step2Duration + 0.05);
    const engine::ScreenContents screen(stage->world);
    EXPECT_TRUE(screen.ShowsText(c.shown));
    EXPECT_FALSE(screen.ShowsText(c.notShown));
  }
}

TEST_F(StageResultTest, TheDefeatChoicesActHalfASecondAfterTheyAppearAndNoneThatSpendsStandsUnderTheAdvert) {
  Inventory::AddEgg(Grade::Common, 2);
  engine::Services::Install<HeldAds>();
  Open(FruitStage(99, 1));
  ASSERT_TRUE(PlayToTheEnd());
  auto& predefeat = Popup<UI_PredefeatPopup>("PredefeatPopup");
  // Steps one frame at a time to stop on the very first frame with the choices fully shown. A
  // fixed wait could use up the input delay that is tested next.
  for (int frame = 0; frame < 900 && predefeat.defeatGroup->alpha < 1; ++frame) stage->Step();
  ASSERT_EQ(predefeat.defeatGroup->alpha, 1);

  // The advert button's place is taken by Retry, which spends nothing; a new egg stands aside.
  EXPECT_FALSE(engine::RectContains(*Find("NewEgg"), stage->CentreOf("WatchAd")));
  EXPECT_TRUE(engine::RectContains(*Find("Retry"), stage->CentreOf("WatchAd")));

  stage->TapObject("NewEgg");  // a late tap meant for the advert
  stage->Step();
  EXPECT_EQ(Find("FadePop"), nullptr) << "too soon: nothing happens";
  EXPECT_EQ(Inventory::GetEggCount(Grade::Common), 2);
  // The same tap works once the delay has passed.
  stage->StepSeconds(UI_PredefeatPopup::kDefeatInputDelay);
  stage->TapObject("NewEgg");
  EXPECT_EQ(LoadingTargetAfterFade(), SceneManager::BuildIndex::puzzleStage());
  // One egg of two is gone: had the early tap been kept and acted on later, the launch could have
  // been paid for twice.
  EXPECT_EQ(Inventory::GetEggCount(Grade::Common), 1);
}
