/*
 * Thins out repeated log lines by counting each distinct text, and shortens long values before
 * they are quoted.
 */
#include "platform/SaveLogLimiter.h"

namespace bc::platform {

std::string SaveLogLimiter::admit(const std::string& line) {
  if (seen_.size() >= kRemembered && !seen_.count(line)) seen_.clear();
  const std::uint64_t n = ++seen_[line];
  // Clears the lowest set bit: 4 & 3 is 0, so the 4th is logged; 6 & 5 is 4, so the 6th is not.
  if ((n & (n - 1)) != 0) return {};
  return n == 1 ? line : line + " (said " + std::to_string(n) + " times)";
}

std::string SaveLogLimiter::quote(std::string_view s) {
  if (s.size() <= kQuoted) return std::string(s);
  std::size_t cut = kQuoted;
  while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;
  return std::string(s.substr(0, cut)) + "... (" + std::to_string(s.size()) + " bytes)";
}

}  // namespace bc::platform
