#pragma once
#include <array>
#include <string>

#include "data/Global.h"
#include "data/RewardBundle.h"

namespace DB {
class Furniture;
}
namespace Inventory::Nubling {
struct MadeGift;
}

// What a reward entry shows and what its advert double grants. A gift remembers its kind, never
// guessed back from its picture's name: a furniture id may well contain "gem" or "rare". Furniture
// is a kind of its own, although the gift bands give it the value of milk.
enum class RewardKind { Gem, CommonEgg, RareEgg, EpicEgg, LegendEgg, Milk, Bomb, HealthDrink, Shoes, Furniture };

// The order in which a reward popup lists its entries.
inline constexpr std::array<RewardKind, 9> kRewardOrder{
    RewardKind::Gem,  RewardKind::CommonEgg, RewardKind::RareEgg,     RewardKind::EpicEgg, RewardKind::LegendEgg,
    RewardKind::Milk, RewardKind::Bomb,      RewardKind::HealthDrink, RewardKind::Shoes};

// Each kind's own picture ("Gift/Gem", "Gift/Common" ... "Gift/Shoes"); furniture shows its own.
std::string RewardPicture(RewardKind kind);
// How many of a kind a bundle gives (none of furniture).
int CountOf(const DB::RewardBundle& bundle, RewardKind kind);
RewardKind EggKind(Global::Grade grade);

// One gift shown on its own: a Nubling's gift, a coupon's single item. Made through the functions
// below, so its picture always follows its kind.
struct RewardGift {
  RewardKind kind = RewardKind::Gem;
  int count = 0;
  const DB::Furniture* furniture = nullptr;  // the piece, for a furniture gift

  static RewardGift Of(RewardKind kind, int count);
  static RewardGift OfFurniture(const DB::Furniture& furniture);
  // A Nubling's gift as it was made: one of its kind.
  static RewardGift OfMade(const Inventory::Nubling::MadeGift& made);
  std::string picture() const;
  // Everything but furniture can be doubled by an advert: a piece is given once.
  bool doubles() const { return kind != RewardKind::Furniture && count > 0; }
};

// Grants `count` of a kind (furniture is not granted this way: the room places it).
void GrantReward(RewardKind kind, int count);
