#pragma once

#include <cstdint>
#include <functional>

#include "core/Balances.h"
#include "core/GameEvents.h"

namespace bc {

class Game;

// Every change that spends or grants goes through here, so that its balance
// and its effect reach the disk in one commit: a crash at any moment leaves
// the save with the money paid and the thing bought, or with neither.
//
// Each call opens one platform::SaveBatch around the whole change: the
// balance rule (Balances), the save of the balance, the effect, and for a
// purchase the PurchaseMade event. Whatever the effect saves (a station's
// step, a milestone the step passes) and whatever listeners save on hearing
// the event (quest counts) join that commit. Calls nest: a grant made from
// inside another change's effect joins the outer commit.
//
// The effect runs only when the balance allowed the change; the caller
// checks its own conditions (caps, whose turn it is) before calling.
class Checkout {
 public:
  // When a purchase's money goes to disk. Now: with the purchase. WithEffect:
  // the effect saves it itself, or keeps what it bought in memory for a later
  // save of its panel (held repeats written on release) and holds the price
  // back from the money's saves until then (Balances::holdBackFromSave).
  enum class MoneySave { Now, WithEffect };

  explicit Checkout(Game& game) : game_(game) {}

  // Spends purchase.price of money (rule 2: only when money >= price), runs
  // the effect and publishes `purchase`. False, with nothing changed or
  // saved, when the money is short.
  bool pay(const PurchaseMade& purchase, const std::function<void()>& effect, MoneySave save = MoneySave::Now);
  // The same with crystals; CRYSTAL is saved with the effect.
  bool payCrystals(std::int32_t crystals, const std::function<void()>& effect);

  // Earns money (rule 1) and saves it, with the earned-money total when the
  // money counts as income, together with the effect (the mark that a reward
  // was claimed, the time an offline payout was taken).
  void grant(double amount, Income income, const std::function<void()>& effect = {});
  void grantCrystals(std::int32_t crystals, const std::function<void()>& effect = {});

  // A change with no price of its own whose saves belong together (a
  // panel's bought counts with the money they cost, an unlock and what it
  // opens).
  void together(const std::function<void()>& change);

 private:
  Game& game_;
};

}  // namespace bc
