#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bc {

// Times that must survive a closed game are saved as ISO 8601 text with
// whole seconds: "2026-12-22T10:00:00Z" for UTC, "2026-12-22T12:00:00+02:00"
// for a local time. Fractions of a second are dropped (floored) on writing.

std::string utcToText(std::chrono::system_clock::time_point time);
std::string utcToText(std::int64_t secondsSinceEpoch);

// Local wall-clock text for a UTC offset in seconds (east positive). The
// offset must be whole minutes within +-18 hours, otherwise
// std::invalid_argument is thrown: no real zone has anything else, so such an
// offset is a bug in the caller.
std::string localToText(std::chrono::system_clock::time_point time, std::int32_t utcOffsetSeconds);
std::string localToText(std::int64_t secondsSinceEpoch, std::int32_t utcOffsetSeconds);

// Reads "YYYY-MM-DDTHH:MM:SS" followed by "Z" or "+HH:MM" / "-HH:MM", with an
// optional fraction of a second after the seconds (dropped). Years 0000 to
// 9999. Anything else (a missing zone, an impossible date such as
// 2026-02-29, 24:00:00, a leap second, blanks) gives no value.
std::optional<std::int64_t> secondsFromText(std::string_view text);

// As secondsFromText; also no value when the time lies outside what the
// system clock can hold (about 1678 to 2262).
std::optional<std::chrono::system_clock::time_point> timeFromText(std::string_view text);

}  // namespace bc
