/*
 * Sells the next cash desk and reports the combined service rate. Price, row visibility and
 * content height all follow cashDeskCount, so buyDesk() raises the count before refreshing
 * anything. Desks and training rows write their service times into deskServiceSeconds, from which
 * refreshTexts() derives the rate. update() rechecks affordability at each call and rebuilds the
 * texts about once a second.
 */
#include "facilities/CashDeskPanel.h"

#include <cstdio>

#include "core/Checkout.h"
#include "core/GameEvents.h"
#include "core/Lang.h"
#include "core/NumberFormat.h"
#include "core/SaveKeys.h"
#include "core/ShortScaleText.h"
#include "core/SoundManager.h"
#include "platform/SaveStore.h"

namespace bc {

using platform::GameObject;

namespace {
void setText(platform::Text* t, const std::string& s) {
  if (t) t->text = s;
}
}  // namespace

std::string CashDeskPanel::twoDecimals(Game& game, float v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  std::string s = buf;
  const auto fmt = NumberFormat::forLanguage(game.state().language);
  // The separator is swapped in the finished text; if no '.' was written, the number stays as it
  // is.
  if (const auto dot = s.find('.'); dot != std::string::npos) s.replace(dot, 1, fmt.decimalSeparator());
  return s;
}

void CashDeskPanel::start() {
  if (GameObject* p = gameObject().parent()) scrollContent = p->getComponent<platform::RectTransform>();
  // 180 units per desk plus a fixed 200: 3 desks give a height of 740. buyDesk() repeats the sum
  // when the count grows.
  if (scrollContent) scrollContent->sizeDelta = {0, static_cast<float>(game().state().cashDeskCount * 180 + 200)};
  Lang& l = game().lang();
  setText(headerTitleText, l.Get("kasiyertitle"));
  setText(headerSubtitleText, l.Get("kasiyersubtitle"));
  setText(buyTitleText, l.Get("kasiyeraltitle"));
  setText(hireText, "+1 " + l.Get("upgmanagerhiremini"));
  setText(buySubtitleText, l.Get("kasiyeralsubtitle"));
  refreshTexts();
}

float CashDeskPanel::visitorsPerMinute() const {
  float sum = 0;
  for (float t : deskServiceSeconds) sum += t;
  const float k = static_cast<float>(game().state().cashDeskCount);
  if (sum <= 0 || k <= 0) return 0;  // no desk has reported a time yet
  // Rate of an average desk times the number of desks. Times of 15 and 10 s give a mean of 12.5 s,
  // so 4.8 visitors per desk and 9.6 for both. The sum runs over the whole array, so slots without
  // a desk must hold 0 to leave the mean intact.
  return 60.0f / (sum / k) * k;
}

double CashDeskPanel::computeDeskPrice() const {
  // The price grows with the cube of the desks already owned: with 2 desks, a base of 100 and
  // currentAge 1 it is 800. With none owned it is 0.
  const std::int64_t k = game().state().cashDeskCount;
  return deskBasePrice * static_cast<double>(k * k * k) * game().state().currentAge;
}

void CashDeskPanel::refreshTexts() {
  Lang& l = game().lang();
  const std::int32_t k = game().state().cashDeskCount;
  setText(deskCountText, l.Get("kasiyerkucuk") + " : <sprite index=0 tint=1><color=#FFE036><b>" +
                             std::to_string(k) + "</b></color>");
  setText(throughputText, l.Get("upghiztext") + " : <sprite index=0 tint=1><color=#FFE036><b>" +
                              twoDecimals(game(), visitorsPerMinute()) + "/" + l.Get("minute") + "</b></color>");
  deskPrice = computeDeskPrice();
  if (k > 4)
    setText(buyPriceText, "MAX");
  else
    setText(buyPriceText,
            "<sprite index=0 tint=1>" +
                ShortScaleText::formatAmount(deskPrice, 2, 1000000,
                                              NumberFormat::forLanguage(game().state().language)));
}

// Switches things one way, to the bought state, so it can run again after each purchase as well as
// at farm start.
void CashDeskPanel::showBoughtDesks() {
  const std::int32_t k = game().state().cashDeskCount;
  for (std::int32_t i = 0; i < k && i < 5; ++i) {
    const auto n = static_cast<std::size_t>(i);
    if (trainingRows[n]) trainingRows[n]->setActive(true);
    if (deskObjects[n]) deskObjects[n]->setActive(true);
    if (deskPlaceholders)
      if (GameObject* c = deskPlaceholders->child(n)) c->setActive(false);
  }
}

void CashDeskPanel::buyDesk() {
  auto& s = game().state();
  const double price = computeDeskPrice();
  // Checks price and the five-desk limit again with current values, whatever state update() last
  // gave the button.
  if (!(price <= s.money()) || s.cashDeskCount > 4) return;
  // The new desk, its untrained salesman and the money left: one commit.
  Checkout(game()).pay({Purchase::CashDesk, price, s.cashDeskCount + 1}, [&] {
    // Raised first because the calls below read the new count. Going from 2 to 3 shows index 2,
    // prices the following desk with 27 and writes the level key of desk 3.
    s.cashDeskCount += 1;
    showBoughtDesks();
    refreshTexts();
    if (SoundManager* sm = game().sound()) sm->EffectSound(SoundManager::cashSpendClip);
    auto& save = game().save();
    save.saveInt(keys::cashDeskCount, s.cashDeskCount);
    save.saveInt(keys::cashierLevel(s.cashDeskCount), 0);
    if (scrollContent) scrollContent->sizeDelta = {0, static_cast<float>(s.cashDeskCount * 180 + 200)};
  });
}

void CashDeskPanel::update() {
  const std::int32_t k = game().state().cashDeskCount;
  const bool can = k <= 4 && computeDeskPrice() <= game().state().money();
  if (buyButton) buyButton->interactable = can;
  // Keeps the label right between the one-second refreshes.
  if (!can && k > 4) setText(buyPriceText, "MAX");
  timer += time().deltaTime;
  if (timer > 1) {
    timer = 0;
    refreshTexts();
  }
}

void CashDeskPanel::closePanel() {
  if (SoundManager* sm = game().sound()) sm->EffectSound(SoundManager::closeClip);
  if (animator) animator->setBool("close", true);
  startTask(closing());
}

platform::Task CashDeskPanel::closing() {
  // Leaves the panel active and registered as open for 0.25 s, giving the close animation time to
  // show.
  co_await platform::wait(0.25f);
  game().panels().close(panelRoot);
  if (panelRoot) panelRoot->setActive(false);
}

}  // namespace bc
