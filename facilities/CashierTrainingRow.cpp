/*
 * Trains one desk's cashier: each purchase raises level and shortens the desk's processSeconds by
 * 0.05 until it reaches 4. A click buys once, while update() repeats trainCashier() as long as the
 * button is held. Purchases made during a hold pile up in unsavedSpending_, and savePurchases()
 * writes them together on release, pause or quit. Each training also passes the new service time
 * to the panel.
 */
#include "facilities/CashierTrainingRow.h"

#include "core/Checkout.h"
#include "core/GameEvents.h"
#include "core/Lang.h"
#include "core/NumberFormat.h"
#include "core/SaveKeys.h"
#include "core/SavedCount.h"
#include "core/ShortScaleText.h"
#include "core/SoundManager.h"
#include "facilities/CashDeskPanel.h"
#include "facilities/CashDesk.h"
#include "platform/SaveStore.h"

namespace bc {

namespace {
void setText(platform::Text* t, const std::string& s) {
  if (t) t->text = s;
}
}  // namespace

// Set here because onEnable() already builds the title and base price from it.
void CashierTrainingRow::awake() { deskNumber = gameObject().siblingIndex(); }

void CashierTrainingRow::start() {
  if (trainButton) {
    trainButton->downListeners.push_back([this] { buttonHeld = true; });
    trainButton->upListeners.push_back([this] {
      buttonHeld = false;
      savePurchases();
    });
  }
  const std::string key = keys::cashierLevel(deskNumber);
  level = SavedCount::loadOr(game(), key, level, 0, SavedCount::kMaxLevel);
  startTask(laterText());
}

platform::Task CashierTrainingRow::laterText() {
  // By then the level has been loaded here and the desk's start() has had time to load its saved
  // seconds, so the texts replace those onEnable() drew from defaults.
  co_await platform::wait(0.5f);
  refreshTexts();
}

void CashierTrainingRow::onEnable() {
  Lang& l = game().lang();
  setText(titleText, l.Get("kasiyerbuyuk") + " " + std::to_string(deskNumber));
  setText(subtitleText, l.Get("kasiyergelistirsub"));
  setText(stepText, "+0.05/" + l.Get("saniyekisaltma"));
  buttonHeld = false;
  // Grows with the square of the desk number: 18 for desk 1, 162 for desk 3.
  trainingBasePrice = 18.0 * deskNumber * deskNumber;
  refreshTexts();
}

std::string CashierTrainingRow::processText(const char* colour) const {
  Lang& l = game().lang();
  const float t = trainedDesk ? trainedDesk->serviceSeconds() : 0.0f;
  return "<color=#fff>" + l.Get("process") + "</color> <sprite index=0 tint=1><color=" + colour + ">" +
         CashDeskPanel::twoDecimals(game(), t) + "/" + l.Get("saniyekisaltma") + "</color>";
}

void CashierTrainingRow::refreshTexts() {
  // Desk 3 at level 10 with currentAge 2 costs 162 * 2 + 4 * 10 * 3 = 444. The age scales the base
  // alone, not the part added by levels.
  trainingPrice =
      trainingBasePrice * game().state().currentAge + static_cast<double>(4 * level * deskNumber);
  setText(levelText, std::to_string(level));
  setText(serviceTimeText, processText("#FFE036"));
  if (trainedDesk && trainedDesk->processSeconds <= 4) {
    setText(priceText, "MAX");
    if (trainButton) trainButton->interactable = false;
  } else {
    setText(priceText, "<sprite index=0 tint=1><color=#FFE036><b>" +
                               ShortScaleText::formatAmount(trainingPrice, 2, 1000000,
                                                             NumberFormat::forLanguage(game().state().language)) +
                               "</b></color>");
  }
}

void CashierTrainingRow::trainCashier() {
  // Held repeats come straight from update() without passing through the button, so money and the
  // 4 s limit are checked here for each purchase.
  if (!trainedDesk || !(trainingPrice <= game().state().money()) || !(trainedDesk->processSeconds > 4)) return;
  // A single tap buys through the click, which comes after the release that
  // saves, so it saves here. Held repeats keep the trainings in memory and
  // save them once, on release; until then their price stays out of every
  // save of the money.
  Checkout(game()).pay(
      {Purchase::CashierTraining, trainingPrice, deskNumber},
      [&] {
        level += 1;
        trainedDesk->processSeconds -= 0.05f;
        // Must be counted before savePurchases() below, which releases exactly this total from the
        // held-back money.
        unsavedSpending_ += trainingPrice;
        game().balances().holdBackFromSave(trainingPrice);
        if (!buttonHeld) savePurchases();
      },
      Checkout::MoneySave::WithEffect);
  // Comes after the payment, since refreshing sets trainingPrice to the cost of the next level.
  refreshTexts();
  if (SoundManager* sm = game().sound()) sm->EffectSound(SoundManager::cashSpendClip);
  if (deskPanel && deskNumber >= 0 && static_cast<std::size_t>(deskNumber) < deskPanel->deskServiceSeconds.size())
    deskPanel->deskServiceSeconds[static_cast<std::size_t>(deskNumber)] = trainedDesk->serviceSeconds();
  if (deskPanel) deskPanel->refreshTexts();
}

void CashierTrainingRow::savePurchases() {
  Checkout(game()).together([this] {
    // The release has to precede saveMoney() so that the money written includes the spending, in
    // the same commit as the trainings it bought.
    game().balances().releaseHeldBack(unsavedSpending_);
    // A pause during a hold saves and leaves buttonHeld set; starting again from 0 keeps the later
    // release from giving the same amount back twice.
    unsavedSpending_ = 0;
    auto& save = game().save();
    save.saveInt(keys::cashierLevel(deskNumber), level);
    // Stored apart from the level: this row reads the level back in start(), while the desk reads
    // its own seconds.
    if (trainedDesk) save.saveFloat(keys::deskSeconds(deskNumber), trainedDesk->processSeconds);
    game().balances().saveMoney();
  });
}

void CashierTrainingRow::update() {
  const float dt = time().deltaTime;
  const bool capped = trainedDesk && trainedDesk->processSeconds <= 4;
  const bool can = trainedDesk && !capped && trainingPrice <= game().state().money();
  if (trainButton) trainButton->interactable = can;
  if (!can && capped) setText(priceText, "MAX");

  // Repeats wait for guideDone to be 1. With frames of 0.03 s, holdTimer passes 0.1 on the fourth
  // frame and repeatTimer passes 0.05 on the fifth, which buys; after that every second frame
  // buys.
  if (buttonHeld && game().state().guideDone == 1) {
    holdTimer += dt;
    if (holdTimer > 0.1f) {
      repeatTimer += dt;
      if (repeatTimer > 0.05f) {
        trainCashier();
        repeatTimer = 0;
      }
    }
  } else {
    holdTimer = 0;
    repeatTimer = 0;
  }

  timer += dt;
  if (timer > 1) {
    timer = 0;
    // Service time also depends on permanentSpeed and speedBoost, which can change without a
    // training, so it is redrawn about once a second.
    setText(serviceTimeText, processText("#FEDF36"));
  }
}

// A hold that ends with the game going away would otherwise lose every
// training bought since the press.
void CashierTrainingRow::onApplicationPause(bool paused) {
  if (paused && buttonHeld) savePurchases();
}

void CashierTrainingRow::onApplicationQuit() {
  if (buttonHeld) savePurchases();
}

}  // namespace bc
