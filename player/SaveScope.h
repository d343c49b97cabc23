#pragma once

namespace Inventory {

// The groups of save documents, in the order the background save writes them.
enum class SaveGroup {
  RegistrationDate,
  Gem,
  Egg,
  Breeder,
  Item,
  Town,
  Room,  // rooms and furniture
  Nubling,
  Care,
  Coupon,
  Stage,
  Webtoon
};

// Nothing the player gains is lost to a crash: every operation that changes the player's state
// opens a scope and marks the groups it changed; when the outermost scope of the operation closes,
// each marked group is written once, in background-save order. Operations called inside another
// (the rewards of a level-up) thereby share one write per group.
class SaveScope {
 public:
  SaveScope();
  ~SaveScope();
  SaveScope(const SaveScope&) = delete;
  SaveScope& operator=(const SaveScope&) = delete;

  // Marks a group changed; with no scope open it is written at once.
  static void Mark(SaveGroup group);
  // Writes one group now, from the current state; nothing while the tables are not loaded.
  static void Write(SaveGroup group);
};

}  // namespace Inventory
