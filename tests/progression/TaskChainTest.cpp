// The task chain's rules: each kind's target at a few ages and counts, which
// kinds count as capped, and the search for the next open kind.
#include <gtest/gtest.h>

#include <limits>

#include <nlohmann/json.hpp>

#include "progression/TaskChain.h"
#include "scenes/TaskChainBuilder.h"

namespace bc {
namespace {

// Inputs with no limit on what a kind can reach, except parking. The arrays start at 0 and the
// kinds at 1, so kind k is at index k - 1. Totals are left for the test to fill in.
TaskChainInputs farm(std::int32_t completed, std::int32_t age, std::int32_t parkingStep = 1) {
  TaskChainInputs in;
  in.completed = completed;
  in.age = age;
  in.parkingStep = parkingStep;
  in.reach.fill(TaskChain::kNoReach);
  // Parking is kind 2. With 60 places, step 6 still fits (6 x 10 = 60) and step 7 does not (70).
  in.reach[1] = 60;
  return in;
}

TEST(TaskChainTargets, GrowWithTasksDoneAndShrinkWithTheAgeInIntegerDivision) {
  struct Case {
    std::int32_t kind, completed, age, parkingStep, target;
  };
  // Apart from parking, the rows follow (completed x base + base) / age, with bases 20, 15, 5, 3
  // and 30 for kinds 1, 3, 4, 5 and 6. The division comes last and drops the remainder: (3 x 20 +
  // 20) / 7 is 11, while dividing each part first would give 8 + 2 = 10.
  const Case cases[] = {
      {1, 0, 1, 1, 20},   // a new game's first task
      {1, 9, 2, 1, 100},  // (9 x 20 + 20) / 2
      {1, 3, 7, 1, 11},   // 80 / 7
      {2, 0, 1, 1, 10},   // parking: the step, not the tasks done
      {2, 40, 1, 3, 30},
      {2, 0, 3, 1, 3},    // 10 / 3
      {3, 0, 1, 1, 15},
      {3, 5, 4, 1, 22},   // 90 / 4
      {4, 2, 1, 1, 15},
      {4, 0, 6, 1, 0},    // 5 / 6: done at once
      {5, 0, 1, 1, 3},
      {5, 10, 2, 1, 16},  // 33 / 2
      {6, 1, 5, 1, 12},   // 60 / 5
      {6, 0, 1, 1, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " K " << c.completed << " age " << c.age);
    EXPECT_EQ(TaskChain::target(c.kind, farm(c.completed, c.age, c.parkingStep)), c.target);
  }
}

TEST(TaskChainTargets, AHugeCountOrAnAgeOfZeroGivesNoNegativeOrDividedByZeroTarget) {
  const std::int32_t most = std::numeric_limits<std::int32_t>::max();
  // 30 x 1,000,000,000 + 30 does not fit in 32 bits, so the target stops at the largest value
  // instead of wrapping to a negative one that any total would meet.
  EXPECT_EQ(TaskChain::target(6, farm(1'000'000'000, 1)), most);
  EXPECT_EQ(TaskChain::target(1, farm(0, 0)), 20) << "an age below 1 counts as the first";
}

TEST(TaskChainCaps, AKindIsCappedAtItsCapOrWhenItsTargetCanNeverBeMet) {
  struct Case {
    const char* what;
    std::int32_t kind, completed, parkingStep, total;
    bool capped, collectable;
  };
  // Capped wins over collectable: 10000 served is far above the target of 20, yet pays nothing. In
  // the row with 69 the total is still below the warehouse's cap of 70, but the target of 72 lies
  // beyond it, so the kind is closed early.
  const Case cases[] = {
      {"below target", 1, 0, 1, 19, false, false},
      {"at target", 1, 0, 1, 20, false, true},
      {"at its cap", 1, 0, 1, 10000, true, false},
      {"warehouse as a new farm has it", 5, 0, 1, 100, true, false},
      {"warehouse under its cap", 5, 0, 1, 40, false, true},
      {"warehouse target at the cap", 5, 23, 1, 69, true, false},  // (23 x 3 + 3) = 72
      {"parking within the car park", 2, 0, 6, 60, false, true},
      {"parking past the car park", 2, 0, 7, 60, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TaskChainInputs in = farm(c.completed, 1, c.parkingStep);
    in.totals[static_cast<std::size_t>(c.kind - 1)] = c.total;
    EXPECT_EQ(TaskChain::capped(c.kind, in), c.capped);
    EXPECT_EQ(TaskChain::collectable(c.kind, in), c.collectable);
  }
}

TEST(TaskChainOrder, SkipsCappedKindsWrappingAfterTheSixthAndFindsNoneWhenAllAreCapped) {
  TaskChainInputs in = farm(0, 1);
  in.totals = {0, 5, 0, 0, 100, 0};  // a new farm: only the warehouse is past its cap
  EXPECT_EQ(TaskChain::firstOpen(1, in), 1);
  // The search begins with the given kind itself, so 1 gives 1 above, while 5 is capped here and
  // gives way to 6.
  EXPECT_EQ(TaskChain::firstOpen(5, in), 6);
  EXPECT_EQ(TaskChain::firstOpen(7, in), 1) << "a saved kind past the sixth starts over";
  EXPECT_EQ(TaskChain::firstOpen(0, in), 1);

  in.totals = {10000, 5, 10000, 10000, 100, 10000};  // only parking left
  EXPECT_EQ(TaskChain::firstOpen(3, in), 2) << "wraps past the sixth to find it";
  // Step 7 asks for 70 of 60 places, which closes parking too. The search must then end with no
  // kind after one round.
  in.parkingStep = 7;
  EXPECT_EQ(TaskChain::firstOpen(3, in), std::nullopt);
  EXPECT_EQ(TaskChain::next(6), 1);
}

TEST(TaskChainReach, TheCarParkHoldsEverySpaceOfEveryBlockOfTheLayout) {
  // Blocks of 3 and 2 spaces give 5: the spaces are counted, not the blocks. A layout without
  // parking gives 0.
  const auto layout = nlohmann::json::parse(R"({"parking": {"blocks": [
      {"spaces": [[0, 0, 0], [1, 0, 0], [2, 0, 0]]}, {"spaces": [[3, 0, 0], [4, 0, 0]]}]}})");
  EXPECT_EQ(TaskChainBuilder::parkingReach(layout), 5);
  EXPECT_EQ(TaskChainBuilder::parkingReach(nlohmann::json::object()), 0);
}

}  // namespace
}  // namespace bc
