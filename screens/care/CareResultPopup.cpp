/*
 * Rebuilds the list of care results from the inventory each time the popup opens. Every entry is a
 * copy of one of two hidden templates and is remembered in a vector, so that the next opening can
 * destroy it. Closing the popup writes back to the inventory only when the care's time has run
 * out.
 */
#include "screens/care/CareResultPopup.h"

#include "data/DB.h"
#include "data/EnumNames.h"
#include "data/Nubling.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "player/Inventory.h"
#include "screens/care/CareResult_GiftItem.h"
#include "screens/care/CareResult_NublingItem.h"

void CareResultPopup::Awake() {
  if (nublingTemplate) nublingTemplate->gameObject().SetActive(false);
  if (giftTemplate) giftTemplate->gameObject().SetActive(false);
}

void CareResultPopup::OpenPopup() {
  Fill();
  UI_PopupBehaviour::OpenPopup();
}

namespace {
// Entries are made beside their hidden template, in the list's flow.
template <class Item>
Item& CopyOf(engine::World& world, Item& item) {
  engine::GameObject& copy = world.Instantiate(item.gameObject(), item.gameObject().parent());
  // The template is switched off, so its copy has to be switched on to be seen.
  copy.SetActive(true);
  return *copy.GetComponent<Item>();
}
}  // namespace

CareResult_GiftItem& CareResultPopup::AddGift() {
  CareResult_GiftItem& item = CopyOf(world(), *giftTemplate);
  giftItems_.push_back(&item);
  return item;
}

void CareResultPopup::Fill() {
  // The objects go before the vectors are cleared, since these pointers are how the popup finds
  // its old entries.
  for (CareResult_NublingItem* item : nublingItems_) world().Destroy(item->gameObject());
  for (CareResult_GiftItem* item : giftItems_) world().Destroy(item->gameObject());
  nublingItems_.clear();
  giftItems_.clear();
  // AddGift and the loop below dereference the templates unchecked and rely on this test. Without
  // either template the popup opens with no entries.
  if (!nublingTemplate || !giftTemplate) return;
  for (const auto& [id, affection] : Inventory::careNubling()) {
    const DB::Nubling* nubling = DB::nubling.Get(id);
    // An id that the data does not know gets no entry.
    if (!nubling) continue;
    CareResult_NublingItem& item = CopyOf(world(), *nublingTemplate);
    item.Show(*nubling, affection);
    nublingItems_.push_back(&item);
  }
  for (const auto& [kind, count] : Inventory::careGift()) {
    engine::Log::Info("==g = " + std::string(Global::EnumName(kind)) + ", x" + std::to_string(count));
    AddGift().ShowGift(kind, count);
  }
  for (const auto& [grade, count] : Inventory::careGiftEgg()) {
    engine::Log::Info("==g = " + std::string(Global::EnumName(grade)) + " Egg, x" + std::to_string(count));
    AddGift().ShowEgg(grade, count);
  }
  for (const DB::Furniture* piece : Inventory::careGiftFurniture()) {
    engine::Log::Info("==f = " + piece->id);
    AddGift().ShowFurniture(*piece);
  }
}

void CareResultPopup::OnClose() {
  // A service with time left goes on; an ended one is over once its result was seen.
  if (Inventory::careExist() && Inventory::careRemainTime() <= 0) Inventory::SetCare(std::nullopt, 0);
  ClosePopup();
}
