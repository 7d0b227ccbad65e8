/*
 * Sells permanent percentage bonuses for crystals, one component per row. start finds the row's
 * save keys by variableName and loads or creates its price and level; a click, or update while the
 * button is held, calls Upgrade, which pays, raises the level, saves the new values and copies the
 * percentage into the game state. Two numbers run side by side: level times step decides the cap
 * and the labels, while percent is the stored sum and may include shares that were not bought.
 */
#include "progression/PermanentUpgrade.h"

#include <array>
#include <sstream>

#include "core/Checkout.h"
#include "core/Lang.h"
#include "core/SaveKeys.h"
#include "core/SoundManager.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"

namespace bc {

namespace {

struct Stem {
  std::string_view name;
  PermanentUpgrade::Keys keys;
};

// variableName must match one of these names letter for letter. Any other name has no keys, and
// its row then works without saving.
constexpr std::array<Stem, 6> kStems{{
    {"permanentProccessUpg", {keys::permanentSpeedPrice, keys::permanentSpeedLevel, keys::permanentSpeedPercent}},
    {"permanentKazancUpg",
     {keys::permanentEarningsPrice, keys::permanentEarningsLevel, keys::permanentEarningsPercent}},
    {"permanentReputationUpg",
     {keys::permanentReputationPrice, keys::permanentReputationLevel, keys::permanentReputationPercent}},
    {"permanentAdsUpg",
     {keys::permanentAdvertisingPrice, keys::permanentAdvertisingLevel, keys::permanentAdvertisingPercent}},
    {"permanentMusteriHiziUpg",
     {keys::permanentVisitorSpeedPrice, keys::permanentVisitorSpeedLevel, keys::permanentVisitorSpeedPercent}},
    {"ManagerHiziUpg",
     {keys::permanentWorkerSpeedPrice, keys::permanentWorkerSpeedLevel, keys::permanentWorkerSpeedPercent}},
}};

// "15", "7.5": no trailing zeros.
std::string plain(float v) {
  // Default stream formatting keeps six significant digits, which hides float noise: three steps
  // of 0.1 print as "0.3".
  std::ostringstream s;
  s << v;
  return s.str();
}

}  // namespace

std::optional<PermanentUpgrade::Keys> PermanentUpgrade::keysFor(std::string_view variableName) {
  for (const Stem& s : kStems)
    if (s.name == variableName) return s.keys;
  return std::nullopt;
}

std::int32_t PermanentUpgrade::priceAt(std::int32_t startPrice, std::int32_t level) {
  // Without this case the formula would give 0 before the first purchase. From a start price of
  // 50, purchases cost 50, then 1 * 51 = 51, then 2 * 52 = 104.
  if (level <= 0) return startPrice;
  return level * (startPrice + level);
}

bool PermanentUpgrade::capReached(float step, std::int32_t level, std::int32_t cap) {
  // Purchases are not clipped to the cap: step 20 with cap 50 still sells a third level at 40 and
  // stops at 60.
  return step * static_cast<float>(level) >= static_cast<float>(cap);
}

void PermanentUpgrade::awake() {
  if (!ui.button) ui.button = gameObject().getComponent<platform::Button>();
}

void PermanentUpgrade::start() {
  started_ = true;
  // The click buys one level; press and release only track buttonHeld, which update turns into
  // repeated purchases.
  if (ui.button) {
    ui.button->clickListeners.push_back([this] { Upgrade(); });
    ui.button->downListeners.push_back([this] { press(); });
    ui.button->upListeners.push_back([this] { release(); });
  }
  const auto k = keysFor(variableName);
  platform::SaveStore& save = game().save();
  // The price key alone marks a row as started; level and percentage are then read without a check
  // of their own.
  if (k && save.exists(k->price)) {
    currentPrice = save.loadInt(k->price);
    level = save.loadInt(k->level);
    percent = save.loadFloat(k->percent);
  } else {
    // A row never started: its price and level go to the save now; the
    // percentage key is left to whoever wrote it (the first-run defaults).
    currentPrice = startCrystalPrice;
    if (k) {
      save.saveInt(k->price, startCrystalPrice);
      save.saveInt(k->level, 0);
    }
  }
  setTitles();
  refreshLabels();
}

void PermanentUpgrade::onEnable() {
  // A release may not arrive if the row is disabled during a press, so an old hold is dropped. The
  // labels wait for start, which loads the price.
  buttonHeld = false;
  if (started_ && currentPrice != 0) {
    setTitles();
    refreshLabels();
  }
}

bool PermanentUpgrade::Upgrade() {
  if (game().state().crystal() < currentPrice || atCap()) return false;
  const auto k = keysFor(variableName);
  // The changes sit in the callback given to the payment, so a refused payment leaves level, price
  // and percentage as they were.
  const bool paid = Checkout(game()).payCrystals(currentPrice, [&] {
    platform::SaveStore& save = game().save();
    // Raised before priceAt is called, which expects the number of purchases already made.
    level += 1;
    // What the key already holds (first-run share, quest rewards) stays in
    // the sum.
    percent = stepPercent + (k ? save.loadFloat(k->percent) : percent);
    currentPrice = priceAt(startCrystalPrice, level);
    if (k) {
      save.saveInt(k->price, currentPrice);
      save.saveInt(k->level, level);
      save.saveFloat(k->percent, percent);
    }
    applyPercent();
  });
  if (!paid) return false;
  refreshLabels();
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::crystalSpendClip);
  return true;
}

void PermanentUpgrade::applyPercent() {
  GameState& s = game().state();
  switch (drives) {
    case Drives::Speed: s.permanentSpeed = percent; break;
    case Drives::Earnings: s.permanentEarnings = percent; break;
    case Drives::Reputation: s.permanentReputation = percent; break;
    case Drives::Advertising: s.permanentAdvertising = percent; break;
    case Drives::VisitorSpeed: s.permanentVisitorSpeed = percent; break;
    case Drives::None: break;
  }
}

void PermanentUpgrade::setTitles() {
  const char* title = nullptr;
  const char* subtitle = nullptr;
  switch (drives) {
    case Drives::Speed: title = "permanenthiztitle", subtitle = "permanenthizsubtitle"; break;
    case Drives::Earnings: title = "permanentbilettitle", subtitle = "permanentbiletsubtitle"; break;
    case Drives::Reputation: title = "permanentreptitle", subtitle = "permanentrepsubtitle"; break;
    case Drives::Advertising: title = "permanentreklamttitle", subtitle = "permanentreklamsubtitle"; break;
    case Drives::VisitorSpeed: title = "permanentinsanhiztitle", subtitle = "permanentinsanhizsubtitle"; break;
    // Leaves before the lookups below, which would otherwise get null keys.
    case Drives::None: return;
  }
  if (ui.title) ui.title->text = game().lang().Get(title);
  if (ui.subtitle) ui.subtitle->text = game().lang().Get(subtitle);
}

void PermanentUpgrade::refreshLabels() {
  // Shows bought levels only: with step 5 and a stored share of 10, the first purchase stores 15
  // but the label reads "%5".
  const float bought = stepPercent * static_cast<float>(level);
  if (ui.nowPercent) ui.nowPercent->text = "%" + plain(bought);
  const bool capped = atCap();
  if (ui.price) ui.price->text = capped ? std::string(kMaxText) : "<sprite index=1> " + std::to_string(currentPrice);
  // This only switches the button off; update decides every frame whether it may be pressed.
  if (ui.button && capped) ui.button->interactable = false;
  if (ui.progress) {
    ui.progress->maxValue = static_cast<float>(maxPercent);
    ui.progress->setValueWithoutNotify(bought);
  }
  if (ui.stepText) ui.stepText->text = "+%" + plain(stepPercent);
}

void PermanentUpgrade::update() {
  const bool affordable = game().state().crystal() >= currentPrice && !atCap();
  if (ui.button) ui.button->interactable = affordable;
  if (!affordable) return;
  if (!buttonHeld) {
    holdTimer = 0;
    repeatTimer = 0;
    return;
  }
  const float dt = time().deltaTime;
  holdTimer += dt;
  // The first repeat comes a little after 0.2 + 0.1 seconds of holding. From then on holdTimer
  // stays past its delay and repeatTimer alone sets the pace.
  if (holdTimer <= kHoldDelay) return;
  repeatTimer += dt;
  if (repeatTimer <= kRepeatInterval) return;
  Upgrade();
  repeatTimer = 0;
}

}  // namespace bc
