/*
 * Runs the reward panel and pays what it offers. Opening sets panelKind, and TextAyarla then fixes
 * the amounts, stores them in members and shows them; a claim pays those stored amounts through
 * grantPanelKind, while MaybeLater closes without paying. Both ways end in a task that hides the
 * panel, resets the kind and frees the screen, with closing_ blocking further presses meanwhile.
 * The offline double and the mine right are static grants that bypass the panel and its state.
 */
#include "progression/RewardManager.h"

#include <cstdlib>
#include <string>

#include "core/Checkout.h"
#include "core/DateTimeText.h"
#include "core/Lang.h"
#include "core/SaveKeys.h"
#include "core/ShortScaleText.h"
#include "core/SoundManager.h"
#include "platform/Animator.h"
#include "platform/SaveStore.h"
#include "platform/WallClock.h"
#include "platform/ui/Widgets.h"
#include "progression/BoostTimers.h"
#include "progression/EarningsBoost.h"
#include "progression/OfferIconTimers.h"
#include "progression/OfflineEarnings.h"
#include "progression/SpeedBoost.h"
#include "ui/CanvasEffects.h"
#include "ui/InfoLineStack.h"
#include "ui/TopCanvas.h"

namespace bc {

namespace {

// Parts of the panel may be absent; this helper and setShown skip a null one.
void setText(platform::Text* t, const std::string& s) {
  if (t) t->text = s;
}
void setShown(platform::GameObject* o, bool on) {
  if (o) o->setActive(on);
}
void sound(Game& g, bool cash, std::string_view clip) {
  if (SoundManager* s = g.sound()) {
    if (cash) s->CashSound(clip);
    else s->EffectSound(clip);
  }
}
std::string money(Game& g, double amount) {
  return ShortScaleText::formatAmount(amount, 2, 1000000, g.lang().numberFormat());
}
// The ship is called through its registered operations, so a farm without
// one (or a ship still being built) takes the call as nothing.
void callShip(Game& g, const std::string& operation, const std::vector<std::string>& args) {
  for (platform::Component* c : g.componentsOfType("GemiManager", false))
    g.operations().invoke(c->gameObject(), "GemiManager::" + operation, args);
}

}  // namespace

// panelKind must be set before TextAyarla, which chooses texts and amounts by it. Clearing granted
// makes the new offer claimable.
void RewardManager::offerOpened(std::int32_t kind) {
  panelKind = kind;
  granted = false;
  textsFilled = false;
  TextAyarla();
}

bool RewardManager::openVipOffer(std::int32_t vipNumber) {
  // Tested before the panel is opened, so a switched-off offer does not claim the screen.
  if (OfferIconTimers::offersSwitchedOff(game())) return false;
  if (!game().panels().open(panel)) return false;
  panel->setActive(true);
  // Set before offerOpened, because TextAyarla reads it to choose between crystals and money.
  vipRewardNumber = vipNumber;
  offerOpened(VipEgg);
  sound(game(), false, SoundManager::clickClip);
  return true;
}

void RewardManager::showOnly(platform::GameObject* visual) {
  for (platform::GameObject* v : {cashVisual, crystalVisual, visitorsVisual, speedVisual}) setShown(v, v == visual);
}

void RewardManager::TextAyarla() {
  Lang& lang = game().lang();
  auto titles = [&](int n) {
    setText(titleText, lang.Get("rewardadstitle" + std::to_string(n)));
    setText(subtitleText, lang.Get("rewardadssubtitle" + std::to_string(n)));
  };
  // The bonus texts share one place: only this kind's is filled.
  for (platform::Text* t : {cashBonusText, crystalBonusText, visitorsBonusText, speedBonusText}) setText(t, "");
  switch (panelKind) {
    case Ship:
      titles(2);
      // The number is kept so that grantPanelKind sends exactly the visitors shown. Another call
      // of TextAyarla draws a new one.
      shipVisitors = game().random().range(kShipVisitorsLow, kShipVisitorsHigh);
      setText(visitorsBonusText, "+" + std::to_string(shipVisitors) + " " + lang.Get("musteri"));
      showOnly(visitorsVisual);
      break;
    case VipEgg:
      titles(1);
      if (vipRewardNumber == 1) {
        eggCrystals = game().random().range(kEggCrystalsLow, kEggCrystalsHigh);
        setText(crystalBonusText, "+" + std::to_string(eggCrystals));
        showOnly(crystalVisual);
      } else {
        // The egg's money grows with the tally: a tally of 500 gives 5000 plus the fixed base.
        eggCash = 10 * game().state().earningsTally + kEggCashBase;
        setText(cashBonusText, "+" + money(game(), eggCash));
        showOnly(cashVisual);
      }
      break;
    case Speed:
      titles(3);
      setText(speedBonusText, "+" + lang.Get("beklemekyok"));
      showOnly(speedVisual);
      break;
    case Earnings:
      titles(4);
      setText(cashBonusText, "+" + lang.Get("kazanc"));
      showOnly(cashVisual);
      break;
    default:
      break;
  }
  setText(dismissLabel, lang.Get("maybelater"));
  setText(claimLabel, lang.Get("watchads"));
  textsFilled = true;
}

void RewardManager::AddOnEnable() {
  if (panel)
    if (auto* a = panel->getComponent<platform::Animator>()) a->setBool("close", false);
  setShown(claimOverlay, true);
  if (claimButton) claimButton->interactable = true;
  setShown(doneMarker, false);
  setShown(crystalVisual, false);
  granted = false;
  // Makes update call TextAyarla again if a kind is already set. That may draw new random amounts,
  // but text and payout still agree since both use the stored values.
  textsFilled = false;
  closing_ = false;
}

void RewardManager::start() {
  // The offline panel's double button waits for the reward manager.
  game().shared<OfflineEarnings::Shared>().rewardReady = true;
}

void RewardManager::update() {
  // textsFilled keeps this from running every frame, which would redraw the random amounts under
  // the player's eyes.
  if (panel && panel->activeInHierarchy() && !textsFilled && panelKind != None) TextAyarla();
}

void RewardManager::ShowRewardedVideoButtonClicked() {
  // The press pays directly: nothing is awaited between these tests and the grant. granted and
  // closing_ turn away repeated presses, and without a kind there is nothing to pay.
  if (!panel || !panel->activeInHierarchy() || granted || closing_ || panelKind == None) return;
  grantPanelKind();
  sound(game(), false, SoundManager::clickClip);
}

void RewardManager::grantPanelKind() {
  granted = true;  // before anything pays: a second press in this opening grants nothing
  Checkout pay(game());
  Lang& lang = game().lang();
  switch (panelKind) {
    case Ship:
      callShip(game(), "GemiyiCagir", {std::to_string(shipVisitors)});
      InfoLineStack::showInfo(game(), "+" + std::to_string(shipVisitors) + " " + lang.Get("musteri"), 2);
      break;
    case VipEgg:
      grantEgg();
      break;
    case Speed:
      pay.together([this] { SpeedBoost::start(game()); });
      InfoLineStack::showInfo(game(), "+" + lang.Get("beklemekyok"), 5);
      break;
    case Earnings:
      pay.together([this] { EarningsBoost::start(game()); });
      // Asks the timers to refresh after the boost has been started, so they are not updated from
      // the state before it.
      if (auto* timers = game().findObjectOfType<BoostTimers>()) timers->refreshEarnings();
      InfoLineStack::showInfo(game(), "+" + lang.Get("kazanc"), 5);
      break;
    default:
      break;
  }
  setShown(doneMarker, true);
  if (claimButton) claimButton->interactable = false;
  // Blocks MaybeLater as well, so a paid offer cannot also be dismissed and start a second closing
  // task.
  closing_ = true;
  startTask(closeAfterGrant());
}

void RewardManager::grantEgg() {
  Checkout pay(game());
  // Must be the same test as in TextAyarla, which sets only the amount of the branch it shows; a
  // mismatch would pay an amount left from earlier.
  if (vipRewardNumber == 1) {
    pay.grantCrystals(eggCrystals);
    CanvasEffects::launchCrystalEffect(game());
    InfoLineStack::showInfo(game(), std::to_string(eggCrystals) + " " + game().lang().Get("infoboxcrystal"), 3);
    sound(game(), true, SoundManager::crystalEarnedClip);
  } else {
    pay.grant(eggCash, Income::Counted);
    CanvasEffects::launchCashEffect(game());
    InfoLineStack::showInfo(game(), InfoLineStack::moneyLine(game(), eggCash), 1);
    sound(game(), true, SoundManager::cashEarnedClip);
  }
}

platform::Task RewardManager::closeAfterGrant() {
  // The done marker stays a moment; the page stays open (and farm taps held)
  // until it is gone.
  co_await platform::wait(kDoneShownSeconds);
  setShown(claimOverlay, false);
  if (claimButton) claimButton->interactable = true;
  setShown(doneMarker, false);
  setShown(crystalVisual, false);
  // Cleared while closing_ is still true, so the claim stays blocked until the panel is hidden and
  // the kind reset.
  granted = false;
  setShown(panel, false);
  textsFilled = false;
  panelKind = None;
  closing_ = false;
  game().panels().close(panel);
}

void RewardManager::MaybeLater() {
  if (!panel || !panel->activeInHierarchy() || closing_) return;
  // A declined ship offer must still be reported to the ship; the other kinds have nothing waiting
  // for an answer here.
  if (panelKind == Ship) callShip(game(), "gemiGidiyor", {});
  sound(game(), false, SoundManager::closeClip);
  if (auto* a = panel->getComponent<platform::Animator>()) a->setBool("close", true);
  closing_ = true;
  startTask(closeAfterDismiss());
}

platform::Task RewardManager::closeAfterDismiss() {
  // Leaves the close animation time to play before the panel is hidden. The claim button and done
  // marker need no reset, since a dismissal did not change them.
  co_await platform::wait(kDismissSeconds);
  granted = false;
  setShown(panel, false);
  textsFilled = false;
  panelKind = None;
  closing_ = false;
  game().panels().close(panel);
}

void RewardManager::grantOfflineDouble(Game& game, double offlineAmount) {
  // The extra is doubled too: an offline amount of 1000 pays 2000 plus twice the extra.
  const double paid = (offlineAmount + kOfflineDoubleExtra) * 2;
  Checkout(game).grant(paid, Income::NotCounted, [&game] {
    game.save().saveText(keys::lastRunTime, utcToText(game.wallClock().nowUtc()));
    // Tells OfflineEarnings that the double is gone: it hides its panel, refuses further
    // collecting and makes no new offer in this run.
    game.shared<OfflineEarnings::Shared>().doubledTaken = true;
  });
  TopCanvas::showCashHighlight(game);
  CanvasEffects::launchCashEffect(game);
  InfoLineStack::showInfo(game, InfoLineStack::moneyLine(game, paid), 1);
}

void RewardManager::grantMineRight(Game& game) {
  Checkout(game).together([&game] {
    // The state is raised first and then saved, so the stored count matches the one in play.
    game.state().mineStock.mineAttempts += 1;
    game.save().saveInt(keys::mineAttempts, game.state().mineStock.mineAttempts);
  });
}

void RewardManager::registerOperations(platform::OperationRegistry& ops) {
  using M = RewardManager;
  ops.add<M>("TextAyarla", &M::TextAyarla);
  ops.add<M>("ShowRewardedVideoButtonClicked", &M::ShowRewardedVideoButtonClicked);
  ops.add<M>("MaybeLater", &M::MaybeLater);
  ops.add<M>("AddOnEnable", &M::AddOnEnable);
  // The VIP visitor offers its egg: "VipOdul 1" is crystals, 2 to 4 money.
  ops.add(M::kTypeName, "VipOdul", [](platform::Component& c, const platform::OperationRegistry::Args& a) {
    // Without an argument this is 2, hence money. Text that is not a number becomes 0, which also
    // means money, since only 1 selects crystals.
    static_cast<M&>(c).openVipOffer(a.empty() ? 2 : std::atoi(a.front().c_str()));
  });
  // The mine panel's extra right; the kind goes with the call.
  ops.add(M::kTypeName, "MadenHakkiOdul", [](platform::Component& c, const platform::OperationRegistry::Args&) {
    grantMineRight(static_cast<M&>(c).game());
  });
}

}  // namespace bc
