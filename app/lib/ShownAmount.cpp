/*
 * Turns a price label back into a number by collecting its digits and letters separately, then
 * scaling the number by the suffix's power of 1000.
 */
#include "app/lib/ShownAmount.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/ShortScaleText.h"
#include "platform/ui/RichText.h"

namespace bc {

std::optional<double> ShownAmount::parse(std::string_view label) {
  const std::string plain = platform::RichText::plain(std::string(label));
  std::string number, suffix;
  for (char c : plain) {
    if (std::isdigit(static_cast<unsigned char>(c)) || (c == '.' && suffix.empty())) {
      if (!suffix.empty()) return std::nullopt;  // digits after the suffix
      number += c;
    } else if (std::isalpha(static_cast<unsigned char>(c))) {
      if (number.empty()) return std::nullopt;  // a word, not an amount
      suffix += c;
    }
    // Commas group digits; spaces part the number from its suffix.
  }
  char* end = nullptr;
  const double value = std::strtod(number.c_str(), &end);
  // strtod must use up all the digits: "1.2.3" stops at the second point and gives nothing.
  if (number.empty() || end != number.c_str() + number.size()) return std::nullopt;
  if (suffix.empty()) return value;
  const auto& table = ShortScaleText::kSuffixes;
  // A match at k = 1 multiplies by 1000 squared, so 1.23 becomes 1,230,000. Entry 0 is not
  // matched.
  for (std::size_t k = 1; k < table.size(); ++k)
    if (table[k] == suffix) return value * std::pow(1000.0, static_cast<double>(k + 1));
  return std::nullopt;
}

}  // namespace bc
