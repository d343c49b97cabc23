// A Nubling's story driven by taps: the quiz its bubble asks, its detail with the report and the
// diary, the move to it from the detail, and the first start's episode.
#include <algorithm>
#include <cmath>
#include <string>

#include "data/Nubling.h"
#include "data/Room.h"
#include "engine/Button.h"
#include "engine/HitTest.h"
#include "engine/PictureCache.h"
#include "engine/SaveStore.h"
#include "engine/Visuals.h"
#include "player/InventoryNubling.h"
#include "player/InventoryWebtoon.h"
#include "screens/rewards/RewardPopup.h"
#include "screens/rewards/RewardPopupLayout.h"
#include "screens/room/Room_Nubling.h"
#include "screens/story/NublingDetailPopup.h"
#include "screens/story/NublingDiaryPopup.h"
#include "screens/story/NublingQuizPopup.h"
#include "screens/story/Nubling_Webtoon.h"
#include "screens/story/StoryLayout.h"
#include "shell/ScenePaths.h"
#include "tests/screens/ScreensFixture.h"
#include "ui/GaugeFill.h"
#include "ui/UI_Confirm.h"
#include "ui/UiBuild.h"

namespace {

// Fixture for the story popups. Tests set a Nubling's level and affection directly in the shared
// DB entry, act through taps, and then compare that entry with its saved record.
class StoryTest : public ScreensTest {
 protected:
  static DB::Nubling& Nubling(const char* id) { return *DB::nubling.Get(id); }
  // Only the Nublings of the room being shown have a piece here, keyed by the address of their DB
  // entry. For another one, at throws.
  Room_Nubling& Piece(const char* id) { return *RoomManager::instance->nublingInstances.at(&Nubling(id)); }
  static engine::GameObject& In(const UI_PopupBehaviour& popup, const std::string& path) {
    return *UiBuild::PanelOf(popup).Find(path);
  }
  // A long press on the Nubling in the room, held until its ring is full.
  NublingDetailPopup& HoldForDetail(const char* id) {
    // The start prompts go first, so that the press lands on the Nubling and not on a popup above
    // it.
    DismissStartPrompts();
    const engine::Vec2 at = Centre(Piece(id).gameObject());
    input.PointerDown(0, at);
    StepSeconds(2);
    input.PointerUp(0, at);
    world.Step();
    auto* detail =
        dynamic_cast<NublingDetailPopup*>(world.Find("Canvas/NublingDetailPopup")->GetComponent<NublingDetailPopup>());
    StepSeconds(0.5);  // opened
    return *detail;
  }
  // What the save on disk holds for a Nubling.
  static nlohmann::json Saved(const char* id) {
    // The Nublings are saved as one array of records. A missing save and a Nubling without a
    // record both give a null value, on which a test's at call throws instead of passing
    // unnoticed.
    const std::optional<nlohmann::json> saved = engine::SaveStore::Shared().Read(Inventory::ids::nubling);
    for (const auto& entry : saved.value_or(nlohmann::json::array()))
      if (entry.at("id") == id) return entry;
    return {};
  }
};

}  // namespace

// All three cases run in one scene, each from a full 30. The right answer gives level 1 with 0
// affection, the wrong one takes 5 and leaves 25, and the hugely wrong one takes 10 and leaves 20.
TEST_F(StoryTest, AQuizAnswerCountsOnceWithItsAffectionItsSoundAndItsEnding) {
  struct Case {
    const char* nubling;
    bool correct;
    Global::ObtainAffection kind;
    int level, affection;  // after the answer, from 30 of 30 at level 0
    const char* sound;
    const char* roomSound;  // played by the room piece as the quiz closes, or none
  };
  const Case cases[] = {
      {"Cushimo", true, Global::ObtainAffection::QuizCorrect, 1, 0, "10. Quiz_Correct", nullptr},
      {"Pebbly", false, Global::ObtainAffection::QuizWrong, 0, 25, "11. Quiz_Wrong", "12. Quiz_HugeWrong"},
      {"Tockle", false, Global::ObtainAffection::QuizHugeWrong, 0, 20, "11. Quiz_Wrong", "12. Quiz_HugeWrong"}};
  HearTheGamesSounds();
  // Collected and filled before the scene opens, so the room starts with all three pieces and
  // their quiz bubbles.
  OpenMainSceneAfter([&cases] {
    for (const Case& c : cases) {
      Inventory::Nubling::Collect(c.nubling);
      Nubling(c.nubling).affectionExp = 30;  // full: the bubble asks its quiz
    }
  });
  DismissStartPrompts();
  // Counts every play so far whose path contains the clip name. The cases share the mixer and
  // partly the same clips, so each check compares with a count taken before the tap.
  auto plays = [this](const char* clip) {
    return std::count_if(mixer.plays().begin(), mixer.plays().end(),
                         [&](const auto& play) { return play.clipPath.find(clip) != std::string::npos; });
  };
  auto& quiz = *world.Find("Canvas/NublingQuizPopup")->GetComponent<NublingQuizPopup>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nubling);
    const auto sounds = plays(c.sound), celebrations = plays("18. Affection Level up");
    const auto roomSounds = c.roomSound ? plays(c.roomSound) : 0;
    Tap(Piece(c.nubling).interaction->gameObject());
    ASSERT_TRUE(quiz.isOpend());
    StepSeconds(0.5);
    int at = 0;
    // The answers come in a drawn order, so the wanted one is looked up by its kind. Reaching
    // kAnswers means that the question has no such answer, which the assertion below catches.
    while (at < NublingQuizPopup::kAnswers && (quiz.questionData.answerDatas[at].isCorrectAnswer != c.correct ||
                                               quiz.questionData.answerDatas[at].obtainAffection != c.kind))
      ++at;
    ASSERT_LT(at, NublingQuizPopup::kAnswers);

    // The answer objects are numbered from 1 and answerDatas from 0.
    Tap(In(quiz, StoryLayout::kAnswer + std::to_string(at + 1)));
    EXPECT_EQ(Nubling(c.nubling).affectionLevel, c.level);
    EXPECT_EQ(Nubling(c.nubling).affectionExp, c.affection);
    EXPECT_EQ(plays(c.sound), sounds + 1);
    // Taps every answer while the response is still showing, the chosen one included. Neither the
    // affection nor the sound may count again.
    for (int other = 0; other < NublingQuizPopup::kAnswers; ++other) {
      SCOPED_TRACE(other);
      Tap(In(quiz, StoryLayout::kAnswer + std::to_string(other + 1)));  // a second tap
      EXPECT_EQ(Nubling(c.nubling).affectionLevel, c.level);
      EXPECT_EQ(Nubling(c.nubling).affectionExp, c.affection);
    }
    EXPECT_EQ(plays(c.sound), sounds + 1);
    EXPECT_EQ(Saved(c.nubling).at("affectionExp"), c.affection) << "saved as answered";

    StepSeconds(quiz.responseDuration + 0.1);
    EXPECT_FALSE(quiz.isOpend());
    EXPECT_EQ(quiz.correctPopup->isOpend(), c.correct) << "the new level is celebrated";
    EXPECT_EQ(plays("18. Affection Level up"), celebrations + (c.correct ? 1 : 0));
    if (c.roomSound) {
      EXPECT_EQ(plays(c.roomSound), roomSounds + 1) << "the room piece shows the loss";
    }
    // The affection is no longer full after any of the answers: 0 at the new level, or 25 or 20 of
    // 30.
    EXPECT_FALSE(Piece(c.nubling).quiz->activeInHierarchy()) << "the bubble asks no more";
    StepSeconds(0.5);
    // The celebration is closed so that the next case's tap can reach its bubble.
    if (quiz.correctPopup->isOpend()) Tap(*quiz.correctPopup->gameObject().FindInDescendants("OK"));
    StepSeconds(0.5);
  }
}

// One opening proves nothing, as the right answer may be drawn first by chance. Up to twelve are
// tried, stopping at the first that places it elsewhere.
TEST_F(StoryTest, TheQuizAnswersComeInADrawnOrder) {
  OpenMainSceneAfter([] {
    Inventory::Nubling::Collect("Cushimo");
    Nubling("Cushimo").affectionExp = 30;
  });
  auto& quiz = *world.Find("Canvas/NublingQuizPopup")->GetComponent<NublingQuizPopup>();
  bool correctElsewhere = false;
  for (int opening = 0; opening < 12 && !correctElsewhere; ++opening) {
    quiz.OpenPopup(Nubling("Cushimo"), &Piece("Cushimo"));
    correctElsewhere = !quiz.questionData.answerDatas[0].isCorrectAnswer;
    quiz.ClosePopup();
  }
  EXPECT_TRUE(correctElsewhere) << "the right answer is not always first";
}

// The count is in characters, not bytes: each of these Hangul syllables takes three bytes in
// UTF-8, and a cut inside one would break the text. The hidden rest stays in the string in a fully
// transparent colour, so it keeps its space and the lines do not move as the speech appears.
TEST_F(StoryTest, TheSpeechRevealsOneCharacterAtATimeAndKeepsTheRestLaidOut) {
  EXPECT_EQ(NublingQuizPopup::Revealed("안녕!", 0), "<color=#0000>안녕!</color>");
  EXPECT_EQ(NublingQuizPopup::Revealed("안녕!", 1), "안<color=#0000>녕!</color>");
  EXPECT_EQ(NublingQuizPopup::Revealed("안녕!", 3), "안녕!");
}

// At level 2 two of the four characteristics are revealed. One report pays both: 1 + 2 gems, a
// Common egg and 2 * 15 = 30 breeder experience.
TEST_F(StoryTest, AReportPaysTheNewlyRevealedCharacteristicsOnceAndSavesTheirMarksWithTheRewards) {
  HearTheGamesSounds();
  OpenMainSceneAfter([] {
    Inventory::Nubling::Collect("Cushimo");
    Nubling("Cushimo").affectionLevel = 2;  // two characteristics revealed, none reported
  });
  const int gems = Inventory::gemRemain(), eggs = Inventory::GetEggCount(Global::Grade::Common);
  const int exp = Inventory::breederExp();
  NublingDetailPopup& detail = HoldForDetail("Cushimo");
  ASSERT_TRUE(detail.isOpend());
  EXPECT_TRUE(In(detail, StoryLayout::kReportNotice).activeSelf());
  const std::string& text = detail.characteristic->text;
  EXPECT_NE(text.find("3. ???\n4. ???"), std::string::npos) << text;

  Tap(In(detail, StoryLayout::kReportButton));
  EXPECT_EQ(Inventory::gemRemain(), gems + 1 + 2) << "the rewards of affection levels 1 and 2";
  EXPECT_EQ(Inventory::GetEggCount(Global::Grade::Common), eggs + 1);
  EXPECT_EQ(Inventory::breederExp(), exp + 2 * 15) << "the report experience for two lines";
  EXPECT_EQ(Saved("Cushimo").at("collectFlag").get<int>() & 0xF, 0b0011) << "marked and saved with the rewards";
  EXPECT_FALSE(In(detail, StoryLayout::kReportNotice).activeSelf());

  // Killed with the reward popup open: the new process finds nothing left to report.
  testsupport::ForgetProcessState();
  // The new process has to register its sounds and scenes again before the main scene can open.
  RegisterSoundTemplates();
  RegisterShellScenes();
  RegisterMainScene();
  OpenMainScene();
  EXPECT_EQ(Inventory::gemRemain(), gems + 3);
  // Looked up anew, as the earlier popup belongs to the scene of the killed process.
  NublingDetailPopup& again = HoldForDetail("Cushimo");
  Tap(In(again, StoryLayout::kReportButton));
  EXPECT_TRUE(again.reportBreakPop->isOpend());
  EXPECT_EQ(Inventory::gemRemain(), gems + 3) << "nothing paid twice";
}

TEST_F(StoryTest, TheReportsStampPlaysWhenItsRewardIsConfirmedAndEndsOnTheReportedMark) {
  HearTheGamesSounds();
  OpenMainSceneAfter([] {
    Inventory::Nubling::Collect("Cushimo");
    Nubling("Cushimo").affectionLevel = 1;
  });
  NublingDetailPopup& detail = HoldForDetail("Cushimo");
  Tap(In(detail, StoryLayout::kReportButton));
  RewardPopup& reward = *detail.rewardPopup;
  ASSERT_TRUE(reward.isOpend());
  // Lets the reward popup finish showing before its OK is tapped.
  StepSeconds(2);
  Tap(*UiBuild::PanelOf(reward).Find(RewardLayout::kOkButton));
  // A single step, to catch the stamp on its first frame. A second later the animation has reached
  // sprite 8, the mark that stays.
  world.Step();
  EXPECT_NE(detail.characteristic->text.find("<sprite=0>"), std::string::npos) << "the stamp's first frame";
  EXPECT_TRUE(Played("21. Nubling Characteristic Check"));
  StepSeconds(1);
  // rfind with position 0 can match only at the start, so this checks that the text begins with
  // the first line's number.
  EXPECT_EQ(detail.characteristic->text.rfind("1. ", 0), 0u);
  EXPECT_NE(detail.characteristic->text.find("<sprite=8>\n2. ???"), std::string::npos) << detail.characteristic->text;
}

// A negative affection shows as 0%, 30 of the 60 needed for level 2 as 50%, and level 5 as Max
// with a full gauge, whatever its affection.
TEST_F(StoryTest, TheDetailShowsHeartsOnceTheirEffectPlayedAndNeverANegativeAffection) {
  struct Case {
    int level, affection;
    const char* label;
    float fill;
  };
  OpenMainSceneAfter([] { Inventory::Nubling::Collect("Cushimo"); });
  NublingDetailPopup& detail = *world.Find("Canvas/NublingDetailPopup")->GetComponent<NublingDetailPopup>();
  // The rows share one Nubling and its saved heart marks, so the levels rise from row to row.
  for (const Case& c : {Case{0, -20, "0%", 0}, Case{1, 30, "50%", 0.5f}, Case{5, 0, "Max", 1}}) {
    SCOPED_TRACE(c.label);
    Nubling("Cushimo").affectionLevel = c.level;
    Nubling("Cushimo").affectionExp = c.affection;
    detail.OpenPopup(Nubling("Cushimo"));
    EXPECT_EQ(detail.expLabel->text, c.label);
    EXPECT_FLOAT_EQ(detail.expGauge->value(), c.fill);
    // Waits for the first delay and then for the delays of all five hearts, so even level 5 has
    // finished its effects.
    StepSeconds(detail.heartEffectDelay + 5 * detail.heartEffectDelayPerHeart + 0.2);
    for (int heart = 0; heart < 5; ++heart)
      EXPECT_EQ(detail.affectionHearts[heart]->picture, heart < c.level ? detail.heartOnSprite : detail.heartOffSprite);
    // The shift binds before the mask, so this reads bits 8 to 12, one for each heart. Level 0
    // gives 0, level 1 gives 1 and level 5 gives 31.
    EXPECT_EQ(Saved("Cushimo").at("collectFlag").get<int>() >> 8 & 0x1F, (1 << c.level) - 1) << "each heart once";
    detail.ClosePopup();
    StepSeconds(0.5);
  }
}

// Level 1 opens the first page and half of the next level's affection the second. Slots and
// pictures are numbered from 1 but currentDiaryIndex from 0, so slot 2 shows index 1 and the
// picture ending in 2.
TEST_F(StoryTest, ADiaryPageThatCanBeOpenedOpensWithATapAndItsNoticeClears) {
  OpenMainSceneAfter([] {
    Inventory::Nubling::Collect("Cushimo");
    Nubling("Cushimo").affectionLevel = 1;
    Nubling("Cushimo").affectionExp = 30;  // half of level 2's 60: page 2 can be opened too
    Inventory::Nubling::Animate_Characteristic(Nubling("Cushimo"), 0);
  });
  NublingDetailPopup& detail = HoldForDetail("Cushimo");
  EXPECT_TRUE(In(detail, StoryLayout::kDiaryNotice).activeSelf());
  Tap(In(detail, StoryLayout::kDiaryButton));
  NublingDiaryPopup& diary = *detail.diaryPopup;
  ASSERT_TRUE(diary.isOpend());
  StepSeconds(0.5);
  EXPECT_TRUE(Inventory::Nubling::IsAnimated_Diary(Nubling("Cushimo"), 0)) << "the first page is read as it shows";
  EXPECT_TRUE(diary.diaryImage->gameObject().activeSelf());

  Tap(In(diary, std::string(StoryLayout::kDiarySlot) + "3"));  // not open yet: nothing
  EXPECT_EQ(diary.currentDiaryIndex, 0);
  EXPECT_FALSE(Inventory::Nubling::IsAnimated_Diary(Nubling("Cushimo"), 2));
  Tap(In(diary, std::string(StoryLayout::kDiarySlot) + "2"));
  EXPECT_EQ(diary.currentDiaryIndex, 1);
  EXPECT_EQ(diary.diaryImage->picture, "Nubling/Diary/Cushimo 2");
  // Bits 4 to 7 mark the diary pages read. Pages 1 and 2 give 0b0011, and the tap on the closed
  // third page has left no mark.
  EXPECT_EQ(Saved("Cushimo").at("collectFlag").get<int>() >> 4 & 0xF, 0b0011);

  diary.ClosePopup();
  // Time for the diary to close and for the detail to bring its notice up to date.
  StepSeconds(1.5);
  EXPECT_FALSE(In(detail, StoryLayout::kDiaryNotice).activeSelf()) << "nothing waits any more";
}

// At level 0 without affection no page can be opened. The diary still opens, but sealed: no
// picture, no comment, and no page marked as read.
TEST_F(StoryTest, ADiaryWithoutAnOpenablePageSaysSoAndOpensNothing) {
  OpenMainSceneAfter([] { Inventory::Nubling::Collect("Cushimo"); });
  NublingDetailPopup& detail = HoldForDetail("Cushimo");
  EXPECT_FALSE(In(detail, StoryLayout::kDiaryNotice).activeSelf());
  Tap(In(detail, StoryLayout::kDiaryButton));
  NublingDiaryPopup& diary = *detail.diaryPopup;
  ASSERT_TRUE(diary.isOpend());
  EXPECT_FALSE(diary.diaryImage->gameObject().activeSelf());
  EXPECT_TRUE(diary.diaryComment->text.empty());
  EXPECT_FLOAT_EQ(diary.diaryBg->color.g, NublingDiaryPopup::kClosedBackground.g) << "the sealed colour";
  EXPECT_EQ(Saved("Cushimo").at("collectFlag").get<int>() >> 4 & 0xF, 0);
}

TEST_F(StoryTest, TheFirstEpisodeIsRecordedAsSeenWhetherReadToItsEndOrSkipped) {
  for (bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "skipped" : "read");
    Restart();
    // After Restart, whose save counts the episode as seen, and before the scene opens, which is
    // when the viewer decides whether to show it.
    ForgetFirstEpisode();
    OpenMainScene();
    Nubling_Webtoon& viewer = *RoomManager::instance->webtoon;
    ASSERT_TRUE(viewer.isOpend());
    StepSeconds(0.5);
    EXPECT_EQ(viewer.webtoonImage->picture, "Webtoon/01/01");
    engine::GameObject& page = In(viewer, StoryLayout::kWebtoonPage);
    if (skip) {
      Tap(In(viewer, std::string("Corner/") + StoryLayout::kWebtoonSkip));
    } else {
      // Twenty taps lead from page 1 to page 21. The viewer stays open on the last page, and only
      // one more tap ends the episode.
      for (int next = 2; next <= 21; ++next) Tap(page);
      EXPECT_EQ(viewer.webtoonImage->picture, "Webtoon/01/21");
      EXPECT_FALSE(viewer.btnSkip->gameObject().activeSelf()) << "the last page has no skip";
      EXPECT_TRUE(viewer.isOpend());
      Tap(page);
    }
    EXPECT_FALSE(viewer.isOpend());
    // The save lists the ids of the episodes seen. Either way of ending adds this one exactly
    // once.
    EXPECT_EQ(*engine::SaveStore::Shared().Read(Inventory::ids::webtoon), nlohmann::json::array({"01"}));
  }
}

// The first launch's opening page is made ahead while the loading screen is up, at the sizes the
// viewer draws it: on the scene's first frame, as it starts bouncing in, and once open. A size a
// raster step off would be made on the frame after all.
TEST_F(StoryTest, TheFirstEpisodesOpeningPageIsForeseenAtTheSizesTheViewerDrawsIt) {
  // What the loading screen foresees, asked of the game as it stands (the save read, the opening not
  // seen until it ends).
  const auto foreseenPages = [] {
    // The same picture may be foreseen at several sizes. They are kept in the order given, which
    // the comparison below relies on.
    std::vector<engine::Vec2> sizes;
    for (const auto& picture : engine::ScenePreparation::Foreseen(ScenePaths::kMainScene))
      if (picture.path == "Webtoon/01/01") sizes.push_back(picture.canvasSize);
    return sizes;
  };
  ForgetFirstEpisode();
  OpenMainScene();
  Nubling_Webtoon& viewer = *RoomManager::instance->webtoon;
  ASSERT_TRUE(viewer.isOpend());
  // Asked while the viewer is still open, because the episode counts as unseen only until it ends.
  const std::vector<engine::Vec2> foreseen = foreseenPages();
  ASSERT_EQ(foreseen.size(), 2u);
  // The page as drawn: its rectangle on the canvas, the picture fitted inside keeping its shape.
  const auto drawn = [&] {
    // Corners 0 and 2 lie opposite each other, so their differences give the width and height of
    // the box. The smaller of the two ratios then fits the picture: one of 1000 by 2000 in a box
    // of 500 by 800 is scaled by 0.4 to 400 by 800.
    engine::Vec2 corners[4];
    engine::WorldCorners(In(viewer, StoryLayout::kWebtoonPage), corners);
    const engine::Vec2 box{std::fabs(corners[2].x - corners[0].x), std::fabs(corners[2].y - corners[0].y)};
    const engine::Vec2 natural = engine::PictureCache::NaturalSize("Webtoon/01/01");
    return natural * std::min(box.x / natural.x, box.y / natural.y);
  };
  // The first size is compared on the first frame, while the page is still bouncing in, and the
  // second after half a second. The two must stay in that order.
  for (const engine::Vec2 expected : foreseen) {  // on the first frame, then once open
    const engine::Vec2 now = drawn();
    EXPECT_NEAR(now.x, expected.x, 0.5f);
    EXPECT_NEAR(now.y, expected.y, 0.5f);
    StepSeconds(0.5);
  }
  Restart();  // the opening seen, as the fixture's saves have it
  OpenMainScene();
  EXPECT_TRUE(foreseenPages().empty()) << "an episode seen is not foreseen again";
}

// The detail is opened directly, as the Saucer is in another room and has no piece to press. The
// move changes the current room, after which only the pieces of the new room exist, and it brings
// the Saucer to the middle and closes the detail.
TEST_F(StoryTest, TheMoveFromTheDetailShowsTheNublingsRoomWithTheNublingAtTheMiddle) {
  OpenMainSceneAfter([] {
    Inventory::Nubling::Collect("Cushimo");
    Inventory::Nubling::Collect("Saucer");  // in the kitchen
  });
  NublingDetailPopup& detail = *world.Find("Canvas/NublingDetailPopup")->GetComponent<NublingDetailPopup>();
  detail.OpenPopup(Nubling("Saucer"));
  StepSeconds(0.5);
  Tap(In(detail, StoryLayout::kMoveButton));
  StepSeconds(0.5);
  EXPECT_EQ(Global::currentRoom, Nubling("Saucer").parent);
  ASSERT_TRUE(RoomManager::instance->nublingInstances.contains(&Nubling("Saucer")));
  EXPECT_FALSE(RoomManager::instance->nublingInstances.contains(&Nubling("Cushimo")));
  EXPECT_NEAR(Piece("Saucer").transform().position().x, 720, 1) << "at the middle of the screen";
  EXPECT_FALSE(detail.isOpend());
}
