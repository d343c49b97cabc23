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
using UiBuild::LayoutPhrase;
using ContentNames::Layout;

namespace PuzzleResultPopups {

namespace {

constexpr const char* kGrades[] = {"Common", "Rare", "Epic", "Legend"};

engine::Image& Picture(GameObject& o, const std::string& picture) {
  engine::Image& image = UiBuild::AddImage(o, Theme::kWhite, picture);
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

engine::Group& AddGroup(GameObject& o) { return o.AddComponent<engine::Group>(); }

// A stage popup: its art is placed by design, so its panel is no column.
template <class Popup>
Popup& StagePopup(GameObject& host, const char* name, Theme::PopupSize size, bool framed = true) {
  return UiBuild::MakePopup<Popup>(host, name, {.size = size, .framed = framed, .column = false});
}

// A label across a popup's panel at a height of the panel (0 bottom, 1 top): the steps' titles and
// messages sit on the art around them.
engine::Label& Caption(GameObject& parent, const char* name, const Theme::TextStyle& style, float height,
                       LayoutPhrase phrase, float lines = 1) {
  const float width = parent.transform().rectSize().x - 2 * Theme::kPanelPadding;
  GameObject& o = UiBuild::Rect(parent, name, {0.5f, height}, {0, 0}, {width, style.lineHeight() * lines});
  return UiBuild::Text(o, "Text", style, phrase, {width, style.lineHeight() * lines});
}

// The ways on at the bottom of a step, side by side.
GameObject& Choices(GameObject& parent) {
  constexpr float kLift = 100;  // the buttons' bottom edge above the panel's rounded corner
  return UiBuild::Band(parent, "Choices", UiBuild::Edge::Bottom, Theme::Look(Theme::ButtonSize::Wide).size.y,
                       kLift, {.gap = Theme::kGapSmall});
}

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
  auto& popup = StagePopup<UI_MissionPopup>(canvas, "MissionPopup", Theme::PopupSize::Notice, false);
  // Only the dim fades in: the bubble has its own animation.
  popup.animation_ShowPopup.scaleFrom = {1, 1, 1};
  popup.animation_ShowPopup.alphaFrom = 1;
  GameObject& bubble = UiBuild::Stretch(UiBuild::PanelOf(popup), "Bubble");
  UiBuild::AddPanel(bubble);
  GameObject& column = UiBuild::Column(bubble, "Content", {.gap = Theme::kGap});
  UiBuild::Text(column, "Title", Theme::Text::Heading, Layout::missionTitle);
  constexpr float kEntryHeight = 200;  // a mission entry: its icon and its count under it
  GameObject& entries = UiBuild::Line(column, "Entries", kEntryHeight, {.padding = {60, 60, 10, 10}});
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
  auto& popup = StagePopup<UI_VictoryPopup>(canvas, "VictoryPopup", Theme::PopupSize::Stage);
  GameObject& panel = UiBuild::PanelOf(popup);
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
  UiBuild::Text(banner, "Title", Theme::Text::Display, Layout::victoryTitle, {1100, 300});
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
  constexpr float kStar = 140;
  GameObject& stars = UiBuild::Rect(step3, "Stars", {0.5f, 0.87f}, {0, 0}, {3 * kStar, kStar});
  GameObject& starRow = UiBuild::Row(stars, "Row", {.gap = Theme::kGapSmall});
  for (int i = 0; i < 3; ++i)
    popup.gradeStars[static_cast<size_t>(i)] =
        &UiBuild::Picture(starRow, "Star" + std::to_string(i + 1), "UI/Star/Empty", {kStar, kStar});
  popup.victoryPopup_GradeStar_Empty = "UI/Star/Empty";
  popup.victoryPopup_GradeStar_Fill = "UI/Star/Fill";
  popup.victoryPopup_GradeStar_Rainbow = "UI/Star/Rainbow";
  GameObject& hatched = UiBuild::Rect(step3, "Hatched", {0.5f, 0.22f}, {0, 0}, {1150, 2 * Theme::Text::Body.lineHeight()});
  popup.hatchedText = &UiBuild::Text(hatched, "Text", Theme::Text::Body, hatched.transform().rectSize());
  popup.hatchedPhrase = std::string(Layout::victoryHatched.name());
  popup.newPhrase = std::string(Layout::victoryNew.name());
  popup.againPhrase = std::string(Layout::victoryAgain.name());
  // No Retry here: a retry after a win would hatch the same egg again.
  GameObject& ways = Choices(step3);
  UiBuild::Button(ways, "HatchAgain", {Theme::Tone::Mint, Theme::ButtonSize::Wide}, Layout::buttonHatchAgain,
                  [&manager] { manager.LoadMainContinueSet(); });
  UiBuild::Button(ways, "Home", {Theme::Tone::Peach, Theme::ButtonSize::Wide}, Layout::buttonHome,
                  [&manager] { AppManager::Instance().CreateFadePop(&manager.gameObject(), "LoadMainScene"); });
  return popup;
}

// ---- the pre-defeat countdown and its defeat choices ----------------------------------------

// The ways on after the egg broke. Retry, which spends nothing, stands in the middle, where the
// advert button stood a moment before: a late tap meant for the advert never starts a new egg.
void AddDefeatChoices(GameObject& group, PuzzleManager& manager, UI_Confirm* noEgg) {
  GameObject& ways = Choices(group);
  UiBuild::Button(ways, "NewEgg", {Theme::Tone::Lemon}, Layout::buttonNewEgg,
                  [&manager, noEgg] { manager.LoadNewGame(noEgg); });
  UiBuild::Button(ways, "Retry", {Theme::Tone::Mint}, Layout::buttonRetry, [&manager] { manager.LoadRetryGame(); });
  UiBuild::Button(ways, "Home", {Theme::Tone::Peach}, Layout::buttonHome,
                  [&manager] { AppManager::Instance().CreateFadePop(&manager.gameObject(), "LoadMainScene"); });
}

UI_PredefeatPopup& BuildPredefeatPopup(GameObject& canvas, PuzzleManager& manager, UI_Confirm* noEgg) {
  auto& popup = StagePopup<UI_PredefeatPopup>(canvas, "PredefeatPopup", Theme::PopupSize::Stage);
  GameObject& panel = UiBuild::PanelOf(popup);
  popup.fadeDuration = 0.35f;   // reads as a change of state, not a cut
  popup.countdownDelay = 0.5f;  // the popup's 0.28 s opening finishes first
  popup.countTime = 7;

  GameObject& offer = UiBuild::Stretch(panel, "Predefeat");
  popup.predefeatGroup = &AddGroup(offer);
  Caption(offer, "Title", Theme::Text::Title, 0.9f, Layout::preDefeatTitle);
  GameObject& egg = UiBuild::Rect(offer, "Egg", {0.5f, 0.6f}, {-260, 0}, {340, 410});
  Picture(egg, "Egg/Common");
  AnimationState wobble{.name = "", .duration = 0.8f, .loop = true};  // still savable
  wobble.tracks.rotation = Curve::Piecewise({{0, 0}, {0.2f, -8}, {0.4f, 0}, {0.6f, 8}, {0.8f, 0}});
  popup.eggAnimator = &egg.AddComponent<engine::Animator>();
  AddGradeStates(*popup.eggAnimator, wobble);
  GameObject& count = UiBuild::Rect(offer, "Countdown", {0.5f, 0.6f}, {260, 0}, {340, 340});
  popup.countdownBgImage = &Picture(count, "UI/Countdown/Background 5");
  GameObject& number = UiBuild::Stretch(count, "Number");
  popup.countdownText = &UiBuild::Text(number, "Text", Theme::Text::Countdown, count.transform().rectSize());
  for (int i = 0; i < 5; ++i) popup.countDownBg[static_cast<size_t>(i)] = "UI/Countdown/Background " + std::to_string(i + 1);
  UIAnimation_Countdown& pulse = popup.animation_Countdown;
  pulse.countdownText = popup.countdownText;
  pulse.delay = 0;  // the number pops as it changes
  pulse.duration = 0.35f;
  pulse.scaleFrom = {1.6f, 1.6f, 1};  // slams in large
  pulse.scaleTo = {1, 1, 1};
  pulse.scaleXCurve = pulse.scaleYCurve = Curve::EaseOutBack(1.5f);  // ends at 1: nothing restores the scale
  Caption(offer, "Offer", Theme::Text::Body, 0.3f, Layout::popupContinueOffer, 2);
  UiBuild::Button(Choices(offer), "WatchAd", {Theme::Tone::Lemon, Theme::ButtonSize::Wide}, Layout::buttonWatchAd,
                  [&popup] { popup.WatchAdsAndRevive(); });

  GameObject& defeat = UiBuild::Stretch(panel, "Defeat");
  popup.defeatGroup = &AddGroup(defeat);
  Caption(defeat, "Title", Theme::Text::Heading, 0.9f, Layout::defeatTitle, 2);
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
  auto& popup = StagePopup<UI_DefeatPopup>(canvas, "ConfirmDefeatPopup", Theme::PopupSize::Result);
  GameObject& panel = UiBuild::PanelOf(popup);
  Caption(panel, "Title", Theme::Text::Heading, 0.25f, Layout::defeatTitle, 2);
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
