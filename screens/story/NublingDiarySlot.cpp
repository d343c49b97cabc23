#include "screens/story/NublingDiarySlot.h"

#include "data/Nubling.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Visuals.h"
#include "player/InventoryNubling.h"

void NublingDiarySlot::SetNubling(DB::Nubling& nubling) {
  targetNubling = &nubling;
  const bool read = Inventory::Nubling::IsAnimated_Diary(nubling, diaryIndex);
  // A page that can be opened takes a tap before it has been read: otherwise nothing could ever
  // open it, and the notice that it waits would never clear.
  const bool openable = read || Inventory::Nubling::IsCollect_Diary(nubling, diaryIndex);
  if (engine::Button* b = button.get()) b->interactable = openable;
  if (engine::GameObject* block = blockBackground.get()) block->SetActive(!openable);
  if (engine::GameObject* background = diaryBackground.get()) background->SetActive(openable);
  if (engine::Image* thumbnail = diaryImage.get()) {
    thumbnail->gameObject().SetActive(read);
    thumbnail->picture = nubling.GetDiarySprite(diaryIndex);
  }
}
