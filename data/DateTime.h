#pragma once
#include <chrono>

#include "engine/WallClock.h"

// A moment of the player's world (UTC unless a field says local), as the wall clock gives it.
using DateTime = engine::WallClock::TimePoint;

// Seconds from `from` to `to`, with the fraction; negative when `to` is earlier. Exact to the tick
// for moments within 292 years of each other; further apart (only a damaged save does that) the
// clock's ticks would overflow, so the difference is taken in floating point.
inline double SecondsBetween(DateTime from, DateTime to) {
  DateTime::rep ticks = 0;
  if (!__builtin_sub_overflow(to.time_since_epoch().count(), from.time_since_epoch().count(), &ticks))
    return std::chrono::duration<double>(DateTime::duration(ticks)).count();
  using Seconds = std::chrono::duration<double>;
  return Seconds(to.time_since_epoch()).count() - Seconds(from.time_since_epoch()).count();
}

// time + seconds, held at the ends of the clock's range (about 1678-2262) instead of overflowing:
// a boost extended again and again, or a damaged save, can ask for any moment.
inline DateTime AddSeconds(DateTime time, double seconds) {
  using Seconds = std::chrono::duration<double>;
  const double target = Seconds(time.time_since_epoch()).count() + seconds;
  const double earliest = Seconds(DateTime::min().time_since_epoch()).count();
  const double latest = Seconds(DateTime::max().time_since_epoch()).count();
  if (!(target > earliest)) return DateTime::min();
  if (!(target < latest)) return DateTime::max();
  return DateTime(std::chrono::duration_cast<DateTime::duration>(Seconds(target)));
}
