/*
 * Drives a text field on a small canvas and checks its committed text, its composition, the label
 * and the placeholder. Focus is won and lost by taps sent through the pointer input, while
 * composition, insertion and backspace are called on the field directly. Finished edits are
 * gathered in a list, so a test can tell both what was reported and how often.
 */
#include "engine/TextInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/HitTest.h"
#include "engine/PointerInput.h"
#include "engine/Visuals.h"
#include "engine/World.h"

using namespace engine;

namespace {

// With both anchors at the parent's (0, 0) corner, positions are measured from there and the size
// delta is the whole size. A child at (400, 70) therefore sits in the middle of the 800 by 140
// field.
GameObject& Rect(GameObject& parent, const std::string& name, Vec2 centre, Vec2 size) {
  GameObject& o = parent.CreateChild(name);
  o.transform().MakeRect();
  o.transform().SetAnchors({0, 0}, {0, 0});
  o.transform().SetSizeDelta(size);
  o.transform().SetAnchoredPosition(centre);
  o.AddComponent<Image>();
  return o;
}

// A coupon field and a button beside it on a canvas; the field is tapped as a player taps it.
class TextInputTest : public testing::Test {
 protected:
  // The declaration order matters: the members below are built from this world and from each
  // other, parents before children.
  World world;
  PointerInput input{world};
  GameObject& canvas = world.CreateObject("Canvas");
  GameObject& field = Rect(canvas, "Field", {720, 1800}, {800, 140});
  GameObject& shown = Rect(field, "Text", {400, 70}, {760, 120});
  GameObject& hint = Rect(field, "Placeholder", {400, 70}, {760, 120});
  GameObject& elsewhere = Rect(canvas, "Elsewhere", {720, 600}, {400, 200});
  Label& label = shown.AddComponent<Label>();
  TextInput& text = field.AddComponent<TextInput>();
  std::vector<std::string> ended;

  void SetUp() override {
    canvas.transform().MakeRect();
    canvas.transform().SetPivot({0, 0});
    canvas.transform().SetSizeDelta({1440, 2560});
    text.textComponent = &label;
    text.placeholder = &hint;
    text.onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
    world.Step();
  }
  void Tap(GameObject& o) {
    Vec2 c[4];
    WorldCorners(o, c);
    Vec2 centre = (c[0] + c[2]) * 0.5f;
    input.PointerDown(0, centre);
    input.PointerUp(0, centre);
    world.Step();
  }
};

}  // namespace

TEST_F(TextInputTest, KoreanIsComposedInPlaceAndCommittedAsTheInputMethodDecides) {
  Tap(field);
  ASSERT_TRUE(text.isFocused());
  EXPECT_FALSE(hint.activeSelf());
  // 한 → 한글: the input method shows each syllable while it is built, then commits it.
  for (const char* step : {"ㅎ", "하", "한"}) {
    text.SetComposition(step);
    // Only the leading bytes are compared, three in UTF-8 for each of these steps, so the label
    // may show more after the composition.
    EXPECT_EQ(label.text.substr(0, std::string(step).size()), step);
  }
  text.InsertText("한");
  text.SetComposition("ㄱ");
  text.SetComposition("그");
  text.SetComposition("글");
  EXPECT_EQ(text.text(), "한");
  EXPECT_EQ(text.compositionText(), "글");
  text.InsertText("글");
  EXPECT_EQ(text.text(), "한글");
  EXPECT_EQ(text.compositionText(), "");
}

TEST_F(TextInputTest, BackspaceRemovesAWholeSyllableButLeavesAComposingOneToTheInputMethod) {
  Tap(field);
  text.InsertText("너블링");
  text.Backspace();
  EXPECT_EQ(text.text(), "너블");
  text.SetComposition("ㄹ");
  text.Backspace();
  EXPECT_EQ(text.text(), "너블");
  // An empty composition ends the composing, so backspace reaches the committed text again: 너블,
  // then 너, then nothing.
  text.SetComposition("");
  text.Backspace();
  text.Backspace();
  text.Backspace();  // nothing left
  EXPECT_EQ(text.text(), "");
}

TEST_F(TextInputTest, ATapElsewhereEndsTheEditAndDropsTheComposition) {
  Tap(field);
  text.InsertText("NUB");
  text.SetComposition("ㄴ");
  Tap(elsewhere);
  EXPECT_FALSE(text.isFocused());
  // One report is expected, holding the committed text without the ㄴ still being composed.
  EXPECT_EQ(ended, std::vector<std::string>{"NUB"});
  EXPECT_EQ(label.text, "NUB");
  // Text events for a field that is not focused are not its text.
  text.InsertText("X");
  EXPECT_EQ(text.text(), "NUB");
}

TEST_F(TextInputTest, TypedTextIsShownAsItIsCutToTheLimitAndKeepsNoControls) {
  text.characterLimit = 5;
  Tap(field);
  text.InsertText("<color=red>");
  EXPECT_EQ(text.text(), "<colo");
  EXPECT_FALSE(label.richText) << "a player's text is never read as markup";
  text.SetText("");
  // The newline and tab are dropped and use up none of the limit. Six syllables remain and the
  // first five are kept, so the limit counts characters, not their three bytes each.
  text.InsertText("알\n\t알이알이알");
  EXPECT_EQ(text.text(), "알알이알이");
}

TEST_F(TextInputTest, APlaceholderShowsOnlyWhileTheFieldIsEmptyAndIdle) {
  EXPECT_TRUE(hint.activeSelf());
  Tap(field);
  // Submitting an empty field still reports the edit, with an empty string, and brings the
  // placeholder back.
  text.Submit();
  EXPECT_TRUE(hint.activeSelf());
  EXPECT_EQ(ended, std::vector<std::string>{""});
  text.SetText("COUPON");
  EXPECT_FALSE(hint.activeSelf());
}

TEST_F(TextInputTest, AFieldThatCannotBeUsedTakesNoFocus) {
  text.interactable = false;
  Tap(field);
  EXPECT_FALSE(text.isFocused());
  text.interactable = true;
  auto& group = canvas.AddComponent<Group>();
  // The field's own flag is true again here, so it is the group on its parent that refuses the
  // focus.
  group.interactable = false;
  Tap(field);
  EXPECT_FALSE(text.isFocused());
}
