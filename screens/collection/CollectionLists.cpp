/*
 * The base class writes a room's header and leaves the count and the slots to its two subclasses,
 * which differ in the room table they read and the slot type they fill. Show appends slots and
 * removes none, so a list copy is meant to be shown once.
 */
#include "screens/collection/CollectionLists.h"

#include <cmath>

#include "data/Furniture.h"
#include "data/Nubling.h"
#include "data/Room.h"
#include "engine/GameObject.h"
#include "engine/Visuals.h"
#include "engine/World.h"
#include "screens/collection/Collect_FurnitureSlot.h"
#include "screens/collection/Collect_NublingSlot.h"
#include "screens/collection/CollectionForesight.h"

std::string RoomCollectionList::RateText(int collected, int total, float rate) {
  // The rate is a fraction: 3 of 7 is about 0.4286, times 100 is 42.86, rounded to 43. Rounding
  // also means 299 of 300 reads 100%.
  return std::to_string(collected) + "/" + std::to_string(total) + " <size=40>(" +
         std::to_string(static_cast<int>(std::lround(rate * 100))) + "%)</size>";
}

void RoomCollectionList::Show(const DB::Room& room) {
  targetRoom = &room;
  const std::string name = room.ToString();
  gameObject().SetName(name);
  if (engine::Label* t = title.get()) t->text = name;
  if (engine::Label* rate = collectRate.get()) rate->text = Rate(room);
  AddSlots(room);
}

std::vector<engine::ScenePreparation::ForeseenText> RoomCollectionList::ForeseenTexts(const DB::Room& room) const {
  std::vector<engine::ScenePreparation::ForeseenText> texts;
  if (const engine::Label* t = title.get()) texts.push_back(ForeseenText(*t, room.ToString()));
  // Goes through the same Rate as Show, so the text prepared equals the text shown while the
  // counts stay unchanged.
  if (const engine::Label* rate = collectRate.get()) texts.push_back(ForeseenText(*rate, Rate(room)));
  return texts;
}

engine::GameObject& RoomCollectionList::NewSlot() {
  // The copy joins the template's own parent and is switched on because the template stays hidden.
  engine::GameObject& copy = world().Instantiate(*prefSlot, prefSlot->parent());
  copy.SetActive(true);
  return copy;
}

std::string NublingCollectionList::Rate(const DB::Room& room) const {
  return RateText(room.possessedNublingCount(), room.belongNublingCount(), room.collectRate());
}

void NublingCollectionList::AddSlots(const DB::Room& room) {
  // The template must carry a Collect_NublingSlot, as the lookup's result is used unchecked.
  for (const auto& [id, nubling] : room.nublings) NewSlot().GetComponent<Collect_NublingSlot>()->Show(*nubling);
}

std::string FurnitureCollectionList::Rate(const DB::Room& room) const {
  return RateText(room.possessedFurnitureCount(), room.belongFurnitureCount(), room.furnitureCollectRate());
}

void FurnitureCollectionList::AddSlots(const DB::Room& room) {
  // Likewise, this list's template needs a Collect_FurnitureSlot.
  for (const auto& [id, piece] : room.furnitures) NewSlot().GetComponent<Collect_FurnitureSlot>()->Show(*piece);
}
