#pragma once
#include <concepts>
#include <limits>
#include <utility>

namespace engine {

// Arithmetic that stops at the ends of the type instead of wrapping. A wrapped count turns a hoard
// of gems into a debt and a far-off moment into the past, and signed overflow is undefined besides;
// held at the end, a count stays as large as it can be and nothing gained turns into a loss.

template <std::integral T>
constexpr T SaturatingAdd(T a, T b) {
  T sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

template <std::integral T>
constexpr T SaturatingMul(T a, T b) {
  T product{};
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
}

// A value of a wider integer or a floating-point type, held inside T's range; NaN gives 0. A
// floating-point value inside the range is truncated toward zero, as a plain conversion does.
template <std::integral T, class From>
  requires std::integral<From> || std::floating_point<From>
constexpr T SaturatingCast(From value) {
  using Limits = std::numeric_limits<T>;
  if constexpr (std::integral<From>) {
    if (std::cmp_less(value, Limits::min())) return Limits::min();
    if (std::cmp_greater(value, Limits::max())) return Limits::max();
    return static_cast<T>(value);
  } else {
    if (value != value) return 0;
    // min() is a power of two (or 0) and converts exactly; max() + 1 is the first value above.
    if (value <= static_cast<From>(Limits::min())) return Limits::min();
    if (value >= static_cast<From>(Limits::max()) + 1) return Limits::max();
    return static_cast<T>(value);
  }
}

}  // namespace engine
