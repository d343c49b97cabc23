/*
 * Ties each RewardKind to its gift picture and to its counter in a DB::RewardBundle. CountOf reads
 * a bundle through FieldOf and GrantReward writes through the same member pointer, so counting and
 * granting agree on the field. RewardGift joins one kind with its count and, for furniture, a
 * pointer to the piece. Furniture is the exception: it has no shared picture and no bundle
 * counter.
 */
#include "screens/rewards/RewardKind.h"

#include "data/DB.h"
#include "data/Furniture.h"
#include "player/Inventory.h"
#include "player/InventoryNubling.h"

std::string RewardPicture(RewardKind kind) {
  using Gift = Global::NublingGift;
  switch (kind) {
    case RewardKind::Gem:
      return DB::GetGiftSprite(Gift::Gem);
    case RewardKind::CommonEgg:
      return DB::GetGiftEggSprite(Global::Grade::Common);
    case RewardKind::RareEgg:
      return DB::GetGiftEggSprite(Global::Grade::Rare);
    case RewardKind::EpicEgg:
      return DB::GetGiftEggSprite(Global::Grade::Epic);
    case RewardKind::LegendEgg:
      return DB::GetGiftEggSprite(Global::Grade::Legend);
    case RewardKind::Milk:
      return DB::GetGiftSprite(Gift::Milk);
    case RewardKind::Bomb:
      return DB::GetGiftSprite(Gift::Bomb);
    case RewardKind::HealthDrink:
      return DB::GetGiftSprite(Gift::Drink);
    case RewardKind::Shoes:
      return DB::GetGiftSprite(Gift::Shoes);
    case RewardKind::Furniture:
      break;
  }
  return {};
}

namespace {

// The bundle's count of a kind; none for furniture.
int DB::RewardBundle::*FieldOf(RewardKind kind) {
  using B = DB::RewardBundle;
  // A new kind needs a case here and in RewardPicture; without one it counts as 0, is not granted
  // and has an empty picture.
  switch (kind) {
    case RewardKind::Gem:
      return &B::rewardGem;
    case RewardKind::CommonEgg:
      return &B::rewardCommonEgg;
    case RewardKind::RareEgg:
      return &B::rewardRareEgg;
    case RewardKind::EpicEgg:
      return &B::rewardEpicEgg;
    case RewardKind::LegendEgg:
      return &B::rewardLegendEgg;
    case RewardKind::Milk:
      return &B::rewardMilk;
    case RewardKind::Bomb:
      return &B::rewardBomb;
    case RewardKind::HealthDrink:
      return &B::rewardHealthDrink;
    case RewardKind::Shoes:
      return &B::rewardShoes;
    case RewardKind::Furniture:
      break;
  }
  return nullptr;
}

}  // namespace

int CountOf(const DB::RewardBundle& bundle, RewardKind kind) {
  auto field = FieldOf(kind);
  return field ? bundle.*field : 0;
}

RewardKind EggKind(Global::Grade grade) {
  switch (grade) {
    case Global::Grade::Rare:
      return RewardKind::RareEgg;
    case Global::Grade::Epic:
      return RewardKind::EpicEgg;
    case Global::Grade::Legend:
      return RewardKind::LegendEgg;
    default:
      // Common and any grade not named above become a Common egg.
      return RewardKind::CommonEgg;
  }
}

RewardGift RewardGift::Of(RewardKind kind, int count) { return {.kind = kind, .count = count}; }

RewardGift RewardGift::OfFurniture(const DB::Furniture& furniture) {
  // Only the address is kept, so the furniture must outlive the gift and its copies.
  return {.kind = RewardKind::Furniture, .count = 1, .furniture = &furniture};
}

RewardGift RewardGift::OfMade(const Inventory::Nubling::MadeGift& made) {
  using Gift = Global::NublingGift;
  switch (made.kind) {
    case Gift::Gem: return Of(RewardKind::Gem, 1);
    case Gift::Egg: return Of(EggKind(made.eggGrade), 1);
    // A furniture gift must come with its piece, as the pointer is dereferenced without a check.
    case Gift::Furniture: return OfFurniture(*made.furniture);
    case Gift::Bomb: return Of(RewardKind::Bomb, 1);
    case Gift::Drink: return Of(RewardKind::HealthDrink, 1);
    case Gift::Shoes: return Of(RewardKind::Shoes, 1);
  }
  // A value with no case above becomes a gem gift of count 0, which doubles() turns down, so no
  // advert is offered for it.
  return Of(RewardKind::Gem, 0);
}

std::string RewardGift::picture() const {
  // A furniture gift without a piece gives an empty picture name.
  if (kind == RewardKind::Furniture) return furniture ? furniture->GetFurnitureSprite() : std::string();
  return RewardPicture(kind);
}

void GrantReward(RewardKind kind, int count) {
  auto field = FieldOf(kind);
  // Furniture has no counter, so the call returns without granting anything.
  if (!field) return;
  // A bundle of one kind: granted and saved the one way every reward is.
  DB::RewardBundle one;
  one.*field = count;
  Inventory::GrantRewards(one);
}
