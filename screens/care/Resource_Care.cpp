/*
 * A single endless loop, begun when the component starts, polls the care service and picks one of
 * three looks. Each tick reads the inventory and hands the look to Show, which switches objects
 * only when it changes; the tick then refreshes the texts or advances the neglect or care rules.
 * OpenResult asks the inventory anew instead of trusting the look last drawn, so a tap between two
 * ticks goes by the current time.
 */
#include "screens/care/Resource_Care.h"

#include "data/ContentNames.h"
#include "data/Utility.h"
#include "engine/GameObject.h"
#include "engine/Visuals.h"
#include "player/Inventory.h"
#include "screens/care/CareResultPopup.h"
#include "screens/care/RemainTimeText.h"
#include "screens/room/RoomManager.h"
#include "screens/room/Room_Babysitter.h"

void Resource_Care::Start() {
  StartRoutine(Refresh());
}

bool Resource_Care::IsResultWaiting() { return Inventory::careExist() && Inventory::careRemainTime() <= 0; }

engine::Routine Resource_Care::Refresh() {
  while (true) {
    Tick();
    co_await engine::WaitSeconds(kRefreshSeconds);
  }
}

void Resource_Care::Tick() {
  if (!Inventory::careExist()) {
    Show(Shown::Hidden);
    // Saves only when a Nubling was really left alone for a week.
    Inventory::Nubling::UpdateNeglect();
    // Leaving here keeps the character id below, which is dereferenced unchecked, from being read
    // without a care.
    return;
  }
  const std::string character = *Inventory::careCharacterID();
  const std::string picture = std::string(ContentNames::carePicturePrefix) + character;
  const int remain = Inventory::careRemainTime();
  if (remain > 0) {
    Show(Shown::Running);
    // Each image remembers its own character, so the picture is assigned once per change and not
    // every second.
    if (engine::Image* image = doImage.get(); image && memoDoCharID != character) {
      image->picture = picture;
      memoDoCharID = character;
    }
    if (textTitle) textTitle->text = Utility::GetLocalizedText(std::string(ContentNames::restTimePhrase), "", "");
    if (textRemain) textRemain->text = RemainTimeText(remain);
    // Saves only when a care step or a gift was applied.
    Inventory::UpdateCare();
  } else {
    Show(Shown::Ended);
    if (engine::Image* image = endImage.get(); image && memoEndCharID != character) {
      image->picture = picture;
      memoEndCharID = character;
    }
    if (textRemain) textRemain->text = Utility::GetLocalizedText(std::string(ContentNames::showResultPhrase), "", "");
  }
}

void Resource_Care::Show(Shown state) {
  // Unknown equals no state that Tick passes, so the first call always gets through and sets every
  // object.
  if (state == shown_) return;
  const bool firstLook = shown_ == Shown::Unknown;
  shown_ = state;
  if (engine::Group* group = careGroup.get()) {
    group->alpha = state == Shown::Hidden ? 0 : 1;
    // Input is switched off along with the alpha, so the invisible panel catches no taps.
    group->interactable = group->blocksRaycasts = state != Shown::Hidden;
  }
  if (doImage) doImage->gameObject().SetActive(state == Shown::Running);
  if (textTitle) textTitle->gameObject().SetActive(state == Shown::Running);
  if (endImage) endImage->gameObject().SetActive(state == Shown::Ended);
  // The babysitter is in the room exactly while the service runs; the room placed it as it opened.
  if (firstLook) return;
  if (RoomManager* room = RoomManager::instance)
    if (Room_Babysitter* sitter = room->babysitter.get()) sitter->UpdateBabysitter();
}

void Resource_Care::OpenResult() {
  if (!IsResultWaiting()) return;
  if (CareResultPopup* popup = resultPopup.get()) popup->OpenPopup();
}
