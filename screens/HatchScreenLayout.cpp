/*
 * Assembles the hatch screen's object tree and hands MainScene_Hatch pointers to the controls it
 * works with. BuildHatchScreen makes the popup component first, because the helpers hang their
 * listeners on it; each helper then adds one band of the panel and either returns its control or
 * stores it in the popup. Taps on the toggle and buttons run through those listeners into
 * MainScene_Hatch or BuyMilkItem, while SelectEgg takes the swipes and reports the chosen grade.
 * The pointers and captured references rely on the tree staying together under one root, which is
 * left inactive at the end.
 */
#include "screens/HatchScreenLayout.h"

#include <array>
#include <string>
#include <tuple>

#include "data/EnumNames.h"
#include "data/Utility.h"
#include "engine/Button.h"
#include "engine/LabelSprites.h"
#include "engine/TextInput.h"
#include "engine/Toggle.h"
#include "engine/Visuals.h"
#include "screens/BuyMilkItem.h"
#include "screens/MainScene_Hatch.h"
#include "screens/SelectEgg.h"
#include "screens/ToggleMilkSound.h"
#include "ui/PublicTemplates.h"
#include "ui/UI_Confirm.h"
#include "ui/UiBuild.h"

using engine::Curve;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {

// The text is looked up once for each label or button, while the screen is being built.
std::string Phrase(const std::string& name) { return Utility::GetLocalizedText(name, "", ""); }

// Where each egg starts: its slot. Slot 1 is the centre; slot 3 waits small, high and behind.
struct Slot {
  Global::Grade grade;
  // The egg's centre, measured from the middle of the carousel area.
  Vec2 position;
  float scale;
};
// eggs[1] is selected when the carousel starts, so the list begins left of Common.
constexpr std::array<Slot, 4> kSlots{{{Global::Grade::Legend, {-420, 10}, 0.62f},
                                      {Global::Grade::Common, {0, -40}, 1.0f},
                                      {Global::Grade::Rare, {420, 10}, 0.62f},
                                      {Global::Grade::Epic, {0, 150}, 0.40f}}};
// The side of an egg before its slot's scale. A side egg comes to 440 × 0.62, about 273, so the
// right one ends near 420 + 136 = 556, inside the carousel's half width of 630.
constexpr float kEggSize = 440;

// The "−1 egg" and "+1 milk" effects: a picture that pops a little and floats up as it fades.
void TuneFloatAway(UIAnimation_DecreaseEffect& effect, float seconds, float rise) {
  effect.delay = 0;
  effect.duration = seconds;
  effect.alphaFrom = 1;
  effect.alphaTo = 0;
  // The fade eases in while the rise eases out. Halfway through, the picture is still three
  // quarters opaque (1 − 0.5²) but has made seven eighths of its climb (1 − 0.5³), so it can be
  // read before it goes.
  effect.alphaCurve = Curve::EaseInQuad();
  effect.positionOffset = {0, rise, 0};
  effect.positionXCurve = Curve::Constant(0);
  effect.positionYCurve = Curve::EaseOutCubic();
  effect.rotationOffset = {0, 0, 0};
  effect.rotationCurve = Curve::Constant(0);
  effect.scaleOffset = {0.25f, 0.25f, 0};
  effect.scaleXCurve = effect.scaleYCurve = Curve::EaseOutBack(1.4f);
}

engine::Group& FloatingPicture(GameObject& parent, const std::string& name, const std::string& picture, Vec2 at,
                               Vec2 size) {
  GameObject& o = UiBuild::Rect(parent, name, {0.5f, 0.5f}, at, size);
  auto& image = UiBuild::AddImage(o, {1, 1, 1, 1}, picture);
  image.preserveAspect = true;
  image.raycastTarget = false;
  auto& group = o.AddComponent<engine::Group>();
  // Invisible until an effect raises the alpha. Neither the image nor the group takes touches, so
  // a picture floating over a button does not block it.
  group.alpha = 0;
  group.blocksRaycasts = false;
  return group;
}

SelectEgg& BuildCarousel(GameObject& panel, MainScene_Hatch& hatch) {
  GameObject& area = UiBuild::Rect(panel, "Carousel", {0.5f, 1}, {0, -600}, {1260, 760});
  UiBuild::AddImage(area, {1, 1, 1, 0});  // invisible, but takes the swipes
  auto& carousel = area.AddComponent<SelectEgg>();
  carousel.slideSensitive = 80;  // about 5.5 % of the width: deliberate, yet easy
  carousel.moveCurve = Curve::EaseOutCubic();  // fast start, soft stop
  carousel.duration = 0.28f;
  carousel.clickTime = 0.25f;  // a normal tap is under 0.2 s

  GameObject& eggs = UiBuild::Stretch(area, "Eggs");
  // Sized before the loop because the eggs are made out of order and each is stored at its slot's
  // index: slot 3 is filled first.
  carousel.eggs.resize(kSlots.size());
  // Made back to front, so the far egg is drawn behind the others from the start.
  for (int i : {3, 0, 2, 1}) {
    const Slot& slot = kSlots[i];
    // The grade's name both names the object and picks its picture under "Egg/", so a renamed
    // grade needs a picture to match.
    const std::string grade(Global::EnumName(slot.grade));
    GameObject& egg = UiBuild::Rect(eggs, grade, {0.5f, 0.5f}, slot.position, {kEggSize, kEggSize});
    auto& image = UiBuild::AddImage(egg, {1, 1, 1, 1}, "Egg/" + grade);
    image.preserveAspect = true;
    egg.transform().SetLocalScale({slot.scale, slot.scale, 1});
    carousel.eggs[i] = &image;
  }

  // Milk shows on the centred egg while it is switched on.
  GameObject& drop = UiBuild::Rect(area, "UseMilk", {0.5f, 0.5f}, {150, 120}, {150, 150});
  // Made after "Eggs" in the same parent, so it is drawn over the centred egg. It takes no
  // touches, so a swipe that starts on the drop still reaches the carousel.
  auto& milkMark = UiBuild::AddImage(drop, {1, 1, 1, 1}, "UI/Icon/Milk");
  milkMark.raycastTarget = false;
  milkMark.SetEnabled(false);
  hatch.useMilk = &milkMark;

  GameObject& name = UiBuild::Rect(panel, "EggName", {0.5f, 1}, {0, -1050}, {1000, 110});
  carousel.eggName = &UiBuild::AddLabel(name, "", 68, UiBuild::kCocoa, true);
  carousel.onEggSelect.AddListener([&hatch](Global::Grade grade) { hatch.OnEggSelected(grade); });
  return carousel;
}

engine::Toggle& BuildMilkToggle(GameObject& panel, MainScene_Hatch& hatch) {
  GameObject& row = UiBuild::Rect(panel, "MilkRow", {0.5f, 1}, {0, -1215}, {1200, 170});
  GameObject& box = UiBuild::Rect(row, "MilkToggle", {0, 0.5f}, {190, 0}, {160, 160});
  UiBuild::AddImage(box, UiBuild::kCocoa);
  // The face is 12 units smaller than the box, which leaves a rim of 6 all round. The checkmark
  // has the same size and covers the face when shown; the milk icon is made last so that it stays
  // on top of both.
  GameObject& face = UiBuild::Rect(box, "Face", {0.5f, 0.5f}, {0, 0}, {148, 148});
  UiBuild::AddImage(face, UiBuild::kCream).raycastTarget = false;
  GameObject& check = UiBuild::Rect(box, "Checkmark", {0.5f, 0.5f}, {0, 0}, {148, 148});
  UiBuild::AddImage(check, UiBuild::kMint).raycastTarget = false;
  GameObject& icon = UiBuild::Rect(box, "Milk", {0.5f, 0.5f}, {0, 0}, {120, 120});
  UiBuild::AddImage(icon, {1, 1, 1, 1}, "UI/Icon/Milk").raycastTarget = false;
  // Wired while off, so the toggle shows its state as it is enabled.
  box.SetActive(false);
  auto& toggle = box.AddComponent<engine::Toggle>();
  toggle.checkmark = &check;
  box.AddComponent<ToggleMilkSound>();
  box.SetActive(true);
  // Added only after the toggle has been enabled, so nothing it reports while waking reaches the
  // popup, whose usingMilk is not set until this function returns.
  toggle.onValueChanged.AddListener([&hatch](bool) { hatch.OnMilkToggled(); });

  GameObject& caption = UiBuild::Rect(row, "Caption", {0, 0.5f}, {520, 0}, {460, 120});
  UiBuild::AddLabel(caption, Phrase("Hatch Milk Label"), 60, UiBuild::kCocoa, true);
  // Measured from the row's left edge, the box ends at 270, the caption runs from 290 to 750 and
  // the count starts at 770. A wider caption needs the count moved along.
  GameObject& count = UiBuild::Rect(row, "MilkCount", {0, 0.5f}, {900, 0}, {260, 120});
  hatch.milkCount = &UiBuild::AddLabel(count, "x0", 64, UiBuild::kCocoa, true);
  return toggle;
}

void BuildMilkShop(GameObject& panel, MainScene_Hatch& hatch, UI_Confirm& resultPop) {
  GameObject& shop = UiBuild::Rect(panel, "BuyMilk", {0.5f, 1}, {0, -1410}, {1200, 170});
  auto& milkShop = shop.AddComponent<BuyMilkItem>();
  // The tag <sprite=0> stands for the first entry of the LabelSprites pictures added below, the
  // gem. The 3 after it is only text, so a change of price has to be made here as well.
  auto& buy = UiBuild::MakeButton(shop, "BuyMilkButton", Phrase("Hatch Buy Milk") + " <sprite=0>3", {0.25f, 0.5f},
                                  {0, 0}, {560, 150}, UiBuild::kSky, [&milkShop] { milkShop.BuyMilk(); });
  buy.gameObject().Find("Text")->AddComponent<engine::LabelSprites>().pictures = {"UI/Icon/Gem"};
  buy.gameObject().Find("Text")->GetComponent<engine::Label>()->fontSize = 48;
  auto& ad = UiBuild::MakeButton(shop, "AdMilkButton", Phrase("Hatch Milk Ad"), {0.75f, 0.5f}, {0, 0}, {560, 150},
                                 UiBuild::kLemon, [&milkShop] { milkShop.ShowAdForMilk(); });
  ad.gameObject().Find("Text")->GetComponent<engine::Label>()->fontSize = 44;
  milkShop.buyMilk = &buy;
  milkShop.buyMilkResultPop = &resultPop;
  // Each effect gets its own picture, centred over its button. The buttons are anchored at a
  // quarter and three quarters of the 1200-wide row, but the pictures at its middle, so 0.25
  // becomes (0.25 − 0.5) × 1200 = −300 and 0.75 becomes +300.
  for (auto [effect, anchorX, name] : {std::tuple{&milkShop.buyItemEffect, 0.25f, "BuyEffect"},
                                       std::tuple{&milkShop.showAdsEffect, 0.75f, "AdEffect"}}) {
    effect->targetObject = &hatch;  // the effects run on the screen, which outlives their plays
    effect->target = &FloatingPicture(shop, name, "UI/Icon/Milk", {(anchorX - 0.5f) * 1200, 110}, {130, 130});
    TuneFloatAway(*effect, 0.8f, 140);
  }
}

void BuildStageInput(GameObject& panel, MainScene_Hatch& hatch) {
  GameObject& caption = UiBuild::Rect(panel, MainScene_Hatch::kStageInputLabel, {0.5f, 1}, {-330, -1560}, {360, 100});
  UiBuild::AddLabel(caption, "Stage", 52, UiBuild::kCocoa, true);
  // The field spans −110 to 350 around the panel's middle and the caption ends at −150, which
  // leaves 40 between them. Both objects take their names from MainScene_Hatch, so code that looks
  // them up can use the same constants.
  GameObject& field = UiBuild::Rect(panel, MainScene_Hatch::kStageInput, {0.5f, 1}, {120, -1560}, {460, 110});
  UiBuild::AddImage(field, UiBuild::kCocoa);
  GameObject& typed = UiBuild::Rect(field, "Text", {0.5f, 0.5f}, {0, 0}, {420, 100});
  auto& label = UiBuild::AddLabel(typed, "", 52, UiBuild::kCream);
  auto& input = field.AddComponent<engine::TextInput>();
  input.textComponent = &label;
  input.characterLimit = 4;
  hatch.stageIdInput = &input;
}

}  // namespace

MainScene_Hatch& BuildHatchScreen(GameObject& canvas) {
  GameObject& root = UiBuild::Stretch(canvas, "HatchPop");
  UiBuild::AddImage(root, {0, 0, 0, 0.55f});  // dims the room and catches stray taps
  GameObject& panel = UiBuild::Rect(root, "PopupPanel", {0.5f, 0.5f}, {0, 40}, {1340, 1900});
  UiBuild::AddImage(panel, UiBuild::kCocoa);
  GameObject& inner = UiBuild::Rect(panel, "Inner", {0.5f, 0.5f}, {0, 0}, {1328, 1888});
  UiBuild::AddImage(inner, UiBuild::kCream).raycastTarget = false;
  GameObject& title = UiBuild::Rect(panel, "Title", {0.5f, 1}, {0, -120}, {1000, 140});
  UiBuild::AddLabel(title, Phrase("Hatch Title"), 88, UiBuild::kCocoa, true);

  auto& hatch = UiBuild::AddClosedPopup<MainScene_Hatch>(root, panel);
  PublicTemplates::UsualAnimations(hatch);

  // The bands are placed by hand from the panel's top with little to spare: the milk shop ends at
  // 1495, the stage field runs from 1505 to 1615 and the hatch button begins at 1900 − 270 = 1630.
  // Making one taller means moving its neighbours.
  SelectEgg& carousel = BuildCarousel(panel, hatch);
  hatch.selectEgg = &carousel;
  hatch.usingMilk = &BuildMilkToggle(panel, hatch);
  BuildStageInput(panel, hatch);

  auto& hatchButton = UiBuild::MakeButton(panel, "HatchButton", Phrase("Button Hatch"), {0.5f, 0}, {0, 170},
                                          {720, 200}, UiBuild::kLemon, [&hatch] { hatch.GameStart(); });
  hatchButton.gameObject().Find("Text")->GetComponent<engine::Label>()->fontSize = 80;
  // The popup and the carousel hold the same button, so replacing it means setting both pointers.
  hatch.hatchButton = carousel.hatchButton = &hatchButton;
  GameObject& close = UiBuild::Rect(panel, "CloseButton", {1, 1}, {-100, -100}, {130, 130});
  UiBuild::AddImage(close, {1, 1, 1, 1}, "UI/Button/Close");
  auto& closeButton = close.AddComponent<engine::Button>();
  closeButton.onClick.AddListener([&hatch] { hatch.ClosePopup(); });
  hatch.closeButton = &closeButton;

  // The egg that leaves when the hatch is pressed: "−1 egg" over the button.
  engine::Group& leaving = FloatingPicture(panel, "EggDecrease", "Egg/Common", {0, -680}, {260, 260});
  // From the panel's centre the button's middle lies at −950 + 170 = −780, so the picture at −680
  // starts on the button's top edge.
  hatch.eggDecrease.target = &leaving;
  hatch.eggDecreaseImage = leaving.gameObject().GetComponent<engine::Image>();
  TuneFloatAway(hatch.eggDecrease, 0.70f, 180);  // a tangible "−1 egg" before the fade

  // The confirm popups are children of the root made after the panel, so they are drawn over it.
  // The purchase result must exist before BuildMilkShop, which takes it by reference.
  hatch.milkBreakPop = &UiBuild::MakeConfirm(root, "MilkBreakPop", ContentNames::Layout::popupMilkBreak);
  hatch.milkEmptyPop = &UiBuild::MakeConfirm(root, "MilkEmptyPop", ContentNames::Layout::popupMilkEmpty);
  UI_Confirm& bought = UiBuild::MakeConfirm(root, "BuyMilkResultPop", ContentNames::Layout::popupBuyMilkResult);
  BuildMilkShop(panel, hatch, bought);
  // Closed until the main scene opens it; it wakes as it opens, and its carousel after its animation.
  root.SetActive(false);
  return hatch;
}
