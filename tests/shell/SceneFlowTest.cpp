// The shell's scene flow as a fresh process runs it: start, loading, main; fades between scenes;
// the application-wide objects; background saves.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/SceneList.h"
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

TEST_F(SceneFlowTest, AFreshStartLoadsOnceThenShowsTheLoadingLettersOnItsWayToTheMainScene) {
  Open(ScenePaths::kStart);
  world.Step();
  EXPECT_TRUE(Global::isLoaded);
  EXPECT_TRUE(DB::isDBLoaded);
  EXPECT_EQ(Settings::settings, Settings::Defaults());
  world.Step();
  ASSERT_EQ(Active(), IndexOf(ScenePaths::kLoading));

  // The letters ripple: a while in, some letter is off its rest height.
  StepSeconds(0.4);
  bool anyRaised = false;
  GameObject& letters = *world.FindByName("Letters");
  for (size_t i = 0; i < letters.childCount(); ++i) {
    GameObject& letter = *letters.child(i);
    anyRaised |= letter.GetComponent<LoadingTextAni>()->startY != letter.transform().anchoredPosition().y;
  }
  EXPECT_TRUE(anyRaised);

  // It stays up for one ripple of its seven letters (2 s), then moves on.
  StepSeconds(1.5);
  EXPECT_EQ(Active(), IndexOf(ScenePaths::kLoading));
  StepSeconds(0.2);
  EXPECT_EQ(Active(), IndexOf(ScenePaths::kMainScene));
  EXPECT_NE(world.Find("Canvas"), nullptr);
  EXPECT_FALSE(SavedSettings()) << "switching scenes saves nothing";
}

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
  EXPECT_EQ(Active(), IndexOf(ScenePaths::kLoading));
  EXPECT_EQ(SceneManager::loadingTargetScene, IndexOf(ScenePaths::kMainScene));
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
