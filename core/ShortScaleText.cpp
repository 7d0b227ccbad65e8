/*
 * Turns a double into display text along one of two paths chosen by size. The small path does
 * arithmetic on the value and yields a whole number; the large path prints it as decimal digits
 * and cuts that string. Both floor the signed value and leave digit grouping to NumberFormat.
 */
#include "core/ShortScaleText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/IntegerPower.h"

namespace bc {

namespace {

constexpr int kSignificantDigits = 15;

// Whole-number text of the small branch.
std::string wholeText(double absValue, bool negative, double factor, const NumberFormat& format) {
  const double signedValue = negative ? -absValue : absValue;
  // The precision matters although the result is whole: -0.3 floors to -1 at precision 0, but at
  // precision 2 it stays near -0.3 and then rounds to 0.
  double floored = std::floor(signedValue * factor) / factor;
  if (!std::isfinite(floored)) {
    floored = signedValue;  // beyond 1e306 every double is already whole
  }
  const double rounded = std::round(floored);  // half away from zero
  if (rounded == 0.0) {
    return {};
  }
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, std::fabs(rounded), std::chars_format::fixed, 0);
  std::string text = rounded < 0.0 ? "-" : "";
  text += format.groupDigits(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
  return text;
}

// Adds one unit in the last place of a run of decimal digits.
void incrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  // Every digit was 9 and is now 0, so the run grows by one digit: 999 becomes 1000.
  digits.insert(digits.begin(), '1');
}

std::string scaledText(double absValue, bool negative, std::int32_t precision,
                       const NumberFormat& format) {
  // "d.dddddddddddddde+EEE": the 15 significant digits and the decimal exponent.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, absValue,
                                    std::chars_format::scientific, kSignificantDigits - 1);
  const std::string_view sci(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t ePos = sci.find('e');
  std::string digits;
  digits += sci[0];
  digits.append(sci.substr(2, ePos - 2));
  const int exponent = std::atoi(std::string(sci.substr(ePos + 1)).c_str());

  // absValue >= 1000, so exponent >= 3 and the suffix index is at least 0.
  const int suffix = std::min(exponent / 3 - 1, 100);
  // 12,345,678 has exponent 7, so suffix is 1 and intLen 2; precision 2 keeps the digits 1234,
  // shown as 12.34 M. Once the suffix is held at the last entry, intLen grows past 3.
  const std::size_t intLen = static_cast<std::size_t>(exponent - 3 * (suffix + 1) + 1);
  const std::size_t keep = intLen + static_cast<std::size_t>(precision);

  // A high precision can ask for more than the 15 digits there are; the zeros keep the cuts below
  // in range.
  if (digits.size() < keep) {
    digits.append(keep - digits.size(), '0');
  }
  const bool droppedNonZero =
      digits.find_first_not_of('0', keep) != std::string::npos;
  std::string kept = digits.substr(0, keep);
  std::size_t integerDigits = intLen;
  if (negative && droppedNonZero) {
    // floor of a negative number moves away from zero
    const std::size_t before = kept.size();
    incrementDigits(kept);
    // A carry that lengthens the run adds an integer digit: -9,999,999 at precision 2 keeps 999,
    // which becomes 1000 and shows as -10 M, not -1 M.
    integerDigits += kept.size() - before;
  }

  std::string fraction = kept.substr(integerDigits);
  while (!fraction.empty() && fraction.back() == '0') {
    fraction.pop_back();
  }
  std::string text = negative ? "-" : "";
  text += format.groupDigits(std::string_view(kept).substr(0, integerDigits));
  if (!fraction.empty()) {
    text += format.decimalSeparator();
    text += fraction;
  }
  text += ' ';
  text += ShortScaleText::kSuffixes[static_cast<std::size_t>(suffix)];
  return text;
}

}  // namespace

std::string ShortScaleText::formatAmount(double value, std::int32_t precision,
                                          double startShortScale, const NumberFormat& format) {
  if (!std::isfinite(value)) {
    return {};
  }
  const std::int32_t p = std::clamp(precision, 0, kMaxPrecision);
  const double factor = IntegerPower::raise(10.0, p);
  const double absValue = std::fabs(value);
  const bool negative = value < 0.0;
  // The 1000 limit holds even for a lower startShortScale, because scaledText needs an exponent of
  // at least 3.
  if (absValue < 1000.0 || absValue < startShortScale) {
    return wholeText(absValue, negative, factor, format);
  }
  return scaledText(absValue, negative, p, format);
}

}  // namespace bc
