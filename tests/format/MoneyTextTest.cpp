/*
 * Checks the text form in which money is saved and the reader that takes it back. The writer keeps
 * 15 significant digits, so a value may lose its tail on the first save but must stay put on later
 * ones. The reader reports success through a flag and gives 0 for text it refuses.
 */
#include "core/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace bc {
namespace {

TEST(MoneyTextTest, FifteenSignificantDigitsScientificFrom1e15) {
  struct Case {
    double value;
    const char* expected;
  };
  // Rounding comes before the choice of form: 999999999999999.4 still rounds to 15 digits and
  // stays plain, while .6 rounds up to 1e15 and turns scientific. Negative zero loses its sign,
  // and exponents have at least two digits.
  const std::vector<Case> cases = {
      {0.0, "0"},
      {-0.0, "0"},
      {1.5, "1.5"},
      {0.1, "0.1"},
      {-42.25, "-42.25"},
      {123'456.789, "123456.789"},
      {999'999'999'999'999.0, "999999999999999"},
      {999'999'999'999'999.4, "999999999999999"},
      {999'999'999'999'999.6, "1e+15"},
      {1e15, "1e+15"},
      {1'234'567'890'123'456'789.0, "1.23456789012346e+18"},
      {0.1 + 0.2, "0.3"},
      {1e-7, "1e-07"},
      {1e300, "1e+300"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(moneyToText(c.value), c.expected) << c.value;
  }
}

TEST(MoneyTextTest, NonFiniteValuesAreSavedAsZero) {
  EXPECT_EQ(moneyToText(std::numeric_limits<double>::quiet_NaN()), "0");
  EXPECT_EQ(moneyToText(std::numeric_limits<double>::infinity()), "0");
}

// A double carries any 15-digit decimal in its normal range through text and back, so exact
// equality is right here.
TEST(MoneyTextTest, ValuesOfFifteenDigitsRoundTripExactly) {
  const std::vector<double> values = {
      0.0,      0.01,       1234.56,         250'000.0,          9.99999999999999e14,
      1e15,     1.5e15,     123456789012345.0, 1.23456789012345e300, -3.75,
      4.94065645841247e-324,  // smallest denormal, written with 15 digits
  };
  for (const double value : values) {
    bool ok = false;
    const std::string text = moneyToText(value);
    EXPECT_EQ(moneyFromText(text, &ok), value) << text;
    EXPECT_TRUE(ok) << text;
  }
}

TEST(MoneyTextTest, LongerValuesSettleAfterOneSave) {
  // A value with more digits than the save keeps comes back as its 15-digit
  // rounding, and saving that again changes nothing.
  const std::vector<double> values = {0.1 + 0.2, 1.0 / 3.0, 2.0 / 3.0 * 1e20, 1e15 + 1.0,
                                      123'456'789.123456789};
  for (const double value : values) {
    const std::string first = moneyToText(value);
    bool ok = false;
    const double back = moneyFromText(first, &ok);
    ASSERT_TRUE(ok) << first;
    // Rounding to 15 digits moves a value by at most 5 parts in 1e15, inside this bound. For
    // example 0.1 + 0.2 is saved as 0.3 and then stays 0.3.
    EXPECT_NEAR(back, value, std::fabs(value) * 1e-14) << first;
    EXPECT_EQ(moneyToText(back), first);
  }
}

TEST(MoneyTextTest, RejectsTextThatIsNotAPlainNumber) {
  const std::vector<std::string> bad = {"",     " 1",  "1 ",  "1,5",  "1.5.2", "abc", "nan",
                                        "inf",  "-inf", "1e400", "+1",  "0x10",  "1e",  "."};
  for (const std::string& text : bad) {
    // Starts true so that the check below proves the reader cleared it. The 0 alone would not do,
    // as 0 is also a valid amount.
    bool ok = true;
    EXPECT_EQ(moneyFromText(text, &ok), 0.0) << '"' << text << '"';
    EXPECT_FALSE(ok) << '"' << text << '"';
  }
  // Scientific text from other writers ("1E+15") is still a number.
  bool ok = false;
  EXPECT_EQ(moneyFromText("1E+15", &ok), 1e15);
  EXPECT_TRUE(ok);
}

}  // namespace
}  // namespace bc
