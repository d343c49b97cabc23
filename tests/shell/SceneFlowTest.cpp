// The shell's scene flow as a fresh process runs it: start, loading, main; fades between scenes;
// the application-wide objects; background saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/SceneList.h"
#include "engine/ScenePreparation.h"
#include "engine/Visuals.h"
#include "shell/AppManager.h"
#include "shell/LoadingTextAni.h"
#include "shell/ScenePaths.h"
#include "tests/shell/ShellFixture.h"

using engine::GameObject;

namespace {

class SceneFlowTest : public ShellTest {
 protected:
  void Open(const char* path) { ASSERT_TRUE(engine::SceneList::Load(world, engine::SceneList::IndexOf(path))); }
  static int Active() { return engine::SceneList::activeIndex(); }
  static int IndexOf(const char* path) { return engine::SceneList::IndexOf(path); }
  void StepSeconds(double seconds) { world.StepFrames(engine::SecondsToFrames(seconds)); }
  bool SavedSettings() const { return std::filesystem::exists(Store().DocumentPath("Settings")); }
};

}  // namespace

TEST_F(SceneFlowTest, AFreshStartLoadsOnceThenGoesThroughTheLoadingSceneToTheMainScene) {
  Open(ScenePaths::kStart);
  world.Step();
  EXPECT_TRUE(Global::isLoaded);
  EXPECT_TRUE(DB::isDBLoaded);
  EXPECT_EQ(Settings::settings, Settings::Defaults());
  ASSERT_EQ(Active(), IndexOf(ScenePaths::kLoading));
  // With nothing to make ahead it moves on as it starts, its letters never up.
  GameObject* letters = world.FindByName("Letters");
  ASSERT_NE(letters, nullptr);
  EXPECT_FALSE(letters->activeSelf());
  // The letters spell the loading phrase in the player's language, a syllable each.
  std::string word;
  for (const engine::Label* glyph : letters->GetComponentsInChildren<engine::Label>(true)) word += glyph->text;
  EXPECT_EQ(word, "불러오는중");
  world.Step();
  EXPECT_EQ(Active(), IndexOf(ScenePaths::kMainScene));
  EXPECT_NE(world.Find("Canvas"), nullptr);
  EXPECT_FALSE(SavedSettings()) << "switching scenes saves nothing";
}

// Work the test hands out and finishes by hand, in place of the renderer's picture workers.
struct ManualPreparation : engine::ScenePreparation {
  std::vector<int> asked;
  size_t left = 0;
  void PrepareScene(int scene) override { asked.push_back(scene); }
  size_t preparing() const override { return left; }
};

struct LoadingCase {
  const char* name;
  int workFrames;       // frames until the target's pictures are made
  int expectedFrames;   // frames the loading scene is up: one more, to see the work is done
  bool lettersShown;
};

class LoadingScene : public SceneFlowTest, public ::testing::WithParamInterface<LoadingCase> {};

TEST_P(LoadingScene, StaysUntilTheTargetsPicturesAreMadeShowingItsLettersOnlyWhenThatTakesAWhile) {
  const LoadingCase& c = GetParam();
  ManualPreparation preparation;
  engine::ScenePreparation::SetCurrent(&preparation);
  preparation.left = c.workFrames > 0 ? 1 : 0;
  SceneManager::SceneMove_LoadingScene_Static(IndexOf(ScenePaths::kMainScene));  // built at once, outside a frame
  ASSERT_EQ(Active(), IndexOf(ScenePaths::kLoading));
  int loadingFrames = 0;
  bool lettersShown = false;
  while (Active() == IndexOf(ScenePaths::kLoading) && loadingFrames < 1000) {
    if (loadingFrames == c.workFrames) preparation.left = 0;
    world.Step();
    ++loadingFrames;
    if (GameObject* letters = world.FindByName("Letters")) lettersShown |= letters->activeInHierarchy();
  }
  engine::ScenePreparation::SetCurrent(nullptr);
  EXPECT_EQ(preparation.asked, std::vector<int>{IndexOf(ScenePaths::kMainScene)});
  EXPECT_EQ(Active(), IndexOf(ScenePaths::kMainScene));
  EXPECT_EQ(loadingFrames, c.expectedFrames);
  EXPECT_EQ(lettersShown, c.lettersShown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoadingScene,
    ::testing::Values(LoadingCase{"nothingToMake", 0, 1, false}, LoadingCase{"quick", 5, 6, false},
                      LoadingCase{"slow", 40, 41, true},
                      // what is not made by then is made on the scene's frames as it is needed
                      LoadingCase{"neverDone", 100000, SceneManager::kLongestLoadingFrames + 1, true}),
    [](const ::testing::TestParamInfo<LoadingCase>& param) { return std::string(param.param.name); });

TEST_F(SceneFlowTest, AMainSceneOpenedDirectlyStillLoadsAndOnlyOnce) {
  Open(ScenePaths::kMainScene);
  world.Step();
  EXPECT_TRUE(Global::isLoaded);
  EXPECT_TRUE(DB::isDBLoaded);
  EXPECT_FALSE(DB::town.empty());

  Settings::settings[Settings::Type::BGM] = 0;  // the player switched music off meanwhile
  DataLoader::Instance().Init();
  EXPECT_FLOAT_EQ(Settings::settings[Settings::Type::BGM], 0) << "a second Init loads nothing again";
}

TEST_F(SceneFlowTest, ASecondAppManagerDestroysItselfAndTheFirstStays) {
  AppManager& first = AppManager::Instance();
  GameObject& later = world.CreateObject("AppManager");
  later.AddComponent<AppManager>();
  engine::Ref<GameObject> laterRef = &later;
  world.Step();
  EXPECT_EQ(laterRef.get(), nullptr);
  EXPECT_EQ(&AppManager::Instance(), &first);

  // It survives a change of scene.
  Open(ScenePaths::kLoading);
  world.Step();
  EXPECT_EQ(&AppManager::Instance(), &first);
}

TEST_F(SceneFlowTest, ASecondFadeReplacesTheFirstAndCallsItsOwnMethodHalfASecondLater) {
  Open(ScenePaths::kGallery);
  world.Step();
  auto& manager = world.CreateObject("Screen").AddComponent<SceneManager>();
  AppManager::Instance().CreateFadePop(&manager.gameObject(), "NoSuchMethod");
  StepSeconds(0.3);
  AppManager::Instance().CreateFadePop(&manager.gameObject(), "LoadMainScene");
  world.Step();
  EXPECT_EQ(world.FindAllByName("FadePop").size(), 1u) << "one cover at a time";

  // The old scene takes no more touches once the move begins.
  StepSeconds(0.45);
  EXPECT_EQ(Active(), IndexOf(ScenePaths::kGallery));
  StepSeconds(0.1);
  EXPECT_EQ(SceneManager::loadingTargetScene, IndexOf(ScenePaths::kMainScene));
  EXPECT_EQ(Active(), IndexOf(ScenePaths::kMainScene)) << "through the loading scene, with nothing to wait for";
}

TEST_F(SceneFlowTest, TheSceneChangeBlocksTouchesOnTheOldScene) {
  // A screen asks for the move during a frame; the old scene lives until that frame ends.
  struct Seen {
    bool asked = false, blockedBefore = true, blockedAfter = false;
  } seen;
  struct Mover : engine::Component {
    Seen* seen = nullptr;
    void Update() override {
      if (seen->asked) return;
      seen->asked = true;
      auto* blocker = world().FindByName(SceneManager::kBlockerName)->GetComponent<engine::Image>();
      seen->blockedBefore = blocker->raycastTarget;
      SceneManager::SceneMove(SceneManager::BuildIndex::loading());
      seen->blockedAfter = blocker->raycastTarget;
    }
  };
  Open(ScenePaths::kMainScene);
  world.CreateObject("Screen").AddComponent<Mover>().seen = &seen;
  world.StepFrames(2);
  ASSERT_TRUE(seen.asked);
  EXPECT_FALSE(seen.blockedBefore);
  EXPECT_TRUE(seen.blockedAfter);
  EXPECT_EQ(Active(), IndexOf(ScenePaths::kLoading));
}

TEST_F(SceneFlowTest, BuildIndicesAreLookedUpOncePerPath) {
  const int before = engine::SceneList::lookups();
  const int first = SceneManager::BuildIndex::loading();
  const int second = SceneManager::BuildIndex::loading();
  EXPECT_EQ(engine::SceneList::lookups() - before, 1);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first, IndexOf(ScenePaths::kLoading));
}

TEST_F(SceneFlowTest, EveryTripToTheBackgroundSavesAndComingBackSavesNothing) {
  Open(ScenePaths::kStart);
  world.StepFrames(3);
  engine::Application::SetPaused(true);
  EXPECT_TRUE(SavedSettings());
  EXPECT_TRUE(std::filesystem::exists(Store().DocumentPath("GemRemain")));

  std::filesystem::remove(Store().DocumentPath("Settings"));
  engine::Application::SetPaused(false);
  EXPECT_FALSE(SavedSettings());
  engine::Application::SetPaused(true);
  EXPECT_TRUE(SavedSettings());
}
