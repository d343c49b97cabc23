// The settings screen as a player uses it: the main scene's settings control and its sliding
// switches, heard (or not) in the mixer and kept in the save at once.
#include <string>

#include "data/Localization.h"
#include "engine/SaveStore.h"
#include "engine/Toggle.h"
#include "screens/MainSceneControls.h"
#include "shell/SoundManager.h"
#include "shell/SoundTemplates.h"
#include "tests/screens/ScreensFixture.h"
#include "ui/ToggleSlider.h"

namespace {

class SettingsScreenTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    HearTheGamesSounds();
    OpenMainScene();
    StepSeconds(3);  // the room's music has faded in
  }
  // The next run of the game, on the same save.
  void RunAgain() {
    testsupport::ForgetProcessState();
    RegisterSoundTemplates();
    RegisterShellScenes();
    RegisterMainScene();
    OpenMainScene();
  }
  void OpenScreen() {
    Tap(Named(MainScene::ControlPath(MainSceneControl::Settings).c_str()));
    StepSeconds(1);
  }
  ToggleSlider& Switch(const char* option) {
    return *Named(("Canvas/SettingsPop/Panel/" + std::string(option) + "/ToggleSlider").c_str())
                .GetComponent<ToggleSlider>();
  }
  void Flip(const char* option) {
    Tap(Switch(option).gameObject());
    StepSeconds(0.5);
  }
  engine::AudioService::Voice Music() const {
    for (auto it = mixer.plays().rbegin(); it != mixer.plays().rend(); ++it)
      if (it->clipPath.find("Sounds/BGM/") != std::string::npos) return it->voice;
    return 0;
  }
  // Plays an effect as a screen does and gives the volume it started at.
  float EffectVolume() {
    SoundManager::Instance().PlaySound(SoundManager::SoundType::SFX, ContentNames::buyItemSound);
    world.Step();
    return mixer.plays().back().volume;
  }
  static nlohmann::json Saved() {
    return engine::SaveStore(engine::SaveStore::Shared().Folder()).Read("Settings").value_or(nullptr);
  }
};

}  // namespace

TEST_F(SettingsScreenTest, EachSwitchIsAppliedAtOnceKeptAtOnceAndShownAsKeptOnTheNextRun) {
  const engine::AudioService::Voice music = Music();
  ASSERT_NE(music, 0) << "the room plays its music";
  ASSERT_GT(mixer.VolumeOf(music), 0);
  OpenScreen();
  for (const char* option : {"BGM", "SFX", "Alarm"}) EXPECT_TRUE(Switch(option).isOn()) << option << ": on at first";
  EXPECT_GT(EffectVolume(), 0);

  Flip("BGM");
  EXPECT_EQ(mixer.VolumeOf(music), 0) << "the playing music is silenced";
  Flip("SFX");
  EXPECT_EQ(EffectVolume(), 0);
  Flip("Alarm");
  EXPECT_EQ(Settings::settings[Settings::Type::Alarm], 0);
  // No background save was needed.
  EXPECT_EQ(Saved(), (nlohmann::json{{"BGM", 0}, {"SFX", 0}, {"Alarm", 0}}));

  RunAgain();
  StepSeconds(3);
  EXPECT_EQ(mixer.VolumeOf(Music()), 0) << "the next run's music starts silent";
  OpenScreen();
  for (const char* option : {"BGM", "SFX", "Alarm"}) EXPECT_FALSE(Switch(option).isOn()) << option;
  Flip("BGM");
  EXPECT_GT(mixer.VolumeOf(Music()), 0);
  EXPECT_EQ(Saved(), (nlohmann::json{{"BGM", 1}, {"SFX", 0}, {"Alarm", 0}}));
}

TEST_F(SettingsScreenTest, KoreanIsTheLanguageChosen) {
  OpenScreen();
  auto* korean = Named("Canvas/SettingsPop/Panel/Language/Korean").GetComponent<engine::Toggle>();
  EXPECT_TRUE(korean->isOn());
  Tap(korean->gameObject());
  EXPECT_TRUE(korean->isOn());
  EXPECT_EQ(Localization::currentLanguage(), "Korean");
}
