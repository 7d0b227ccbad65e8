/*
 * Sells the farm's five upgrades and shows the farm's figures. A purchase runs through ode, which
 * checks the cap and takes the money; the button method then raises a counter here or in the
 * shared barn record, and satinAlindi marks the change unsaved and reprices the rows. Hires,
 * milestones and the field count go to the save store at once, while the other upgrades and the
 * money wait for Kaydet on closing, pausing or quitting. The per-frame update redraws from the
 * live record, so changes made elsewhere show without a call.
 */
#include "facilities/AlisverisSepetiUi.h"

#include <cstdio>
#include <string>

#include "core/ShortScaleString.h"
#include "facilities/AlisverisSepeti.h"
#include "platform/Animator.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "ui/Lang.h"
#include "ui/CameraHandler.h"
#include "ui/SoundManager.h"

namespace bc {

namespace {

constexpr const char* kCoin = "<sprite index=0 tint=1>";

// A null widget is skipped, so a scene may leave a label unassigned.
void setText(platform::Text* t, const std::string& s) {
  if (t) t->text = s;
}

std::string statLine(const std::string& label, const char* colour, const std::string& value) {
  return label + " : " + kCoin + "<color=#" + colour + "><b>" + value + "</b></color>";
}

}  // namespace

AlisverisSepetiShared& AlisverisSepetiUi::sh() const { return game().shared<AlisverisSepetiShared>(); }

// Without a barn or a field root this is 0, and a milestone then adds no field.
std::int32_t AlisverisSepetiUi::tarlaObjeSayisi() const {
  return _sepet && _sepet->_tarlaOpener ? static_cast<std::int32_t>(_sepet->_tarlaOpener->childCount()) : 0;
}

// Loads once per component, whichever of onEnable, start, ode or MilestoneMegaUpgrade comes first.
// The guard matters: a second load would overwrite purchases that Kaydet has not written yet. A
// missing key leaves the header's default in place.
void AlisverisSepetiUi::yukle() {
  if (yuklendi_) return;
  yuklendi_ = true;
  auto& save = game().save();
  if (save.exists("sepetyenilemeupgsayisi")) sepetyenilemeupgsayisi = save.loadInt("sepetyenilemeupgsayisi");
  if (save.exists("sepetsatinalupgsayisi")) sepetsatinalupgsayisi = save.loadInt("sepetsatinalupgsayisi");
  if (save.exists("AktifMilestoneMegaUpgradeTarla"))
    AktifMilestoneMegaUpgrade = save.loadInt("AktifMilestoneMegaUpgradeTarla");
  if (save.exists("AktifSatirMilestoneMegaUpgradeTarla"))
    AktifSatirMilestoneMegaUpgrade = save.loadInt("AktifSatirMilestoneMegaUpgradeTarla");
  FiyatlariHesapla();
}

void AlisverisSepetiUi::start() {
  yukle();
  FiyatlariHesapla();
}

void AlisverisSepetiUi::onEnable() {
  yukle();
  if (_anim) _anim->setBool("close", false);
  setTexts();
  // These two can be read again on each opening because MilestoneMegaUpgrade saves them at once;
  // the two upgrade counts cannot, as they may still be unsaved.
  auto& save = game().save();
  if (save.exists("AktifMilestoneMegaUpgradeTarla"))
    AktifMilestoneMegaUpgrade = save.loadInt("AktifMilestoneMegaUpgradeTarla");
  if (save.exists("AktifSatirMilestoneMegaUpgradeTarla"))
    AktifSatirMilestoneMegaUpgrade = save.loadInt("AktifSatirMilestoneMegaUpgradeTarla");
  milestoneGoster();
  FiyatlariHesapla();
}

void AlisverisSepetiUi::setTexts() {
  Lang& l = game().lang();
  const std::string hire = "+1 " + l.Get("upgmanagerhiremini");
  struct Row {
    Satir s;
    const char* title;
    const char* subtitle;
    std::string step;
  };
  // Each entry names its own row, so the order here is free; satirlar itself must follow the enum.
  const Row rows[] = {
      {Yenileme, "Alisverisepetyenilenmetitle", "Alisverisepetyenilenmesubtitle", "+0.05/" + l.Get("saniyekisaltma")},
      {Satinal, "Alisverissepetsatinaltitle", "Alisverissepetsatinalsubtitle", "+1 Capacity"},
      {Farmer, "Farmertitle", "FarmerSubtitle", hire},
      {Tasiyici, "Tasiyicititle", "Tasiyicisubtitle", hire},
      {Guc, "TasinanMaltitle", "TasinanMalsubtitle", "+1 " + l.Get("guc")},
  };
  for (const Row& r : rows) {
    setText(satirlar[r.s].title, l.Get(r.title));
    setText(satirlar[r.s].subtitle, l.Get(r.subtitle));
    setText(satirlar[r.s].step, r.step);
  }
  setText(_titleText, l.Get("Alisverissepettitle"));
  setText(_subtitleText, l.Get("Alisverissepetsubtitle"));
  if (_newfieldtext)
    if (auto* t = _newfieldtext->getComponent<platform::Text>()) t->text = "+1 " + l.Get("yenitarla");
}

// Works from the live counters, not the stored current prices. With a base of 5, age 2 and a count
// of 3, irrigation costs 5 * 2 + 2 * 3 = 16 and a farmer 5 * 2 * 3 * 10 = 300. The strength price
// uses the per-trip value with its 10 included.
double AlisverisSepetiUi::fiyat(Satir s) const {
  const double a = game().state().AgeNumarasi;
  const auto& r = sh();
  switch (s) {
    case Yenileme: return sepetyenilemefiyati * a + 2.0 * sepetyenilemeupgsayisi;
    case Satinal: return sepetsatinalfiyati * a + 2.0 * sepetsatinalupgsayisi;
    case Farmer: return farmerfiyat * a * r.FarmerSayisi * 10.0;
    case Tasiyici: return tasiyicifiyat * a * r.CalisanSayisi * 10.0;
    case Guc: return tasinabilenMalfiyat * a + 13.0 * r.TekSeferdeTasinanYemek;
    default: return 0;
  }
}

// The test is strict, so the last purchase lands on the cap: with 19 farmers one more can be
// hired, with 20 the row is closed. An unknown row is refused, which matters because fiyat prices
// it at 0.
bool AlisverisSepetiUi::limitAltinda(Satir s) const {
  const auto& r = sh();
  switch (s) {
    case Yenileme: return sepetyenilemeupgsayisi < kYenilemeMax;
    case Satinal: return sepetsatinalupgsayisi < kSatinalMax;
    case Farmer: return r.FarmerSayisi < kEkipMax;
    case Tasiyici: return r.CalisanSayisi < kEkipMax;
    case Guc: return r.TekSeferdeTasinanYemek < kGucMax;
    default: return false;
  }
}

void AlisverisSepetiUi::FiyatlariHesapla() {
  sepetyenilemeGuncelfiyat = fiyat(Yenileme);
  sepetsatinalGuncelfiyat = fiyat(Satinal);
  farmerGuncelfiyat = fiyat(Farmer);
  tasiyiciGuncelfiyat = fiyat(Tasiyici);
  tasinabilenMalGuncelfiyat = fiyat(Guc);
  const NumberFormat nf = game().lang().numberFormat();
  for (std::size_t i = 0; i < kSatirSayisi; ++i) {
    platform::Text* t = satirlar[i].price;
    // "MAX" in the label doubles as the mark of a closed row; without this check the next
    // repricing would put a number back.
    if (!t || t->text == "MAX") continue;
    t->text = kCoin + ShortScaleString::parseDouble(fiyat(static_cast<Satir>(i)), 2, 1'000'000.0, nf);
  }
}

// A button method must stop when this returns false and raise its counter only afterwards, since
// both the price and the cap are read from the count before the purchase.
bool AlisverisSepetiUi::ode(Satir s) {
  yukle();
  const double p = fiyat(s);
  // Written as a negated "<=" so that a price that is not a number is refused too.
  if (!limitAltinda(s) || !(p <= game().state().Para())) return false;
  return game().balances().spendMoney(p);
}

// Call it after the counter has been raised: the cap test must see the new count to close the row
// on the last purchase.
void AlisverisSepetiUi::satinAlindi(Satir s) {
  kaydedilmemis_ = true;
  if (!limitAltinda(s)) {
    setText(satirlar[s].price, "MAX");
    if (satirlar[s].button) satirlar[s].button->interactable = false;
  }
  if (SoundManager* snd = game().sound()) snd->RandomizeSfx(SoundManager::_cashSpend);
  FiyatlariHesapla();
}

void AlisverisSepetiUi::SepetyenilemeUPG() {
  if (!ode(Yenileme)) return;
  ++sepetyenilemeupgsayisi;
  // Derived from the count instead of subtracted step by step, so rounding errors do not pile up:
  // a count of 100 gives 60 - 5 = 55 seconds.
  if (_sepet) _sepet->_Makstimer = 60.0f - 0.05f * static_cast<float>(sepetyenilemeupgsayisi);
  MilestoneMegaUpgrade();
  satinAlindi(Yenileme);
}

void AlisverisSepetiUi::SepetsatinalUPG() {
  if (!ode(Satinal)) return;
  ++sepetsatinalupgsayisi;
  ++sh().MaxToplanabilenMal;
  MilestoneMegaUpgrade();
  if (_sepet) _sepet->Gettext();
  satinAlindi(Satinal);
}

void AlisverisSepetiUi::FarmerHire() {
  if (!ode(Farmer)) return;
  ++sh().FarmerSayisi;
  if (_sepet) _sepet->OpenFarmers();
  // Kaydet does not write the crew counts, so a hire has to be stored here.
  game().save().saveInt("TarlaFarmerSayisi", sh().FarmerSayisi);
  if (_sepet) _sepet->Gettext();
  satinAlindi(Farmer);
}

void AlisverisSepetiUi::CalisanHire() {
  if (!ode(Tasiyici)) return;
  ++sh().CalisanSayisi;
  if (_sepet) _sepet->OpenTasiyici();
  game().save().saveInt("TarlaCalisanSayisi", sh().CalisanSayisi);
  if (_sepet) _sepet->Gettext();
  satinAlindi(Tasiyici);
}

// Does not count towards the milestone, which adds up irrigation and warehouse levels. The cap of
// 200 is compared with the value that includes the 10.
void AlisverisSepetiUi::TekSeferdeTasinanYemek() {
  if (!ode(Guc)) return;
  ++sh().TekSeferdeTasinanYemek;
  if (_sepet) _sepet->Gettext();
  satinAlindi(Guc);
}

void AlisverisSepetiUi::Kaydet() {
  auto& save = game().save();
  save.saveInt("sepetsatinalupgsayisi", sepetsatinalupgsayisi);
  save.saveInt("sepetyenilemeupgsayisi", sepetyenilemeupgsayisi);
  // The 10 every carrier gets on top at load stays out of the file, or each
  // session would hand out ten more.
  save.saveInt("TekSeferdeTasinanYemek", sh().TekSeferdeTasinanYemek - AlisverisSepeti::kTemelTasima);
  // Capacity is stored as a value of its own; loading does not work it out from the upgrade count.
  save.saveInt("MaxToplanabilenMal", sh().MaxToplanabilenMal);
  if (_sepet) save.saveFloat("_MakstimerToplananMal", _sepet->_Makstimer);
  // The balance is written together with the upgrades it paid for.
  game().balances().saveMoney();
  kaydedilmemis_ = false;
}

// Handles one milestone per call. With a target of 36 and counts of 20 and 16, the total of 36
// reaches it: the target becomes 71, the counts 21 and 17, and one more field opens. The two free
// levels already count towards the next target; they are saved by Kaydet, which the caller's
// satinAlindi makes due.
void AlisverisSepetiUi::MilestoneMegaUpgrade() {
  yukle();
  const std::int32_t total = sepetyenilemeupgsayisi + sepetsatinalupgsayisi;
  if (total < AktifMilestoneMegaUpgrade) return;
  auto& save = game().save();
  ++AktifSatirMilestoneMegaUpgrade;
  save.saveInt("AktifSatirMilestoneMegaUpgradeTarla", AktifSatirMilestoneMegaUpgrade);
  save.saveInt("AktifMilestoneMegaUpgradeTarla", MilestoneMax + AktifMilestoneMegaUpgrade);
  AktifMilestoneMegaUpgrade = save.loadInt("AktifMilestoneMegaUpgradeTarla");
  ++sepetyenilemeupgsayisi;
  ++sepetsatinalupgsayisi;
  auto& r = sh();
  // The count stops at the number of field objects in the scene.
  if (r.TarlaSayisi < tarlaObjeSayisi()) ++r.TarlaSayisi;
  save.saveInt("TarlaSayisi", r.TarlaSayisi);
  milestoneGoster();
  if (_sepet) _sepet->OpenTarla();
}

std::string AlisverisSepetiUi::milestoneYazisi() const {
  return std::to_string(sepetyenilemeupgsayisi + sepetsatinalupgsayisi) + "/" +
         std::to_string(AktifMilestoneMegaUpgrade);
}

void AlisverisSepetiUi::milestoneGoster() {
  setText(_milestoneText, milestoneYazisi());
  if (_sepetyenilemeSlider) {
    const std::int32_t total = sepetyenilemeupgsayisi + sepetsatinalupgsayisi;
    _sepetyenilemeSlider->maxValue = static_cast<float>(MilestoneMax);
    // Shows progress within the current stretch, not the whole total: with a target of 71 and a
    // total of 38 the slider stands at 35 + 38 - 71 = 2 out of 35.
    _sepetyenilemeSlider->setValue(static_cast<float>(MilestoneMax + total - AktifMilestoneMegaUpgrade));
  }
}

void AlisverisSepetiUi::update() {
  const double para = game().state().Para();
  for (std::size_t i = 0; i < kSatirSayisi; ++i) {
    const auto s = static_cast<Satir>(i);
    const bool open = limitAltinda(s);
    // Checked every frame because the money can change while the panel is open. The conditions
    // match those in ode, which tests them again on the press.
    if (satirlar[i].button) satirlar[i].button->interactable = open && fiyat(s) <= para;
    if (!open) setText(satirlar[i].price, "MAX");
  }
  // Goes from the 45th open field on, as the comparison is strict.
  if (_newfieldtext && sh().TarlaSayisi > kYeniTarlaYaziSiniri) _newfieldtext->setActive(false);

  Lang& l = game().lang();
  const auto& r = sh();
  const float mt = _sepet ? _sepet->MakstimerNow() : 0.0f;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(mt / static_cast<float>(game().state().BoosterProccess)));
  std::string secs = buf;
  // snprintf's point is swapped for the separator of the current language, so 54.25 can read
  // 54,25.
  if (auto dot = secs.find('.'); dot != std::string::npos) secs.replace(dot, 1, l.numberFormat().decimalSeparator());
  setText(_processText, statLine(l.Get("process"), "FF8732", secs + " " + l.Get("saniyekisaltma")));
  setText(_kapasiteText, statLine(l.Get("kapasite"), "3E9CFF",
                                  std::to_string(r.AktifToplnanMal) + "/" + std::to_string(r.MaxToplanabilenMal)));
  setText(_ciftciText, statLine(l.Get("ciftci"), "73CEFF", std::to_string(r.FarmerSayisi)));
  setText(_tasiyiciText, statLine(l.Get("tasiyici"), "FFC0AD", std::to_string(r.CalisanSayisi)));
  setText(_gucText, statLine(l.Get("kasgucu"), "FF544A", std::to_string(r.TekSeferdeTasinanYemek)));
  setText(_tarlaText, statLine(l.Get("tarla"), "D7FF9C", std::to_string(r.TarlaSayisi)));
  setText(_milestoneText, milestoneYazisi());
}

void AlisverisSepetiUi::KameraDuzelt() { startTask(kapat()); }

// Saves before the wait, so the purchases do not depend on the rest of the task running. The page
// and zone flags stay set during the wait, and the panel object is switched off last.
platform::Task AlisverisSepetiUi::kapat() {
  if (SoundManager* snd = game().sound()) snd->RandomizeSfx(SoundManager::close);
  if (_anim) _anim->setBool("close", true);
  Kaydet();
  co_await platform::wait(0.05f);
  game().state().PageAcildi = false;
  if (CameraHandler* cam = CameraHandler::of(game())) cam->BolgeTiklandi = false;
  gameObject().setActive(false);
}

// Acts on going into the background, not on coming back. Kaydet clears the mark, so a quit right
// after a pause does not write a second time.
void AlisverisSepetiUi::onApplicationPause(bool paused) {
  if (paused && kaydedilmemis_) Kaydet();
}

void AlisverisSepetiUi::onApplicationQuit() {
  if (kaydedilmemis_) Kaydet();
}

}  // namespace bc
