#include "puzzle/PuzzleStageHud.h"

#include <string>

#include "data/Utility.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/LayoutGroup.h"
#include "engine/Visuals.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/PuzzleMission.h"
#include "puzzle/PuzzleRemain.h"
#include "puzzle/objects/BoardObjectTemplates.h"
#include "puzzle/objects/PuzzleEgg.h"
#include "shell/ButtonSound.h"
#include "ui/UiBuild.h"

using engine::AnimationState;
using engine::Curve;
using engine::GameObject;
using ContentNames::Layout;

namespace PuzzleStageHud {

namespace {

constexpr engine::Color kBackdrop{0.80f, 0.72f, 0.90f, 1};  // soft lavender: the cream frame and panels stand out
engine::Image& Panel(GameObject& o) {
  engine::Image& panel = UiBuild::AddPanel(o);
  panel.raycastTarget = false;
  return panel;
}

engine::Image& Picture(GameObject& o, const std::string& picture) {
  engine::Image& image = UiBuild::AddImage(o, Theme::kWhite, picture);
  image.preserveAspect = true;
  image.raycastTarget = false;
  return image;
}

// A looping state: the milk's drop falls, its glow breathes, its flash blooms.
AnimationState Loop(const char* name, float seconds) { return AnimationState{.name = name, .duration = seconds, .loop = true}; }

void BuildMilkEffect(GameObject& eggArea, PuzzleEgg& egg) {
  // The root stays once the milk has gone in: a small bottle at the egg's side says so.
  GameObject& root = UiBuild::Rect(eggArea, "MilkEffect", {0.85f, 0.2f}, {0, 0}, {110, 110});
  Picture(root, "UI/Icon/Milk");
  egg.milkEffectRoot = &root;

  GameObject& pour = UiBuild::Rect(eggArea, "MilkPour", {0.5f, 1}, {0, 40}, {90, 112});
  Picture(pour, "PuzzleStage/Effects/Picture/MilkDrop");
  AnimationState fall = Loop("Pour", 0.5f);
  fall.tracks.positionY = Curve::Piecewise({{0, 120}, {0.5f, -140}});
  fall.tracks.alpha = Curve::Piecewise({{0, 0}, {0.1f, 1}, {0.4f, 1}, {0.5f, 0}});
  pour.AddComponent<engine::Animator>().AddState(fall);
  egg.step1 = &pour;

  GameObject& glow = UiBuild::Rect(eggArea, "MilkGlow", {0.5f, 0.5f}, {0, 0}, {480, 480});
  Picture(glow, "UI/Effect/Light").color = {1, 0.95f, 0.75f, 0.9f};
  AnimationState breathe = Loop("Glow", 0.6f);
  breathe.tracks.scaleX = breathe.tracks.scaleY = Curve::Piecewise({{0, 0.7f}, {0.3f, 1.1f}, {0.6f, 0.7f}});
  glow.AddComponent<engine::Animator>().AddState(breathe);
  glow.SetAsFirstSibling();  // behind the egg
  egg.step2 = &glow;

  GameObject& flash = UiBuild::Rect(eggArea, "MilkFlash", {0.5f, 0.5f}, {0, 0}, {420, 420});
  Picture(flash, "UI/Effect/Twinkle");
  AnimationState bloom{.name = "Flash", .duration = 0.8f};
  bloom.tracks.scaleX = bloom.tracks.scaleY = Curve::Piecewise({{0, 0.4f}, {0.8f, 1.5f}});
  bloom.tracks.alpha = Curve::Piecewise({{0, 1}, {0.5f, 1}, {0.8f, 0}});
  flash.AddComponent<engine::Animator>().AddState(bloom);
  egg.step3 = &flash;

  egg.step1Delay = 0.5f;  // pour
  egg.step2Delay = 0.6f;  // build-up
  egg.step3Delay = 0.8f;  // the flash before the next grade's egg, about 3.9 s into the stage
}

}  // namespace

void BuildBackdrop(GameObject& canvas) {
  GameObject& backdrop = UiBuild::Stretch(canvas, "Backdrop");
  UiBuild::AddImage(backdrop, kBackdrop).raycastTarget = false;
}

TopBar BuildTopBar(GameObject& canvas) {
  TopBar bar;
  // 520 px above the board: the missions, the egg and the move counter side by side.
  constexpr engine::Vec2 kTopBar{1404, 480};
  constexpr float kSideZone = 470;  // the missions' and the moves' zones either side of the egg
  constexpr float kContent = 200;   // a mission entry, or the moves number
  GameObject& top = UiBuild::Rect(canvas, "Top", {0.5f, 1}, {0, -280}, kTopBar);
  Panel(top);
  GameObject& zones = UiBuild::Row(top, "Zones", {.gap = 0, .align = {0.5f, 0.5f}});

  GameObject& missionZone = UiBuild::Box(zones, "MissionZone", {kSideZone, kTopBar.y});
  GameObject& missionColumn = UiBuild::Column(missionZone, "Column", {.gap = Theme::kGapSmall});
  UiBuild::Text(missionColumn, "MissionTitle", Theme::Text::Caption, Layout::missionTitle);
  GameObject& missions = UiBuild::Box(missionColumn, "MissionBar", {kSideZone, kContent});
  auto& row = missions.AddComponent<engine::HorizontalLayoutGroup>();
  row.spacing = 10;
  row.padding = {10, 10, 10, 10};
  row.childAlignment = {0.5f, 0};
  // Hidden until the mission popup has shown the missions and closes.
  missions.AddComponent<engine::Group>().alpha = 0;
  bar.missionBar = &missions;

  GameObject& eggArea = UiBuild::Box(zones, "EggArea", {300, 400});
  GameObject& egg = UiBuild::Rect(eggArea, "Egg", {0.5f, 0.5f}, {0, 0}, {280, 340});
  auto& eggImage = Picture(egg, "Egg/Common");
  auto& puzzleEgg = egg.AddComponent<PuzzleEgg>();
  puzzleEgg.eggImage = &eggImage;
  BuildMilkEffect(eggArea, puzzleEgg);
  bar.egg = &puzzleEgg;

  GameObject& movesZone = UiBuild::Box(zones, "MovesZone", {kSideZone, kTopBar.y});
  GameObject& movesColumn = UiBuild::Column(movesZone, "Column", {.gap = Theme::kGapSmall});
  UiBuild::Text(movesColumn, "MovesTitle", Theme::Text::Caption, Layout::missionRemainMoves);
  engine::Label& count = UiBuild::Text(movesColumn, "Moves", Theme::Text::Display, {kSideZone, kContent});
  count.text = "0";
  auto& remain = count.gameObject().AddComponent<PuzzleRemain>();
  remain.remainText = &count;
  RemainAnimation_Count& pulse = remain.countAnimation;
  pulse.delay = 0;
  pulse.duration = 0.30f;  // short enough for quick successive moves
  pulse.scaleFrom = {1, 1, 1};
  pulse.scaleTo = {1.35f, 1.35f, 1};  // noticeable on the moves number
  // Out and back to rest: nothing restores the scale, so the curve must end at 0.
  pulse.scaleXCurve = pulse.scaleYCurve = Curve::Bump(0.3f);
  bar.remain = &remain;
  return bar;
}

PuzzleMission& BuildMissionTemplate(GameObject& parent, const char* name, bool registers, const char* countFormat) {
  GameObject& object = UiBuild::Rect(parent, name, {0, 1}, {0, 0}, {140, 180});
  object.SetActive(false);
  PuzzleMission& mission = object.AddComponent<PuzzleMission>();
  mission.addMissionList = registers;
  mission.countFormat = countFormat;
  GameObject& icon = UiBuild::Rect(object, "Icon", {0.5f, 1}, {0, -60}, {120, 120});
  mission.missionIcon = &Picture(icon, "PuzzleStage/Tile/Muffin");
  // The count hangs under its icon.
  GameObject& count = UiBuild::Rect(icon, "Count", {0.5f, 0}, {0, -28}, {150, Theme::Text::Caption.lineHeight()});
  mission.missionText = &UiBuild::Text(count, "Text", Theme::Text::Caption);
  GameObject& clear = UiBuild::Rect(icon, "Clear", {0.8f, 0.2f}, {0, 0}, {70, 70});
  Picture(clear, "UI/Star/Fill");
  clear.SetActive(false);
  mission.clearIcon = &clear;
  return mission;
}

void BuildItemsBar(GameObject& canvas, PuzzleManager& manager) {
  GameObject& bar = UiBuild::Rect(canvas, "ItemsBar", {0.5f, 0}, {0, 175}, {1404, 270});
  Panel(bar);
  // The three items, then the advert that offers one of each, side by side along the bar.
  GameObject& row = UiBuild::Row(bar, "Items", {.gap = Theme::kGapLarge});
  BoardObjectTemplates::BuildItemButtons(row);
  engine::Button& advert = UiBuild::Button(row, "ItemAdvert", {Theme::Tone::Lemon, Theme::ButtonSize::Compact},
                                           Layout::buttonWatchAd, [&manager] { manager.WatchAdsAndGetItem(); });
  advert.gameObject().AddComponent<ButtonSound>().soundName = {"1. Button Click"};
}

}  // namespace PuzzleStageHud
