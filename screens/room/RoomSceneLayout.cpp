/*
 * Builds the room part of the main scene and wires it into the RoomManager. BuildRoomStrip makes a
 * clipped, sideways-scrolling view with the room picture as its content, then adds the pieces as
 * children of that picture so they pan with it. The furniture and the Nubling are hidden templates
 * to be copied, while the resident and the babysitter are single objects that are shown when
 * needed. State names come from the component classes where their code plays them, so both sides
 * have to agree.
 */
#include "screens/room/RoomSceneLayout.h"

#include <string>
#include <string_view>

#include "data/ContentNames.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Curve.h"
#include "engine/RectMask.h"
#include "engine/ScrollView.h"
#include "engine/Visuals.h"
#include "screens/room/NublingDetailLoad.h"
#include "screens/room/RoomManager.h"
#include "screens/room/Room_Babysitter.h"
#include "screens/room/Room_Character.h"
#include "screens/room/Room_Furniture.h"
#include "screens/room/Room_Nubling.h"
#include "ui/AxisScaler.h"
#include "ui/ParticleBurst.h"
#include "ui/UiBuild.h"

using engine::AnimationState;
using engine::Curve;
using engine::GameObject;

namespace {

constexpr engine::Vec2 kBubbleSize{150, 150};
constexpr float kBubbleLift = 40;   // above the Nubling's head
constexpr float kEffectRise = 140;  // how far the affection label floats up
constexpr float kEffectSeconds = 1.2f;
constexpr float kDetailFillSeconds = 1.0f;  // the press-and-hold ring, after its delay
constexpr engine::Vec2 kDetailRingSize{180, 180};

// A state that holds one look: the rest pose of an effect or an indicator.
AnimationState Still(const char* name, float alpha, float scale) {
  // Looping constant curves keep the look unchanged for as long as the state is played.
  AnimationState s{.name = name, .duration = 0.1f, .loop = true};
  s.tracks.alpha = Curve::Constant(alpha);
  s.tracks.scaleX = s.tracks.scaleY = Curve::Constant(scale);
  return s;
}

// A piece of the room at a table position: placed from the strip's bottom-left corner, growing as
// it stands lower, the way the tables measure it.
GameObject& Piece(GameObject& parent, const char* name, bool takesTaps) {
  GameObject& piece = UiBuild::Rect(parent, name, {0, 0}, {0, 0}, {100, 100});
  // Every piece gets its image here, and the figure and furniture builders fetch it back with
  // GetComponent.
  UiBuild::AddImage(piece, Theme::kWhite).raycastTarget = takesTaps;
  piece.AddComponent<AxisScaler>();
  return piece;
}

// Works for any component with animator and image fields. Taps are off, so a figure does not get
// in the way of a drag on the room picture.
template <class Figure>
void AddFigure(GameObject& strip, const char* name, engine::Ref<Figure>& slot) {
  GameObject& figure = Piece(strip, name, false);
  auto& component = figure.AddComponent<Figure>();
  component.animator = &figure.AddComponent<engine::Animator>();
  component.image = figure.GetComponent<engine::Image>();
  // PlaceInRandomPose switches the figure on once it has a pose to show.
  figure.SetActive(false);
  slot = &component;
}

// The affection label that floats up and fades after a care or a loss.
engine::Animator& CareEffect(GameObject& nubling, const char* name, engine::Color color,
                             engine::Ref<engine::Label>& label) {
  // A copy of the shared style, so the colour changes for this label only.
  Theme::TextStyle style = Theme::Text::Heading;
  style.color = color;
  engine::Label& text = UiBuild::Text(nubling, name, style, {480, 90});
  // Hangs the label on the middle of the Nubling's top edge, from where it rises.
  text.transform().SetAnchors({0.5f, 1}, {0.5f, 1});
  label = &text;
  auto& effect = text.gameObject().AddComponent<engine::Animator>();
  // Going on to "Rest" at the end leaves the label invisible until the effect is played again.
  AnimationState rise{.name = Room_Nubling::kEffectState, .duration = kEffectSeconds, .next = "Rest"};
  rise.tracks.positionY = Curve::Piecewise({{0, 0}, {kEffectSeconds, kEffectRise}});
  // Fully visible until 1.2 * 0.7 = 0.84 seconds, then faded out by 1.2, when the rise ends too.
  rise.tracks.alpha = Curve::Piecewise({{0, 1}, {kEffectSeconds * 0.7f, 1}, {kEffectSeconds, 0}});
  effect.AddState(Still("Rest", 0, 1));
  effect.AddState(std::move(rise));
  return effect;
}

// Puts the tap area, the bubble, the three affection labels and the hold ring on one object, so
// copying it brings everything a Nubling needs.
void BuildNublingTemplate(GameObject& layer, RoomManager& room) {
  GameObject& piece = Piece(layer, RoomScene::kNublingPiece, true);
  auto& nubling = piece.AddComponent<Room_Nubling>();
  nubling.animator = &piece.AddComponent<engine::Animator>();

  // Positioned by its centre: 40 + 150 / 2 = 115 above the top edge leaves a gap of 40 below the
  // bubble.
  GameObject& holder =
      UiBuild::Rect(piece, "Interaction", {0.5f, 1}, {0, kBubbleLift + kBubbleSize.y / 2}, kBubbleSize);
  nubling.interactionVisibleToggle = &holder;
  GameObject& bubbleObject = UiBuild::Stretch(holder, RoomScene::kBubble);
  nubling.interaction = &bubbleObject.AddComponent<engine::Button>();
  // The picture on show takes the tap for the bubble.
  auto bubblePicture = [&bubbleObject](const char* name, std::string_view picture) {
    engine::Image& image = UiBuild::Picture(bubbleObject, name, std::string(picture), kBubbleSize);
    image.raycastTarget = true;
    return &image.gameObject();
  };
  // The three pictures share one place and size, so showing one means hiding the other two.
  nubling.care = bubblePicture("Care", ContentNames::careBubblePicture);
  nubling.gift = bubblePicture("Gift", ContentNames::giftBubblePicture);
  nubling.quiz = bubblePicture("Quiz", ContentNames::quizBubblePicture);

  // Each effect has its own label and animator, so one can play without cutting off another.
  nubling.careEffect_Basic = &CareEffect(piece, "CareBasic", Theme::kCocoa, nubling.careLabel_Basic);
  nubling.careEffect_Boost = &CareEffect(piece, "CareBoost", Theme::kStrawberry, nubling.careLabel_Boost);
  nubling.careEffect_Decrease = &CareEffect(piece, "CareDecrease", Theme::kLavender, nubling.careLabel_Decrease);

  GameObject& loading = UiBuild::Rect(piece, "DetailLoading", {0.5f, 0.5f}, {0, 0}, kDetailRingSize);
  auto& load = loading.AddComponent<NublingDetailLoad>();
  auto& group = loading.AddComponent<engine::Group>();
  // Starts unseen, the same state StopLoading returns it to.
  group.alpha = 0;
  // The ring lies over the Nubling and must not take the press that is filling it.
  group.blocksRaycasts = false;
  load.root = &group;
  engine::Image& ring = UiBuild::Picture(loading, "Ring", std::string(ContentNames::heartFillPicture), kDetailRingSize);
  // The animator sits on the picture and not on its parent, so the growing scale does not touch
  // the star burst there.
  auto& slider = ring.gameObject().AddComponent<engine::Animator>();
  // Has no next state: its end is what NublingDetailLoad waits for, and that code then plays the
  // idle state.
  AnimationState fill{.name = NublingDetailLoad::kLoading, .duration = kDetailFillSeconds};
  // Grows from a fifth to full size, so the 180-unit ring starts at 36 units across.
  fill.tracks.scaleX = fill.tracks.scaleY = Curve::Piecewise({{0, 0.2f}, {kDetailFillSeconds, 1}});
  slider.AddState(Still(NublingDetailLoad::kIdle, 1, 0.2f));
  slider.AddState(std::move(fill));
  load.loadingSlider = &slider;
  auto& stars = loading.AddComponent<ParticleBurst>();
  stars.picture = std::string(ContentNames::starFillPicture);
  load.starParticle = &stars;
  nubling.detailLoading = &load;

  piece.SetActive(false);
  room.nublingTemplate = &nubling;
}

// Makes the furniture pattern with its arrival animation. Taps are off, so drags that begin on
// furniture still reach the room picture.
void BuildFurnitureTemplate(GameObject& layer, RoomManager& room) {
  GameObject& piece = Piece(layer, RoomScene::kFurniturePiece, false);
  auto& furniture = piece.AddComponent<Room_Furniture>();
  furniture.image = piece.GetComponent<engine::Image>();
  auto& animator = piece.AddComponent<engine::Animator>();
  AnimationState pop{.name = Room_Furniture::kNewCollect, .duration = 0.45f, .next = "Placed"};
  // Swells from nothing to 1.15 at 0.3 seconds, then settles at 1 by 0.45, matching the scale of
  // "Placed" so the change of state does not jump.
  pop.tracks.scaleX = pop.tracks.scaleY = Curve::Piecewise({{0, 0}, {0.3f, 1.15f}, {0.45f, 1}});
  animator.AddState(Still("Placed", 1, 1));
  // Keeps a new piece invisible until its arrival is played.
  animator.AddState(Still(Room_Furniture::kNewCollectDelay, 0, 0));
  animator.AddState(std::move(pop));
  furniture.furnitureAnimator = &animator;
  auto& stars = piece.AddComponent<ParticleBurst>();
  stars.picture = std::string(ContentNames::starFillPicture);
  furniture.starParticle = &stars;
  piece.SetActive(false);
  room.furnitureTemplate = &furniture;
}

}  // namespace

void BuildRoomStrip(GameObject& canvas, RoomManager& room) {
  GameObject& view = UiBuild::Stretch(canvas, "Room");
  // The strip is wider than the screen, so whatever lies outside the view has to be cut off.
  view.AddComponent<engine::RectMask>();
  GameObject& strip = UiBuild::Rect(view, "RoomImage", {0.5f, 0.5f}, {0, 0}, RoomScene::kStripSize);
  room.roomImage = &UiBuild::AddImage(strip, Theme::kWhite);  // catches the drags that pan the room
  auto& scroll = view.AddComponent<engine::ScrollView>();
  // Scrolling moves the strip, and with it everything built on it below; only sideways movement is
  // allowed.
  scroll.content = &strip;
  scroll.horizontal = true;
  scroll.vertical = false;

  // Back to front: the furniture, the resident, the babysitter, the Nublings.
  BuildFurnitureTemplate(UiBuild::Stretch(strip, "Furniture"), room);
  AddFigure(strip, "Character", room.character);
  AddFigure(strip, "Babysitter", room.babysitter);
  BuildNublingTemplate(UiBuild::Stretch(strip, "Nublings"), room);
}
