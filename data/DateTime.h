#pragma once
#include <chrono>

#include "engine/WallClock.h"

// A moment of the player's world (UTC unless a field says local), as the wall clock gives it.
using DateTime = engine::WallClock::TimePoint;

// Seconds from `from` to `to`, with the fraction; negative when `to` is earlier.
inline double SecondsBetween(DateTime from, DateTime to) {
  return std::chrono::duration<double>(to - from).count();
}

inline DateTime AddSeconds(DateTime time, double seconds) {
  return time + std::chrono::duration_cast<DateTime::duration>(std::chrono::duration<double>(seconds));
}
