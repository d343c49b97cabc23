// The screen kit: flows place their entries, parts come from the theme, the disabled look answers
// a tap with why, popups act on taps only once open, bursts draw from their own chance.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "data/ContentNames.h"
#include "data/Utility.h"
#include "engine/Button.h"
#include "engine/Random.h"
#include "engine/Toggle.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "tests/ui/PointerDriver.h"
#include "ui/ControlLook.h"
#include "ui/GaugeFill.h"
#include "ui/ParticleBurst.h"
#include "ui/UI_Confirm.h"
#include "ui/UiBuild.h"

using engine::GameObject;
using engine::Vec2;
using uitest::StepSeconds;

namespace {

// The centre of an object on the canvas, in canvas units.
Vec2 Centre(const GameObject& o) {
  // Corners 0 and 2 lie diagonally opposite each other, so their mean is the centre whatever the
  // pivot.
  Vec2 c[4];
  engine::WorldCorners(o, c);
  return (c[0] + c[2]) * 0.5f;
}
Vec2 SizeOf(const GameObject& o) { return o.transform().rectSize(); }

// The member order matters: the pointer and the canvas are both built from the world, so the world
// has to be declared before them.
class KitTest : public testing::Test {
 protected:
  engine::World world;
  uitest::PointerDriver pointer{world};
  GameObject& canvas = uitest::MakeCanvas(world);
};

}  // namespace

TEST_F(KitTest, AColumnStacksItsEntriesInOrderWithItsGapsAndCentresThem) {
  GameObject& column = UiBuild::Column(canvas, "Column", {.gap = 40, .padding = {0, 0, 100, 0}, .align = {0.5f, 0}});
  GameObject& a = UiBuild::Box(column, "A", {400, 100});
  GameObject& b = UiBuild::Box(column, "B", {200, 50});
  world.Step();
  EXPECT_FLOAT_EQ(Centre(a).x, 720) << "centred across";
  EXPECT_FLOAT_EQ(Centre(b).x, 720);
  // The canvas is 2560 high with y growing upwards. A's centre is at 2560 - 100 - 50 = 2410 and
  // B's at 2560 - 100 - 100 - 40 - 25 = 2295.
  EXPECT_FLOAT_EQ(Centre(a).y, 2560 - 100 - 50) << "from the top, under the padding";
  EXPECT_FLOAT_EQ(Centre(b).y, 2560 - 100 - 100 - 40 - 25) << "after the first and the gap";
}

TEST_F(KitTest, AnEntryThatIsHiddenOrIgnoredLeavesNoRoomInTheFlow) {
  GameObject& row = UiBuild::Row(canvas, "Row", {.gap = 10, .align = {0, 0.5f}});
  GameObject& a = UiBuild::Box(row, "A", {100, 100});
  UiBuild::Box(row, "Hidden", {100, 100}).SetActive(false);
  // Anchored to the row's top right corner, 50 in from both edges, which puts its centre at x =
  // 1440 - 50 = 1390.
  GameObject& corner = UiBuild::Rect(row, "Corner", {1, 1}, {-50, -50}, {100, 100});
  corner.AddComponent<engine::LayoutIgnored>();
  GameObject& b = UiBuild::Box(row, "B", {100, 100});
  world.Step();
  EXPECT_FLOAT_EQ(Centre(a).x, 50);
  // A ends at 100 and the gap of 10 follows, so B runs from 110 to 210. Had the hidden entry kept
  // its room, B's centre would be at 270.
  EXPECT_FLOAT_EQ(Centre(b).x, 160);
  EXPECT_FLOAT_EQ(Centre(a).y, 1280) << "centred down the row";
  EXPECT_FLOAT_EQ(Centre(corner).x, 1390) << "left where it was placed";
}

TEST_F(KitTest, ALineInAColumnFitsItsButtonsAndTheColumnFollowsItsSize) {
  GameObject& column = UiBuild::Column(canvas, "Column", {.gap = 0, .align = {0.5f, 0}});
  GameObject& line = UiBuild::Line(column, "Buttons", 140, {.gap = 20});
  UiBuild::Button(line, "Cancel", {Theme::Tone::Peach}, ContentNames::Layout::buttonCancel);
  UiBuild::Button(line, "OK", {Theme::Tone::Mint}, ContentNames::Layout::buttonOK);
  world.Step();
  // The width is read from the theme, so a new button size there does not break the sums below.
  const float buttonWidth = Theme::Look(Theme::ButtonSize::Regular).size.x;
  EXPECT_FLOAT_EQ(SizeOf(line).x, 2 * buttonWidth + 20);
  EXPECT_FLOAT_EQ(Centre(line).x, 720) << "the column centred the line at its fitted width";
  // The line's middle falls in the middle of the gap of 20, so OK begins 10 to the right of 720
  // and its centre is half a button further on.
  EXPECT_FLOAT_EQ(Centre(*line.Find("OK")).x, 720 + 10 + buttonWidth / 2);
}

TEST_F(KitTest, PartsTakeTheirSizesAndLooksFromTheTheme) {
  engine::Button& button =
      UiBuild::Button(canvas, "Go", {Theme::Tone::Lemon, Theme::ButtonSize::Hero}, ContentNames::Layout::buttonHatch);
  EXPECT_EQ(SizeOf(button.gameObject()), Theme::Look(Theme::ButtonSize::Hero).size);
  EXPECT_EQ(button.gameObject().GetComponent<engine::Image>()->picture, Theme::ButtonPicture(Theme::Tone::Lemon));
  const engine::Label& caption = *button.gameObject().Find("Text")->GetComponent<engine::Label>();
  EXPECT_EQ(caption.fontSize, Theme::Look(Theme::ButtonSize::Hero).label.size);

  engine::Label& count = UiBuild::Counter(canvas, "Gem", "UI/Icon/Gem", 400);
  EXPECT_EQ(count.fontSize, Theme::Text::Number.size);
  EXPECT_EQ(count.gameObject().name(), "Text");
  const GameObject& counter = *canvas.Find("Gem");
  EXPECT_EQ(counter.GetComponent<engine::Image>()->picture, Theme::kPanelPicture) << "a counter sits on the panel";

  engine::Label& price = UiBuild::Text(canvas, "Price", Theme::Text::Body);
  price.text = "우유";
  // The price is appended to the caption already there, with the icon as an inline tag in front of
  // the amount, so the text has to be set first.
  UiBuild::AddPrice(price, "UI/Icon/Gem", 3);
  EXPECT_EQ(price.text, "우유 <sprite=0>3");
}

TEST_F(KitTest, EveryLayoutPhraseConstantIsInTheListTheCheckerReads) {
  // The set drops duplicates, so comparing its size with that of the list at the end shows whether
  // a phrase was entered twice.
  const std::set<std::string_view> listed(ContentNames::layoutPhrases.begin(), ContentNames::layoutPhrases.end());
  for (ContentNames::LayoutPhrase phrase : {ContentNames::Layout::buttonOK, ContentNames::Layout::popupNotEnoughGems,
                                            ContentNames::Layout::popupNoEggOfGrade, ContentNames::Layout::hatchTitle})
    EXPECT_TRUE(listed.count(phrase.name())) << phrase.name();
  EXPECT_EQ(listed.size(), ContentNames::layoutPhrases.size()) << "no phrase listed twice";
}

TEST_F(KitTest, AControlThatCannotActLooksDisabledAndATapSaysWhyWithoutActing) {
  // Acting and explaining are separate outcomes: a control refused by its own rule does both on a
  // tap, while one that is not interactable only explains.
  struct Case {
    const char* name;
    bool interactable;
    bool affordable;  // what the control's own rule says
    bool looksAble, acts, explains;
  };
  const Case cases[] = {
      {"able", true, true, true, true, false},
      {"its rule says no", true, false, false, true, true},  // the button's own action runs and refuses itself
      {"switched off", false, true, false, false, true},
  };
  for (const Case& c : cases) {
    int acted = 0, explained = 0;
    // The host carries the case's name, which gives each button a path of its own, such as
    // Canvas/able/Buy.
    GameObject& host = UiBuild::Stretch(canvas, c.name);
    engine::Button& button =
        UiBuild::Button(host, "Buy", {Theme::Tone::Sky}, ContentNames::Layout::buttonBuy, [&acted] { ++acted; });
    button.interactable = c.interactable;
    auto& look = *button.gameObject().GetComponent<ControlLook>();
    // The lambdas refer to the case and to the counters of this pass, so the host must be
    // destroyed before they go out of scope.
    look.canAct = [&c] { return c.affordable; };
    look.whyNot = [&explained] { ++explained; };
    // The rule is set after the button was built, so a frame runs before the picture is compared.
    world.Step();
    EXPECT_EQ(look.looksAble(), c.looksAble) << c.name;
    EXPECT_EQ(button.gameObject().GetComponent<engine::Image>()->picture,
              c.looksAble ? Theme::ButtonPicture(Theme::Tone::Sky) : Theme::kDisabledButtonPicture)
        << c.name;
    pointer.Tap(std::string("Canvas/") + c.name + "/Buy");
    EXPECT_EQ(acted, c.acts ? 1 : 0) << c.name;
    EXPECT_EQ(explained, c.explains ? 1 : 0) << c.name;
    // Every host stretches over the canvas and has its button in the same place, so one left
    // behind would overlap the button of the next case.
    world.Destroy(host);
    world.Step();
  }
}

TEST_F(KitTest, APopupTakesTapsOnlyOnceItHasFinishedOpening) {
  UI_Confirm& confirm = UiBuild::MakeConfirm(canvas, "Confirm", ContentNames::Layout::popupNoEgg);
  EXPECT_FALSE(confirm.gameObject().activeSelf()) << "closed and switched off at start";
  int oks = 0;
  confirm.OpenPopup([&oks] { ++oks; }, nullptr);
  world.Step();
  // Only one frame has passed since the opening began, so the popup is still animating when this
  // tap arrives.
  pointer.Tap("Canvas/Confirm/Panel/Buttons/OK");
  EXPECT_EQ(oks, 0) << "a tap during the opening is caught, not acted on";
  EXPECT_TRUE(confirm.isOpend());
  // By now the opening has finished, and the same tap at the same button counts. The total of 1
  // also shows that the early tap was dropped and not kept for later.
  StepSeconds(world, 0.3);
  pointer.Tap("Canvas/Confirm/Panel/Buttons/OK");
  EXPECT_EQ(oks, 1);
}

TEST_F(KitTest, ABurstFliesOutFadesAndIsGoneWithoutTouchingTheGamesChance) {
  GameObject& at = UiBuild::Rect(canvas, "Burst", {0.5f, 0.5f}, {0, 0}, {10, 10});
  auto& burst = at.AddComponent<ParticleBurst>();
  burst.count = 6;
  burst.duration = 0.5f;
  engine::Random::Shared().Seed(9);
  // A second generator with the same seed tells what the shared one must give next. If the burst
  // took even one number from the shared generator, the comparison at the end would see a later
  // draw.
  const uint32_t expected = engine::Random(9).NextUInt();
  burst.Play();
  EXPECT_EQ(at.childCount(), 6u);
  // Half of the 0.5 s duration. The bounds on the alpha are wide, so they check that the fade is
  // under way without fixing its exact curve.
  StepSeconds(world, 0.25);
  const float alpha = at.child(0)->GetComponent<engine::Image>()->alpha();
  EXPECT_GT(alpha, 0.2f);
  EXPECT_LT(alpha, 0.8f) << "fading as it flies";
  EXPECT_NE(Centre(*at.child(0)), Centre(at)) << "it flew";
  // Brings the total to 0.75 s, well past the duration, so the copies must have been removed.
  StepSeconds(world, 0.5);
  EXPECT_EQ(at.childCount(), 0u) << "every copy removed when done";
  EXPECT_EQ(engine::Random::Shared().NextUInt(), expected) << "the game's draws are where they were";
}

TEST_F(KitTest, AGaugeShowsItsValueClampedAsTheFillOfItsPicture) {
  GameObject& bar = UiBuild::Box(canvas, "Bar", {400, 40});
  engine::Image& image = UiBuild::AddImage(bar, Theme::kMint);
  auto& gauge = bar.AddComponent<GaugeFill>();
  // One value within the range passes unchanged; 1.5 is cut to 1 and -1 is raised to 0.
  for (auto [value, shown] : {std::pair{0.25f, 0.25f}, std::pair{1.5f, 1.0f}, std::pair{-1.0f, 0.0f}}) {
    gauge.SetValue(value);
    EXPECT_FLOAT_EQ(image.fillAmount(), shown) << value;
  }
  // The test never sets the fill method itself, so this checks that the building of the bar or the
  // gauge did.
  EXPECT_EQ(image.fillMethod, engine::Image::FillMethod::Horizontal);
}

TEST_F(KitTest, SceneObjectsAreFoundDepthFirstAndOnlyActiveChildrenAreCleared) {
  GameObject& list = UiBuild::Stretch(canvas, "List");
  GameObject& first = UiBuild::Box(list, "Entry", {10, 10});
  GameObject& nested = UiBuild::Box(first, "Entry", {10, 10});
  GameObject& template_ = UiBuild::Box(list, "Entry", {10, 10});
  template_.SetActive(false);
  GameObject& last = UiBuild::Box(list, "Entry", {10, 10});
  // The nested entry comes before its parent's later siblings, and the inactive one is found too.
  EXPECT_EQ(Utility::FindSceneObjects(list, "Entry"), (std::vector<GameObject*>{&first, &nested, &template_, &last}));
  EXPECT_EQ(Utility::FindSceneObject(canvas, "Entry"), &first);
  EXPECT_EQ(Utility::FindSceneObject(list, "List"), nullptr) << "the root itself is not searched";
  // Removes the first and last entries, and the nested one goes with its parent. The frame that
  // follows comes before the count, so the removal has taken hold by then.
  Utility::ClearActiveChilds(list);
  world.Step();
  ASSERT_EQ(list.childCount(), 1u);
  EXPECT_EQ(list.child(0), &template_) << "the hidden template stays";
}
