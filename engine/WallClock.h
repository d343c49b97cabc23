#pragma once
#include <chrono>
#include <optional>
#include <string>

namespace engine {

// The date and time of the player's world: egg refills, care and gifts are measured against it.
// It follows the system clock unless a test or tool pins it, after which it only moves when told.
class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static TimePoint NowUtc();
  // Local civil time expressed on the same time line (UTC now shifted by the local offset).
  static TimePoint NowLocal();

  static void Set(TimePoint utc);
  static void Advance(std::chrono::duration<double> by);
  static void FollowRealTime();
  static bool IsPinned();

  // Parses "2026-12-23T09:00:00Z" (seconds optional fraction ignored); none on malformed text.
  static std::optional<TimePoint> ParseIso8601(const std::string& text);
  static std::string FormatIso8601(TimePoint utc);

 private:
  static std::optional<TimePoint> pinned_;
};

}  // namespace engine
