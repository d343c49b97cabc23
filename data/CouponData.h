#pragma once
#include <string>

#include "data/RewardBundle.h"

namespace DB {

// A coupon code and what it grants, once per player.
struct CouponData : RewardBundle {
  std::string id;
};

}  // namespace DB
