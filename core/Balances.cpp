/*
 * Keeps money, crystals and reputation in GameState, each as two stores and a balance. Earning
 * money or crystals adds to the first store and derives the balance from both, while spending
 * lowers the balance and divides what is left over the stores. Earning and spending crystals saves
 * them at once; money and reputation wait for a separate save call. The held-back amount changes
 * just the money text that is saved, not the balance in play.
 */
#include "core/Balances.h"

#include <limits>

#include "core/NumberFormat.h"
#include "core/SaveKeys.h"
#include "platform/SaveStore.h"

namespace bc {

namespace {

// Crystals are 32-bit; a sum past the range saturates instead of wrapping
// into a negative balance.
std::int32_t saturatingAdd(std::int32_t a, std::int32_t b) {
  // Widened to 64 bits before adding, so 2147483647 + 1 is seen as 2147483648 and can be capped.
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

}  // namespace

void Balances::earnMoney(double amount, Income income) {
  s_.moneyStore_ += amount;
  s_.money_ = s_.moneyStore_ + s_.moneyStore2_;
  if (income == Income::Counted) s_.totalMoneyEarned += amount;
}

bool Balances::spendMoney(double price) {
  // The comparisons are negated because any comparison with NaN is false: a plain price < 0 test
  // would let NaN through.
  if (!(price >= 0) || !(s_.money_ >= price)) return false;
  s_.money_ -= price;
  s_.moneyStore_ = s_.money_ * 0.5;
  s_.moneyStore2_ = s_.money_ * 0.5;
  return true;
}

void Balances::earnCrystals(std::int32_t n) {
  s_.crystalStore_ = saturatingAdd(s_.crystalStore_, n);
  s_.crystal_ = saturatingAdd(s_.crystalStore_, s_.crystalStore2_);
  saveCrystals();
}

bool Balances::spendCrystals(std::int32_t n) {
  if (n < 0 || s_.crystal_ < n) return false;
  s_.crystal_ -= n;
  // crystal is not negative here, so integer division rounds down.
  s_.crystalStore_ = s_.crystal_ / 2;
  // Subtracting keeps the odd crystal: 7 left gives 3 and 4, where halving twice would lose one.
  s_.crystalStore2_ = s_.crystal_ - s_.crystalStore_;
  saveCrystals();
  return true;
}

void Balances::gainReputation() {
  const float gain = 10.0f + s_.permanentReputation * 0.1f;
  s_.reputation_ += static_cast<double>(gain);
  // Both stores are evened out here, unlike in earnMoney, so a later recompute() arrives at the
  // same balance.
  s_.reputationStore_ = s_.reputation_ * 0.5;
  s_.reputationStore2_ = s_.reputation_ * 0.5;
}

void Balances::loadMoney(double firstStore) {
  heldBack_ = 0;
  s_.moneyStore_ = firstStore;
  s_.money_ = s_.moneyStore_ + s_.moneyStore2_;
}

void Balances::loadCrystals(std::int32_t firstStore) {
  s_.crystalStore_ = firstStore;
  s_.crystal_ = saturatingAdd(s_.crystalStore_, s_.crystalStore2_);
}

void Balances::loadReputation(double firstStore) {
  s_.reputationStore_ = firstStore;
  s_.reputation_ = s_.reputationStore_ + s_.reputationStore2_;
}

void Balances::setMoneyStores(double first, double second) {
  heldBack_ = 0;
  s_.moneyStore_ = first;
  s_.moneyStore2_ = second;
  s_.money_ = first + second;
}

void Balances::startOver(double money, std::int32_t crystals, double reputation) {
  heldBack_ = 0;
  s_.moneyStore_ = money;
  s_.moneyStore2_ = 0;
  s_.money_ = money;
  s_.crystalStore_ = crystals;
  s_.crystalStore2_ = 0;
  s_.crystal_ = crystals;
  s_.reputationStore_ = reputation;
  s_.reputationStore2_ = 0;
  s_.reputation_ = reputation;
}

// A gainReputation() before the next recompute() would build on this value and split it over the
// stores, making it permanent.
void Balances::setReputationBalanceOnly(double value) { s_.reputation_ = value; }

void Balances::recompute() {
  s_.money_ = s_.moneyStore_ + s_.moneyStore2_;
  s_.crystal_ = saturatingAdd(s_.crystalStore_, s_.crystalStore2_);
  s_.reputation_ = s_.reputationStore_ + s_.reputationStore2_;
}

// With 100 in hand and a held purchase of 30, money_ is 70 and the text still says 100.
void Balances::saveMoney() { save_().saveText(keys::money, moneyToText(s_.money_ + heldBack_)); }

void Balances::holdBackFromSave(double price) { heldBack_ += price; }

void Balances::releaseHeldBack(double amount) {
  heldBack_ -= amount;
  // Sums of the same prices in another order may leave a rounding crumb.
  if (heldBack_ < 1e-9 * (1 + amount)) heldBack_ = 0;
}

void Balances::saveReputation() { save_().saveText(keys::reputation, moneyToText(s_.reputation_)); }

void Balances::saveEarnedMoney() {
  save_().saveText(keys::totalMoneyEarned, moneyToText(s_.totalMoneyEarned));
}

void Balances::saveCrystals() { save_().saveInt(keys::crystals, s_.crystal_); }

}  // namespace bc
