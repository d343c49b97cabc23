/*
 * Counts what has been collected in a room and derives from it whether a room is open and whether
 * a Nubling wants the player. Counts are taken afresh on each call from the isCollected flags, so
 * there is no total to keep in step.
 */
#include "data/Room.h"

#include "data/ContentNames.h"
#include "data/Furniture.h"
#include "data/Nubling.h"
#include "data/Town.h"
#include "data/Utility.h"

namespace DB {

Room::Room(std::string roomID, Town* parentTown) : id(std::move(roomID)), parent(parentTown) {
  parent->Set(id, this);
}

int Room::belongNublingCount() const { return static_cast<int>(nublings.size()); }

int Room::possessedNublingCount() const {
  int count = 0;
  for (const auto& [nublingId, resident] : nublings) count += resident->isCollected ? 1 : 0;
  return count;
}

float Room::collectRate() const {
  // The empty case is answered first, as it would otherwise divide zero by zero.
  return nublings.empty() ? 0.0f : static_cast<float>(possessedNublingCount()) / static_cast<float>(belongNublingCount());
}

int Room::belongFurnitureCount() const { return static_cast<int>(furnitures.size()); }

int Room::possessedFurnitureCount() const {
  int count = 0;
  for (const auto& [furnitureId, piece] : furnitures) count += piece->isCollected ? 1 : 0;
  return count;
}

float Room::furnitureCollectRate() const {
  return furnitures.empty() ? 0.0f
                            : static_cast<float>(possessedFurnitureCount()) / static_cast<float>(belongFurnitureCount());
}

bool Room::isOpen() const {
  // The rate tested is the preceding room's: 3 of its 4 Nublings give 0.75, which meets a demand
  // of 0.75.
  return precedRoom == nullptr || precedRoom->collectRate() >= precedCollectRate || forceOpen;
}

bool Room::hasEvent() const {
  for (const auto& [nublingId, resident] : nublings) {
    // Skipping here also keeps isGiftable from drawing a chance for a Nubling the player does not
    // have.
    if (!resident->isCollected) continue;
    if (resident->isCareable() || resident->isFullAffection() || resident->isGiftable()) return true;
  }
  return false;
}

std::string Room::ToString() const {
  return Utility::GetLocalizedText(std::string(ContentNames::roomPhrasePrefix) + id, "", "");
}

}  // namespace DB
