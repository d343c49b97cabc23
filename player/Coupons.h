#pragma once
#include <map>
#include <string>

#include "data/DateTime.h"
#include "data/EnumNames.h"

namespace Inventory {

enum class CouponResult { Invalid = 0, AlreadyUsed = 1, Success = 2 };

// Grants a listed code's rewards once per player. The code is compared exactly as typed.
CouponResult UseCoupon(const std::string& couponID);
const std::map<std::string, DateTime>& couponLog();  // used code → time of use (UTC)

}  // namespace Inventory

template <>
struct Global::EnumNames<Inventory::CouponResult> {
  using T = Inventory::CouponResult;
  static constexpr std::array<std::pair<T, std::string_view>, 3> members{
      {{T::Invalid, "Invalid"}, {T::AlreadyUsed, "AlreadyUsed"}, {T::Success, "Success"}}};
};
