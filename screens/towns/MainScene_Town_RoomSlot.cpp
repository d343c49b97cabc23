/*
 * Draws one room slot from its targetRoom and handles the tap on it. An open room becomes the
 * current one at once; a closed one opens the alert, whose two answers lead to OpenAndMoveRoom or
 * CloseRoomAlert. Paying opens the room and redraws the slot, and that redraw is what sets off the
 * breaking lock. The list must set targetRoom before it calls UpdateRoom.
 */
#include "screens/towns/MainScene_Town_RoomSlot.h"

#include <cmath>

#include "data/ContentNames.h"
#include "data/Global.h"
#include "data/Room.h"
#include "data/Utility.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Visuals.h"
#include "player/Inventory.h"
#include "screens/room/RoomManager.h"
#include "screens/towns/MainScene_Town_Room.h"
#include "shell/SoundManager.h"
#include "ui/UI_Confirm.h"
#include "ui/UiBuild.h"

namespace {

void Show(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

// Rounds to the nearest whole number: 0.666 gives 67%, where a plain cast would give 66%.
std::string Percent(float fraction) { return std::to_string(static_cast<int>(std::lround(fraction * 100))) + "%"; }

}  // namespace

void MainScene_Town_RoomSlot::UpdateRoom() {
  engine::Animator* lock = lockAnimator.get();
  if (!targetRoom) {
    Show(emptyRoomImage.get(), true);
    Show(constructionZone.get(), true);
    if (roomImage) roomImage->gameObject().SetActive(false);
    Show(noticeIcon.get(), false);
    if (roomName) roomName->text.clear();
    // This state draws the lock with zero alpha, so an empty slot shows none.
    if (lock) lock->Play(kUnlockState);
    return;
  }
  Show(emptyRoomImage.get(), false);
  Show(constructionZone.get(), false);
  if (roomImage) {
    roomImage->gameObject().SetActive(true);
    roomImage->picture = std::string(ContentNames::roomThumbnailPrefix) + targetRoom->id;
  }
  if (roomName) roomName->text = targetRoom->ToString();
  Show(noticeIcon.get(), targetRoom->hasEvent());
  if (!Inventory::Room::IsOpen(*targetRoom)) {
    if (lock) lock->Play(kLockState);
  } else if (!Inventory::Room::IsPlayedUnlock(*targetRoom)) {
    auto& sound = SoundManager::Instance();
    sound.PlaySound(SoundManager::SoundType::SFX, ContentNames::roomUnlockSound, kUnlockSoundDelay);
    sound.PlaySound(SoundManager::SoundType::SFX, ContentNames::roomOpenSound, kOpenSoundDelay);
    // Called as the sounds are queued, so the record doesn't wait for the routine to finish.
    Inventory::Room::Unlock(*targetRoom);
    StartRoutine(Unlock());
  } else if (lock) {
    lock->Play(kUnlockState);
  }
}

// Shows the closed lock for unlockDelay seconds, then plays the breaking. The animator is fetched
// again after the wait, as it may be gone by then.
engine::Routine MainScene_Town_RoomSlot::Unlock() {
  if (engine::Animator* lock = lockAnimator.get()) lock->Play(kLockState);
  co_await engine::WaitSeconds(unlockDelay);
  if (engine::Animator* lock = lockAnimator.get()) lock->Play(kUnlockAnimState);
}

void MainScene_Town_RoomSlot::MoveToThisRoom() {
  if (!targetRoom) return;
  if (Inventory::Room::IsOpen(*targetRoom)) {
    Global::currentRoom = targetRoom;
    if (RoomManager* room = RoomManager::instance) room->RefreshRoom();
    if (MainScene_Town_Room* list = roomPopup.get()) list->ClosePopup();
    return;
  }
  // A room without a preceding one gets an empty name and a current rate of 0%.
  const DB::Room* preceding = targetRoom->precedRoom;
  Utility::SetLocalizedToken(std::string(ContentNames::precedRoomNameToken), preceding ? preceding->ToString() : "",
                             true);
  Utility::SetLocalizedToken(std::string(ContentNames::collectRateGoalToken), Percent(targetRoom->precedCollectRate),
                             true);
  Utility::SetLocalizedToken(std::string(ContentNames::collectRateCurrentToken),
                             Percent(preceding ? preceding->collectRate() : 0), true);
  if (engine::Label* message = alertMessage.get())
    message->text = UiBuild::Phrase(ContentNames::Layout::popupRoomAlert);
  // The answers come later, so they hold a Ref and check it instead of relying on this slot still
  // being there.
  engine::Ref<MainScene_Town_RoomSlot> self = this;
  if (UI_Confirm* alert = alertPopup.get())
    alert->OpenPopup(
        [self] {
          if (auto* slot = self.get()) slot->OpenAndMoveRoom();
        },
        [self] {
          if (auto* slot = self.get()) slot->CloseRoomAlert();
        });
}

void MainScene_Town_RoomSlot::OpenAndMoveRoom() {
  // Closed before the payment is tried, so the alert goes away whether or not the gems suffice.
  CloseRoomAlert();
  if (!targetRoom) return;
  if (!Inventory::UsingGem(kOpenPrice)) {
    if (MainScene_Town_Room* list = roomPopup.get()) list->OfferGems();
    return;
  }
  Inventory::Room::Open(*targetRoom);
  // The redraw now takes the open branch, and starts the unlock if it has not been played.
  UpdateRoom();
  // The unlock just played is remembered at once: a kill now never plays it a second time.
  Inventory::Room::Save();
}

void MainScene_Town_RoomSlot::CloseRoomAlert() {
  if (UI_Confirm* alert = alertPopup.get()) alert->ClosePopup();
}
