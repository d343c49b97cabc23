#include "player/SaveScope.h"

#include <bitset>

#include "data/DB.h"
#include "engine/SaveStore.h"
#include "player/Inventory.h"

namespace Inventory {

namespace {
constexpr size_t kGroupCount = static_cast<size_t>(SaveGroup::Webtoon) + 1;
int openScopes = 0;
std::bitset<kGroupCount> changed;
}  // namespace

SaveScope::SaveScope() { ++openScopes; }

SaveScope::~SaveScope() {
  if (--openScopes > 0) return;
  const auto toWrite = changed;
  changed.reset();
  // The operation's documents reach the disk together, before it returns.
  engine::SaveStore::Batch batch;
  for (size_t group = 0; group < kGroupCount; ++group)
    if (toWrite.test(group)) Write(static_cast<SaveGroup>(group));
}

void SaveScope::Mark(SaveGroup group) {
  if (openScopes == 0)
    Write(group);
  else
    changed.set(static_cast<size_t>(group));
}

void SaveScope::Write(SaveGroup group) {
  // Without tables the lists would be written empty over the player's progress.
  if (!DB::isDBLoaded) return;
  engine::SaveStore::Batch batch;  // a group of several documents is flushed once
  switch (group) {
    case SaveGroup::RegistrationDate: SaveRegistrationDate(); break;
    case SaveGroup::Gem: SaveGem(); break;
    case SaveGroup::Egg: SaveEgg(); break;
    case SaveGroup::Breeder: SaveBreeder(); break;
    case SaveGroup::Item: SaveItem(); break;
    case SaveGroup::Town: Town::Save(); break;
    case SaveGroup::Room: Room::Save(); break;
    case SaveGroup::Nubling: Nubling::Save(); break;
    case SaveGroup::Care: SaveCare(); break;
    case SaveGroup::Coupon: SaveCoupon(); break;
    case SaveGroup::Stage: Stage::Save(); break;
    case SaveGroup::Webtoon: Webtoon::Save(); break;
  }
}

}  // namespace Inventory
