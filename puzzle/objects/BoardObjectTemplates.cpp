#include "puzzle/objects/BoardObjectTemplates.h"

#include <string>
#include <string_view>

#include "data/ContentNames.h"
#include "engine/AnimationSet.h"
#include "engine/Animator.h"
#include "engine/Curve.h"
#include "engine/Slider.h"
#include "engine/Toggle.h"
#include "engine/Visuals.h"
#include "puzzle/PuzzleItem.h"
#include "puzzle/PuzzleManager.h"
#include "puzzle/objects/PuzzleConveyor.h"
#include "puzzle/objects/PuzzleDish.h"
#include "puzzle/objects/PuzzleTicket.h"
#include "puzzle/objects/PuzzleTileAnimation_Conveyoring.h"
#include "ui/UiBuild.h"

using engine::AnimationEvent;
using engine::AnimationSet;
using engine::AnimationState;
using engine::Curve;

namespace BoardObjectTemplates {

namespace {

constexpr engine::Vec2 kCentre{0.5f, 0.5f};

engine::Vec2 Cells(float columns, float rows) {
  return {PuzzleManager::tileSize * columns, PuzzleManager::tileSize * rows};
}

// A template stays hidden from the start: its components never wake, and it joins no registry.
engine::GameObject& HiddenTemplate(engine::GameObject& parent, const std::string& name, engine::Vec2 size) {
  engine::GameObject& object = UiBuild::Rect(parent, name, kCentre, {0, 0}, size);
  object.SetActive(false);
  return object;
}

engine::GameObject& Picture(engine::GameObject& parent, const std::string& name, std::string_view picture,
                            engine::Vec2 size) {
  engine::GameObject& object = UiBuild::Rect(parent, name, kCentre, {0, 0}, size);
  engine::Image& image = UiBuild::AddImage(object, {1, 1, 1, 1}, std::string(picture));
  image.preserveAspect = true;
  image.raycastTarget = false;  // taps go to the tiles
  return object;
}

// ---- the dish's states ----------------------------------------------------------------------

AnimationState DishStay() {
  AnimationState state{.name = "Stay", .duration = 1.2f, .loop = true};  // a slow breath at rest
  state.tracks.scaleY = Curve::Piecewise({{0, 1}, {0.6f, 1.03f}, {1.2f, 1}});
  return state;
}

AnimationState DishMove() {
  // 0.60 s outlasts the slide (delay 0.05 + duration 0.50), so the move ends once the dish has landed.
  AnimationState state{.name = "Move", .duration = 0.60f, .next = "Stay"};
  state.tracks.positionY = Curve::Piecewise({{0, 0}, {0.05f, 0}, {0.30f, 22}, {0.55f, 0}});  // a hop
  state.tracks.scaleX = Curve::Piecewise({{0, 1}, {0.05f, 1.06f}, {0.30f, 0.96f}, {0.55f, 1.08f}, {0.60f, 1}});
  state.tracks.scaleY = Curve::Piecewise({{0, 1}, {0.05f, 0.94f}, {0.30f, 1.05f}, {0.55f, 0.92f}, {0.60f, 1}});
  state.events = {AnimationEvent{0.0f, "StartMoveAnim"}, AnimationEvent{0.60f, "OnFinishedMoveAnim"}};
  return state;
}

AnimationState DishDamaged() {
  AnimationState state{.name = "Damaged", .duration = 0.35f, .next = "Stay"};  // a wobble, then rest
  state.tracks.rotation = Curve::Piecewise({{0, 0}, {0.08f, -7}, {0.18f, 5}, {0.27f, -2}, {0.35f, 0}});
  return state;
}

AnimationState DishPang() {
  AnimationState state{.name = "Pang", .duration = 0.50f};  // bursts and fades; holds until destroyed
  state.tracks.scaleX = Curve::Piecewise({{0, 1}, {0.15f, 1.2f}, {0.5f, 0.6f}});
  state.tracks.scaleY = state.tracks.scaleX;
  state.tracks.alpha = Curve::Piecewise({{0, 1}, {0.2f, 1}, {0.5f, 0}});
  state.events = {AnimationEvent{0.50f, "Destroy"}};
  return state;
}

// ---- the belt pictures ----------------------------------------------------------------------

// The belt's texture scrolls one segment per 0.8 s in four frames: alive between turns without
// competing with the step.
AnimationSet BeltLoop(const std::string& stateName, std::string_view pictureStem) {
  constexpr float kLoopSeconds = 0.8f;
  AnimationState state{.name = stateName, .duration = kLoopSeconds, .loop = true};
  constexpr int frames = ContentNames::beltFrameCount;
  for (int frame = 0; frame < frames; ++frame)
    state.tracks.frames.push_back({kLoopSeconds * frame / frames, ContentNames::BeltFrame(pictureStem, frame + 1)});
  AnimationSet set;
  set.states.push_back(std::move(state));
  return set;
}

}  // namespace

PuzzleDish& BuildDishTemplate(engine::GameObject& parent) {
  engine::GameObject& object = HiddenTemplate(parent, "DishTemplate", Cells(2, 2));
  engine::Animator& animator = object.AddComponent<engine::Animator>();
  PuzzleDish& dish = object.AddComponent<PuzzleDish>();
  dish.dishAnimator = &animator;
  dish.stay = &Picture(object, "Stay", ContentNames::dishStayPicture, Cells(2, 2));
  dish.damaged = &Picture(object, "Damaged", ContentNames::dishDamagedPicture, Cells(2, 2));
  dish.move = &Picture(object, "Move", ContentNames::dishMovePicture, Cells(2, 2));
  dish.pang = &Picture(object, "Pang", ContentNames::dishPangPicture, Cells(2, 2));

  // Readable but subordinate to the tiles: a slim bar under the block.
  engine::GameObject& gauge = UiBuild::Rect(object, "HpGauge", {0.5f, 0}, {0, 14}, {120, 16});
  UiBuild::AddImage(gauge, Theme::kPlum).raycastTarget = false;
  engine::GameObject& fill = UiBuild::Rect(gauge, "Fill", {0, 0.5f}, {0, 0}, {0, 12});
  fill.transform().SetPivot({0, 0.5f});
  UiBuild::AddImage(fill, Theme::kStrawberry).raycastTarget = false;
  engine::Slider& slider = gauge.AddComponent<engine::Slider>();
  slider.interactable = false;
  slider.wholeNumbers = true;
  slider.fillRect = &fill;
  dish.dishHpGauge = &slider;

  for (AnimationState state : {DishStay(), DishMove(), DishDamaged(), DishPang()}) animator.AddState(std::move(state));
  for (const char* trigger : {"Move", "Damaged", "Pang"}) animator.AddTrigger(trigger, trigger);

  dish.moveAnimation.targetObject = &dish;
  dish.moveAnimation.delay = 0.05f;     // lets the "Move" clip's crouch show before the dish leaves
  dish.moveAnimation.duration = 0.50f;  // reads well for one to four cells of travel
  dish.moveAnimation.translateCurve = Curve::EaseInOutCubic();  // a deliberate hop from rest to rest, ending at 1
  return dish;
}

PuzzleConveyor& BuildConveyorTemplate(engine::GameObject& parent) {
  engine::GameObject& object = HiddenTemplate(parent, "ConveyorTemplate", Cells(1, 1));
  UiBuild::AddImage(object, {1, 1, 1, 1}, ContentNames::BeltFrame(ContentNames::beltLineFrames, 1)).raycastTarget = false;
  engine::Animator& animator = object.AddComponent<engine::Animator>();
  PuzzleConveyor& conveyor = object.AddComponent<PuzzleConveyor>();
  conveyor.conveyorAnimator = &animator;
  conveyor.lineController = BeltLoop("Line", ContentNames::beltLineFrames);
  conveyor.cornerController = BeltLoop("Corner", ContentNames::beltCornerFrames);
  return conveyor;
}

PuzzleTicket& BuildTicketTemplate(engine::GameObject& parent) {
  engine::GameObject& object = HiddenTemplate(parent, "TicketTemplate", Cells(1, 1));
  PuzzleTicket& ticket = object.AddComponent<PuzzleTicket>();
  // Drawn in this order: the pictures, then the screens over them (the tiles come above both).
  ticket.ticketImage_Small =
      Picture(object, "Small", ContentNames::ticketSmallPicture, Cells(2, 2)).GetComponent<engine::Image>();
  ticket.ticketImage_Big = Picture(object, "Big", ContentNames::ticketBigPicture, Cells(3, 2)).GetComponent<engine::Image>();
  engine::GameObject& screen = Picture(object, "Screen", ContentNames::ticketScreenPicture, Cells(1, 1));
  screen.SetActive(false);
  ticket.prefTicketScreen = screen.GetComponent<engine::Image>();
  return ticket;
}

void TuneConveyoringAnimation(PuzzleTileAnimation_Conveyoring& animation) {
  animation.delay = 0;                                    // every belt moves together with its sound
  animation.duration = 0.28f;                             // one cell, clearly seen; a teleport takes twice that
  animation.translateCurve = Curve::EaseInOutSine();      // belt-like, and it ends at 1, on the cell
  animation.landingDuration = 0.14f;                      // the same thud as a tile landing from a fall
  animation.verticalTranslate = 0.06f;                    // a nudge of about 9 px past the cell
  animation.horizontalTranslate = 0.06f;                  // the same on horizontal belts
  animation.verticalTranslateCurve = Curve::Bump(0.35f);  // out and back to 0, settling on the cell
  animation.horizontalTranslateCurve = Curve::Bump(0.35f);
  animation.scaling = {0.10f, 0.10f};         // a soft squash as the tile stops
  animation.xScaleCurve = Curve::Bump(0.3f);  // in phase with the nudge; the scale is restored anyway
  animation.yScaleCurve = Curve::Bump(0.3f);
}

std::vector<PuzzleItem*> BuildItemButtons(engine::GameObject& parent) {
  struct Button {
    Global::ItemType type;
    const char* name;
    const char* picture;
  };
  const Button buttons[] = {{Global::ItemType::Bomb, "ItemBomb", "Gift/Bomb"},
                            {Global::ItemType::HealthDrink, "ItemHealthDrink", "Gift/Drink"},
                            {Global::ItemType::AddMoveCount, "ItemAddMoveCount", "Gift/Shoes"}};
  std::vector<PuzzleItem*> items;
  for (const Button& b : buttons) {
    engine::GameObject& object = UiBuild::Box(parent, b.name, {220, 220});
    object.SetActive(false);  // wakes once its references are set
    // A lemon ring behind the item while it is chosen and waits for a tile.
    engine::GameObject& ring = UiBuild::Rect(object, "Selected", {0.5f, 0.5f}, {0, 0}, {260, 260});
    UiBuild::AddImage(ring, Theme::kLemon, "PuzzleStage/Effects/Picture/PopBurst").raycastTarget = false;
    engine::GameObject& icon = UiBuild::Stretch(object, "Icon");
    engine::Image& picture = UiBuild::AddImage(icon, {1, 1, 1, 1}, b.picture);
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    UiBuild::AddImage(object, {1, 1, 1, 0});  // the whole button catches the tap
    engine::Toggle& toggle = object.AddComponent<engine::Toggle>();
    toggle.checkmark = &ring;
    engine::GameObject& count = UiBuild::Rect(object, "RemainCount", {0.8f, 0.15f}, {0, 0}, {120, 60});
    engine::Label& label = UiBuild::AddLabel(count, Theme::Text::Caption);
    label.text = "x0";
    PuzzleItem& item = object.AddComponent<PuzzleItem>();
    item.itemType = b.type;
    item.itemButton = &toggle;
    item.remainCount = &label;
    object.SetActive(true);
    items.push_back(&item);
  }
  return items;
}

}  // namespace BoardObjectTemplates
