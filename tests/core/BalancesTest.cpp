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

// Drives Balances on a fresh TestGame and reads the results back from GameState to check the
// money, crystal and reputation rules. Each balance is the sum of two stores: a setup call fills
// the stores, a spend, earn or gain call changes them, and the test compares the balance with its
// stores. Crystal changes also go to the save by themselves, while money and reputation reach it
// in these tests through explicit save calls. Money cases are table rows, so a new case needs a
// row and no new test body.
void expectConsistent(const GameState& s) {
  EXPECT_EQ(s.money(), s.moneyStore() + s.moneyStore2());
  EXPECT_EQ(s.crystal(), s.crystalStore() + s.crystalStore2());
  EXPECT_EQ(s.reputation(), s.reputationStore() + s.reputationStore2());
}

struct SpendCase {
  const char* name;
  double first, second;  // stores before
  double price;
  bool paid;
  // For a refused spend these repeat first + second, first and second, because a refusal must
  // leave both stores as they were.
  double moneyAfter, storeAfter, store2After;  // after
};

class SpendMoney : public ::testing::TestWithParam<SpendCase> {};

// A paid spend takes the price from the sum, not from one store, and then halves what is left. A
// free item over 30 / 20 therefore keeps the balance at 50 but moves the stores to 25 / 25.
TEST_P(SpendMoney, FollowsTheRule) {
  const SpendCase& c = GetParam();
  TestGame t;
  Balances& b = t->balances();
  b.setMoneyStores(c.first, c.second);
  EXPECT_EQ(b.spendMoney(c.price), c.paid);
  const GameState& s = t->state();
  EXPECT_EQ(s.money(), c.moneyAfter);
  EXPECT_EQ(s.moneyStore(), c.storeAfter);
  EXPECT_EQ(s.moneyStore2(), c.store2After);
  expectConsistent(s);
}

// Comparisons with NaN are false, so a lone check such as price > balance would let it through and
// turn the balance into NaN. The row using it expects a refusal.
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

// There is no expected second store here, since the test compares it with the starting value.
struct EarnCase {
  const char* name;
  double first, second, earnedBefore;
  double amount;
  // Decides only whether the amount joins totalMoneyEarned; the balance grows the same either way.
  // With 10 earned before and 40 added, the total ends at 50 when counted and stays 10 for a
  // refund.
  Income income;
  double moneyAfter, storeAfter, earnedAfter;
};

class EarnMoney : public ::testing::TestWithParam<EarnCase> {};

// Unlike spending, earning does not even out the stores: 75 / 75 plus 40 becomes 115 / 75, for a
// balance of 190.
TEST_P(EarnMoney, GrowsTheFirstStore) {
  const EarnCase& c = GetParam();
  TestGame t;
  t->balances().setMoneyStores(c.first, c.second);
  t->state().totalMoneyEarned = c.earnedBefore;
  t->balances().earnMoney(c.amount, c.income);
  const GameState& s = t->state();
  EXPECT_EQ(s.money(), c.moneyAfter);
  EXPECT_EQ(s.moneyStore(), c.storeAfter);
  EXPECT_EQ(s.moneyStore2(), c.second) << "the second store never moves on earning";
  EXPECT_EQ(s.totalMoneyEarned, c.earnedAfter);
  expectConsistent(s);
}

INSTANTIATE_TEST_SUITE_P(Cases, EarnMoney,
                         ::testing::Values(EarnCase{"IncomeIsCounted", 75, 75, 10, 40, Income::Counted, 190, 115, 50},
                                           EarnCase{"RefundIsNotCounted", 75, 75, 10, 40, Income::NotCounted, 190,
                                                    115, 10},
                                           EarnCase{"FromNothing", 0, 0, 0, 2.5, Income::Counted, 2.5, 2.5, 2.5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Loading puts 30 in the first store and the second is still 0. After spending 9, the first store
// takes half of 21 rounded down, 10, and the second takes the remainder, 11, so no crystal is lost
// to rounding.
TEST(Crystals, SpendingSplitsRoundedDownAndSaves) {
  TestGame t;
  Balances& b = t->balances();
  b.loadCrystals(30);
  ASSERT_TRUE(b.spendCrystals(9));
  const GameState& s = t->state();
  EXPECT_EQ(s.crystal(), 21);
  EXPECT_EQ(s.crystalStore(), 10);
  EXPECT_EQ(s.crystalStore2(), 11);
  EXPECT_EQ(t->save().loadInt("CRYSTAL"), 21);
  // Rebuilds the balance from the stores. Had both halves been rounded down, the sum here would
  // drop to 20.
  b.recompute();  // the farm's next frame
  EXPECT_EQ(s.crystal(), 21);
}

TEST(Crystals, RefusedSpendsChangeNothingAndSaveNothing) {
  TestGame t;
  Balances& b = t->balances();
  b.loadCrystals(5);
  EXPECT_FALSE(b.spendCrystals(6));
  EXPECT_FALSE(b.spendCrystals(-3)) << "a negative spend would mint crystals";
  EXPECT_EQ(t->state().crystal(), 5);
  // Has to come before the successful spend below, which writes the key itself.
  EXPECT_FALSE(t->save().exists("CRYSTAL"));
  EXPECT_TRUE(b.spendCrystals(5));
  EXPECT_EQ(t->state().crystal(), 0);
  EXPECT_EQ(t->save().loadInt("CRYSTAL"), 0);
}

// Spending 5 of 30 leaves 25, split 12 / 13. Earning 4 then touches only the first store, giving
// 16 / 13, and the earn of -20 lowers the balance from 29 to 9.
TEST(Crystals, EarningGrowsTheFirstStoreAndANegativeEarnSpends) {
  TestGame t;
  Balances& b = t->balances();
  b.loadCrystals(30);
  ASSERT_TRUE(b.spendCrystals(5));  // stores 12 / 13
  b.earnCrystals(4);
  EXPECT_EQ(t->state().crystalStore(), 16);
  EXPECT_EQ(t->state().crystalStore2(), 13);
  EXPECT_EQ(t->state().crystal(), 29);
  EXPECT_EQ(t->save().loadInt("CRYSTAL"), 29);
  b.earnCrystals(-20);  // the offline triple collect pays this way
  EXPECT_EQ(t->state().crystal(), 9);
  EXPECT_EQ(t->save().loadInt("CRYSTAL"), 9);
  expectConsistent(t->state());
}

TEST(Crystals, HugeEarningsSaturateInsteadOfTurningNegative) {
  TestGame t;
  // Leaves room for 5 more crystals, so adding 100 would overflow a 32-bit integer. The result
  // must stop at the maximum, and the saved value must stay positive too.
  t->balances().loadCrystals(std::numeric_limits<std::int32_t>::max() - 5);
  t->balances().earnCrystals(100);
  EXPECT_EQ(t->state().crystal(), std::numeric_limits<std::int32_t>::max());
  EXPECT_GT(t->save().loadInt("CRYSTAL"), 0);
}

// The bonus is set once and the gain is repeated, so the expected value is 100 plus gains times
// the amount of one gain.
struct ReputationCase {
  float permanent;
  int gains;
  double expected;
};

class GainReputation : public ::testing::TestWithParam<ReputationCase> {};

// A bonus of 25 makes one gain 10 + 2.5 = 12.5, so two gains take 100 to 125. Each gain also evens
// out the stores, and halving a double is exact here, which allows EXPECT_EQ on them.
TEST_P(GainReputation, AddsTenPlusATenthOfTheBonus) {
  const ReputationCase& c = GetParam();
  TestGame t;
  t->balances().loadReputation(100);
  t->state().permanentReputation = c.permanent;
  for (int i = 0; i < c.gains; ++i) t->balances().gainReputation();
  const GameState& s = t->state();
  EXPECT_DOUBLE_EQ(s.reputation(), c.expected);
  EXPECT_EQ(s.reputationStore(), s.reputation() * 0.5);
  EXPECT_EQ(s.reputationStore2(), s.reputation() * 0.5);
}

INSTANTIATE_TEST_SUITE_P(Cases, GainReputation,
                         ::testing::Values(ReputationCase{0, 1, 110}, ReputationCase{0, 3, 130},
                                           ReputationCase{25, 2, 125},
                                           // 3 * 0.1 is formed in float: 10.3f, not 10.3.
                                           ReputationCase{3, 1, 100 + static_cast<double>(10.3f)}));

TEST(GainReputation, FloatProductDiffersFromADoubleOne) {
  // Guards the case above: in double the gain would be 10.3 and this would fail.
  TestGame t;
  // Starting from 0 makes the balance equal to the gain itself, with no rounding from a larger
  // sum, so the exact comparisons below are meaningful.
  t->balances().loadReputation(0);
  t->state().permanentReputation = 3;
  t->balances().gainReputation();
  EXPECT_NE(t->state().reputation(), 10.3);
  EXPECT_EQ(t->state().reputation(), static_cast<double>(10.3f));
}

// With 10 / 40 in the stores, loading 250 gives 250 / 40 and a balance of 290. A loaded amount
// equals the balance only while the second store is 0, as it is for reputation and crystals here.
TEST(Loading, SetsTheFirstStoreAndKeepsTheSecond) {
  TestGame t;
  Balances& b = t->balances();
  b.setMoneyStores(10, 40);
  b.loadMoney(250);
  EXPECT_EQ(t->state().moneyStore(), 250);
  EXPECT_EQ(t->state().moneyStore2(), 40);
  EXPECT_EQ(t->state().money(), 290);
  b.loadReputation(100);
  EXPECT_EQ(t->state().reputation(), 100);
  b.loadCrystals(20);
  EXPECT_EQ(t->state().crystal(), 20);
}

TEST(Recompute, PutsTheSumOfTheStoresBack) {
  TestGame t;
  Balances& b = t->balances();
  b.loadReputation(100);
  b.gainReputation();  // stores 55 / 55
  // Writes the balance without touching the stores, so 7 lasts only until recompute puts 55 + 55
  // back.
  b.setReputationBalanceOnly(7);
  EXPECT_EQ(t->state().reputation(), 7);
  b.recompute();
  EXPECT_EQ(t->state().reputation(), 110);
  expectConsistent(t->state());
}

// Fifteen digits hide the tail of binary fractions: 123456.789 + 0.001 is saved as 123456.79,
// without a string of nines or trailing zeros. Large values switch to exponent form.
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
