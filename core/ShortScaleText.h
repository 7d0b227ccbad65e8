#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/NumberFormat.h"

namespace bc {

// Every amount of money the game shows goes through formatAmount: small
// amounts in full with digit grouping, large ones as a short number and a
// suffix ("1.23 M", "4 AA").
class ShortScaleText {
 public:
  // Entry k names the power 1000^(k+1). The irregular runs (four codes for A
  // and B, three for C) are part of what players know from earlier versions,
  // so the table is kept as it is.
  static constexpr std::array<std::string_view, 101> kSuffixes = {
      "",   "M",  "B",  "T",  "AA", "AB", "AC", "AD", "BA", "BB", "BC", "BD", "CA", "CB", "CC",
      "DA", "DB", "DC", "DD", "EA", "EB", "EC", "ED", "EE", "FA", "FB", "FC", "FD", "FE", "FF",
      "GA", "GB", "GC", "GD", "GE", "GF", "GG", "HA", "HB", "HC", "HD", "HE", "HF", "HG", "HH",
      "JA", "JB", "JC", "JD", "JE", "JF", "JG", "JH", "JJ", "KA", "KB", "KC", "KD", "KE", "KF",
      "KG", "KH", "KJ", "KK", "LA", "LB", "LC", "LD", "LE", "LF", "LG", "LH", "LJ", "LK", "LL",
      "MA", "MB", "MC", "MD", "ME", "MF", "MG", "MH", "MJ", "MK", "ML", "MM", "NA", "NB", "NC",
      "ND", "NE", "NF", "NG", "NH", "NJ", "NK", "NL", "NM", "NN", "ZZ"};

  // Highest precision honoured; more decimals than a double carries would
  // only show noise.
  static constexpr std::int32_t kMaxPrecision = 15;

  // Below 1000 or below startShortScale: the value floored to `precision`
  // decimals, then rounded half away from zero to a whole number and grouped;
  // a value that rounds to 0 gives the empty text.
  // Otherwise: the value scaled by the power of its suffix, floored to
  // `precision` decimals (trailing zeros and a bare separator dropped), one
  // space and the suffix; from 1e306 the number before "ZZ" is 1000 or more.
  // Negative values carry a leading "-"; the floor is taken of the signed
  // value, so -1,234,567 shows as "-1.24 M". NaN and infinities give "".
  //
  // The scaled number is cut from the value's 15-significant-digit decimal
  // form, not from repeated binary division: dividing by 1000 step by step
  // turns 1e33 into 999.99999999999989 ("999.99 BB") and 1,130,000 / 1e6
  // floors to "1.12 M". Cutting the decimal digits shows "1 BC" and "1.13 M".
  static std::string formatAmount(double value, std::int32_t precision, double startShortScale,
                                 const NumberFormat& format);
};

}  // namespace bc
