/*
 * Checks how visual components combine their own settings with the Group components on their
 * object and its ancestors. Effective alpha, interactability and raycast blocking are asked for by
 * object and follow the group settings as they stand at the call, so the tests change a field and
 * ask again without stepping the world. The rest covers colour, visibility, the fill range and
 * copying by Instantiate.
 */
#include <gtest/gtest.h>

#include "engine/Visuals.h"
#include "engine/World.h"

using namespace engine;

namespace {

// screen (group) / popup (group) / panel (group) / title (label, image)
struct Tree {
  // The order of these members matters: they are initialised from top to bottom, so the world must
  // come before its objects, each parent before its child, and the objects before the groups added
  // to them.
  World world;
  GameObject& screen = world.CreateObject("screen");
  GameObject& popup = screen.CreateChild("popup");
  GameObject& panel = popup.CreateChild("panel");
  GameObject& title = panel.CreateChild("title");
  Group& screenGroup = screen.AddComponent<Group>();
  Group& popupGroup = popup.AddComponent<Group>();
  Group& panelGroup = panel.AddComponent<Group>();
};

}  // namespace

TEST(Visuals, GroupAlphasMultiplyUpTheTree) {
  Tree t;
  t.screenGroup.alpha = 0.5f;
  t.popupGroup.alpha = 0.5f;
  t.panelGroup.alpha = 0.8f;
  // The title has no group of its own and takes 0.5 × 0.5 × 0.8 = 0.2 from the three above it; the
  // popup's 0.25 leaves out the panel below it.
  EXPECT_FLOAT_EQ(Group::EffectiveAlpha(t.title), 0.2f);
  EXPECT_FLOAT_EQ(Group::EffectiveAlpha(t.popup), 0.25f);

  t.popupGroup.SetEnabled(false);  // a disabled group has no effect
  EXPECT_FLOAT_EQ(Group::EffectiveAlpha(t.title), 0.4f);

  t.popupGroup.SetEnabled(true);
  t.panelGroup.ignoreParentGroups = true;  // starts afresh at the panel
  EXPECT_FLOAT_EQ(Group::EffectiveAlpha(t.title), 0.8f);

  World other;
  EXPECT_FLOAT_EQ(Group::EffectiveAlpha(other.CreateObject("loose")), 1);
}

TEST(Visuals, OneGroupThatRefusesInputDecidesForEverythingBelow) {
  Tree t;
  EXPECT_TRUE(Group::EffectiveInteractable(t.title));
  EXPECT_TRUE(Group::EffectiveBlocksRaycasts(t.title));

  // A closed popup: not interactable and letting input through to the screen behind.
  t.popupGroup.interactable = false;
  t.popupGroup.blocksRaycasts = false;
  EXPECT_FALSE(Group::EffectiveInteractable(t.title));
  EXPECT_FALSE(Group::EffectiveBlocksRaycasts(t.panel));
  EXPECT_TRUE(Group::EffectiveInteractable(t.screen));

  // Cuts the panel off from the popup's refusal, so the title is decided by the panel's group,
  // which still allows both.
  t.panelGroup.ignoreParentGroups = true;
  EXPECT_TRUE(Group::EffectiveInteractable(t.title));
  EXPECT_TRUE(Group::EffectiveBlocksRaycasts(t.title));
}

TEST(Visuals, EffectiveColourIsColourTimesTintWithTheGroupsAlpha) {
  Tree t;
  t.popupGroup.alpha = 0.5f;
  Image& image = t.title.AddComponent<Image>();
  image.color = {1, 0.5f, 1, 0.8f};
  image.tint = {0.5f, 1, 1, 1};
  // Channel by channel: red 1 × 0.5, green 0.5 × 1, blue 1 × 1, and alpha 0.8 × 1 × 0.5, where the
  // last factor is the popup's group. Group alpha leaves red, green and blue alone.
  EXPECT_EQ(image.EffectiveColor(), (Color{0.5f, 0.5f, 1, 0.4f}));

  Label& label = t.title.AddComponent<Label>();
  label.color = {0, 0, 0, 1};
  EXPECT_FLOAT_EQ(label.EffectiveColor().a, 0.5f);
  RawImage& raw = t.title.AddComponent<RawImage>();
  EXPECT_FLOAT_EQ(raw.EffectiveColor().a, 0.5f);
  EXPECT_EQ(raw.textureSlot, RawImage::kNoTexture);

  image.SetAlpha(0.25f);
  // The getter returns the image's own alpha; the group's half enters in the effective colour,
  // 0.25 × 0.5 = 0.125.
  EXPECT_FLOAT_EQ(image.alpha(), 0.25f);
  EXPECT_FLOAT_EQ(image.EffectiveColor().a, 0.125f);
}

TEST(Visuals, ShownFollowsTheComponentAndItsObject) {
  Tree t;
  Image& image = t.title.AddComponent<Image>();
  EXPECT_TRUE(image.isShown());
  image.SetEnabled(false);
  EXPECT_FALSE(image.isShown());
  image.SetEnabled(true);
  // The popup is two levels above the title, so an inactive ancestor hides the image though its
  // own component is enabled.
  t.popup.SetActive(false);
  EXPECT_FALSE(image.isShown());
}

TEST(Visuals, AGaugeFillStaysWithinZeroAndOne) {
  World world;
  Image& gauge = world.CreateObject("gauge").AddComponent<Image>();
  gauge.fillMethod = Image::FillMethod::Horizontal;
  // Only the first pair names its type; the bare braces after it convert to that type. The cases
  // are one value in range, one below and one above.
  for (auto [in, out] : {std::pair{0.4f, 0.4f}, {-1.0f, 0.0f}, {3.0f, 1.0f}}) {
    gauge.SetFillAmount(in);
    EXPECT_FLOAT_EQ(gauge.fillAmount(), out) << in;
  }
}

TEST(Visuals, ACopiedTemplateKeepsItsVisualSettings) {
  World world;
  GameObject& original = world.CreateObject("slot");
  Image& image = original.AddComponent<Image>();
  image.picture = "Shop/Gem";
  image.slice = SliceBorders{12, 12, 12, 12};
  image.preserveAspect = true;
  Label& label = original.AddComponent<Label>();
  label.text = "<color=#FF8800>x{0}</color>";
  label.bold = true;
  label.horizontalAlignment = Label::HorizontalAlignment::Right;
  original.AddComponent<Group>().alpha = 0.3f;

  GameObject& copy = world.Instantiate(original, nullptr);
  const Image* copiedImage = copy.GetComponent<Image>();
  // Stops the test here on a null pointer, since the lines below dereference it.
  ASSERT_NE(copiedImage, nullptr);
  EXPECT_EQ(copiedImage->picture, "Shop/Gem");
  EXPECT_EQ(copiedImage->slice, (SliceBorders{12, 12, 12, 12}));
  EXPECT_TRUE(copiedImage->preserveAspect);
  EXPECT_EQ(copy.GetComponent<Label>()->text, label.text);
  EXPECT_EQ(copy.GetComponent<Label>()->horizontalAlignment, Label::HorizontalAlignment::Right);
  EXPECT_FLOAT_EQ(Group::EffectiveAlpha(copy), 0.3f);
}
