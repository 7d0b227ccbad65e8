#pragma once

#include <array>
#include <cstdint>

#include "core/Game.h"
#include "platform/Task.h"

namespace bc::platform {
class Animator;
class Button;
class Text;
}  // namespace bc::platform

namespace bc {

// The exchange panel: crystals for money at once. The small offer gives 15
// earnings tallies for 70 crystals, the large one 120 tallies for 420, so
// the amounts grow with the farm. Opened by the main screen's exchange button.
//
// The amounts are worked out a second after the panel shows, once the
// earnings summary has been made to add up the farm again. Until then they
// are 0 and the offers cannot be taken: a press in that second must not pay
// what an earlier opening offered, nor nothing for crystals.
class CurrencyExchange : public GameBehaviour {
  BC_COMPONENT(CurrencyExchange, "CashCrystalExchange")
 public:
  static constexpr std::int32_t kSmallPrice = 70;
  static constexpr std::int32_t kLargePrice = 420;
  static constexpr double kSmallTallies = 15;   // a quarter of an hour of earnings
  static constexpr double kLargeTallies = 120;  // two hours
  // An amount of 10 or less means the farm earns nothing yet: nothing is offered.
  static constexpr double kLeastAmount = 10;
  static constexpr float kAmountDelay = 1.0f;
  static constexpr float kCloseDelay = 0.15f;
  // Put on the earnings summary's timer, past its interval, so it adds up at
  // its next frame.
  static constexpr float kSummaryNow = 70;

  enum OfferIndex { Small, Large };
  struct Offer {
    platform::Text* title = nullptr;
    platform::Text* amount = nullptr;
    platform::Text* price = nullptr;  // on the button
    platform::Button* button = nullptr;
    platform::GameObject* loading = nullptr;  // shown until the amount is known
  };

  platform::Text* title = nullptr;
  platform::Text* subtitle = nullptr;
  std::array<Offer, 2> offers;
  platform::Animator* animator = nullptr;  // bool "close"

  // What the two offers pay, worked out a second after the panel shows.
  double smallAmount = 0;
  double largeAmount = 0;

  static double amountFor(double tally, OfferIndex offer);
  static std::int32_t priceOf(OfferIndex offer) { return offer == Small ? kSmallPrice : kLargePrice; }
  // Whether an offer can be taken now: strictly more crystals than its price
  // and an amount above kLeastAmount.
  bool available(OfferIndex offer) const;

  void Cash1Call() { exchange(Small); }
  void Cash2Call() { exchange(Large); }
  void KameraDuzelt();
  // Pays the offer's crystals and grants its money in one commit; false,
  // changing nothing, when the offer is not available.
  bool exchange(OfferIndex offer);

  static void registerOperations(platform::OperationRegistry& ops);

 protected:
  void onEnable() override;
  void update() override;

 private:
  platform::Task showAmountsLater();
  platform::Task closeSequence();
  void refreshButtons();
  double amountOf(OfferIndex offer) const { return offer == Small ? smallAmount : largeAmount; }
  bool closing_ = false;
};

}  // namespace bc
