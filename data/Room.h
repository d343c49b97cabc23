#pragma once
#include <string>

#include "data/OrderedMap.h"
#include "engine/Math.h"

namespace DB {

class Town;
class Nubling;
class Furniture;

// A room of a town: its Nublings and furniture, the predecessor whose collection opens it, and the
// positions of the babysitters and of the resident character.
class Room {
 public:
  // Pose name → position on the room picture.
  using Poses = OrderedMap<std::string, engine::Vec2>;

  // Registers the room in its town (replacing a room with the same id there).
  Room(std::string roomID, Town* parentTown);

  std::string id;
  Town* parent = nullptr;
  Room* precedRoom = nullptr;
  float precedCollectRate = 0;  // a fraction 0..1 of the predecessor's Nublings
  bool forceOpen = false;       // run time: bought open, or the default room
  bool isPlayedUnlock = false;  // run time: the unlock animation has been shown
  OrderedMap<std::string, Nubling*> nublings;
  OrderedMap<std::string, Furniture*> furnitures;
  OrderedMap<std::string, Poses> babysitter;  // care character id → its poses in this room
  OrderedMap<std::string, Poses> character;   // this room's id → the resident character's poses

  // The room's Nubling with that id, or none.
  Nubling* operator[](const std::string& key) const { return nublings.Get(key); }
  void Set(const std::string& key, Nubling* nubling) { nublings.Set(key, nubling); }

  int belongNublingCount() const;
  int possessedNublingCount() const;
  float collectRate() const;  // 0 for a room without Nublings
  int belongFurnitureCount() const;
  int possessedFurnitureCount() const;
  float furnitureCollectRate() const;

  // No predecessor, or the predecessor's collection reached the rate, or bought open.
  bool isOpen() const;
  // Some collected Nubling wants care, is at full affection or offers a gift (first hit wins, in
  // table order, so a careable Nubling ends the search before any gift chance is drawn).
  bool hasEvent() const;

  // The room's display name (phrase "Room " + id).
  std::string ToString() const;
};

}  // namespace DB
