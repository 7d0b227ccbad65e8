#include "core/Balances.h"

#include <limits>

#include "core/NumberFormat.h"
#include "platform/SaveStore.h"

namespace bc {

namespace {

// Crystals are 32-bit; a sum past the range saturates instead of wrapping
// into a negative balance.
std::int32_t saturatingAdd(std::int32_t a, std::int32_t b) {
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(sum);
}

}  // namespace

void Balances::earnMoney(double amount, Income income) {
  s_.ParaDeposu_ += amount;
  s_.Para_ = s_.ParaDeposu_ + s_.ParaDeposu2_;
  if (income == Income::Counted) s_.SimdiyeKadarKazanilanPara += amount;
}

bool Balances::spendMoney(double price) {
  if (!(price >= 0) || !(s_.Para_ >= price)) return false;
  s_.Para_ -= price;
  s_.ParaDeposu_ = s_.Para_ * 0.5;
  s_.ParaDeposu2_ = s_.Para_ * 0.5;
  return true;
}

void Balances::earnCrystals(std::int32_t n) {
  s_.CrystalDeposu_ = saturatingAdd(s_.CrystalDeposu_, n);
  s_.Crystal_ = saturatingAdd(s_.CrystalDeposu_, s_.CrystalDeposu2_);
  saveCrystals();
}

bool Balances::spendCrystals(std::int32_t n) {
  if (n < 0 || s_.Crystal_ < n) return false;
  s_.Crystal_ -= n;
  // Crystal is not negative here, so integer division rounds down.
  s_.CrystalDeposu_ = s_.Crystal_ / 2;
  s_.CrystalDeposu2_ = s_.Crystal_ - s_.CrystalDeposu_;
  saveCrystals();
  return true;
}

void Balances::gainReputation() {
  const float gain = 10.0f + s_.PermanentReputation * 0.1f;
  s_.Reputation_ += static_cast<double>(gain);
  s_.ReputationDeposu_ = s_.Reputation_ * 0.5;
  s_.ReputationDeposu2_ = s_.Reputation_ * 0.5;
}

void Balances::loadMoney(double firstStore) {
  s_.ParaDeposu_ = firstStore;
  s_.Para_ = s_.ParaDeposu_ + s_.ParaDeposu2_;
}

void Balances::loadCrystals(std::int32_t firstStore) {
  s_.CrystalDeposu_ = firstStore;
  s_.Crystal_ = saturatingAdd(s_.CrystalDeposu_, s_.CrystalDeposu2_);
}

void Balances::loadReputation(double firstStore) {
  s_.ReputationDeposu_ = firstStore;
  s_.Reputation_ = s_.ReputationDeposu_ + s_.ReputationDeposu2_;
}

void Balances::setMoneyStores(double first, double second) {
  s_.ParaDeposu_ = first;
  s_.ParaDeposu2_ = second;
  s_.Para_ = first + second;
}

void Balances::setReputationBalanceOnly(double value) { s_.Reputation_ = value; }

void Balances::recompute() {
  s_.Para_ = s_.ParaDeposu_ + s_.ParaDeposu2_;
  s_.Crystal_ = saturatingAdd(s_.CrystalDeposu_, s_.CrystalDeposu2_);
  s_.Reputation_ = s_.ReputationDeposu_ + s_.ReputationDeposu2_;
}

void Balances::saveMoney() { save_().saveText("Para", moneyToText(s_.Para_)); }

void Balances::saveReputation() { save_().saveText("Reputation", moneyToText(s_.Reputation_)); }

void Balances::saveEarnedMoney() {
  save_().saveText("SimdiyeKadarKazanilanPara", moneyToText(s_.SimdiyeKadarKazanilanPara));
}

void Balances::saveCrystals() { save_().saveInt("CRYSTAL", s_.Crystal_); }

}  // namespace bc
