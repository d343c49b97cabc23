#include "screens/hatch/HatchScreenLayout.h"

#include <array>
#include <string>
#include <tuple>

#include "data/EnumNames.h"
#include "engine/Button.h"
#include "engine/TextInput.h"
#include "engine/Toggle.h"
#include "engine/Visuals.h"
#include "screens/hatch/BuyMilkItem.h"
#include "screens/hatch/MainScene_Hatch.h"
#include "screens/hatch/SelectEgg.h"
#include "screens/hatch/ToggleMilkSound.h"
#include "ui/ControlLook.h"
#include "ui/UI_Confirm.h"
#include "ui/UiBuild.h"

using ContentNames::Layout;
using engine::Curve;
using engine::GameObject;
using engine::Vec2;

namespace {

// Where each egg starts: its slot. Slot 1 is the centre; slot 3 waits behind the centre egg, so
// small that it neither peeks out nor catches a tap meant for the centre egg, and grows as a step
// brings it round.
struct Slot {
  Global::Grade grade;
  Vec2 position;
  float scale;
};
// eggs[1] is selected when the carousel starts, so the list begins left of Common.
constexpr std::array<Slot, 4> kSlots{{{Global::Grade::Legend, {-420, 10}, 0.62f},
                                      {Global::Grade::Common, {0, -40}, 1.0f},
                                      {Global::Grade::Rare, {420, 10}, 0.62f},
                                      {Global::Grade::Epic, {0, -120}, 0.02f}}};
constexpr float kEggSize = 440;
constexpr Vec2 kCarouselArea{1260, 700};  // the three eggs side by side, with room to swipe
constexpr float kRowHeight = 170;         // the milk and shop rows: a check box or a wide button and air

// The "−1 egg" and "+1 milk" effects: a picture that pops a little and floats up as it fades.
void TuneFloatAway(UIAnimation_DecreaseEffect& effect, float seconds, float rise) {
  effect.delay = 0;
  effect.duration = seconds;
  effect.alphaFrom = 1;
  effect.alphaTo = 0;
  effect.alphaCurve = Curve::EaseInQuad();
  effect.positionOffset = {0, rise, 0};
  effect.positionXCurve = Curve::Constant(0);
  effect.positionYCurve = Curve::EaseOutCubic();
  effect.rotationOffset = {0, 0, 0};
  effect.rotationCurve = Curve::Constant(0);
  effect.scaleOffset = {0.25f, 0.25f, 0};
  effect.scaleXCurve = effect.scaleYCurve = Curve::EaseOutBack(1.4f);
}

// A picture placed over a control by design, outside its row's flow, hidden until its effect plays.
engine::Group& FloatingPicture(GameObject& parent, const std::string& name, const std::string& picture, Vec2 at,
                               Vec2 size) {
  GameObject& o = UiBuild::Rect(parent, name, {0.5f, 0.5f}, at, size);
  o.AddComponent<engine::LayoutIgnored>();
  auto& image = UiBuild::AddImage(o, Theme::kWhite, picture);
  image.preserveAspect = true;
  image.raycastTarget = false;
  auto& group = o.AddComponent<engine::Group>();
  group.alpha = 0;
  group.blocksRaycasts = false;
  return group;
}

SelectEgg& BuildCarousel(GameObject& panel, MainScene_Hatch& hatch) {
  GameObject& area = UiBuild::Box(panel, "Carousel", kCarouselArea);
  UiBuild::AddImage(area, Theme::kClear);  // invisible, but takes the swipes
  auto& carousel = area.AddComponent<SelectEgg>();
  carousel.slideSensitive = 80;                // about 5.5 % of the width: deliberate, yet easy
  carousel.moveCurve = Curve::EaseOutCubic();  // fast start, soft stop
  carousel.duration = 0.28f;
  carousel.clickTime = 0.25f;  // a normal tap is under 0.2 s

  GameObject& eggs = UiBuild::Stretch(area, "Eggs");
  carousel.eggs.resize(kSlots.size());
  // Made back to front, so the far egg is drawn behind the others from the start.
  for (int i : {3, 0, 2, 1}) {
    const Slot& slot = kSlots[i];
    const std::string grade(Global::EnumName(slot.grade));
    GameObject& egg = UiBuild::Rect(eggs, grade, {0.5f, 0.5f}, slot.position, {kEggSize, kEggSize});
    auto& image = UiBuild::AddImage(egg, Theme::kWhite, "Egg/" + grade);
    image.preserveAspect = true;
    egg.transform().SetLocalScale({slot.scale, slot.scale, 1});
    carousel.eggs[i] = &image;
  }

  // Milk shows on the centred egg while it is switched on.
  GameObject& drop = UiBuild::Rect(area, "UseMilk", {0.5f, 0.5f}, {150, 120}, {150, 150});
  auto& milkMark = UiBuild::AddImage(drop, Theme::kWhite, "UI/Icon/Milk");
  milkMark.raycastTarget = false;
  milkMark.SetEnabled(false);
  hatch.useMilk = &milkMark;

  carousel.eggName = &UiBuild::Text(panel, "EggName", Theme::Text::Heading);
  carousel.onEggSelect.AddListener([&hatch](Global::Grade grade) { hatch.OnEggSelected(grade); });
  return carousel;
}

engine::Toggle& BuildMilkToggle(GameObject& panel, MainScene_Hatch& hatch) {
  GameObject& row = UiBuild::Line(panel, "MilkRow", kRowHeight);
  engine::Toggle& toggle = UiBuild::CheckBox(row, "MilkToggle", "UI/Icon/Milk");
  toggle.gameObject().AddComponent<ToggleMilkSound>();
  toggle.onValueChanged.AddListener([&hatch](bool) { hatch.OnMilkToggled(); });
  UiBuild::Text(row, "Caption", Theme::Text::Heading, Layout::hatchMilkLabel, {420, kRowHeight});
  hatch.milkCount = &UiBuild::Text(row, "MilkCount", Theme::Text::Number, {220, kRowHeight});
  hatch.milkCount->text = "x0";
  return toggle;
}

void BuildMilkShop(GameObject& panel, MainScene_Hatch& hatch, UI_Confirm& resultPop, UI_Confirm& shortPop) {
  GameObject& shop = UiBuild::Line(panel, "BuyMilk", kRowHeight);
  auto& milkShop = shop.AddComponent<BuyMilkItem>();
  const UiBuild::ButtonStyle wide{Theme::Tone::Sky, Theme::ButtonSize::Wide};
  auto& buy = UiBuild::Button(shop, "BuyMilkButton", wide, Layout::hatchBuyMilk, [&milkShop] { milkShop.BuyMilk(); });
  UiBuild::AddPrice(*buy.gameObject().Find("Text")->GetComponent<engine::Label>(), "UI/Icon/Gem",
                    BuyMilkItem::kGemPrice);
  // Too few gems: grey, and a tap says so instead of doing nothing.
  auto& look = *buy.gameObject().GetComponent<ControlLook>();
  look.canAct = [] { return BuyMilkItem::CanAfford(); };
  look.whyNot = [&shortPop, &hatch] { shortPop.OpenPopup([&hatch] { hatch.OpenShop(ShopTab::Gem); }, {}); };
  UiBuild::Button(shop, "AdMilkButton", {Theme::Tone::Lemon, Theme::ButtonSize::Wide}, Layout::hatchMilkAd,
                  [&milkShop] { milkShop.ShowAdForMilk(); });
  milkShop.buyMilk = &buy;
  milkShop.buyMilkResultPop = &resultPop;
  // Each "+1 milk" rises over its button: the rows' buttons are Wide, side by side.
  const float buttonCentre = (Theme::Look(Theme::ButtonSize::Wide).size.x + Theme::kGap) / 2;
  for (auto [effect, x, name] : {std::tuple{&milkShop.buyItemEffect, -buttonCentre, "BuyEffect"},
                                 std::tuple{&milkShop.showAdsEffect, buttonCentre, "AdEffect"}}) {
    effect->targetObject = &hatch;  // the effects run on the screen, which outlives their plays
    effect->target = &FloatingPicture(shop, name, "UI/Icon/Milk", {x, 110}, {130, 130});
    TuneFloatAway(*effect, 0.8f, 140);
  }
}

void BuildStageInput(GameObject& panel, MainScene_Hatch& hatch) {
  // Test builds only; the screen hides the row's field and caption otherwise.
  GameObject& row = UiBuild::Line(panel, "StageRow", Theme::Text::Field.lineHeight());
  UiBuild::Text(row, MainScene_Hatch::kStageInputLabel, Theme::Text::Caption, {360, Theme::Text::Field.lineHeight()})
      .text = "Stage";
  GameObject& field = UiBuild::Box(row, MainScene_Hatch::kStageInput, {460, Theme::Text::Field.lineHeight()});
  UiBuild::AddPanel(field);
  auto& typed = UiBuild::Text(field, "Text", Theme::Text::Field);
  auto& input = field.AddComponent<engine::TextInput>();
  input.textComponent = &typed;
  input.characterLimit = 4;
  hatch.stageIdInput = &input;
}

}  // namespace

MainScene_Hatch& BuildHatchScreen(GameObject& canvas) {
  auto& hatch = UiBuild::MakePopup<MainScene_Hatch>(canvas, "HatchPop",
                                                    {.size = Theme::PopupSize::Screen,
                                                     .title = Layout::hatchTitle,
                                                     .closeButton = true,
                                                     .gap = Theme::kGapSmall,
                                                     .panelName = "PopupPanel"});
  GameObject& root = hatch.gameObject();
  GameObject& panel = UiBuild::PanelOf(hatch);
  hatch.closeButton = panel.Find("CloseButton")->GetComponent<engine::Button>();

  UI_Confirm& noEgg = UiBuild::MakeConfirm(root, "NoEggOfGradePop", Layout::popupNoEggOfGrade);
  UI_Confirm& shortOfGems = UiBuild::MakeConfirm(root, "NotEnoughGemsPop", Layout::popupNotEnoughGemsOffer,
                                                 Layout::buttonGetGems, Layout::buttonCancel);
  hatch.noEggOfGradePop = &noEgg;

  SelectEgg& carousel = BuildCarousel(panel, hatch);
  hatch.selectEgg = &carousel;
  hatch.usingMilk = &BuildMilkToggle(panel, hatch);
  hatch.milkBreakPop = &UiBuild::MakeConfirm(root, "MilkBreakPop", Layout::popupMilkBreak);
  hatch.milkEmptyPop =
      &UiBuild::MakeConfirm(root, "MilkEmptyPop", Layout::popupMilkEmpty, Layout::buttonGoShop, Layout::buttonCancel);
  UI_Confirm& bought = UiBuild::MakeConfirm(root, "BuyMilkResultPop", Layout::popupBuyMilkResult);
  BuildMilkShop(panel, hatch, bought, shortOfGems);
  BuildStageInput(panel, hatch);

  auto& hatchButton = UiBuild::Button(panel, "HatchButton", {Theme::Tone::Lemon, Theme::ButtonSize::Hero},
                                      Layout::buttonHatch, [&hatch] { hatch.GameStart(); });
  hatchButton.gameObject().GetComponent<ControlLook>()->whyNot = [&hatch] { hatch.OnHatchRefused(); };
  hatch.hatchButton = carousel.hatchButton = &hatchButton;

  // The egg that leaves when the hatch is pressed: "−1 egg" rising from the centred egg.
  engine::Group& leaving =
      FloatingPicture(*panel.Find("Carousel"), "EggDecrease", "Egg/Common", kSlots[1].position, {260, 260});
  hatch.eggDecrease.target = &leaving;
  hatch.eggDecreaseImage = leaving.gameObject().GetComponent<engine::Image>();
  TuneFloatAway(hatch.eggDecrease, 0.70f, 180);  // a tangible "−1 egg" before the fade
  return hatch;
}
