#include "puzzle/PuzzleResultPopups.h"

#include <string>

#include "data/Utility.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/LayoutGroup.h"
#include "engine/Visuals.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleMission.h"
#include "puzzle/PuzzleStageHud.h"
#include "puzzle/UI_DefeatPopup.h"
#include "puzzle/UI_MissionPopup.h"
#include "puzzle/UI_PredefeatPopup.h"
#include "puzzle/UI_VictoryPopup.h"
#include "shell/AppManager.h"
#include "shell/ButtonSound.h"
#include "ui/PublicTemplates.h"
#include "ui/UI_Confirm.h"
#include "ui/UiBuild.h"

using engine::AnimationEvent;
using engine::AnimationState;
using engine::Curve;
using engine::GameObject;
using engine::Vec2;
using ContentNames::Layout;

namespace PuzzleResultPopups {

namespace {

constexpr const char* kGrades[] = {"Common", "Rare", "Epic", "Legend"};

std::string Phrase(const std::string& name) { return Utility::GetLocalizedText(name, "", ""); }

engine::Image& Picture(GameObject& o, const std::string& picture) {
  engine::Image& image = UiBuild::AddImage(o, {1, 1, 1, 1}, picture);
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

engine::Label& Text(GameObject& parent, const char* name, const std::string& text, Vec2 anchor, Vec2 offset,
                    Vec2 size, float fontSize, engine::Color colour = UiBuild::kCocoa) {
  GameObject& o = UiBuild::Rect(parent, name, anchor, offset, size);
  return UiBuild::AddLabel(o, text, fontSize, colour, true);
}

engine::Group& AddGroup(GameObject& o) { return o.AddComponent<engine::Group>(); }

// A closed popup over the whole canvas: a dim backdrop that catches stray taps and a panel. Its
// object is switched off before anything is added, so it first wakes — and starts its sequence —
// when it opens, with its layout complete.
template <class Popup>
Popup& MakePopup(GameObject& host, const char* name, Vec2 panelSize, bool withPanelPicture = true) {
  GameObject& root = UiBuild::Stretch(host, name);
  root.SetActive(false);
  UiBuild::AddImage(root, {0, 0, 0, 0.6f});
  GameObject& panel = UiBuild::Rect(root, "Panel", {0.5f, 0.5f}, {0, 0}, panelSize);
  if (withPanelPicture) {
    engine::Image& picture = UiBuild::AddImage(panel, {1, 1, 1, 1}, "UI/Panel");
    picture.slice = engine::SliceBorders{60, 60, 60, 60};
  }
  auto& popup = UiBuild::AddClosedPopup<Popup>(root, panel);
  PublicTemplates::UsualAnimations(popup);
  return popup;
}

GameObject& PanelOf(UI_PopupBehaviour& popup) { return *popup.gameObject().Find("Panel"); }

AnimationState Once(const std::string& name, float seconds) { return AnimationState{.name = name, .duration = seconds}; }

// One state per egg grade, each showing that grade's egg, with the same motion.
void AddGradeStates(engine::Animator& animator, const AnimationState& motion) {
  for (const char* grade : kGrades) {
    AnimationState state = motion;
    state.name = grade;
    state.tracks.frames = {{0, std::string("Egg/") + grade}};
    animator.AddState(std::move(state));
  }
}

// ---- the mission popup ----------------------------------------------------------------------

UI_MissionPopup& BuildMissionPopup(GameObject& canvas, GameObject& missionBar, PuzzleMission*& itemTemplate) {
  auto& popup = MakePopup<UI_MissionPopup>(canvas, "MissionPopup", {1100, 620}, false);
  // Only the dim fades in: the bubble has its own animation.
  popup.animation_ShowPopup.scaleFrom = {1, 1, 1};
  popup.animation_ShowPopup.alphaFrom = 1;
  GameObject& bubble = UiBuild::Stretch(PanelOf(popup), "Bubble");
  engine::Image& picture = UiBuild::AddImage(bubble, {1, 1, 1, 1}, "UI/Panel");
  picture.slice = engine::SliceBorders{60, 60, 60, 60};
  Text(bubble, "Title", Phrase("Mission Title"), {0.5f, 1}, {0, -110}, {900, 90}, 72);
  GameObject& entries = UiBuild::Rect(bubble, "Entries", {0.5f, 0.5f}, {0, -70}, {900, 220});
  auto& row = entries.AddComponent<engine::HorizontalLayoutGroup>();
  row.spacing = 40;
  row.padding = {60, 60, 10, 10};
  itemTemplate = &PuzzleStageHud::BuildMissionTemplate(entries, "MissionItem", false, "x{count}");

  // 1.8 s: 0.3 s in with a little overshoot, 1.2 s to read up to four missions, 0.3 s out.
  AnimationState show = Once(UI_MissionPopup::kState, 1.8f);
  show.tracks.scaleX = show.tracks.scaleY = Curve::Piecewise({{0, 0.6f}, {0.2f, 1.08f}, {0.3f, 1}, {1.5f, 1}, {1.8f, 0.8f}});
  show.tracks.alpha = Curve::Piecewise({{0, 0}, {0.15f, 1}, {1.5f, 1}, {1.8f, 0}});
  show.events = {AnimationEvent{1.8f, "OnAnimFinished"}};
  auto& animator = bubble.AddComponent<engine::Animator>();
  animator.AddState(std::move(show));
  popup.animator = &animator;
  popup.missionBubbleCanvasGroup = missionBar.GetComponent<engine::Group>();
  return popup;
}

// ---- the victory --------------------------------------------------------------------------

UI_VictoryPopup& BuildVictoryPopup(GameObject& canvas, PuzzleManager& manager) {
  auto& popup = MakePopup<UI_VictoryPopup>(canvas, "VictoryPopup", {1300, 1700});
  GameObject& panel = PanelOf(popup);
  popup.step1Duration = 1.3f;  // a celebratory beat that does not drag
  popup.step2Duration = 2.2f;  // tension before the reveal
  popup.step3Duration = 2.0f;  // longer than the 1.5 s before "60. Clear Result"
  constexpr float kRevealGrown = 0.4f;  // the Nubling has popped up to its full size (and a little over)
  popup.step3RevealDuration = kRevealGrown;
  popup.lightRotationSpeed = 24;  // one turn in 15 s: calm rays behind the Nubling

  GameObject& light = UiBuild::Rect(panel, "Light", {0.5f, 0.55f}, {0, 0}, {1100, 1100});
  Picture(light, "UI/Effect/Light").color = {1, 0.92f, 0.6f, 0.85f};
  popup.lightEffect = &light;

  // Step 1: the clear.
  GameObject& step1 = UiBuild::Stretch(panel, "Step1");
  popup.step1Group = &AddGroup(step1);
  GameObject& banner = UiBuild::Rect(step1, "Banner", {0.5f, 0.55f}, {0, 0}, {1100, 300});
  Text(banner, "Title", Phrase("Victory Title"), {0.5f, 0.5f}, {0, 0}, {1100, 300}, 150, UiBuild::kStrawberry);
  AnimationState pop = Once(UI_VictoryPopup::kStepState, 1.3f);
  pop.tracks.scaleX = pop.tracks.scaleY = Curve::Piecewise({{0, 0.4f}, {0.35f, 1.12f}, {0.55f, 1}});
  pop.tracks.alpha = Curve::Piecewise({{0, 0}, {0.2f, 1}});
  popup.step1Animator = &banner.AddComponent<engine::Animator>();
  popup.step1Animator->AddState(pop);

  // Step 2: the egg of its grade wobbles harder and harder, then bursts.
  GameObject& step2 = UiBuild::Stretch(panel, "Step2");
  popup.step2Group = &AddGroup(step2);
  GameObject& eggStage = UiBuild::Rect(step2, "EggStage", {0.5f, 0.55f}, {0, 0}, {600, 700});
  AnimationState settle = Once(UI_VictoryPopup::kStepState, 2.2f);
  settle.tracks.scaleX = settle.tracks.scaleY = Curve::Piecewise({{0, 0.8f}, {0.3f, 1}});
  popup.step2Animator = &eggStage.AddComponent<engine::Animator>();
  popup.step2Animator->AddState(settle);
  GameObject& egg = UiBuild::Rect(eggStage, "Egg", {0.5f, 0.5f}, {0, 0}, {420, 510});
  Picture(egg, "Egg/Common");
  AnimationState crack = Once("", 2.2f);
  crack.tracks.rotation =
      Curve::Piecewise({{0, 0}, {0.3f, -6}, {0.6f, 6}, {0.9f, -9}, {1.2f, 9}, {1.5f, -12}, {1.8f, 12}, {1.95f, 0}});
  crack.tracks.scaleX = Curve::Piecewise({{0, 1}, {1.95f, 1}, {2.05f, 1.25f}, {2.2f, 1.6f}});
  crack.tracks.scaleY = Curve::Piecewise({{0, 1}, {1.95f, 1}, {2.05f, 0.85f}, {2.2f, 1.6f}});
  crack.tracks.alpha = Curve::Piecewise({{0, 1}, {2.05f, 1}, {2.2f, 0}});
  popup.step2EggAnimator = &egg.AddComponent<engine::Animator>();
  AddGradeStates(*popup.step2EggAnimator, crack);

  // Step 3: the Nubling, its grade stars and name, and the ways on.
  GameObject& step3 = UiBuild::Stretch(panel, "Step3");
  popup.step3Group = &AddGroup(step3);
  GameObject& reveal = UiBuild::Rect(step3, "Reveal", {0.5f, 0.55f}, {0, 0}, {640, 640});
  popup.nublingImage = &Picture(reveal, "Egg/Common");
  AnimationState appear = Once(UI_VictoryPopup::kStepState, 2.0f);
  appear.tracks.scaleX = appear.tracks.scaleY = Curve::Piecewise({{0, 0.3f}, {kRevealGrown, 1.1f}, {0.6f, 1}});
  appear.tracks.alpha = Curve::Piecewise({{0, 0}, {0.2f, 1}});
  popup.step3Animator = &reveal.AddComponent<engine::Animator>();
  popup.step3Animator->AddState(appear);
  for (int i = 0; i < 3; ++i) {
    GameObject& star = UiBuild::Rect(step3, "Star" + std::to_string(i + 1), {0.5f, 0.87f}, {(i - 1) * 160.0f, 0}, {140, 140});
    popup.gradeStars[static_cast<size_t>(i)] = &Picture(star, "UI/Star/Empty");
  }
  popup.victoryPopup_GradeStar_Empty = "UI/Star/Empty";
  popup.victoryPopup_GradeStar_Fill = "UI/Star/Fill";
  popup.victoryPopup_GradeStar_Rainbow = "UI/Star/Rainbow";
  popup.hatchedText = &Text(step3, "Hatched", "", {0.5f, 0.22f}, {0, 0}, {1150, 160}, 60);
  popup.hatchedPhrase = "Victory Hatched";
  // No Retry here: a retry after a win would hatch the same egg again.
  UiBuild::MakeButton(step3, "HatchAgain", Phrase("Button Hatch Again"), {0.5f, 0}, {-270, 150}, {500, 150},
                      UiBuild::kMint, [&manager] { manager.LoadMainContinueSet(); });
  UiBuild::MakeButton(step3, "Home", Phrase("Button Home"), {0.5f, 0}, {270, 150}, {500, 150}, UiBuild::kPeach,
                      [&manager] { AppManager::Instance().CreateFadePop(&manager.gameObject(), "LoadMainScene"); });
  return popup;
}

// ---- the pre-defeat countdown and its defeat choices ----------------------------------------

void AddDefeatChoices(GameObject& group, PuzzleManager& manager, UI_Confirm* noEgg) {
  UiBuild::MakeButton(group, "Retry", Phrase("Button Retry"), {0.5f, 0}, {-400, 150}, {360, 150}, UiBuild::kMint,
                      [&manager] { manager.LoadRetryGame(); });
  UiBuild::MakeButton(group, "NewEgg", Phrase("Button New Egg"), {0.5f, 0}, {0, 150}, {400, 150}, UiBuild::kLemon,
                      [&manager, noEgg] { manager.LoadNewGame(noEgg); });
  UiBuild::MakeButton(group, "Home", Phrase("Button Home"), {0.5f, 0}, {400, 150}, {360, 150}, UiBuild::kPeach,
                      [&manager] { AppManager::Instance().CreateFadePop(&manager.gameObject(), "LoadMainScene"); });
}

UI_PredefeatPopup& BuildPredefeatPopup(GameObject& canvas, PuzzleManager& manager, UI_Confirm* noEgg) {
  auto& popup = MakePopup<UI_PredefeatPopup>(canvas, "PredefeatPopup", {1300, 1600});
  GameObject& panel = PanelOf(popup);
  popup.fadeDuration = 0.35f;   // reads as a change of state, not a cut
  popup.countdownDelay = 0.5f;  // the popup's 0.28 s opening finishes first
  popup.countTime = 7;

  GameObject& offer = UiBuild::Stretch(panel, "Predefeat");
  popup.predefeatGroup = &AddGroup(offer);
  Text(offer, "Title", Phrase("PreDefeat Title"), {0.5f, 1}, {0, -150}, {1150, 120}, 76);
  GameObject& egg = UiBuild::Rect(offer, "Egg", {0.5f, 0.6f}, {-260, 0}, {340, 410});
  Picture(egg, "Egg/Common");
  AnimationState wobble{.name = "", .duration = 0.8f, .loop = true};  // still savable
  wobble.tracks.rotation = Curve::Piecewise({{0, 0}, {0.2f, -8}, {0.4f, 0}, {0.6f, 8}, {0.8f, 0}});
  popup.eggAnimator = &egg.AddComponent<engine::Animator>();
  AddGradeStates(*popup.eggAnimator, wobble);
  GameObject& count = UiBuild::Rect(offer, "Countdown", {0.5f, 0.6f}, {260, 0}, {340, 340});
  popup.countdownBgImage = &Picture(count, "UI/Countdown/Background 5");
  GameObject& number = UiBuild::Stretch(count, "Number");
  popup.countdownText = &UiBuild::AddLabel(number, "", 180, UiBuild::kCream, true);
  for (int i = 0; i < 5; ++i) popup.countDownBg[static_cast<size_t>(i)] = "UI/Countdown/Background " + std::to_string(i + 1);
  UIAnimation_Countdown& pulse = popup.animation_Countdown;
  pulse.countdownText = popup.countdownText;
  pulse.delay = 0;  // the number pops as it changes
  pulse.duration = 0.35f;
  pulse.scaleFrom = {1.6f, 1.6f, 1};  // slams in large
  pulse.scaleTo = {1, 1, 1};
  pulse.scaleXCurve = pulse.scaleYCurve = Curve::EaseOutBack(1.5f);  // ends at 1: nothing restores the scale
  Text(offer, "Offer", Phrase("Popup ContinueOffer"), {0.5f, 0.3f}, {0, 0}, {1150, 160}, 56);
  UiBuild::MakeButton(offer, "WatchAd", Phrase("Button Watch Ad"), {0.5f, 0}, {0, 170}, {560, 160}, UiBuild::kLemon,
                      [&popup] { popup.WatchAdsAndRevive(); });

  GameObject& defeat = UiBuild::Stretch(panel, "Defeat");
  popup.defeatGroup = &AddGroup(defeat);
  Text(defeat, "Title", Phrase("Defeat Title"), {0.5f, 1}, {0, -150}, {1150, 160}, 64);
  GameObject& broken = UiBuild::Rect(defeat, "BrokenEgg", {0.5f, 0.58f}, {0, 0}, {380, 460});
  Picture(broken, "Egg/Common").color = {0.85f, 0.8f, 0.8f, 1};
  AnimationState fall = Once("", 0.6f);  // a quick tip-over and slump
  fall.tracks.rotation = Curve::Piecewise({{0, 0}, {0.15f, -15}, {0.6f, -28}});
  fall.tracks.positionY = Curve::Piecewise({{0, 0}, {0.6f, -50}});
  fall.tracks.scaleY = Curve::Piecewise({{0, 1}, {0.15f, 0.82f}, {0.6f, 0.9f}});
  popup.defeatEggAnimator = &broken.AddComponent<engine::Animator>();
  AddGradeStates(*popup.defeatEggAnimator, fall);
  GameObject& dust = UiBuild::Rect(defeat, "Dust", {0.5f, 0.5f}, {0, -120}, {600, 360});
  Picture(dust, "PuzzleStage/Effects/Picture/StoneRubble");
  AnimationState puff = Once("Dust", 1.0f);
  puff.tracks.scaleX = puff.tracks.scaleY = Curve::Piecewise({{0, 0.5f}, {1.0f, 1.6f}});
  puff.tracks.alpha = Curve::Piecewise({{0, 1}, {1.0f, 0}});
  popup.defeatDustAnimator = &dust.AddComponent<engine::Animator>();
  popup.defeatDustAnimator->AddState(puff);
  AddDefeatChoices(defeat, manager, noEgg);
  return popup;
}

// ---- the final defeat -----------------------------------------------------------------------

UI_DefeatPopup& BuildDefeatPopup(GameObject& canvas) {
  auto& popup = MakePopup<UI_DefeatPopup>(canvas, "ConfirmDefeatPopup", {1300, 900});
  GameObject& panel = PanelOf(popup);
  Text(panel, "Title", Phrase("Defeat Title"), {0.5f, 0.25f}, {0, 0}, {1150, 200}, 64);
  for (int i = 0; i < 4; ++i) {
    GameObject& letter = UiBuild::Rect(panel, "Letter" + std::to_string(i + 1), {0.5f, 0.62f}, {(i - 1.5f) * 230, 0}, {220, 260});
    popup.words.push_back(&Picture(letter, "UI/Defeat/Letter " + std::to_string(i + 1)));
    popup.delays.push_back(static_cast<float>(i) * 0.07f);  // a rippling drop
  }
  popup.wordsFalldownDistance = 360;  // about a seventh of the screen reads as falling
  WordFalldownAnimation& drop = popup.wordFalldownAnimation;
  drop.delay = 0.15f;  // after the popup appears
  drop.duration = 0.5f;
  drop.translateCurve = Curve::EaseOutBounce();  // land and bounce twice
  // Solid well before landing: in over the first 35 %.
  drop.alphaCurve = Curve({{0, 0, 0, 2 / 0.35f}, {0.35f, 1, 0, 0}, {1, 1, 0, 0}});
  return popup;
}

// Every button of a popup clicks as it is pressed.
void AddClickSounds(UI_PopupBehaviour& popup) {
  for (engine::Button* button : popup.gameObject().GetComponentsInChildren<engine::Button>(true))
    button->gameObject().AddComponent<ButtonSound>().soundName = {"1. Button Click"};
}

}  // namespace

Popups Build(GameObject& canvas, PuzzleManager& manager, GameObject& missionBar) {
  Popups p;
  p.mission = &BuildMissionPopup(canvas, missionBar, p.missionItemTemplate);
  p.noEgg = &UiBuild::MakeConfirm(canvas, "NoEggPopup", Layout::popupNoEgg);
  p.victory = &BuildVictoryPopup(canvas, manager);
  p.predefeat = &BuildPredefeatPopup(canvas, manager, p.noEgg);
  p.defeat = &BuildDefeatPopup(canvas);
  p.continuedAdsResult = &UiBuild::MakeConfirm(canvas, "ContinuedAdsResultPop", Layout::popupContinuedAdsResult);
  p.predefeat->continuedAdsResultPop = p.continuedAdsResult;
  p.gotItemAdsResult =
      &UiBuild::MakeConfirm(canvas, "GotItemAdsResultPop", Layout::popupGotItemAdsResult);
  // The no-egg notice answers a button of the defeat screen, so it draws over it.
  p.noEgg->gameObject().SetAsLastSibling();
  for (UI_PopupBehaviour* popup : std::initializer_list<UI_PopupBehaviour*>{
           p.victory, p.predefeat, p.noEgg, p.continuedAdsResult, p.gotItemAdsResult})
    AddClickSounds(*popup);
  return p;
}

}  // namespace PuzzleResultPopups
