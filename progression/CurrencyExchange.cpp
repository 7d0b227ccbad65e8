#include "progression/CurrencyExchange.h"

#include <string>

#include "core/Checkout.h"
#include "core/Lang.h"
#include "core/ShortScaleText.h"
#include "core/SoundManager.h"
#include "platform/Animator.h"
#include "platform/ui/Widgets.h"
#include "stations/EarningsSummary.h"
#include "ui/CanvasEffects.h"
#include "ui/InfoLineStack.h"

namespace bc {

namespace {

void show(platform::GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->setActive(on);
}

void setText(platform::Text* t, const std::string& s) {
  if (t) t->text = s;
}

}  // namespace

double CurrencyExchange::amountFor(double tally, OfferIndex offer) {
  return tally * (offer == Small ? kSmallTallies : kLargeTallies);
}

bool CurrencyExchange::available(OfferIndex offer) const {
  return game().state().crystal() > priceOf(offer) && amountOf(offer) > kLeastAmount;
}

void CurrencyExchange::onEnable() {
  closing_ = false;
  // Whatever an earlier opening offered is gone: nothing can be taken until
  // this opening's amounts are known.
  smallAmount = 0;
  largeAmount = 0;
  const Lang& lang = game().lang();
  setText(title, lang.Get("Exchangetitle"));
  setText(subtitle, lang.Get("Exchangesubtitle"));
  setText(offers[Small].title, lang.Get("exchange1title"));
  setText(offers[Large].title, lang.Get("exchange2title"));
  for (const OfferIndex o : {Small, Large}) {
    Offer& offer = offers[o];
    setText(offer.price, "<sprite=1> " + std::to_string(priceOf(o)));
    if (offer.amount) show(&offer.amount->gameObject(), false);
    show(offer.loading, true);
  }
  refreshButtons();
  if (auto* summary = game().findObjectOfType<EarningsSummary>()) summary->timerSeconds = kSummaryNow;
  if (animator) animator->setBool("close", false);
  startTask(showAmountsLater());
}

platform::Task CurrencyExchange::showAmountsLater() {
  co_await platform::wait(kAmountDelay);
  const double tally = game().state().earningsTally;
  smallAmount = amountFor(tally, Small);
  largeAmount = amountFor(tally, Large);
  const NumberFormat format = game().lang().numberFormat();
  for (const OfferIndex o : {Small, Large}) {
    // An amount too small to offer keeps its loading sign. Each offer is
    // judged by its own amount: the large one may be worth taking while the
    // small one is not, and its button must never sell an amount not shown.
    if (!(amountOf(o) > kLeastAmount)) continue;
    Offer& offer = offers[o];
    setText(offer.amount, "$" + ShortScaleText::formatAmount(amountOf(o), 2, 1000000, format));
    if (offer.amount) show(&offer.amount->gameObject(), true);
    show(offer.loading, false);
  }
}

void CurrencyExchange::update() { refreshButtons(); }

void CurrencyExchange::refreshButtons() {
  for (const OfferIndex o : {Small, Large})
    if (offers[o].button) offers[o].button->interactable = !closing_ && available(o);
}

bool CurrencyExchange::exchange(OfferIndex offer) {
  // The button's state is a frame old; the operation checks for itself.
  if (closing_ || !available(offer)) return false;
  const double amount = amountOf(offer);
  Balances& balances = game().balances();
  // The crystals and the money reach the disk in one commit, or neither does.
  const bool paid = Checkout(game()).payCrystals(priceOf(offer), [&] {
    balances.earnMoney(amount, Income::NotCounted);
    balances.saveMoney();
  });
  if (!paid) return false;
  CanvasEffects::launchCashEffect(game());
  InfoLineStack::showInfo(game(), InfoLineStack::moneyLine(game(), amount), 1);
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::cashEarnedClip);
  refreshButtons();
  return true;
}

void CurrencyExchange::KameraDuzelt() {
  if (closing_) return;
  closing_ = true;
  refreshButtons();
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::closeClip);
  if (animator) animator->setBool("close", true);
  startTask(closeSequence());
}

platform::Task CurrencyExchange::closeSequence() {
  co_await platform::wait(kCloseDelay);
  game().panels().close(&gameObject());
  gameObject().setActive(false);
}

void CurrencyExchange::registerOperations(platform::OperationRegistry& ops) {
  using X = CurrencyExchange;
  ops.add<X>("Cash1Call", &X::Cash1Call);
  ops.add<X>("Cash2Call", &X::Cash2Call);
  ops.add<X>("KameraDuzelt", &X::KameraDuzelt);
}

}  // namespace bc
