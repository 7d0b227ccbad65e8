// The station's economy as plain functions, checked without a farm. Expected
// values are worked out by hand from the rules; where the game forms a value
// in 32-bit float, the float result is written out, so a value formed in
// double instead (one unit in the last place off) fails.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "stations/StationEconomy.h"

namespace bc {
namespace {

using E = StationEconomy;

struct PriceCase {
  const char* name;
  std::int32_t index, age;
  float ageMultiplier;
  std::optional<E::Prices> expected;
};

class EconomyPrices : public ::testing::TestWithParam<PriceCase> {};

TEST_P(EconomyPrices, FollowThePriceTable) {
  const PriceCase& c = GetParam();
  const auto p = E::prices(c.index, c.age, c.ageMultiplier);
  ASSERT_EQ(p.has_value(), c.expected.has_value());
  if (!p) return;
  EXPECT_EQ(p->station, c.expected->station);
  EXPECT_EQ(p->workerBase, c.expected->workerBase);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EconomyPrices,
    ::testing::Values(
        // The first pen costs 20 in every age; its workers 400 per age number.
        PriceCase{"FirstPen", 0, 1, 1, E::Prices{20, 400}}, PriceCase{"FirstPenThirdAge", 0, 3, 5, E::Prices{20, 1200}},
        // 0.5 x base, then x worker factor x age number.
        PriceCase{"SecondPen", 1, 1, 1, E::Prices{16000, 32000}},
        PriceCase{"SixthPen", 5, 1, 1, E::Prices{690000, 1380000}},
        PriceCase{"SeventhPenTripleWorkers", 6, 1, 1, E::Prices{2970000, 8910000}},
        PriceCase{"NinthPenFourfoldWorkers", 8, 1, 1, E::Prices{8700000, 34800000}},
        // Second age (multiplier 3): 3 x 0.5 x 86,000 and x 2 x 2.
        PriceCase{"ThirdPenSecondAge", 2, 2, 3, E::Prices{129000, 516000}},
        // Seventh age (multiplier 9): 9 x 0.5 x 17,400,000 and x 4 x 7.
        PriceCase{"NinthPenSeventhAge", 8, 7, 9, E::Prices{78300000, 2192400000}},
        // 1.1f x 0.5 x 32,000 is 17600.00038 in double but rounds to 17600 in float.
        PriceCase{"FormedInFloat", 1, 1, 1.1f, E::Prices{17600, 35200}},
        // Past the table a station keeps the prices its scene gave it.
        PriceCase{"PastTheTable", 9, 1, 1, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EconomyStartingNumbers, GrowWithTheStationsPlaceAndTheAge) {
  struct Case {
    std::int32_t index;
    float ageMultiplier;
    float processSeconds;
    double fixed, base;
  };
  // index + 15 s; multiplier x (2 index + 2); that + index + 3.
  const std::vector<Case> cases = {{0, 1, 15, 2, 5}, {3, 1, 18, 8, 14}, {2, 3, 17, 18, 23}, {8, 9, 23, 162, 173}};
  for (const Case& c : cases) {
    SCOPED_TRACE("index " + std::to_string(c.index));
    const auto n = E::startingNumbers(c.index, c.ageMultiplier);
    EXPECT_EQ(n.processSeconds, c.processSeconds);
    EXPECT_EQ(n.fixedEarnings, c.fixed);
    EXPECT_EQ(n.baseEarnings, c.base);
  }
}

struct EarningCase {
  const char* name;
  E::EarningsInputs in;
  double expected;
};

class EconomyEarnings : public ::testing::TestWithParam<EarningCase> {};

TEST_P(EconomyEarnings, ApplyEveryMultiplierInTurn) {
  const EarningCase& c = GetParam();
  EXPECT_EQ(E::earningsPerService(c.in), c.expected);
}

// Inputs: base earnings, variety, milestone money, age multiplier, earnings
// boost, permanent bonus %, market factor, gem-stone factor.
INSTANTIATE_TEST_SUITE_P(
    Cases, EconomyEarnings,
    ::testing::Values(
        // A newly opened first pen with the 50 % bonus: (1 + 5) x 1.5.
        EarningCase{"NewFirstPen", {5, 1, 1, 1, 1, 50, 1, 1}, 9}, EarningCase{"NoBonus", {5, 1, 1, 1, 1, 0, 1, 1}, 6},
        EarningCase{"EarningsBoostDoubles", {5, 1, 1, 1, 2, 50, 1, 1}, 18},
        // 5 x 3 = 15; (1 + 15) x 1.5.
        EarningCase{"VarietyMultipliesTheBase", {5, 3, 1, 1, 1, 50, 1, 1}, 24},
        // (141 + 7) + 148 / 100 x 45 = 214.6; taking 45 / 100 first would give
        // 214.60000000000002.
        EarningCase{"BonusIsAHundredthOfTheEarningsTimesThePercent", {7, 1, 141, 1, 1, 45, 1, 1}, 214.6},
        // The base is cut to 14 first: 3 x 14 x 2.5 = 105; (61 + 105) = 166;
        // + 12.5 % = 186.75; x 1.25 x 1.5.
        EarningCase{"BaseCutToWholeMoney", {14.9, 2.5, 61, 3, 1, 12.5f, 1.25f, 1.5f}, 350.15625},
        // (341 + 3 x 23 x 4) x 2 = 1234; + 37.5 % = 1696.75; x the market
        // factor 0.7f, which is 0.699999988079071... once widened (1187.725
        // with a factor of 0.7 in double).
        EarningCase{"MarketFactorIsAFloat", {23, 4, 341, 3, 2, 37.5f, 0.7f, 1}, 1187.7249797731638}),
    [](const auto& info) { return std::string(info.param.name); });

struct TimeCase {
  const char* name;
  E::SpeedInputs in;
  float seconds, unfloored;
};

class EconomyProcessSeconds : public ::testing::TestWithParam<TimeCase> {};

TEST_P(EconomyProcessSeconds, ShortenedByEveryBonusAndFloored) {
  const TimeCase& c = GetParam();
  const auto t = E::processSeconds(c.in);
  EXPECT_EQ(t.seconds, c.seconds);
  EXPECT_EQ(t.unfloored, c.unfloored);
}

// Inputs: base seconds, permanent bonus %, gem-stone term, speed boost.
INSTANTIATE_TEST_SUITE_P(
    Cases, EconomyProcessSeconds,
    ::testing::Values(TimeCase{"NewPenHalvesItsBase", {15, 0, 1, 1}, 7.5f, 7.5f},
                      // 15 / 100 is 0.15000001 in float, so 15 - 7.5000005 = 7.4999995
                      // and the half of it lies one unit below 3.75.
                      TimeCase{"PermanentBonus", {15, 50, 1, 1}, 3.749999761581421f, 3.749999761581421f},
                      TimeCase{"SpeedBoost", {15, 0, 1, 10}, 15.0f / 11.0f, 15.0f / 11.0f},
                      TimeCase{"GemStoneTerm", {15, 0, 2, 1}, 5, 5},
                      // 14.99 x 0.925 / 2 = 6.932875 in double; each step in float gives 6.9328747.
                      TimeCase{"FormedInFloat", {14.99f, 7.5f, 1, 1}, 6.93287467956543f, 6.93287467956543f},
                      // 17 x 0.8 / 2.3 = 5.9130435 in double; in float 5.9130440.
                      TimeCase{"FractionalGemTerm", {17, 20, 1.3f, 1}, 5.913043975830078f, 5.913043975830078f},
                      TimeCase{"FlooredAtSevenTenths", {1, 0, 1, 1}, 0.7f, 0.5f},
                      // (0.5 - 0.45) / 13: far below the floor, which still holds.
                      TimeCase{"FloorHoldsUnderEveryBonus", {0.5f, 90, 3, 10}, 0.7f, 0.0038461547810584307f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EconomyBirthSeconds, SameBonusesAndNoFloor) {
  EXPECT_EQ(E::birthSeconds({10, 0, 1, 1}), 5.0f);
  EXPECT_EQ(E::birthSeconds({10, 50, 2, 1}), 5.0f / 3.0f);
  // 0.5 / 11 lies below the processing floor; births have none.
  EXPECT_EQ(E::birthSeconds({1, 50, 1, 10}), 0.04545454680919647f);
}

TEST(EconomyUpgradePrices, StepsAndWorkers) {
  struct Case {
    E::StepPriceInputs in;
    double expected;
  };
  // base x factor x (steps + row + station number) + steps.
  const std::vector<Case> steps = {
      {{100, 1, 0, 1, 2}, 300},
      {{100, 1, 5, 1, 2}, 805},
      {{250, 2.5f, 10, 1, 4}, 9385},
      // The farm's factor is a float: 1.1f is 1.100000023841858 once widened.
      {{1000, 1.1f, 0, 1, 2}, 3300.0000715255737},
  };
  for (const Case& c : steps) {
    SCOPED_TRACE(std::to_string(c.in.basePrice) + " after " + std::to_string(c.in.stepsBought) + " steps");
    EXPECT_EQ(E::stepPrice(c.in), c.expected);
  }
  // The worker base times ten per worker already there.
  EXPECT_EQ(E::workerPrice(400, 1), 4000);
  EXPECT_EQ(E::workerPrice(400, 2), 8000);
  EXPECT_EQ(E::workerPrice(516000, 2), 10320000);
}

TEST(EconomyMilestones, WhatOneMilestoneChanges) {
  struct Case {
    const char* name;
    E::MilestoneNumbers before;
    std::int32_t row;
    E::MilestoneNumbers after;
  };
  // Fields: passed, money, multiplier, food capacity, stock cap, birth seconds.
  const std::vector<Case> cases = {
      // A newly opened pen: + (2 x 20 + 20) money, + 20 food, one more young
      // animal, births 0.05 s quicker (9.95 as a float).
      {"NewPen", {1, 1, 2, 20, 5, 10}, 2, {2, 61, 4, 40, 6, 9.949999809265137f}},
      {"FifthMilestoneAddsMore", {5, 301, 10, 100, 9, 9.8f}, 6, {6, 441, 12, 120, 10, 9.75f}},
      // The stock cap stops at 12.
      {"StockCapReachesTwelve", {7, 501, 14, 140, 11, 4}, 8, {8, 681, 16, 160, 12, 3.95f}},
      {"StockCapStaysAtTwelve", {8, 681, 16, 160, 12, 4}, 9, {9, 881, 18, 180, 12, 3.95f}},
      // Births shrink while above 1 s, and not below once at 1 s or less.
      {"BirthsJustAboveOneSecond", {2, 61, 4, 40, 6, 1.02f}, 3, {3, 141, 6, 60, 7, 0.9699999690055847f}},
      {"BirthsAtOneSecond", {2, 61, 4, 40, 6, 1}, 3, {3, 141, 6, 60, 7, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto n = E::afterMilestone(c.before, c.row);
    EXPECT_EQ(n.milestonesPassed, c.after.milestonesPassed);
    EXPECT_EQ(n.milestoneEarnings, c.after.milestoneEarnings);
    EXPECT_EQ(n.multiplier, c.after.multiplier);
    EXPECT_EQ(n.foodCapacity, c.after.foodCapacity);
    EXPECT_EQ(n.youngAnimalCap, c.after.youngAnimalCap);
    EXPECT_EQ(n.birthSeconds, c.after.birthSeconds);
    // The panel promises what the milestone then adds.
    EXPECT_EQ(E::nextMilestoneReward(c.before.milestonesPassed),
              n.milestoneEarnings - c.before.milestoneEarnings);
  }
}

TEST(EconomyMilestones, BandsPutMilestonesAtTheKnownTotals) {
  EXPECT_EQ(E::milestoneBand(1, 35), 20);
  EXPECT_EQ(E::milestoneBand(3, 35), 35) << "row 3 keeps the band it finds";
  EXPECT_EQ(E::milestoneBand(4, 20), 40);
  EXPECT_EQ(E::milestoneBand(5, 20), 40);
  EXPECT_EQ(E::milestoneBand(6, 20), 50);
  EXPECT_EQ(E::milestoneBand(40, 20), 50);
  // A new pen starts at row 1 with its first milestone at 20; each milestone
  // moves the threshold on by the band of the row just finished.
  std::vector<std::int32_t> thresholds = {20};
  std::int32_t row = 1, band = 20;
  while (thresholds.size() < 9) {
    band = E::milestoneBand(row, band);
    ++row;
    thresholds.push_back(thresholds.back() + band);
  }
  EXPECT_EQ(thresholds, (std::vector<std::int32_t>{20, 40, 60, 80, 120, 160, 210, 260, 310}));
}

}  // namespace
}  // namespace bc
