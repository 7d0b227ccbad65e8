// The player reads prices off the labels, as they are drawn in English.
#include <gtest/gtest.h>

#include <optional>

#include "app/lib/ShownAmount.h"

namespace bc {
namespace {

TEST(ShownAmount, ReadsGroupedAndShortScaleLabelsAndNothingElse) {
  struct Case {
    const char* label;
    std::optional<double> amount;
  } cases[] = {
      {"<sprite index=0 tint=1>20", 20},
      {"<sprite index=0 tint=1>16,000", 16000},
      {"<color=#fff>999,999</color>", 999999},
      {"1.23 M", 1.23e6},
      {"<sprite index=0>4 AA", 4e15},
      {"12.5 B", 12.5e9},
      {"MAX", std::nullopt},
      {"", std::nullopt},
      {"3 QQ", std::nullopt},  // no such suffix
      {".", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const auto got = ShownAmount::parse(c.label);
    ASSERT_EQ(got.has_value(), c.amount.has_value());
    if (got) {
      EXPECT_NEAR(*got, *c.amount, *c.amount * 1e-12);
    }
  }
}

}  // namespace
}  // namespace bc
