// The earning and spending rules: stores, balances, saved crystals.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/Game.h"
#include "tests/core/TestGame.h"

namespace bc {
namespace {

using testing::TestGame;

void expectConsistent(const GameState& s) {
  EXPECT_EQ(s.Para(), s.ParaDeposu() + s.ParaDeposu2());
  EXPECT_EQ(s.Crystal(), s.CrystalDeposu() + s.CrystalDeposu2());
  EXPECT_EQ(s.Reputation(), s.ReputationDeposu() + s.ReputationDeposu2());
}

struct SpendCase {
  const char* name;
  double first, second;  // stores before
  double price;
  bool paid;
  double para, deposu, deposu2;  // after
};

class SpendMoney : public ::testing::TestWithParam<SpendCase> {};

TEST_P(SpendMoney, FollowsTheRule) {
  const SpendCase& c = GetParam();
  TestGame t;
  Balances& b = t->balances();
  b.setMoneyStores(c.first, c.second);
  EXPECT_EQ(b.spendMoney(c.price), c.paid);
  const GameState& s = t->state();
  EXPECT_EQ(s.Para(), c.para);
  EXPECT_EQ(s.ParaDeposu(), c.deposu);
  EXPECT_EQ(s.ParaDeposu2(), c.deposu2);
  expectConsistent(s);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Cases, SpendMoney,
    ::testing::Values(
        // After loading "250" the second store is 0; the first spend splits the rest evenly.
        SpendCase{"AfterLoadSplitsEvenly", 250, 0, 100, true, 150, 75, 75},
        SpendCase{"PriceEqualToBalanceLeavesZero", 30, 50, 80, true, 0, 0, 0},
        SpendCase{"ShortByACentPaysNothing", 30, 20, 50.01, false, 50, 30, 20},
        SpendCase{"NegativePriceIsRefused", 30, 20, -10, false, 50, 30, 20},
        SpendCase{"NaNPriceIsRefused", 30, 20, kNaN, false, 50, 30, 20},
        SpendCase{"FreeItemKeepsBalanceButSplitsStores", 30, 20, 0, true, 50, 25, 25},
        SpendCase{"HugeBalances", 1e20, 3e20, 1e20, true, 3e20, 1.5e20, 1.5e20}),
    [](const auto& info) { return std::string(info.param.name); });

struct EarnCase {
  const char* name;
  double first, second, earnedBefore;
  double amount;
  Income income;
  double para, deposu, earnedAfter;
};

class EarnMoney : public ::testing::TestWithParam<EarnCase> {};

TEST_P(EarnMoney, GrowsTheFirstStore) {
  const EarnCase& c = GetParam();
  TestGame t;
  t->balances().setMoneyStores(c.first, c.second);
  t->state().SimdiyeKadarKazanilanPara = c.earnedBefore;
  t->balances().earnMoney(c.amount, c.income);
  const GameState& s = t->state();
  EXPECT_EQ(s.Para(), c.para);
  EXPECT_EQ(s.ParaDeposu(), c.deposu);
  EXPECT_EQ(s.ParaDeposu2(), c.second) << "the second store never moves on earning";
  EXPECT_EQ(s.SimdiyeKadarKazanilanPara, c.earnedAfter);
  expectConsistent(s);
}

INSTANTIATE_TEST_SUITE_P(Cases, EarnMoney,
                         ::testing::Values(EarnCase{"IncomeIsCounted", 75, 75, 10, 40, Income::Counted, 190, 115, 50},
                                           EarnCase{"RefundIsNotCounted", 75, 75, 10, 40, Income::NotCounted, 190,
                                                    115, 10},
                                           EarnCase{"FromNothing", 0, 0, 0, 2.5, Income::Counted, 2.5, 2.5, 2.5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Crystals, SpendingSplitsRoundedDownAndSaves) {
  TestGame t;
  Balances& b = t->balances();
  b.loadCrystals(30);
  ASSERT_TRUE(b.spendCrystals(9));
  const GameState& s = t->state();
  EXPECT_EQ(s.Crystal(), 21);
  EXPECT_EQ(s.CrystalDeposu(), 10);
  EXPECT_EQ(s.CrystalDeposu2(), 11);
  EXPECT_EQ(t->save().loadInt("CRYSTAL"), 21);
  b.recompute();  // the farm's next frame
  EXPECT_EQ(s.Crystal(), 21);
}

TEST(Crystals, RefusedSpendsChangeNothingAndSaveNothing) {
  TestGame t;
  Balances& b = t->balances();
  b.loadCrystals(5);
  EXPECT_FALSE(b.spendCrystals(6));
  EXPECT_FALSE(b.spendCrystals(-3)) << "a negative spend would mint crystals";
  EXPECT_EQ(t->state().Crystal(), 5);
  EXPECT_FALSE(t->save().exists("CRYSTAL"));
  EXPECT_TRUE(b.spendCrystals(5));
  EXPECT_EQ(t->state().Crystal(), 0);
  EXPECT_EQ(t->save().loadInt("CRYSTAL"), 0);
}

TEST(Crystals, EarningGrowsTheFirstStoreAndANegativeEarnSpends) {
  TestGame t;
  Balances& b = t->balances();
  b.loadCrystals(30);
  ASSERT_TRUE(b.spendCrystals(5));  // stores 12 / 13
  b.earnCrystals(4);
  EXPECT_EQ(t->state().CrystalDeposu(), 16);
  EXPECT_EQ(t->state().CrystalDeposu2(), 13);
  EXPECT_EQ(t->state().Crystal(), 29);
  EXPECT_EQ(t->save().loadInt("CRYSTAL"), 29);
  b.earnCrystals(-20);  // the offline triple collect pays this way
  EXPECT_EQ(t->state().Crystal(), 9);
  EXPECT_EQ(t->save().loadInt("CRYSTAL"), 9);
  expectConsistent(t->state());
}

TEST(Crystals, HugeEarningsSaturateInsteadOfTurningNegative) {
  TestGame t;
  t->balances().loadCrystals(std::numeric_limits<std::int32_t>::max() - 5);
  t->balances().earnCrystals(100);
  EXPECT_EQ(t->state().Crystal(), std::numeric_limits<std::int32_t>::max());
  EXPECT_GT(t->save().loadInt("CRYSTAL"), 0);
}

struct ReputationCase {
  float permanent;
  int gains;
  double expected;
};

class GainReputation : public ::testing::TestWithParam<ReputationCase> {};

TEST_P(GainReputation, AddsTenPlusATenthOfTheBonus) {
  const ReputationCase& c = GetParam();
  TestGame t;
  t->balances().loadReputation(100);
  t->state().PermanentReputation = c.permanent;
  for (int i = 0; i < c.gains; ++i) t->balances().gainReputation();
  const GameState& s = t->state();
  EXPECT_DOUBLE_EQ(s.Reputation(), c.expected);
  EXPECT_EQ(s.ReputationDeposu(), s.Reputation() * 0.5);
  EXPECT_EQ(s.ReputationDeposu2(), s.Reputation() * 0.5);
}

INSTANTIATE_TEST_SUITE_P(Cases, GainReputation,
                         ::testing::Values(ReputationCase{0, 1, 110}, ReputationCase{0, 3, 130},
                                           ReputationCase{25, 2, 125},
                                           // 3 * 0.1 is formed in float: 10.3f, not 10.3.
                                           ReputationCase{3, 1, 100 + static_cast<double>(10.3f)}));

TEST(GainReputation, FloatProductDiffersFromADoubleOne) {
  // Guards the case above: in double the gain would be 10.3 and this would fail.
  TestGame t;
  t->balances().loadReputation(0);
  t->state().PermanentReputation = 3;
  t->balances().gainReputation();
  EXPECT_NE(t->state().Reputation(), 10.3);
  EXPECT_EQ(t->state().Reputation(), static_cast<double>(10.3f));
}

TEST(Loading, SetsTheFirstStoreAndKeepsTheSecond) {
  TestGame t;
  Balances& b = t->balances();
  b.setMoneyStores(10, 40);
  b.loadMoney(250);
  EXPECT_EQ(t->state().ParaDeposu(), 250);
  EXPECT_EQ(t->state().ParaDeposu2(), 40);
  EXPECT_EQ(t->state().Para(), 290);
  b.loadReputation(100);
  EXPECT_EQ(t->state().Reputation(), 100);
  b.loadCrystals(20);
  EXPECT_EQ(t->state().Crystal(), 20);
}

TEST(Recompute, PutsTheSumOfTheStoresBack) {
  TestGame t;
  Balances& b = t->balances();
  b.loadReputation(100);
  b.gainReputation();  // stores 55 / 55
  b.setReputationBalanceOnly(7);
  EXPECT_EQ(t->state().Reputation(), 7);
  b.recompute();
  EXPECT_EQ(t->state().Reputation(), 110);
  expectConsistent(t->state());
}

TEST(SavedMoney, IsTextWithFifteenSignificantDigits) {
  TestGame t;
  Balances& b = t->balances();
  b.setMoneyStores(1e20, 0);
  b.saveMoney();
  EXPECT_EQ(t->save().loadText("Para"), "1e+20");
  b.setMoneyStores(123456.789, 0.001);
  b.saveMoney();
  EXPECT_EQ(t->save().loadText("Para"), "123456.79");
  b.loadReputation(100.5);
  b.saveReputation();
  EXPECT_EQ(t->save().loadText("Reputation"), "100.5");
}

}  // namespace
}  // namespace bc
