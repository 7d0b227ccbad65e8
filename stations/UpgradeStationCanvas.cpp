#include "stations/UpgradeStationCanvas.h"

#include <cstdio>
#include <string>

#include "core/NumberFormat.h"
#include "core/ShortScaleString.h"
#include "platform/Animator.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "stations/SahilEklentiler.h"
#include "ui/Lang.h"
#include "ui/SoundManager.h"

namespace bc {

namespace {

void show(platform::GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->setActive(on);
}

void setText(platform::Text* t, const std::string& s) {
  if (t) t->text = s;
}

void setInteractable(platform::Button* b, bool on) {
  if (b) b->interactable = on;
}

// A food capacity that a gem stone may have made fractional: whole values
// without decimals.
std::string capacityText(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
  return buf;
}

}  // namespace

// ---------------------------------------------------------------- rules

double UpgradeStationCanvas::stepPrice(double base, float factor, std::int32_t count, std::int32_t row,
                                       std::int32_t stationNum) {
  return base * static_cast<double>(factor) * static_cast<double>(count + row + stationNum) +
         static_cast<double>(count);
}

double UpgradeStationCanvas::managerPrice(double base, std::int32_t workers) {
  return base * static_cast<double>(workers * 10);
}

std::int32_t UpgradeStationCanvas::milestoneBand(std::int32_t row, std::int32_t current) {
  if (row < 3) return 20;
  if (row == 3) return current;
  if (row <= 5) return 40;
  return 50;
}

std::string UpgradeStationCanvas::priceText(double price) const {
  Game& g = const_cast<UpgradeStationCanvas*>(this)->game();
  return std::string(kCurrency) +
         ShortScaleString::parseDouble(price, 2, 1'000'000.0, NumberFormat::forLanguage(g.state().Language));
}

UpgradeStationCanvasShared& UpgradeStationCanvas::shared() const {
  return const_cast<UpgradeStationCanvas*>(this)->game().shared<UpgradeStationCanvasShared>();
}

SahilEklentiler* UpgradeStationCanvas::station() const { return _station; }

std::string UpgradeStationCanvas::key(const char* prefix, std::int32_t n) const {
  return std::string(prefix) + std::to_string(n);
}

std::string UpgradeStationCanvas::key(const char* prefix) const { return key(prefix, countsFor_); }

void UpgradeStationCanvas::playSound(std::string_view clip) {
  if (SoundManager* s = game().sound()) s->RandomizeSfx(clip);
}

// ---------------------------------------------------------------- opening

void UpgradeStationCanvas::onEnable() {
  // Counts left over from an opening that was cut short belong to their own
  // station: write them before this opening loads another one's.
  if (dirty_) saveCounts();
  countsFor_ = 0;
  _station = nullptr;
  timerplus = 0;
  warningOn_ = false;
  // Each station starts from the panel's own band, not the last station's.
  MilestoneMax = kStartMilestoneMax;
  if (ui.anim) ui.anim->setBool("close", false);
  show(ui.purchaseEffect, false);
  fillFixedTexts();
  show(ui.upgPage, true);
  show(ui.addonPage, false);
  if (SahilEklentiler* st = shared()._station)
    if (ui.animalPicture) ui.animalPicture->sprite = "Animalicons/" + st->kayitliHayvan;
  startTask(openSequence());
}

platform::Task UpgradeStationCanvas::openSequence() {
  // The station fills the shared values after showing the panel; read them
  // from the next frame on.
  co_await platform::wait(0.01f);
  UpgradeStationCanvasShared& sh = shared();
  SahilEklentiler* st = sh._station;
  if (!st) co_return;
  _station = st;
  const std::int32_t n = sh._stationNum != 0 ? sh._stationNum : st->NumKac;
  platform::SaveStore& save = game().save();
  auto loadOr = [&](const std::string& k, std::int32_t fallback) {
    return save.exists(k) ? save.loadInt(k) : fallback;
  };
  AktifSatirMilestoneMegaUpgrade = loadOr(key("AktifSatirMilestoneMegaUpgrade", n), 1);
  AktifMilestoneMegaUpgrade = loadOr(key("AktifMilestoneMegaUpgrade", n), 20);
  sh.GenelUpgradeToplami = loadOr(key("GenelUpgradeToplami", n), sh.GenelUpgradeToplami);
  updateBar();
  setText(ui.nextMilestone, std::to_string(AktifMilestoneMegaUpgrade) + " " + game().lang().Get("upgisletmelevel"));

  co_await platform::wait(0.01f);
  bolgeBeklemeupgkac = loadOr(key("BolgeProccessupgkac", n), 0);
  bolgeCesitlilikupgkac = loadOr(key("BolgeParaartiriciupgkac", n), 0);
  AktifSatirMilestonebolgeCesitlilik = loadOr(key("AktifSatirMilestoneBolgeParaartirici", n), 1);
  sh.GenelUpgradeToplami = bolgeBeklemeupgkac + bolgeCesitlilikupgkac;
  countsFor_ = n;
  st->BirislemKacSaniyeSuruyor();
  // Prices at once, so nothing can be bought at a stale price in between.
  refreshPrices();

  co_await platform::wait(0.01f);
  refreshTexts();
  Lang& lang = game().lang();
  setText(ui.stationName, sh._stationStr.empty() ? st->_BolgeName : sh._stationStr);
  setText(ui.hireStep, "+1 " + lang.Get("upgmanagerhiremini"));
  setText(ui.beklemeStep, "+0.01/" + lang.Get("saniyekisaltma"));
  setText(ui.cesitlilikStep, lang.Get("upgisletmeupgtext"));
  setText(ui.hireTitle, lang.Get("upgcalisantitle"));
  setText(ui.cesitlilikTitle, lang.Get("upgcesitliliktitle"));
  setText(ui.beklemeTitle, lang.Get("upgegitimtitle"));
  if (ui.animalPicture) ui.animalPicture->sprite = "Animalicons/" + st->kayitliHayvan;
}

void UpgradeStationCanvas::fillFixedTexts() {
  Lang& lang = game().lang();
  setText(ui.beklemeSub, lang.Get("upgbolgebeklemesub"));
  setText(ui.cesitlilikSub, lang.Get("upgbolgecesitliliksub"));
  setText(ui.hireSub, lang.Get("upghiresubtitle"));
  setText(ui.upgPageTab, lang.Get("merkezupgrades"));
  setText(ui.addonPageTab, lang.Get("Eklenti"));
  setText(ui.hayvanDegisimSoru, lang.Get("hayvandegisimareusure"));
  setText(ui.tasEklemeSoru, lang.Get("taseklemeareusure"));
  setText(ui.evetText, lang.Get("yes"));
}

// ---------------------------------------------------------------- texts

void UpgradeStationCanvas::refreshPrices() {
  SahilEklentiler* st = station();
  if (!st || !ready()) return;
  const UpgradeStationCanvasShared& sh = shared();
  bolgeBeklemeupgfiyatguncel = stepPrice(sh.bolgeBeklemeupgfiyat, KacinciBolgeAgeSectionSet, bolgeBeklemeupgkac,
                                         AktifSatirMilestonebolgeCesitlilik, countsFor_);
  bolgeCesitlilikupgfiyatguncel = stepPrice(sh.bolgeCesitlilikupgfiyat, KacinciBolgeAgeSectionSet,
                                            bolgeCesitlilikupgkac, AktifSatirMilestonebolgeCesitlilik, countsFor_);
  ManagerFiyat = managerPrice(sh.ManagerSabitfiyat, sh.Managersayisi);

  if (st->proccessHesaplayici <= kMinProccess) {
    setText(ui.beklemePrice, kMax);
    setInteractable(ui.beklemeButton, false);
  } else {
    setText(ui.beklemePrice, priceText(bolgeBeklemeupgfiyatguncel));
  }
  if (bolgeCesitlilikupgkac >= kCesitlilikMax) {
    setText(ui.cesitlilikPrice, kMax);
    setInteractable(ui.cesitlilikButton, false);
  } else {
    setText(ui.cesitlilikPrice, priceText(bolgeCesitlilikupgfiyatguncel));
  }
  if (sh.Managersayisi >= kManagerMax) {
    setText(ui.hirePrice, kMax);
    setInteractable(ui.hireButton, false);
  } else {
    setText(ui.hirePrice, priceText(ManagerFiyat));
  }
}

void UpgradeStationCanvas::refreshTexts() {
  SahilEklentiler* st = station();
  if (!st || !ready()) return;
  UpgradeStationCanvasShared& sh = shared();
  Lang& lang = game().lang();
  const NumberFormat format = NumberFormat::forLanguage(game().state().Language);

  refreshPrices();
  setText(ui.level, std::to_string(sh.GenelUpgradeToplami));
  setText(ui.earnings, lang.Get("upgisletmebilet") + " : " + kCurrency + "<color=#60FFD8><b>" +
                           ShortScaleString::parseDouble(st->SonKazandirdigiPara(), 2, 1'000'000.0, format) +
                           "</b></color>");
  // Two decimals in the player's own decimal separator.
  const float perSecond = st->tas_hizartisi != 0 ? sh._stationWaittime / st->tas_hizartisi : sh._stationWaittime;
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(perSecond));
  std::string speed = buf;
  if (auto dot = speed.find('.'); dot != std::string::npos) speed.replace(dot, 1, format.decimalSeparator());
  setText(ui.speed, lang.Get("upgisletmehiz") + " : " + kCurrency + "<color=#FF8732><b>" + speed + "/s</b></color>");
  setText(ui.workers, lang.Get("upgmanagerhire") + " : " + kCurrency + "<color=#FFC790><b>" +
                          std::to_string(sh.Managersayisi) + "/3</b></color>");
  updateFoodText();
  setText(ui.milestoneReward, "+" + std::to_string(st->Milestoneatlandi * 20 + 40));
  setText(ui.nextMilestone, std::to_string(AktifMilestoneMegaUpgrade) + " " + lang.Get("upgisletmelevel"));
  updateBar();
}

void UpgradeStationCanvas::updateFoodText() {
  SahilEklentiler* st = station();
  if (!st) return;
  setText(ui.food, game().lang().Get("Saman") + " : " + kCurrency + "<color=#FEF28F><b>" + std::to_string(st->Hp) +
                       "/" + capacityText(st->tas_yemartisi * static_cast<float>(st->MaxHp)) + "</b></color>");
}

void UpgradeStationCanvas::updateBar() {
  if (!ui.milestoneBar) return;
  ui.milestoneBar->minValue = 0;
  ui.milestoneBar->maxValue = static_cast<float>(MilestoneMax);
  ui.milestoneBar->setValueWithoutNotify(
      static_cast<float>(MilestoneMax + bolgeBeklemeupgkac + bolgeCesitlilikupgkac - AktifMilestoneMegaUpgrade));
}

// ---------------------------------------------------------------- frame

void UpgradeStationCanvas::update() {
  if (!ready() || !station()) return;
  MilestoneMax = milestoneBand(AktifSatirMilestoneMegaUpgrade, MilestoneMax);
  updateButtons();
  updateFoodText();
  updateWarning();
  timerplus += time().deltaTime;
  if (timerplus > 3.0f) {
    timerplus = 0;
    refreshTexts();
  }
}

void UpgradeStationCanvas::updateButtons() {
  SahilEklentiler* st = station();
  const double para = game().state().Para();
  const UpgradeStationCanvasShared& sh = shared();

  const bool cesitlilik = bolgeCesitlilikupgfiyatguncel <= para && bolgeCesitlilikupgkac < kCesitlilikMax;
  setInteractable(ui.cesitlilikButton, cesitlilik);
  if (!cesitlilik) {
    show(ui.purchaseEffect, false);
    if (bolgeCesitlilikupgkac >= kCesitlilikMax) setText(ui.cesitlilikPrice, kMax);
  }
  setInteractable(ui.beklemeButton, bolgeBeklemeupgfiyatguncel <= para && st->proccessHesaplayici > kMinProccess);
  if (st->proccessHesaplayici <= kMinProccess) setText(ui.beklemePrice, kMax);
  setInteractable(ui.hireButton, ManagerFiyat <= para && sh.Managersayisi < kManagerMax);
  if (sh.Managersayisi >= kManagerMax) setText(ui.hirePrice, kMax);
}

void UpgradeStationCanvas::updateWarning() {
  platform::GameObject* w = ui.yemYokUyari;
  if (!w) return;
  if (station()->Hp > 0) {
    show(w, false);
    warningOn_ = false;
    return;
  }
  warningOn_ = !warningOn_;
  if (!warningOn_) w->setLocalRotation(platform::Quat());
  show(w, warningOn_);
}

// ---------------------------------------------------------------- buying

void UpgradeStationCanvas::bolgeBeklemeUpgYap() {
  SahilEklentiler* st = station();
  if (!ready() || !st) return;
  st->BirislemKacSaniyeSuruyor();
  const double price = bolgeBeklemeupgfiyatguncel;
  if (!(price <= game().state().Para()) || !(st->proccessHesaplayici > kMinProccess)) return;
  if (!game().balances().spendMoney(price)) return;
  // The money goes to disk with the step the station saves, so a lost
  // process never keeps one without the other.
  game().balances().saveMoney();
  st->BolgeBeklemeAyarlandi();
  UpgradeStationCanvasShared& sh = shared();
  sh._stationWaittime = st->BirislemKacSaniyeSuruyor();
  sh.bolgeBeklemekac = st->ProccesSec;
  ++bolgeBeklemeupgkac;
  dirty_ = true;
  refreshPrices();
  afterStep();
}

void UpgradeStationCanvas::bolgeCesitlilikUpgYap() {
  SahilEklentiler* st = station();
  if (!ready() || !st) return;
  const double price = bolgeCesitlilikupgfiyatguncel;
  if (!(price <= game().state().Para()) || bolgeCesitlilikupgkac > kCesitlilikMax - 1) return;
  if (!game().balances().spendMoney(price)) return;
  game().balances().saveMoney();
  st->BolgeCesitlilikAyarlandi(1);
  shared().bolgeCesitlilikkac = st->Paraartirici;
  ++bolgeCesitlilikupgkac;
  dirty_ = true;
  refreshPrices();
  afterStep();
}

void UpgradeStationCanvas::afterStep() {
  shared().GenelUpgradeToplami = bolgeBeklemeupgkac + bolgeCesitlilikupgkac;
  updateBar();
  show(ui.purchaseEffect, true);
  milestoneCheck();
  playSound(SoundManager::_cashSpend);
  refreshTexts();
  // The buttons follow the money left at once, not only next frame.
  updateButtons();
}

void UpgradeStationCanvas::milestoneCheck() {
  UpgradeStationCanvasShared& sh = shared();
  if (sh.GenelUpgradeToplami < AktifMilestoneMegaUpgrade) return;
  platform::SaveStore& save = game().save();
  // The band of the row just finished, as the frame step sets it, so that
  // several steps within one frame still find the right width.
  MilestoneMax = milestoneBand(AktifSatirMilestoneMegaUpgrade, MilestoneMax);
  ++AktifSatirMilestoneMegaUpgrade;
  save.saveInt(key("AktifSatirMilestoneMegaUpgrade"), AktifSatirMilestoneMegaUpgrade);
  save.saveInt(key("AktifMilestoneMegaUpgrade"), MilestoneMax + AktifMilestoneMegaUpgrade);
  station()->istasyonMegaUpgradeAyarlandi(AktifSatirMilestoneMegaUpgrade);
  sh._megaUpgradeEklenenPara = station()->MegaUpgradeEklenenPara;
  // A free count: towards the next milestone and the variety price only.
  ++bolgeCesitlilikupgkac;
  sh.GenelUpgradeToplami = bolgeBeklemeupgkac + bolgeCesitlilikupgkac;
  AktifMilestoneMegaUpgrade = save.loadInt(key("AktifMilestoneMegaUpgrade"));
  setText(ui.nextMilestone, std::to_string(AktifMilestoneMegaUpgrade) + " " + game().lang().Get("upgisletmelevel"));
  updateBar();
}

void UpgradeStationCanvas::HireManager() {
  SahilEklentiler* st = station();
  if (!ready() || !st) return;
  UpgradeStationCanvasShared& sh = shared();
  if (!(ManagerFiyat <= game().state().Para()) || sh.Managersayisi > kManagerMax - 1) return;
  if (!game().balances().spendMoney(ManagerFiyat)) return;
  game().balances().saveMoney();
  ++sh.Managersayisi;
  st->ManagerAtandi();
  game().save().saveInt(key("Managersayisi"), sh.Managersayisi);
  playSound(SoundManager::_cashSpend);
  refreshTexts();
  updateButtons();
}

// ---------------------------------------------------------------- saving

void UpgradeStationCanvas::saveCounts() {
  if (countsFor_ == 0) return;
  platform::SaveStore& save = game().save();
  save.saveInt(key("BolgeProccessupgkac"), bolgeBeklemeupgkac);
  save.saveInt(key("BolgeParaartiriciupgkac"), bolgeCesitlilikupgkac);
  save.saveInt(key("GenelUpgradeToplami"), bolgeBeklemeupgkac + bolgeCesitlilikupgkac);
  game().balances().saveReputation();
  game().balances().saveMoney();
  dirty_ = false;
}

void UpgradeStationCanvas::saveCountsSoon() { startTask(saveLater()); }

platform::Task UpgradeStationCanvas::saveLater() {
  co_await platform::wait(0.05f);
  saveCounts();
}

void UpgradeStationCanvas::onDisable() {
  // Hidden by anything but the closing step: the counts still go to disk.
  if (dirty_) saveCounts();
  // A hidden panel hears no pause or quit, so it sells nothing until shown again.
  countsFor_ = 0;
}

void UpgradeStationCanvas::onApplicationPause(bool paused) {
  if (paused && dirty_) saveCounts();
}

void UpgradeStationCanvas::onApplicationQuit() {
  if (dirty_) saveCounts();
}

// ---------------------------------------------------------------- closing and pages

void UpgradeStationCanvas::KameraDuzelt() {
  playSound(SoundManager::close);
  if (ui.anim) ui.anim->setBool("close", true);
  startTask(closeSequence());
}

platform::Task UpgradeStationCanvas::closeSequence() {
  co_await platform::wait(0.05f);
  saveCounts();
  show(ui.purchaseEffect, false);
  // The task chain keeps the most variety upgrades made at any one station.
  GameState& s = game().state();
  if (countsFor_ != 0 && bolgeCesitlilikupgkac > s.EnCokKacUpgradeYapildi) {
    s.EnCokKacUpgradeYapildi = bolgeCesitlilikupgkac;
    game().save().saveInt("EnCokUpgradeYapilanYer", s.EnCokKacUpgradeYapildi);
  }
  co_await platform::wait(0.2f);
  s.PageAcildi = false;
  // The camera's zone-shown flag is cleared here once the camera keeps one.
  gameObject().setActive(false);
}

void UpgradeStationCanvas::OpenUpgPage() {
  show(ui.upgPage, true);
  show(ui.addonPage, false);
  playSound(SoundManager::_click);
}

void UpgradeStationCanvas::OpenAddonPage() {
  show(ui.upgPage, false);
  show(ui.addonPage, true);
  playSound(SoundManager::_click);
  // The gem-stone tutorial moves to its second step here once it exists.
}

}  // namespace bc
