/*
 * Wraps each change of balance in a SaveBatch that stays open until the method returns, so saves
 * made by the balance rule, the effect and event listeners fall inside it. Spending checks the
 * balance before opening the batch, then lets Balances decide again.
 */
#include "core/Checkout.h"

#include "core/Game.h"
#include "platform/SaveBatch.h"

namespace bc {

bool Checkout::pay(const PurchaseMade& purchase, const std::function<void()>& effect, MoneySave save) {
  // A refused purchase opens no transaction: holds retry it every few frames.
  if (!(purchase.price >= 0) || !(game_.state().money() >= purchase.price)) return false;
  platform::SaveBatch batch(game_.save());
  if (!game_.balances().spendMoney(purchase.price)) return false;
  // Saved ahead of the effect, so an effect that changes the money again must save it itself.
  if (save == MoneySave::Now) game_.balances().saveMoney();
  if (effect) effect();
  game_.events().publish(purchase);
  return true;
}

bool Checkout::payCrystals(std::int32_t crystals, const std::function<void()>& effect) {
  if (crystals < 0 || game_.state().crystal() < crystals) return false;
  platform::SaveBatch batch(game_.save());
  if (!game_.balances().spendCrystals(crystals)) return false;
  if (effect) effect();
  return true;
}

void Checkout::grant(double amount, Income income, const std::function<void()>& effect) {
  platform::SaveBatch batch(game_.save());
  Balances& b = game_.balances();
  b.earnMoney(amount, income);
  b.saveMoney();
  if (income == Income::Counted) b.saveEarnedMoney();
  if (effect) effect();
}

void Checkout::grantCrystals(std::int32_t crystals, const std::function<void()>& effect) {
  platform::SaveBatch batch(game_.save());
  // No save call is needed as in grant(), because earnCrystals() saves the balance itself.
  game_.balances().earnCrystals(crystals);
  if (effect) effect();
}

void Checkout::together(const std::function<void()>& change) {
  platform::SaveBatch batch(game_.save());
  if (change) change();
}

}  // namespace bc
