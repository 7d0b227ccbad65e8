/*
 * Holds the separators for numbers on screen and, apart from them, the conversion between money
 * and saved text. moneyToText and moneyFromText do not use NumberFormat, so changing the language
 * leaves the save format alone.
 */
#include "core/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

namespace bc {

namespace {

// U+202F NARROW NO-BREAK SPACE, the French group separator.
constexpr const char* kNarrowNoBreakSpace = "\xE2\x80\xAF";

}  // namespace

NumberFormat::NumberFormat() : group_(","), decimal_(".") {}

NumberFormat::NumberFormat(std::string groupSeparator, std::string decimalSeparator)
    : group_(std::move(groupSeparator)), decimal_(std::move(decimalSeparator)) {}

NumberFormat NumberFormat::english() { return NumberFormat(); }

NumberFormat NumberFormat::forLanguage(std::int32_t languageCode) {
  switch (languageCode) {
    case 2:  // Spanish
    case 5:  // Turkish
    case 6:  // German
      return NumberFormat(".", ",");
    case 3:  // Russian
    case 4:  // French
      return NumberFormat(kNarrowNoBreakSpace, ",");
    default:
      return english();
  }
}

std::string NumberFormat::groupDigits(std::string_view digits) const {
  std::string out;
  // Room for the longest case: six digits reserve two separators and use one.
  out.reserve(digits.size() + (digits.size() / 3) * group_.size());
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    // n - i is the number of digits still to write. "1234567" gets separators before i = 1 and i =
    // 4; the test on i keeps "123456" from starting with one.
    if (i > 0 && (n - i) % 3 == 0) {
      out += group_;
    }
    out += digits[i];
  }
  return out;
}

std::string moneyToText(double value) {
  if (!std::isfinite(value) || value == 0.0) {
    return "0";  // also folds -0 into "0"
  }
  char buffer[64];
  // to_chars never consults the locale; general with precision 15 is %.15g:
  // plain notation up to 15 integer digits, scientific from 1e15.
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
  // to_chars writes no terminating zero, so the end comes from result.ptr.
  return std::string(buffer, result.ptr);
}

double moneyFromText(std::string_view text, bool* ok) {
  double value = 0.0;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  const auto result = std::from_chars(first, last, value, std::chars_format::general);
  // from_chars stops at the first character that does not fit, so "12abc" reads 12 and fails the
  // test against last. It also accepts "inf" and "nan", which isfinite turns away.
  const bool good = !text.empty() && result.ec == std::errc() && result.ptr == last &&
                    std::isfinite(value);
  if (ok != nullptr) {
    *ok = good;
  }
  return good ? value : 0.0;
}

}  // namespace bc
