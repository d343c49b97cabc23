// The click sounds of buttons and toggles, pressed by pointer where a player presses them.
#include <gtest/gtest.h>

#include "engine/Button.h"
#include "engine/HitTest.h"
#include "engine/PointerInput.h"
#include "engine/Resources.h"
#include "engine/Services.h"
#include "engine/SilentMixer.h"
#include "engine/Toggle.h"
#include "engine/World.h"
#include "shell/ButtonSound.h"
#include "shell/Settings.h"
#include "shell/SoundTemplates.h"
#include "shell/ToggleSound.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TempDir.h"
#include "tests/support/WavFile.h"
#include "tests/ui/PointerDriver.h"
#include "ui/UiBuild.h"

using engine::GameObject;

namespace {

// Plays real pointer presses against buttons and toggles and counts what reaches a mixer that
// records instead of sounding. The clip is a silent file in a temporary resource folder.
class ClickSoundTest : public testing::Test {
 protected:
  void SetUp() override {
    // The file's name without its extension is what the tests put into soundName.
    testsupport::WriteSilentWav(resources / "Sounds/SFX/4. OpenPopup2.wav", 0.3);
    engine::Resources::SetRoot(resources.path());
    RegisterSoundTemplates();
    testsupport::ForgetProcessState();
    canvas.transform().MakeRect();
    // With its pivot in the corner and a fixed size, the canvas spans 1440 by 2560 from its
    // origin, so children anchored to its middle have a definite place to press.
    canvas.transform().SetPivot({0, 0});
    canvas.transform().SetSizeDelta({1440, 2560});
  }
  void TearDown() override {
    engine::Resources::ClearRootOverride();
    engine::Services::ResetToHeadless();
    testsupport::ForgetProcessState();
  }
  // Presses the middle of the object, halfway between two opposite corners: (100, 100) and (300,
  // 200) give (200, 150). With release it is a full click. Without, the pointer is held for one
  // step and then cancelled, so no click is completed and pointer 0 is free for the next press.
  void Press(GameObject& o, bool release) {
    engine::Vec2 c[4];
    engine::WorldCorners(o, c);
    input.PointerDown(0, (c[0] + c[2]) * 0.5f);
    if (release) input.PointerUp(0, (c[0] + c[2]) * 0.5f);
    world.Step();
    if (!release) input.CancelAll();
  }
  size_t Plays() const { return mixer.plays().size(); }

  testsupport::TempDir resources;
  engine::World world;
  engine::PointerInput input{world};
  engine::SilentMixer& mixer = engine::Services::Install<engine::SilentMixer>();
  GameObject& canvas = world.CreateObject("Canvas");
};

}  // namespace

TEST_F(ClickSoundTest, AButtonSoundsOnEachClick) {
  engine::Button& button = uitest::PlacedButton(canvas, "Shop", {0.5f, 0.5f}, {0, 0});
  auto& sound = button.gameObject().AddComponent<ButtonSound>();
  sound.soundCode = "OpenPopup";
  sound.soundName = {"4. OpenPopup2"};
  world.Step();
  Press(button.gameObject(), true);
  Press(button.gameObject(), true);
  // An ASSERT, because back() on an empty list of plays is undefined.
  ASSERT_EQ(Plays(), 2u);
  EXPECT_EQ(mixer.plays().back().clipPath, "Sounds/SFX/4. OpenPopup2");
}

TEST_F(ClickSoundTest, AToggleSoundsWhenPressedWhileOnAndIsSilentWhileOff) {
  GameObject& box = UiBuild::Rect(canvas, "Milk", {0.5f, 0.5f}, {0, 0}, {150, 150});
  UiBuild::AddImage(box, Theme::kCocoa);
  auto& toggle = box.AddComponent<engine::Toggle>();
  auto& sound = box.AddComponent<ToggleSound>();
  sound.soundName = {"4. OpenPopup2"};
  world.Step();
  // The toggle has not been switched on yet, so this press must stay silent. Cancelling instead of
  // releasing keeps the press from also working as a click on the toggle.
  Press(box, false);
  EXPECT_EQ(Plays(), 0u);
  toggle.SetIsOn(true);
  Press(box, false);
  // Counts the whole test, so SetIsOn() and this press together made one sound.
  EXPECT_EQ(Plays(), 1u);
}
