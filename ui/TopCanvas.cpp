/*
 * Mirrors the game state in the top bar and writes its fast-changing values to the save store.
 * awake() subscribes to the payment events that light the highlight, start() fills in the first
 * texts, and update() compares each value with its shown copy to decide what to rewrite. Two
 * timers in update() trigger the saves, and the pause and quit handlers call the same save methods
 * at once.
 */
#include "ui/TopCanvas.h"

#include <string>

#include "core/EventChannel.h"
#include "core/GameEvents.h"
#include "core/Lang.h"
#include "core/SaveKeys.h"
#include "core/ShortScaleText.h"
#include "core/SoundManager.h"
#include "platform/SaveStore.h"
#include "platform/ui/Graphic.h"

namespace bc {

void TopCanvas::showCashHighlight(Game& game) {
  // Without a bar in the scene the sound still plays.
  if (auto* bar = game.findObjectOfType<TopCanvas>()) bar->lightCashHighlight();
  if (SoundManager* s = game.sound()) s->CashSound(SoundManager::cashEarnedClip);
}

void TopCanvas::lightCashHighlight() {
  // Looks again when the earlier search found nothing or a payment arrives before start() has run;
  // if there is still no match, the call does nothing.
  if (!cashHighlight) findCashHighlight();
  if (cashHighlight) cashHighlight->setActive(true);
}

void TopCanvas::awake() {
  // Both handlers capture this, so they must not be called once the bar is gone.
  EventChannel& events = game().events();
  // A desk plays its own money sound; the vending machine's payout runs the
  // whole cash effect, sound included.
  visitorPaid_ = events.subscribe<VisitorPaid>([this](const VisitorPaid&) { lightCashHighlight(); });
  vendingCollected_ =
      events.subscribe<VendingCollected>([this](const VendingCollected&) { showCashHighlight(game()); });
}

// The highlight starts hidden, so it is looked up among every object.
void TopCanvas::findCashHighlight() {
  // A destroyed object can still be in the list, so it is skipped; the first live object with the
  // name wins.
  for (const auto& o : engine().objects())
    if (o->name() == kCashHighlightName && !o->destroyed()) {
      cashHighlight = o.get();
      break;
    }
}

void TopCanvas::start() {
  findCashHighlight();
  // The target is read once and has to be set before showServed() below. Without a source it stays
  // 0, and 12 served visitors show as 12/0.
  if (servedTargetSource) servedTarget = servedTargetSource();
  // The shown copies start at 0, so update() sees no change while a count is 0; without these two
  // calls the texts would keep their old content.
  showVisitors();
  showServed();
  auto& save = game().save();
  if (entranceText && save.exists(keys::farmName)) entranceText->text = save.loadText(keys::farmName);
  if (exitText) exitText->text = game().lang().Get("closetitle");
}

void TopCanvas::showVisitors() {
  const GameState& st = game().state();
  if (activeVisitorsText) activeVisitorsText->text = std::to_string(st.activeVisitorCount) + "/" + std::to_string(GameState::kFarmVisitorCapacity);
}

void TopCanvas::showServed() {
  if (servedText)
    servedText->text = std::to_string(game().state().servedVisitorCount) + "/" + std::to_string(servedTarget);
}

void TopCanvas::update() {
  const float dt = time().deltaTime;
  const GameState& st = game().state();
  visitorSaveTimer += dt;
  moneySaveTimer += dt;
  if (st.money() != shownMoney) {
    if (moneyText) moneyText->text = ShortScaleText::formatAmount(st.money(), 2, 1000000, game().lang().numberFormat());
    showVisitors();
    shownMoney = st.money();
  }
  if (st.activeVisitorCount != shownActiveVisitors) {
    showVisitors();
    shownActiveVisitors = st.activeVisitorCount;
  }
  if (st.servedVisitorCount != shownServedVisitors) {
    showServed();
    shownServedVisitors = st.servedVisitorCount;
  }
  if (static_cast<double>(st.crystal()) != shownCrystal) {
    if (crystalText) crystalText->text = std::to_string(st.crystal());
    shownCrystal = st.crystal();
  }
  // The timer goes back to zero and drops any excess, so the gap between saves is 25 s plus the
  // rest of the frame that crossed it.
  if (moneySaveTimer > kMoneySaveSeconds) {
    saveBalances();
    moneySaveTimer = 0;
  }
  if (visitorSaveTimer > kVisitorSaveSeconds) {
    saveVisitorCount();
    visitorSaveTimer = 0;
  }
}

// Leaves the timer alone, so after a save on pause the periodic one can still follow shortly.
void TopCanvas::saveBalances() {
  Balances& b = game().balances();
  b.saveMoney();
  b.saveEarnedMoney();
  game().save().saveInt(keys::issuedTicketCount, game().state().issuedTicketCount);
  b.saveReputation();
}

void TopCanvas::saveVisitorCount() {
  game().save().saveInt(keys::lastFreeParkingSpaces, game().state().lastFreeParkingSpaces);
}

// Closing the game or sending it away must not lose the last seconds'
// earnings that only the periodic save would have kept.
void TopCanvas::onApplicationPause(bool paused) {
  if (!paused) return;
  saveBalances();
  saveVisitorCount();
}

void TopCanvas::onApplicationQuit() {
  saveBalances();
  saveVisitorCount();
}

}  // namespace bc
