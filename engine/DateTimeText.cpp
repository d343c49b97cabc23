/*
 * Turns clock moments into fixed-width date-time text and back. Both parsers move one shared
 * position through the text with Digits and Expect, and the first mismatch ends the read with no
 * result. Compose then checks the collected fields together and builds the moment, so both
 * accepted layouts obey the same ranges. The kind is only a label carried by the trailing "Z": no
 * time zone conversion happens here.
 */
#include "engine/DateTimeText.h"

#include <chrono>
#include <cstdio>

namespace engine {

namespace {

using namespace std::chrono;

// Reads exactly `digits` decimal digits at pos.
std::optional<int> Digits(std::string_view text, size_t& pos, size_t digits) {
  if (pos + digits > text.size()) return std::nullopt;
  int value = 0;
  for (size_t i = 0; i < digits; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  // Moves on only once all digits have proved valid, so a failed read leaves pos where it was.
  pos += digits;
  return value;
}

bool Expect(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

std::optional<WallClock::TimePoint> Compose(int y, int mo, int d, int h, int mi, int s) {
  const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // ok() knows month lengths and leap years, so February 30 is refused. The time fields need no
  // lower check because Digits accepts no sign. A leap second written as 60 is refused too.
  if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  const sys_seconds moment = sys_days{ymd} + hours{h} + minutes{mi} + seconds{s};
  // The clock counts nanoseconds, so it spans only the years around 1678-2262; a date outside that
  // (from a damaged document) is unreadable rather than an overflow.
  constexpr auto earliest = floor<seconds>(WallClock::TimePoint::min()) + seconds{1};
  // The second held back here leaves room for the fraction that ParseRoundTrip adds afterwards, at
  // most 0.999999999 s.
  constexpr auto latest = floor<seconds>(WallClock::TimePoint::max()) - seconds{1};
  if (moment.time_since_epoch() < earliest.time_since_epoch() || moment.time_since_epoch() > latest.time_since_epoch())
    return std::nullopt;
  return WallClock::TimePoint(moment);
}

}  // namespace

std::string FormatRoundTrip(WallClock::TimePoint time, DateTimeKind kind) {
  // Rounding down rather than towards zero keeps the fraction non-negative before 1970: a quarter
  // second before the epoch becomes 23:59:59 plus .75.
  const auto secs = floor<seconds>(time);
  const auto days = floor<std::chrono::days>(secs);
  const year_month_day ymd{days};
  const hh_mm_ss hms{secs - days};
  char text[64];
  int length = std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(ymd.year()),
                             static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                             static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                             static_cast<int>(hms.seconds().count()));
  std::string result(text, static_cast<size_t>(length));
  const auto ticks = duration_cast<nanoseconds>(time - secs).count();
  // Nine digits keep the leading zeros of the fraction; then trailing zeros go, so 120000000 ns is
  // written ".12". The loop stops before the point because a non-zero count has a non-zero digit.
  if (ticks != 0) {
    std::snprintf(text, sizeof text, ".%09lld", static_cast<long long>(ticks));
    std::string fraction(text);
    while (fraction.back() == '0') fraction.pop_back();
    result += fraction;
  }
  if (kind == DateTimeKind::Utc) result += 'Z';
  return result;
}

std::optional<KindedDateTime> ParseRoundTrip(std::string_view text) {
  size_t pos = 0;
  auto y = Digits(text, pos, 4);
  if (!y || !Expect(text, pos, '-')) return std::nullopt;
  auto mo = Digits(text, pos, 2);
  if (!mo || !Expect(text, pos, '-')) return std::nullopt;
  auto d = Digits(text, pos, 2);
  if (!d || !Expect(text, pos, 'T')) return std::nullopt;
  auto h = Digits(text, pos, 2);
  if (!h || !Expect(text, pos, ':')) return std::nullopt;
  auto mi = Digits(text, pos, 2);
  if (!mi || !Expect(text, pos, ':')) return std::nullopt;
  auto s = Digits(text, pos, 2);
  if (!s) return std::nullopt;
  auto time = Compose(*y, *mo, *d, *h, *mi, *s);
  if (!time) return std::nullopt;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    long long ticks = 0;
    size_t digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      if (++digits > 9) return std::nullopt;  // finer than the clock: it was not written by us
      ticks = ticks * 10 + (text[pos++] - '0');
    }
    if (digits == 0) return std::nullopt;
    // Scales the digits read up to nanoseconds: ".12" gives 12 with two digits, and seven more
    // tens make 120000000.
    for (size_t i = digits; i < 9; ++i) ticks *= 10;
    *time += duration_cast<WallClock::TimePoint::duration>(nanoseconds{ticks});
  }
  DateTimeKind kind = DateTimeKind::Local;
  if (pos < text.size() && text[pos] == 'Z') {
    kind = DateTimeKind::Utc;
    ++pos;
  }
  // Anything left over, such as an offset like "+09:00", makes the whole text unreadable instead
  // of being ignored.
  if (pos != text.size()) return std::nullopt;
  return KindedDateTime{*time, kind};
}

std::string FormatWholeSecondsUtc(WallClock::TimePoint time) {
  // With the fraction floored away, FormatRoundTrip writes none.
  return FormatRoundTrip(floor<seconds>(time), DateTimeKind::Utc);
}

std::optional<WallClock::TimePoint> ParseInvariantUtc(std::string_view text) {
  // The kind is dropped, so text without "Z" also counts as UTC here. The two layouts cannot be
  // confused: the slash in third place stops the four-digit year read.
  if (auto parsed = ParseRoundTrip(text)) return parsed->time;
  // "MM/dd/yyyy HH:mm:ss"
  size_t pos = 0;
  auto mo = Digits(text, pos, 2);
  if (!mo || !Expect(text, pos, '/')) return std::nullopt;
  auto d = Digits(text, pos, 2);
  if (!d || !Expect(text, pos, '/')) return std::nullopt;
  auto y = Digits(text, pos, 4);
  if (!y || !Expect(text, pos, ' ')) return std::nullopt;
  auto h = Digits(text, pos, 2);
  if (!h || !Expect(text, pos, ':')) return std::nullopt;
  auto mi = Digits(text, pos, 2);
  if (!mi || !Expect(text, pos, ':')) return std::nullopt;
  auto s = Digits(text, pos, 2);
  if (!s || pos != text.size()) return std::nullopt;
  return Compose(*y, *mo, *d, *h, *mi, *s);
}

}  // namespace engine
