#pragma once
#include <string>

namespace DB {

// A coupon code and what it grants, once per player.
struct CouponData {
  std::string id;
  int rewardGem = 0;
  int rewardCommonEgg = 0;
  int rewardRareEgg = 0;
  int rewardEpicEgg = 0;
  int rewardLegendEgg = 0;
  int rewardMilk = 0;
  int rewardBomb = 0;
  int rewardHealthDrink = 0;
  int rewardShoes = 0;
};

}  // namespace DB
