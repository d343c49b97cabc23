/*
 * Fills a slot from a furniture record and lists beforehand the pictures that filling can need.
 * Show tells the two looks apart by colour and mark, so one icon picture covers both.
 */
#include "screens/collection/Collect_FurnitureSlot.h"

#include "data/Furniture.h"
#include "engine/GameObject.h"
#include "engine/Visuals.h"
#include "screens/collection/CollectionForesight.h"

void Collect_FurnitureSlot::Show(const DB::Furniture& furniture) {
  // Only the address is kept, so the record must outlive this pointer's use.
  targetFurniture = &furniture;
  gameObject().SetName(furniture.ToString());
  if (engine::Image* i = icon.get()) {
    i->picture = furniture.GetFurnitureSprite();
    // Both cases set a colour, so no earlier tint survives another Show.
    i->color = furniture.isCollected ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1};
  }
  if (engine::GameObject* empty = emptyMark.get()) empty->SetActive(!furniture.isCollected);
}

std::vector<engine::ScenePreparation::ForeseenPicture> Collect_FurnitureSlot::ForeseenPictures(
    const DB::Furniture& furniture) const {
  std::vector<engine::ScenePreparation::ForeseenPicture> pictures;
  if (const engine::Image* i = icon.get()) pictures.push_back(ForeseenPicture(*i, furniture.GetFurnitureSprite()));
  if (const engine::Image* mark = emptyMark ? emptyMark->GetComponent<engine::Image>() : nullptr)
    pictures.push_back(ForeseenPicture(*mark, mark->picture));
  return pictures;
}
