/*
 * Checks how amounts are shown to the player, and the integer power used by price formulas. Below
 * a starting value an amount is rounded to whole units and grouped; from there on it is divided by
 * 1000 repeatedly, floored to the wanted decimals and given a suffix from the table. The tests pin
 * the edges where these steps meet: suffix boundaries, binary error, signs, separators and values
 * that are not finite.
 */
#include "core/ShortScaleText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "core/NumberFormat.h"
#include "core/IntegerPower.h"

namespace bc {
namespace {

// Every caller in the game formats with precision 2 from one million.
std::string shown(double value, const NumberFormat& format = NumberFormat::english()) {
  return ShortScaleText::formatAmount(value, 2, 1'000'000.0, format);
}

// strtod gives the double nearest to the decimal text, so the boundaries carry no error from
// repeated multiplication.
double decimal(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

TEST(IntegerPowerTest, ExponentiationBySquaring) {
  struct Case {
    double base;
    std::int32_t exponent;
    double expected;
  };
  // A negative exponent gives 1, just as 0 does, and not a reciprocal: 3 to the -4 is 1 here. The
  // 2^1023 row is the largest power of two a double can hold, so a stray extra squaring must not
  // leak into the result.
  const std::vector<Case> cases = {
      {10.0, 2, 100.0},    {7.5, 0, 1.0},      {3.0, -4, 1.0},     {2.0, 10, 1024.0},
      {1.5, 3, 3.375},     {10.0, 22, 1e22},   {2.0, 1023, std::ldexp(1.0, 1023)},
      {-2.0, 3, -8.0},     {0.5, 4, 0.0625},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IntegerPower::raise(c.base, c.exponent), c.expected)
        << c.base << "^" << c.exponent;
  }
}

TEST(IntegerPowerTest, RaisesTheWidenedFloatNotTheDecimal) {
  // Price formulas pass float constants; 1.02f is not 1.02, and the gap grows
  // with the exponent.
  const double widened = static_cast<double>(1.02f);
  EXPECT_NE(IntegerPower::raise(widened, 50), IntegerPower::raise(1.02, 50));
  // The bound allows for the last-bit differences between repeated multiplication and std::pow.
  EXPECT_NEAR(IntegerPower::raise(widened, 50), std::pow(widened, 50), 1e-12);
}

TEST(ShortScaleTextTest, GameExamples) {
  struct Case {
    double value;
    const char* expected;
  };
  // An amount that rounds to zero gives empty text, so 0.4 shows nothing and 0.6 shows 1. The
  // table ends at ZZ for 1e303; larger amounts keep that suffix and let the number grow, so 1e306
  // is 1,000 ZZ.
  const std::vector<Case> cases = {
      {0.0, ""},
      {0.4, ""},
      {0.6, "1"},
      {250.75, "251"},
      {2.5, "3"},  // half away from zero
      {999.0, "999"},
      {1000.0, "1,000"},
      {999'999.99, "1,000,000"},  // below the start of the short scale
      {1'000'000.0, "1 M"},
      {1'234'567.0, "1.23 M"},
      {1'239'999.0, "1.23 M"},  // floored, not rounded
      {1'500'000'000.0, "1.5 B"},
      {2e12, "2 T"},
      {1e15, "1 AA"},
      {1e303, "1 ZZ"},
      {1e306, "1,000 ZZ"},
      {std::numeric_limits<double>::max(), "179,769.31 ZZ"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shown(c.value), c.expected) << c.value;
  }
}

TEST(ShortScaleTextTest, RoundDecimalValuesAreNotFlooredBelowThemselves) {
  // 1,130,000 / 1e6 is 1.1299999999999999 in binary; a binary floor would
  // show 1.12 M. Likewise 1e33 divided by 1000 ten times is just under
  // 1000 and would show "999.99 BB".
  struct Case {
    double value;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {1'130'000.0, "1.13 M"}, {2'010'000.0, "2.01 M"}, {2'260'000'000.0, "2.26 B"},
      {1e33, "1 BC"},          {4.07e45, "4.07 CC"},    {1.1e300, "1.1 NN"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shown(c.value), c.expected) << c.value;
  }
}

TEST(ShortScaleTextTest, EverySuffixBoundary) {
  const auto& table = ShortScaleText::kSuffixes;
  // Entry k stands for 10 to the 3(k + 1): entry 1 is 1e6 and entry 100 is 1e303.
  for (int k = 1; k <= 100; ++k) {
    const double boundary = decimal("1e" + std::to_string(3 * (k + 1)));
    EXPECT_EQ(shown(boundary), "1 " + std::string(table[k])) << "entry " << k;
    // The largest two-decimal amount of the entry below.
    if (k >= 2) {
      // For k = 2 this is 999.99e6, shown as 999.99 M. Entry 1 is left out because 999.99e3 is
      // still below the short scale and has no suffix.
      const double below = decimal("999.99e" + std::to_string(3 * k));
      EXPECT_EQ(shown(below), "999.99 " + std::string(table[k - 1])) << "below entry " << k;
    }
  }
  // Flooring keeps this at 999.99 M where rounding would show 1,000 M. The next check is the
  // largest double under a million, which is still rounded as a plain number.
  EXPECT_EQ(shown(999'999'999.0), "999.99 M");
  EXPECT_EQ(shown(std::nextafter(1e6, 0.0)), "1,000,000");
}

TEST(ShortScaleTextTest, SuffixTableFollowsItsLetterRule) {
  // After T: first letters A..N without I; second letters from A up to the
  // first letter, except A and B take A..D and C takes A..C; then ZZ.
  std::vector<std::string> expected = {"", "M", "B", "T"};
  const std::string letters = "ABCDEFGHJKLMN";
  for (std::size_t i = 0; i < letters.size(); ++i) {
    const char first = letters[i];
    const std::size_t count = first == 'A' || first == 'B' ? 4 : first == 'C' ? 3 : i + 1;
    for (std::size_t j = 0; j < count; ++j) {
      expected.push_back(std::string{first, letters[j]});
    }
  }
  expected.push_back("ZZ");
  ASSERT_EQ(expected.size(), ShortScaleText::kSuffixes.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(ShortScaleText::kSuffixes[k], expected[k]) << "entry " << k;
  }
}

TEST(ShortScaleTextTest, NegativeValuesFloorTheSignedValue) {
  struct Case {
    double value;
    const char* expected;
  };
  // Flooring goes toward minus infinity, so -1.234567 M becomes -1.24 M, while the exact -1.13 M
  // must stay. The last row floors to -1,000 M and keeps its M, since the suffix is not chosen
  // again after flooring. Below a million, halves still round away from zero.
  const std::vector<Case> cases = {
      {-0.4, ""},           {-0.6, "-1"},         {-2.5, "-3"},
      {-250.75, "-251"},    {-999'999.99, "-1,000,000"},
      {-1'000'000.0, "-1 M"}, {-1'234'567.0, "-1.24 M"}, {-1'130'000.0, "-1.13 M"},
      {-999'999'999.0, "-1,000 M"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shown(c.value), c.expected) << c.value;
  }
}

TEST(ShortScaleTextTest, PrecisionAndStartOfTheShortScale) {
  struct Case {
    double value;
    std::int32_t precision;
    double start;
    const char* expected;
  };
  // A negative precision acts as 0, and trailing zeros are dropped, so 1.20000 shows as 1.2. With
  // a start of 0, 1500 is divided once and lands on entry 0, whose empty suffix leaves the space
  // behind it. Amounts under 1000 are not divided and get no space.
  const std::vector<Case> cases = {
      {1'234'567.0, 0, 1e6, "1 M"},
      {1'234'567.0, -3, 1e6, "1 M"},
      {1'234'567.0, 3, 1e6, "1.234 M"},
      {1'234'567.0, 5, 1e6, "1.23456 M"},
      {1'200'000.0, 5, 1e6, "1.2 M"},
      {500'000'000.0, 2, 1e9, "500,000,000"},
      {250.75, 0, 1e6, "250"},  // floored to whole units before rounding
      {999.0, 2, 0.0, "999"},
      {1500.0, 2, 0.0, "1.5 "},  // entry 0 is the empty suffix
      {12'345.0, 2, 0.0, "12.34 "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShortScaleText::formatAmount(c.value, c.precision, c.start,
                                            NumberFormat::english()),
              c.expected)
        << c.value << " p=" << c.precision << " s=" << c.start;
  }
}

TEST(ShortScaleTextTest, SeparatorsFollowTheLanguage) {
  // U+202F is the narrow no-break space, spelled as an escape because it looks like an ordinary
  // space in an editor.
  const std::string nnbsp = "\u202F";
  struct Case {
    std::int32_t language;
    double value;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {0, 999'999.99, "1,000,000"},  // no language chosen yet
      {1, 999'999.99, "1,000,000"},    {1, 1.5e9, "1.5 B"},
      {2, 999'999.99, "1.000.000"},    {2, 1.5e9, "1,5 B"},
      {3, 999'999.99, "1" + nnbsp + "000" + nnbsp + "000"}, {3, 1.5e9, "1,5 B"},
      {4, 999'999.99, "1" + nnbsp + "000" + nnbsp + "000"}, {4, 1.5e9, "1,5 B"},
      {4, 1e306, "1" + nnbsp + "000 ZZ"},
      {5, 123'456.0, "123.456"},       {5, 2.25e12, "2,25 T"},
      {6, 123'456.0, "123.456"},       {6, 2.25e12, "2,25 T"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shown(c.value, NumberFormat::forLanguage(c.language)), c.expected)
        << "language " << c.language << " value " << c.value;
  }
}

TEST(ShortScaleTextTest, NonFiniteValuesShowNothing) {
  // The shown text is empty, unlike the saved text, which writes 0 for such values.
  EXPECT_EQ(shown(std::numeric_limits<double>::quiet_NaN()), "");
  EXPECT_EQ(shown(std::numeric_limits<double>::infinity()), "");
  EXPECT_EQ(shown(-std::numeric_limits<double>::infinity()), "");
}

}  // namespace
}  // namespace bc
