#include "player/Coupons.h"

#include "data/DB.h"
#include "player/Inventory.h"
#include "player/PlayerState.h"
#include "player/SaveScope.h"

namespace Inventory {

CouponResult UseCoupon(const std::string& couponID) {
  const DB::CouponData* coupon = DB::coupons.Find(couponID);
  if (!coupon) return CouponResult::Invalid;
  if (detail::state.couponLog.contains(couponID)) return CouponResult::AlreadyUsed;
  // The rewards and the log are written before the call returns, so a crash afterwards neither
  // loses the rewards nor lets the code be redeemed again.
  SaveScope scope;
  GrantRewards(*coupon);
  detail::state.couponLog[couponID] = engine::WallClock::NowUtc();
  SaveScope::Mark(SaveGroup::Coupon);
  return CouponResult::Success;
}

const std::map<std::string, DateTime>& couponLog() { return detail::state.couponLog; }

}  // namespace Inventory
