#pragma once
#include <string>

#include "data/OrderedMap.h"

namespace DB {

class Room;

// A town groups rooms. Its open flag is kept and saved, but gates nothing else.
class Town {
 public:
  explicit Town(std::string townID) : id(std::move(townID)) {}

  std::string id;
  bool isOpen = false;                     // run time
  OrderedMap<std::string, Room*> rooms;    // filled as the rooms register themselves

  // The town's room with that id, or none.
  Room* operator[](const std::string& key) const { return rooms.Get(key); }
  // Replaces or adds the room under key.
  void Set(const std::string& key, Room* room) { rooms.Set(key, room); }

  // The town's display name (phrase "Town " + id).
  std::string ToString() const;
};

}  // namespace DB
