#pragma once

namespace DB {

// What a breeder level, an affection level or a coupon gives: gems, eggs of each grade and items
// (shoes are the AddMoveCount item). One record, so every reward is granted, summed and shown the
// same way (Inventory::GrantRewards).
struct RewardBundle {
  int rewardGem = 0;
  int rewardCommonEgg = 0;
  int rewardRareEgg = 0;
  int rewardEpicEgg = 0;
  int rewardLegendEgg = 0;
  int rewardMilk = 0;
  int rewardBomb = 0;
  int rewardHealthDrink = 0;
  int rewardShoes = 0;

  // Adds another bundle kind by kind (several levels reached at once); each sum saturates at the
  // largest count instead of wrapping round.
  RewardBundle& operator+=(const RewardBundle& other);
  bool operator==(const RewardBundle&) const = default;
};

}  // namespace DB
