/*
 * Shows a Nubling's diary one page at a time and keeps the row of slots in step with it. Opening
 * starts at page 0, or at a closed face when that page cannot be shown yet; a later choice of page
 * passes the same test. Showing a page also changes the inventory, by marking it read, so the
 * slots are refreshed afterwards.
 */
#include "screens/story/NublingDiaryPopup.h"

#include "data/ContentNames.h"
#include "data/Nubling.h"
#include "data/Utility.h"
#include "engine/GameObject.h"
#include "engine/Visuals.h"
#include "player/InventoryNubling.h"
#include "screens/story/NublingDiarySlot.h"
#include "ui/Theme.h"

void NublingDiaryPopup::OpenPopup(DB::Nubling& nubling) {
  UI_PopupBehaviour::OpenPopup();
  targetNubling = &nubling;
  currentDiaryIndex = 0;
  if (CanShow(0))
    ShowPage(0);
  else
    ShowNone();
  // Has to follow ShowPage: a slot shows its thumbnail once its page counts as read, so refreshing
  // first would leave page 0 without its picture on the first opening.
  RefreshSlots();
}

void NublingDiaryPopup::OnDiaryIndexChange(int index) {
  if (!targetNubling || !CanShow(index)) return;
  ShowPage(index);
  RefreshSlots();
}

// Dereferences targetNubling unchecked, so callers set it or test it first.
bool NublingDiaryPopup::CanShow(int index) const {
  return Inventory::Nubling::IsAnimated_Diary(*targetNubling, index) ||
         Inventory::Nubling::IsCollect_Diary(*targetNubling, index);
}

void NublingDiaryPopup::ShowPage(int index) {
  currentDiaryIndex = index;
  if (engine::Image* bg = diaryBg.get()) bg->color = Theme::kWhite;
  if (engine::Image* image = diaryImage.get()) {
    image->gameObject().SetActive(true);
    image->picture = targetNubling->GetDiarySprite(index);
  }
  if (engine::Label* comment = diaryComment.get()) comment->text = targetNubling->GetDiaryMessage(index);
  if (engine::Label* none = textNone.get()) none->text.clear();
  // Marked as it is shown, the first page included: the waiting notice clears once it is read.
  if (!Inventory::Nubling::IsAnimated_Diary(*targetNubling, index))
    Inventory::Nubling::Animate_Diary(*targetNubling, index);
}

// Undoes what ShowPage sets, as ShowPage undoes this, because one popup serves Nubling after
// Nubling.
void NublingDiaryPopup::ShowNone() {
  if (engine::Image* bg = diaryBg.get()) bg->color = kClosedBackground;
  if (engine::Image* image = diaryImage.get()) image->gameObject().SetActive(false);
  if (engine::Label* comment = diaryComment.get()) comment->text.clear();
  if (engine::Label* none = textNone.get())
    none->text = Utility::GetLocalizedText(std::string(ContentNames::diaryNonePhrase), "", "");
}

void NublingDiaryPopup::RefreshSlots() {
  for (const auto& slot : diarySlots)
    if (NublingDiarySlot* s = slot.get()) s->SetNubling(*targetNubling);
}
