#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace bc::platform {

// Keeps the save store's log from growing without bound when the same
// problem comes back every frame: a line is written the 1st, 2nd, 4th, 8th...
// time it is said, with its count, so a million repeats cost about twenty lines.
class SaveLogLimiter {
 public:
  // Distinct lines remembered; past that the memory starts over.
  static constexpr std::size_t kRemembered = 256;
  // Longest piece of a value (a key, a text) that a log line quotes.
  static constexpr std::size_t kQuoted = 60;

  // The line to write for `line`, or an empty string when it is a repeat to count.
  std::string admit(const std::string& line);

  // At most kQuoted bytes of `s` (never cutting a UTF-8 sequence), with the full size when cut.
  static std::string quote(std::string_view s);

 private:
  std::unordered_map<std::string, std::uint64_t> seen_;
};

}  // namespace bc::platform
