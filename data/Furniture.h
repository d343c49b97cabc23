#pragma once
#include <string>

#include "engine/Math.h"

namespace DB {

class Room;

// A piece of furniture of a room, won as a Nubling's gift.
class Furniture {
 public:
  // Registers the piece in its room (replacing a piece with the same id there).
  Furniture(std::string furnitureID, Room* parentRoom, float posX, float posY);

  std::string id;
  Room* parent = nullptr;
  engine::Vec2 anchoredPosition;
  bool isCollected = false;  // run time

  std::string GetFurnitureSprite() const;       // picture path "Furniture/" + id
  std::string GetFurnitureSprite_Room() const;  // picture path "Room/Furniture/" + id
  // The piece's display name (phrase "Furniture " + id).
  std::string ToString() const;
};

}  // namespace DB
