#pragma once

#include <cstdint>
#include <functional>

#include "core/GameState.h"

namespace bc::platform {
class SaveStore;
}

namespace bc {

// Whether earned money also counts towards totalMoneyEarned.
enum class Income { Counted, NotCounted };

// The only way money, crystals and reputation change. Each balance is the sum
// of two stores; every rule below leaves balance == store + store2.
class Balances {
 public:
  using SaveAccess = std::function<platform::SaveStore&()>;

  Balances(GameState& state, SaveAccess save) : s_(state), save_(std::move(save)) {}

  // Earning money: the first store grows, the balance follows. Callers that
  // keep the balance on disk at once call saveMoney() afterwards.
  void earnMoney(double amount, Income income);
  // Spending money: only when money >= price; the rest is split evenly over
  // both stores. A negative or NaN price is refused (it would create money).
  bool spendMoney(double price);

  // Earning crystals (a negative n spends through the same rule); saves CRYSTAL.
  void earnCrystals(std::int32_t n);
  // Spending crystals: only when crystal >= n (n >= 0); the rest is split
  // floor(half) / remainder over the stores; saves CRYSTAL.
  bool spendCrystals(std::int32_t n);

  // One reputation gain: 10 + permanentReputation * 0.1, formed in float.
  void gainReputation();

  // Loading: the first store from the save, the balance recomputed, the
  // second store left as it is.
  void loadMoney(double firstStore);
  void loadCrystals(std::int32_t firstStore);
  void loadReputation(double firstStore);

  // The age transition sets both money stores itself. Loading and setting
  // the stores start the money afresh: nothing is held back any more.
  void setMoneyStores(double first, double second);
  // A new farm: each balance in its first store, the second stores empty,
  // whatever this game spent before.
  void startOver(double money, std::int32_t crystals, double reputation);
  // The age transition's reload writes the reputation balance alone; the farm
  // scene's next consistency step puts the sum of the stores back.
  void setReputationBalanceOnly(double value);

  // The per-frame consistency step of the farm scene.
  void recompute();

  // Money and reputation as saved text (15 significant digits).
  void saveMoney();

  // Money spent on purchases whose effects a panel keeps in memory until its
  // own save (held repeats written on release). Until the panel writes them,
  // every save of the money, the top bar's periodic one too, leaves their
  // price out, so the save never holds a price without what it bought. The
  // panel gives the amount back in the commit that writes the effects.
  void holdBackFromSave(double price);
  void releaseHeldBack(double amount);
  void saveReputation();
  void saveEarnedMoney();

 private:
  void saveCrystals();
  GameState& s_;
  SaveAccess save_;
  double heldBack_ = 0;
};

}  // namespace bc
