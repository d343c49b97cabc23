/*
 * Builds the room list, its two notices and the town map in code, then joins them through
 * references and button callbacks. The list is made first because the slots and the map refer back
 * to it, and the alert comes before the slots because they share it and its message label. At run
 * time the list opens the map through townPopup, and the map's move button returns control to the
 * list. The callbacks capture components by reference, so those components must live as long as
 * the buttons that call them.
 */
#include "screens/towns/TownScreensLayout.h"

#include <string>

#include "data/ContentNames.h"
#include "data/DB.h"
#include "data/Town.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/LayoutGroup.h"
#include "engine/Visuals.h"
#include "screens/towns/MainScene_RoomSlot_UnlockAnim.h"
#include "screens/towns/MainScene_SelectTown.h"
#include "screens/towns/MainScene_Town_Room.h"
#include "screens/towns/MainScene_Town_RoomSlot.h"
#include "shell/ButtonSound.h"
#include "ui/ParticleBurst.h"
#include "ui/UI_Confirm.h"
#include "ui/UiBuild.h"

using ContentNames::Layout;
using engine::GameObject;
using engine::Vec2;

namespace {

// A fifth room would not be shown, since the list fills just the slots it was given.
constexpr int kSlotCount = 4;  // the most rooms a town has
constexpr int kSlotColumns = 2;
// The thumbnail takes 360 of the 470 in height, which leaves 110 below it for the room's name.
constexpr Vec2 kSlot{580, 470};
constexpr Vec2 kThumbnail{540, 360};  // the 360 × 240 thumbnails, enlarged to fill the slot
constexpr float kLockSize = 170;
constexpr float kNoticeSize = 100;
// The picture sits at the top and the button at the bottom, with 620 − 420 − 130 = 70 between
// them.
constexpr Vec2 kHouse{380, 620};
constexpr Vec2 kHousePicture{360, 420};
constexpr Vec2 kTownButton{360, 130};

// The lock's three states, timed to the unlock's sounds (1.2 s and 2.0 s after the slot is drawn,
// with the lock first held for the slot's 0.6 s unlockDelay): the shackle breaks 0.6 s into
// "UnlockAnim", with the star burst, and the lock is gone by 1.4 s.
engine::AnimationSet LockAnimations() {
  using engine::AnimationState;
  using engine::Curve;
  // Keep these in step with the slot's sound delays: after the 0.6 s hold, the break falls at 0.6
  // + 0.6 = 1.2 s and the end at 0.6 + 1.4 = 2.0 s.
  constexpr float kBreak = 0.6f, kGone = 1.4f;
  AnimationState lock{.name = MainScene_Town_RoomSlot::kLockState};
  lock.tracks.frames = {{0, std::string(ContentNames::lockPicture)}};
  AnimationState unlock{.name = MainScene_Town_RoomSlot::kUnlockState};
  // The lock is hidden by alpha and its object stays active, so the animator on it can still be
  // told to play another state.
  unlock.tracks.alpha = Curve::Constant(0);
  // Runs on into the state with zero alpha, so the lock does not reappear once it has faded.
  AnimationState breaking{.name = MainScene_Town_RoomSlot::kUnlockAnimState,
                          .duration = kGone,
                          .next = MainScene_Town_RoomSlot::kUnlockState};
  breaking.tracks.frames = {{0, std::string(ContentNames::lockPicture)},
                            {kBreak, std::string(ContentNames::unlockPicture)}};
  // The lock shrinks to 0.9 by 0.5 s, reaches 1.3 just as the broken picture replaces the whole
  // one at 0.6 s, and eases to 1.1 by 1.4 s. The fade below begins only at 1.0 s, so the broken
  // lock is seen in full for 0.4 s.
  breaking.tracks.scaleX = breaking.tracks.scaleY =
      Curve::Piecewise({{0, 1}, {kBreak - 0.1f, 0.9f}, {kBreak, 1.3f}, {kGone, 1.1f}});
  breaking.tracks.alpha = Curve::Piecewise({{0, 1}, {1.0f, 1}, {kGone, 0}});
  // The name must match the one BuildSlot binds on the animator, or no stars are emitted.
  breaking.events = {{kBreak, "EmitStar"}};
  return {.defaultState = MainScene_Town_RoomSlot::kLockState, .states = {lock, unlock, breaking}};
}

GameObject& Art(GameObject& parent, const std::string& name, std::string_view picture, Vec2 at, Vec2 size) {
  GameObject& o = UiBuild::Rect(parent, name, {0.5f, 0.5f}, at, size);
  auto& image = UiBuild::AddImage(o, Theme::kWhite, std::string(picture));
  image.preserveAspect = true;
  // Pictures stay out of hit testing, so a tap reaches the clear image that covers the whole slot
  // or house beneath them.
  image.raycastTarget = false;
  return o;
}

// Builds one slot and fills in its references. The empty, construction and room pictures share one
// place, and the slot's UpdateRoom later decides which of them are active. The alert and its label
// belong to all the slots together, which is why a slot rewrites the message each time it opens
// the alert.
MainScene_Town_RoomSlot& BuildSlot(GameObject& grid, int index, MainScene_Town_Room& list, UI_Confirm& alert,
                                   engine::Label& alertMessage) {
  GameObject& o = UiBuild::Box(grid, "Slot" + std::to_string(index + 1), kSlot);
  UiBuild::AddImage(o, Theme::kClear);  // the whole slot takes the tap
  auto& slot = o.AddComponent<MainScene_Town_RoomSlot>();
  // Lines up the top edges: 470 / 2 − 360 / 2 = 55 above the centre, and 55 + 180 = 235 is the
  // slot's upper edge.
  const float top = kSlot.y / 2 - kThumbnail.y / 2;
  slot.emptyRoomImage = &Art(o, "Empty", ContentNames::emptyRoomPicture, {0, top}, kThumbnail);
  slot.constructionZone = &Art(o, "Construction", ContentNames::constructionPicture, {0, top}, kThumbnail);
  UiBuild::Text(*slot.constructionZone, "Text", Theme::Text::Caption, Layout::roomConstruction,
                {kThumbnail.x, Theme::Text::Caption.lineHeight()});
  // Starts without a picture, because the thumbnail depends on the room the list assigns later.
  slot.roomImage = Art(o, "RoomImage", "", {0, top}, kThumbnail).GetComponent<engine::Image>();
  // Anchored to the slot's bottom edge and raised by half a line, so the whole line stays inside
  // the slot.
  GameObject& nameBox = UiBuild::Rect(o, "Name", {0.5f, 0}, {0, Theme::Text::Caption.lineHeight() / 2},
                                      {kSlot.x, Theme::Text::Caption.lineHeight()});
  slot.roomName = &UiBuild::AddLabel(nameBox, Theme::Text::Caption);
  GameObject& lock = Art(o, "Lock", ContentNames::lockPicture, {0, top}, {kLockSize, kLockSize});
  auto& animator = lock.AddComponent<engine::Animator>(LockAnimations());
  slot.lockAnimator = &animator;
  auto& burst = lock.AddComponent<ParticleBurst>();
  burst.picture = std::string(ContentNames::starFillPicture);
  auto& stars = lock.AddComponent<MainScene_RoomSlot_UnlockAnim>();
  stars.starParticle = &burst;
  stars.emitStarCount = 12;  // festive without clutter
  // The handler refers to a component on the same object as the animator, so the two go away
  // together.
  animator.BindEvent("EmitStar", [&stars] { stars.EmitStar(); });
  // Puts the mark inside the top right corner: 290 − 50 = 240 across and 235 − 50 = 185 up from
  // the centre.
  slot.noticeIcon = &Art(o, "Notice", ContentNames::noticePicture,
                         {kSlot.x / 2 - kNoticeSize / 2, kSlot.y / 2 - kNoticeSize / 2}, {kNoticeSize, kNoticeSize});
  slot.alertPopup = &alert;
  slot.alertMessage = &alertMessage;
  slot.roomPopup = &list;
  slot.unlockDelay = 0.6f;  // the lock is seen whole before it breaks
  auto& button = o.AddComponent<engine::Button>();
  button.onClick.AddListener([&slot] { slot.MoveToThisRoom(); });
  o.AddComponent<ButtonSound>().soundName = {std::string(ContentNames::buttonClickSound.file)};
  return slot;
}

// Two pictures, one shown at a time: the chosen and the plain look of a house or its button.
void OnOff(GameObject& parent, const std::string& name, std::string_view on, std::string_view off, Vec2 at, Vec2 size,
           engine::Ref<GameObject>& onRef, engine::Ref<GameObject>& offRef) {
  // Neither picture is hidden here; the map's ShowNeutral settles which one is seen when the map
  // opens.
  offRef = &Art(parent, name + "Off", off, at, size);
  onRef = &Art(parent, name + "On", on, at, size);
}

// Makes a house for each town in table order until townHouseCount is reached. The place counts
// from 1 and selects the house pictures, so the order of the table decides which town gets which
// house.
void BuildHouses(GameObject& houses, MainScene_SelectTown& map) {
  int place = 0;
  for (const auto& [id, town] : DB::town) {
    if (++place > ContentNames::townHouseCount) break;
    GameObject& o = UiBuild::Box(houses, id, kHouse);
    UiBuild::AddImage(o, Theme::kClear);
    MainScene_SelectTown::TownInfo info{.name = id};
    const std::string house = ContentNames::TownHousePicture(place, true);
    const std::string houseOff = ContentNames::TownHousePicture(place, false);
    OnOff(o, "House", house, houseOff, {0, kHouse.y / 2 - kHousePicture.y / 2}, kHousePicture, info.houseOn,
          info.houseOff);
    // The button stands on the house's lower edge: −310 + 65 = −245 from the centre. The name
    // label below uses the same spot, so it lies over the button.
    const Vec2 buttonAt{0, -kHouse.y / 2 + kTownButton.y / 2};
    OnOff(o, "Button", ContentNames::townButtonOnPicture, ContentNames::townButtonOffPicture, buttonAt, kTownButton,
          info.buttonOn, info.buttonOff);
    GameObject& label = UiBuild::Rect(o, "Name", {0.5f, 0.5f}, buttonAt, kTownButton);
    UiBuild::AddLabel(label, Theme::Text::Caption).text = town->ToString();
    // Lined up with the picture's right edge, 180 − 50 = 130 across, rather than with the slightly
    // wider house box.
    info.exclamationMark =
        &Art(o, "Notice", ContentNames::noticePicture,
             {kHousePicture.x / 2 - kNoticeSize / 2, kHouse.y / 2 - kNoticeSize / 2}, {kNoticeSize, kNoticeSize});
    // The vector stores a copy, so every reference in info has to be filled in before this.
    map.townInfo.push_back(info);
    auto& button = o.AddComponent<engine::Button>();
    // The handler keeps its own copy of the id, which OnTownSelected compares with the names in
    // townInfo.
    button.onClick.AddListener([&map, id = id] { map.OnTownSelected(id); });
    o.AddComponent<ButtonSound>().soundName = {std::string(ContentNames::buttonClickSound.file)};
  }
}

// Builds the map over the given list, which serves both as the popup behind it and as the one that
// is refilled after a move.
MainScene_SelectTown& BuildTownMap(GameObject& canvas, MainScene_Town_Room& list) {
  auto& map = UiBuild::MakePopup<MainScene_SelectTown>(
      canvas, "TownMap", {.size = Theme::PopupSize::Stage, .title = Layout::townMapTitle, .closeButton = true});
  GameObject& panel = UiBuild::PanelOf(map);
  map.parentPopup = &list;  // the list steps back while the map is open
  map.roomPopup = &list;
  // Room for three houses side by side with the two gaps between them.
  GameObject& area = UiBuild::Box(panel, "Map", {kHouse.x * 3 + 2 * Theme::kGap, kHouse.y});
  GameObject& blackout = UiBuild::Stretch(area, "Blackout");
  // A soft rounded shade, so the chosen house stands out from the others.
  constexpr engine::Color kShade{1, 1, 1, 0.35f};
  engine::Image& shade = UiBuild::AddImage(blackout, kShade, std::string(ContentNames::townBlackoutPicture));
  shade.slice = Theme::kPanelSlice;
  // The shade covers the whole map area, so it must not take the taps meant for the houses.
  shade.raycastTarget = false;
  map.blackout = &blackout;
  BuildHouses(UiBuild::Row(area, "Houses"), map);
  const float buttonHeight = Theme::Look(Theme::ButtonSize::Wide).size.y;
  // The guide and the move button fill the same box, and the map shows one or the other depending
  // on whether a house is chosen.
  GameObject& below = UiBuild::Box(panel, "Below", {kHouse.x * 3, buttonHeight});
  GameObject& guide = UiBuild::Stretch(below, "DefaultPanel");
  UiBuild::Text(guide, "Text", Theme::Text::Body, Layout::townMapGuide);
  map.defaultPanel = &guide;
  GameObject& toggle = UiBuild::Stretch(below, "TogglePanel");
  UiBuild::Button(UiBuild::Row(toggle, "Row"), TownScreens::kMoveButton, {Theme::Tone::Mint, Theme::ButtonSize::Wide},
                  Layout::townMove, [&map] { map.OnMoveTown(); });
  map.togglePanel = &toggle;
  return map;
}

}  // namespace

MainScene_Town_Room& BuildTownScreens(GameObject& canvas) {
  auto& list = UiBuild::MakePopup<MainScene_Town_Room>(
      canvas, "RoomList", {.size = Theme::PopupSize::Stage, .title = Layout::roomListTitle, .closeButton = true});
  GameObject& panel = UiBuild::PanelOf(list);
  UI_Confirm& alert =
      UiBuild::MakeConfirm(canvas, "RoomAlert", Layout::popupRoomAlert, Layout::buttonOpenRoom, Layout::buttonCancel);
  // There is a single alert, so its label is looked up once and handed to every slot.
  auto* message = UiBuild::PanelOf(alert).FindInDescendants("Message")->GetComponent<engine::Label>();
  // It offers the gem shop and lets the player decline, as the hatch screen's shortage does.
  list.notEnoughGemsPop = &UiBuild::MakeConfirm(canvas, "NotEnoughGemsPop", Layout::popupNotEnoughGemsOffer,
                                                Layout::buttonGetGems, Layout::buttonCancel);
  // The 2 in the height is the number of rows: 4 slots in 2 columns.
  GameObject& area = UiBuild::Box(panel, "Rooms", {kSlotColumns * kSlot.x + Theme::kGap, 2 * kSlot.y + Theme::kGap});
  GameObject& grid = UiBuild::Grid(area, "Grid", kSlot, kSlotColumns);
  for (int i = 0; i < kSlotCount; ++i) list.roomSlots.push_back(&BuildSlot(grid, i, list, alert, *message));
  UiBuild::Button(UiBuild::Line(panel, "Buttons", Theme::Look(Theme::ButtonSize::Wide).size.y),
                  TownScreens::kTownMapButton, {Theme::Tone::Sky, Theme::ButtonSize::Wide}, Layout::townMapTitle,
                  [&list] { list.OpenTownMap(); });
  // Completes the link in both directions: the map already holds the list, and without this the
  // list's map button would do nothing.
  list.townPopup = &BuildTownMap(canvas, list);
  return list;
}
