#pragma once

// Dates as text, never through the C locale. Invariant forms for storage; local forms for people.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/time.h"

namespace engine {

// "2026-03-14T09:05:03.250Z": UTC, milliseconds always written.
std::string FormatIsoUtc(WallTime time);
// strftime-like patterns in the local time zone: yyyy, MM, dd, HH, mm, ss, fff, and MMMM for the English month
// name; other characters are copied. FormatLocal(now, "HH:mm") gives "09:05".
std::string FormatLocal(WallTime time, std::string_view pattern);
// The same in UTC.
std::string FormatUtc(WallTime time, std::string_view pattern);

// Reads what people and servers commonly write, and nothing else:
//   2026-03-14, 2026-03-14T09:05, 2026-03-14 09:05:03, with fractions of a second, and "Z" or "+01:00" or "+0100";
//   03/14/2026 and 03/14/2026 09:05:03 (month first, with AM/PM too), 14.03.2026 (day first), 20260314.
// Times without a zone are local. Nothing for a date that does not exist (2026-02-30) or for trailing text.
std::optional<WallTime> ParseDate(std::string_view text);

// Seconds since 1970 in UTC, and back.
std::int64_t ToUnixSeconds(WallTime time);
WallTime FromUnixSeconds(std::int64_t seconds);

}  // namespace engine
