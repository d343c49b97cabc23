#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/WallClock.h"

namespace engine {

// Whether a stored date-time is universal time or the player's local civil time.
enum class DateTimeKind { Utc, Local };

struct KindedDateTime {
  WallClock::TimePoint time;
  DateTimeKind kind = DateTimeKind::Utc;
};

// Text that reads back to exactly the same moment and kind: "2026-12-23T09:00:00.123456789Z" for
// UTC, the same without "Z" for local time; the fraction is left out when it is zero and never
// loses a tick.
std::string FormatRoundTrip(WallClock::TimePoint time, DateTimeKind kind);
std::optional<KindedDateTime> ParseRoundTrip(std::string_view text);

// Culture-free whole-second UTC text, "2026-12-23T09:00:00Z".
std::string FormatWholeSecondsUtc(WallClock::TimePoint time);
// Reads the round-trip form and, for documents written by older builds, the invariant culture's
// general pattern "12/23/2026 09:00:00" (taken as UTC). None for anything else.
std::optional<WallClock::TimePoint> ParseInvariantUtc(std::string_view text);

}  // namespace engine
