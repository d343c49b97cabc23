/*
 * Enters a piece of furniture in its room on construction, and builds its picture paths and
 * display name by joining fixed prefixes to the id.
 */
#include "data/Furniture.h"

#include "data/ContentNames.h"
#include "data/Room.h"
#include "data/Utility.h"

namespace DB {

Furniture::Furniture(std::string furnitureID, Room* parentRoom, float posX, float posY)
    : id(std::move(furnitureID)), parent(parentRoom), anchoredPosition{posX, posY} {
  // Reads the member id because furnitureID has already been moved from; parentRoom must not be
  // null.
  parent->furnitures.Set(id, this);
}

std::string Furniture::GetFurnitureSprite() const { return std::string(ContentNames::furniturePicturePrefix) + id; }

std::string Furniture::GetFurnitureSprite_Room() const {
  return std::string(ContentNames::furnitureRoomPicturePrefix) + id;
}

std::string Furniture::ToString() const {
  return Utility::GetLocalizedText(std::string(ContentNames::furniturePhrasePrefix) + id, "", "");
}

}  // namespace DB
