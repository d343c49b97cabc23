/*
 * Gives the time from one optional pinned instant, shared by the whole process, that replaces the
 * system clock while it is set. Local time is derived from the same source, so it follows a pin
 * too. Parsing and formatting work in whole UTC seconds and never touch the pin.
 */
#include "engine/WallClock.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace engine {

std::optional<WallClock::TimePoint> WallClock::pinned_;

WallClock::TimePoint WallClock::NowUtc() { return pinned_ ? *pinned_ : std::chrono::system_clock::now(); }

WallClock::TimePoint WallClock::NowLocal() {
  TimePoint utc = NowUtc();
  std::time_t t = std::chrono::system_clock::to_time_t(utc);
  std::tm local{};
  localtime_r(&t, &local);
  // The offset is in seconds east of UTC at that moment, daylight saving included: at 7200, 09:00
  // UTC becomes 11:00.
  return utc + std::chrono::seconds(local.tm_gmtoff);
}

void WallClock::Set(TimePoint utc) { pinned_ = utc; }

void WallClock::Advance(std::chrono::duration<double> by) {
  // With no pin yet, the base is the real time, so advancing also stops the clock there.
  TimePoint base = NowUtc();
  pinned_ = base + std::chrono::duration_cast<std::chrono::system_clock::duration>(by);
}

void WallClock::FollowRealTime() { pinned_.reset(); }

bool WallClock::IsPinned() { return pinned_.has_value(); }

std::optional<WallClock::TimePoint> WallClock::ParseIso8601(const std::string& text) {
  int y, mo, d, h, mi, s;
  char tail = 0;
  // The count is 6 when the text ends after the seconds and 7 when a character follows, which must
  // be Z.
  int n = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s, &tail);
  // The clock counts nanoseconds in 64 bits: years outside 1678..2261 cannot be represented.
  if (n < 6 || (n == 7 && tail != 'Z') || y < 1678 || y > 2261 || mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 ||
      s > 60 || h < 0 || mi < 0 || s < 0)
    return std::nullopt;
  std::chrono::year_month_day ymd{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(mo)},
                                  std::chrono::day{static_cast<unsigned>(d)}};
  // Catches days the month lacks: 2026-02-30 passes the range checks above but not this one.
  if (!ymd.ok()) return std::nullopt;
  // A second of 60 carries over, so 23:59:60 becomes 00:00:00 of the next day.
  return std::chrono::sys_days{ymd} + std::chrono::hours{h} + std::chrono::minutes{mi} + std::chrono::seconds{s};
}

std::string WallClock::FormatIso8601(TimePoint utc) {
  // Rounding down keeps times before 1970 right: half a second before the epoch gives
  // 1969-12-31T23:59:59Z.
  auto secs = std::chrono::floor<std::chrono::seconds>(utc);
  auto days = std::chrono::floor<std::chrono::days>(secs);
  std::chrono::year_month_day ymd{days};
  std::chrono::hh_mm_ss hms{secs - days};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02uT%02ld:%02ld:%02ldZ", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<long>(hms.hours().count()), static_cast<long>(hms.minutes().count()),
                static_cast<long>(hms.seconds().count()));
  return buf;
}

}  // namespace engine
