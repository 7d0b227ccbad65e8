/*
 * Runs one animal station: prices, income, upgrades, food, animals and a timed gem-stone bonus.
 * awake() numbers the station by its place among its siblings and loads a bought one from keys
 * ending in that number. start() then sets the opening values and fills the pen. Once alinmis is
 * set, update() feeds the animals and ends the bonus when its time is up. A tap copies the
 * station's figures into the shared panel, so upgrades made later must also write them there. Food
 * is Hp: meals and Cashver() lower it, YemVer() raises it.
 */
#include "stations/SahilEklentiler.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/NumberFormat.h"
#include "facilities/AlisverisSepeti.h"
#include "platform/NavAgent.h"
#include "platform/SaveStore.h"
#include "stations/BolgeSc.h"
#include "stations/HayvanAi.h"
#include "stations/HayvanYoneticisi.h"
#include "stations/UpgradeStationCanvasShared.h"
#include "stations/YumurtaDogum.h"
#include "ui/CameraHandler.h"
#include "ui/Lang.h"
#include "ui/SoundManager.h"
#include "visitors/insan.h"

namespace bc {

using platform::GameObject;
using platform::Vec3;

namespace {

// Base price and manager factor of stations 1..8 (station 0 is priced apart).
struct PriceRow {
  float base;
  double managerFactor;
};
constexpr PriceRow kPrices[9] = {{0, 0},         {32000, 2},   {86000, 2},   {144000, 2},  {350000, 2},
                                 {1380000, 2},   {5940000, 3}, {8340000, 3}, {17400000, 4}};

constexpr auto kGemStoneSpan = std::chrono::minutes(10);

}  // namespace

// NumKac must be set first, so computeIdentity() comes before any use of the save. Station number
// 2 gets "SatinAlinanBolge2".
std::string SahilEklentiler::key(const char* prefix) const { return prefix + std::to_string(NumKac); }

BolgeSc* SahilEklentiler::zone() const {
  GameObject* first = gameObject().child(0);
  return first ? first->getComponent<BolgeSc>() : nullptr;
}

// ---- numbers of the economy ----

double SahilEklentiler::SonKazandirdigiPara() const {
  if (!alinmis) return 0;
  const GameState& s = game().state();
  // With a first income of 5, an age factor of 1 and Paraartirici 1, this gives 5. Added milestone
  // money of 1 and a booster of 2 make it 12, and a permanent bonus of 10 percent makes it 13.2,
  // before the market and gem-stone factors.
  const float a = s.AgeKatlangac * std::trunc(static_cast<float>(kazandirdigi_ilkPara)) * Paraartirici;
  const double e = (MegaUpgradeEklenenPara + static_cast<double>(a)) * s.KazancBooster;
  const double f = e + e / 100 * s.PermanentKazanc;
  return f * HayvanYoneticisi::marketFactor(game(), kayitliHayvan) * tas_kazancartisi;
}

// The permanent bonus is a percentage off, while the gem stone and the booster add up in the
// divisor. A base of 16 seconds with 10 percent off, a stone factor of 1 and a booster of 1 gives
// 14.4 / 2 = 7.2 seconds. Only the returned value is held at 0.7 or more; proccessHesaplayici
// keeps the value before that limit.
float SahilEklentiler::BirislemKacSaniyeSuruyor() {
  const GameState& s = game().state();
  const float p = ProccesSec;
  const float t = (p - p / 100.0f * s.PermanentProccess) / (tas_hizartisi + static_cast<float>(s.BoosterProccess));
  proccessHesaplayici = t;
  return std::max(t, 0.7f);
}

// The same bonuses as for the process time, but with no lower limit and without storing the
// result.
float SahilEklentiler::GuncelDogumSuresi() const {
  const GameState& s = game().state();
  return (MaxDogumSuresi - MaxDogumSuresi / 100.0f * s.PermanentProccess) /
         (tas_hizartisi + static_cast<float>(s.BoosterProccess));
}

// Prices follow the age and the place in the row. With an age factor of 1 and age number 1,
// station 1 costs 0.5 * 32000 = 16000 and its manager 16000 * 2 = 32000. The first station has a
// fixed price of 20, and only its manager follows the age.
void SahilEklentiler::GetStart() {
  const GameState& s = game().state();
  const int i = kacincisirada;
  if (i == 0) {
    SonFiyat = 20;
    ManagerFiyat = static_cast<double>(s.AgeNumarasi) * 400;
  } else if (i >= 1 && i <= 8) {
    const float price = s.AgeKatlangac * 0.5f * kPrices[i].base;
    SonFiyat = static_cast<double>(price);
    ManagerFiyat = SonFiyat * kPrices[i].managerFactor * s.AgeNumarasi;
  }
  // Stations further down the row keep the prices the scene gave them.
}

// ---- creation and first run ----

void SahilEklentiler::computeIdentity() {
  // The first station has index 0 and number 2. The number is part of the save keys, so reordering
  // the siblings in the scene would make a station load another one's save.
  kacincisirada = gameObject().siblingIndex();
  NumKac = kacincisirada + 2;
}

void SahilEklentiler::awake() {
  computeIdentity();
  BolgeSc* z = zone();
  if (z) {
    _manager1 = z->_calisan1 ? &z->_calisan1->gameObject() : nullptr;
    _manager2 = z->_calisan2 ? &z->_calisan2->gameObject() : nullptr;
    _manager3 = z->_calisan3 ? &z->_calisan3->gameObject() : nullptr;
  }
  GetStart();
  if (z) z->BolgeKac = NumKac;
  randomyemektimer = game().random().range(1.3f, 5.0f);

  auto& save = game().save();
  // This mark decides whether anything is loaded. OpenStation() writes it along with every key
  // read in this branch, so a new value loaded here needs a first value written there.
  if (save.exists(key("SatinAlinanBolge"))) {
    ProccesSec = save.loadFloat(key("BolgeProccess"));
    Paraartirici = save.loadFloat(key("BolgeParaartirici"));
    genelupgradetoplami = save.loadInt(key("GenelUpgradeToplami"));
    Managersayisi = save.loadInt(key("Managersayisi"));
    BirislemKacSaniyeSuruyor();
    MegaUpgradeEklenenPara = moneyFromText(save.loadText(key("BolgeMegaUpgradeEklenenPara")));
    if (_stationBody) _stationBody->setActive(true);
    if (_placeholder) _placeholder->setActive(false);
    Milestoneatlandi = save.loadInt(key("Milestoneatlandi"));
    MaxHp = save.loadInt(key("MaxBolgeHp"));
    // The gem-stone food factor is loaded below, so it is not applied here.
    Hp = MaxHp / 3;
    MaxDogumSuresi = save.loadFloat(key("MaxDogumSuresi"));
    MaxUrunSayisi = save.loadInt(key("BolgeUrunSayisi"));
    // The kind has to be loaded before the lines below, since the name, the pool and the mother
    // animal are all looked up by it.
    kayitliHayvan = save.loadText(key("kayitliHayvan"));
    _BolgeName = game().lang().Get(kayitliHayvan);
    _HayvanPool = game().find(kayitliHayvan + "Pool");
    MotherHayvanAyarla();
    gameObject().setTag("Dukkan");
    alinmis = true;
    CheckManagerobjs();
    if (save.loadBool(key("tasozellikkullaniliyor"))) {
      tas_hizartisi = save.loadFloat(key("bolgedetashiz"));
      tas_kazancartisi = save.loadFloat(key("bolgedetaskazanc"));
      tas_yemartisi = save.loadFloat(key("bolgedetasyem"));
      auto started = platform::WallClock::parseUtc(save.loadText(key("timesavedTaslarbolge")));
      // An unreadable start time ends the bonus at the next check rather than
      // letting it run for ever.
      TasstartTime = started ? *started : platform::WallClock::TimePoint{};
      tasozellikkullaniliyor = true;
    } else {
      tas_hizartisi = tas_kazancartisi = tas_yemartisi = 1;
      tasozellikkullaniliyor = false;
    }
  } else {
    gameObject().setTag("Untagged");
  }
}

void SahilEklentiler::start() {
  computeIdentity();
  baslatildigi_ilkSaniye = static_cast<float>(kacincisirada + 15);
  // With an age factor of 1 the first station gets 15 seconds and an income of 2 + 0 + 3 = 5, the
  // third 17 seconds and 6 + 2 + 3 = 11. OpenStation() saves these seconds as the process time, so
  // start() has to run before a station is opened.
  kesinkazancdatasi = static_cast<double>(game().state().AgeKatlangac * static_cast<float>(2 * kacincisirada + 2));
  kazandirdigi_ilkPara = kesinkazancdatasi + kacincisirada + 3;
  if (!alinmis) {
    if (_placeholder) _placeholder->setActive(true);
    if (_stationBody) _stationBody->setActive(false);
    // Nobody works at a pen that is not bought yet.
    CheckManagerobjs();
  } else if (_placeholder) {
    _placeholder->setActive(false);
  }
  GetStart();
  for (int k = 0; k < UrunSayisi; ++k) DogumStart();
  YemObjs();
}

// ---- opening and upgrades ----

void SahilEklentiler::OpenStation() {
  // Saves the first values for the next load, then sets the fields for the running game. To be
  // called once per station: a second call would put its levels back to the start and count it
  // again in AcilanToplamBolge.
  auto& save = game().save();
  save.saveFloat(key("BolgeProccess"), baslatildigi_ilkSaniye);
  save.saveFloat(key("BolgeKatlanMega"), 1);
  save.saveFloat(key("BolgeParaartirici"), 1);
  save.saveInt(key("MaxBolgeHp"), 20);
  save.saveInt(key("BolgeUrunSayisi"), 5);
  save.saveInt(key("SatinAlinanBolge"), 1);
  save.saveInt(key("BolgeProccessupgkac"), 1);
  save.saveInt(key("BolgeParaartiriciupgkac"), 1);
  save.saveInt(key("AktifSatirMilestoneBolgeProccess"), 1);
  save.saveInt(key("AktifSatirMilestoneBolgeParaartirici"), 1);
  save.saveInt(key("AktifSatirMilestoneMegaUpgrade"), 1);
  save.saveInt(key("AktifMilestoneMegaUpgrade"), 20);
  save.saveText(key("BolgeMegaUpgradeEklenenPara"), "1");
  save.saveInt(key("BolgeMegaKazancKacX"), 2);
  save.saveInt(key("Managersayisi"), 1);
  save.saveInt(key("Milestoneatlandi"), 1);
  // The saved birth time grows with the station number, while this run keeps
  // the quicker 10 s until the farm is loaded again: the first station of a
  // session fills its pen fast.
  save.saveFloat(key("MaxDogumSuresi"), 10.0f + 2.0f * static_cast<float>(NumKac));
  save.saveBool(key("tasozellikkullaniliyor"), false);
  save.saveFloat(key("bolgedetashiz"), 1);
  save.saveFloat(key("bolgedetaskazanc"), 1);
  save.saveFloat(key("bolgedetasyem"), 1);
  save.saveInt(key("kullanilantasnumarasi"), 6);
  save.saveText(key("timesavedTaslarbolge"), platform::WallClock::formatUtc(game().wallClock().nowUtc()));

  kayitliHayvan = _baslangicHayvani;
  save.saveText(key("kayitliHayvan"), kayitliHayvan);
  Game& g = game();
  // The flags are tested one by one, so a pen that carries several of them enters its kind in
  // several lists.
  if (BuyukAlan) HayvanYoneticisi::BuyukHayvanAddToList(g, kayitliHayvan);
  if (KucukAlan) HayvanYoneticisi::KucukHayvanAddToList(g, kayitliHayvan);
  if (YuvarlakAlan) HayvanYoneticisi::YuvarlakAlanAddToList(g, kayitliHayvan);
  if (SulakAlan) HayvanYoneticisi::SulakAlanAddToList(g, kayitliHayvan);
  // A pen with no type flag still needs its kind in the full list, or its
  // market factor could not be found.
  HayvanYoneticisi::TumHayvanAddToList(g, kayitliHayvan);
  _BolgeName = g.lang().Get(kayitliHayvan);
  _HayvanPool = g.find(kayitliHayvan + "Pool");

  ProccesSec = baslatildigi_ilkSaniye;
  MaxDogumSuresi = 10;
  Milestoneatlandi = 1;
  Managersayisi += 1;
  CheckManagerobjs();
  MegaKazancKacx = 2;
  genelupgradetoplami = 2;
  BirislemKacSaniyeSuruyor();
  Hp = MaxHp = 20;
  UrunSayisi = 0;
  MaxUrunSayisi = 5;
  save.saveInt(key("GenelUpgradeToplami"), 2);

  if (_stationBody) _stationBody->setActive(true);
  if (_placeholder) _placeholder->setActive(false);
  MegaUpgradeEklenenPara = 1;
  alinmis = true;
  // This total belongs to the whole farm, so its save key carries no station number.
  g.state().AcilanToplamBolge += 1;
  save.saveInt("AcilanToplamBolge", g.state().AcilanToplamBolge);
  gameObject().setTag("Dukkan");
  MotherHayvanAyarla();
  // Comes after the kind has been added to the lists, since a market factor is found through the
  // full list.
  HayvanYoneticisi::MarketKazanclari(g);
  YemObjs();
  if (auto* s = g.sound()) s->RandomizeSfx(SoundManager::_levelup);
}

void SahilEklentiler::ManagerAtandi() {
  Managersayisi += 1;
  CheckManagerobjs();
}

void SahilEklentiler::BolgeBeklemeAyarlandi() {
  // Each step takes a hundredth of a second off the base time, from 15 to 14.99 for example. The
  // panel holds copies of the figures, so they are written again, but only while it shows this
  // station.
  ProccesSec -= 0.01f;
  game().save().saveFloat(key("BolgeProccess"), ProccesSec);
  auto& panel = game().shared<UpgradeStationCanvasShared>();
  if (panel._station == this) {
    panel.bolgeBeklemekac = ProccesSec;
    panel._stationWaittime = BirislemKacSaniyeSuruyor();
  }
}

void SahilEklentiler::BolgeCesitlilikAyarlandi(float add) {
  Paraartirici += add;
  game().save().saveFloat(key("BolgeParaartirici"), Paraartirici);
  auto& panel = game().shared<UpgradeStationCanvasShared>();
  if (panel._station == this) panel.bolgeCesitlilikkac = Paraartirici;
}

void SahilEklentiler::istasyonMegaUpgradeAyarlandi(std::int32_t row) {
  auto& save = game().save();
  // Uses the milestone count before it is raised below: the first milestone, at count 1, adds 2 *
  // 20 + 20 = 60 and the second adds 80.
  const float a = static_cast<float>(Milestoneatlandi + 1) * 20.0f + 20.0f;
  MegaUpgradeEklenenPara += a;
  // The multiplier is set from the row and not added up, so row 3 gives 6 whatever it was before.
  MegaKazancKacx = 2 * row;
  save.saveInt(key("BolgeMegaKazancKacX"), MegaKazancKacx);
  Milestoneatlandi += 1;
  save.saveInt(key("Milestoneatlandi"), Milestoneatlandi);
  save.saveText(key("BolgeMegaUpgradeEklenenPara"), moneyToText(MegaUpgradeEklenenPara));
  MaxHp += 20;
  save.saveInt(key("MaxBolgeHp"), MaxHp);
  // The pen opens with room for 5 animals and gains one per milestone. A value of 11 still passes,
  // so 12 is the most it reaches this way.
  if (MaxUrunSayisi <= 11) {
    MaxUrunSayisi += 1;
    save.saveInt(key("BolgeUrunSayisi"), MaxUrunSayisi);
  }
  if (MaxDogumSuresi > 1) {
    MaxDogumSuresi -= 0.05f;
    save.saveFloat(key("MaxDogumSuresi"), MaxDogumSuresi);
  }
  auto& panel = game().shared<UpgradeStationCanvasShared>();
  if (panel._station == this) panel._megaUpgradeEklenenPara = MegaUpgradeEklenenPara;
}

// Later births come from the new kind's pool. Animals already in the pen are not exchanged here;
// only the mother animal is replaced at once.
void SahilEklentiler::HayvanDegistir(const std::string& kind) {
  kayitliHayvan = kind;
  game().save().saveText(key("kayitliHayvan"), kayitliHayvan);
  _HayvanPool = game().find(kind + "Pool");
  // The display name is the kind's name, so it follows the new kind.
  _BolgeName = game().lang().Get(kayitliHayvan);
  MotherHayvanAyarla();
}

// ---- the panel ----

void SahilEklentiler::onTap() { startTask(tapSequence()); }

platform::Task SahilEklentiler::tapSequence() {
  co_await platform::wait(0.03f);
  // The tutorial's shop lock joins this condition once the tutorial exists.
  if (CameraHandler::tapAccepted(game()) && alinmis) {
    // The panel is filled before the camera moves. PageAcildi, set below, also keeps
    // YemekYeHayvan() from raising the food sign while a page is open.
    UpgradeStation();
    // Remembers the view to come back to and flies to the pen.
    if (CameraHandler* cam = CameraHandler::of(game()))
      cam->focusZone(_cameraFocus ? _cameraFocus->position() : gameObject().position());
    game().state().PageAcildi = true;
    CameraHandler::tapTaken(game());
  }
  // The visiting UFO is told of every station tap here once it exists.
}

// Setting _station is what lets the upgrade methods know that the panel shows this station. The
// panel gets two times: _stationWaittime with the bonuses applied, and bolgeBeklemekac, the base
// time that the wait upgrade lowers.
void SahilEklentiler::UpgradeStation() {
  auto& p = game().shared<UpgradeStationCanvasShared>();
  p._station = this;
  p._stationStr = _BolgeName;
  p._stationNum = NumKac;
  p._kacincisirada = kacincisirada;
  p._ilkkazandirdigipara = kazandirdigi_ilkPara;
  p._stationWaittime = BirislemKacSaniyeSuruyor();
  p._ilkmaxsaniyesi = baslatildigi_ilkSaniye;
  p._megaUpgradeEklenenPara = MegaUpgradeEklenenPara;
  p.GenelUpgradeToplami = genelupgradetoplami;
  p.ManagerSabitfiyat = ManagerFiyat;
  p.Managersayisi = Managersayisi;
  p.bolgeBeklemeupgfiyat = BolgeProccessupgfiyat;
  p.bolgeBeklemekac = ProccesSec;
  p.bolgeCesitlilikupgfiyat = BolgeParaartiriciupgfiyat;
  p.bolgeCesitlilikkac = Paraartirici;
  p.MegakazancKacx = MegaKazancKacx;
  if (_upgradePanel) _upgradePanel->setActive(true);
  // The gem-stone panel takes this station as its target here once it exists.
  if (auto* s = game().sound()) s->RandomizeSfx(SoundManager::_click);
}

// ---- food ----

void SahilEklentiler::Cashver() {
  // The income is worked out even when the food is gone. Each call uses up one food while there is
  // some, and the bales are redrawn to match.
  UrunKacPara = SonKazandirdigiPara();
  if (Hp > 0) {
    Hp -= 1;
    YemObjs();
  }
}

// The gem stone can raise the limit above MaxHp: 20 with a factor of 1.5 holds 30, and what goes
// over is dropped. Feeding also restarts the meal timer, so the animals do not eat straight after
// it.
void SahilEklentiler::YemVer(std::int32_t amount) {
  const auto cap = static_cast<std::int32_t>(std::trunc(tas_yemartisi * static_cast<float>(MaxHp)));
  Hp = std::min(Hp + amount, cap);
  YemObjs();
  yemekyemetimer = 0;
  AnimalKontrolDuzeldim();
}

void SahilEklentiler::StartYemVer() {
  // The number of portions is half the limit, rounded up, and at most 48. A limit of 20 gives 10
  // portions of 10, which YemVer() holds at 20, while 48 portions can add no more than 480.
  const float c = std::clamp(tas_yemartisi * static_cast<float>(MaxHp) * 0.5f, 0.0f, 48.0f);
  const int times = static_cast<int>(std::ceil(c));
  for (int k = 0; k < times; ++k) YemVer(10);
}

void SahilEklentiler::YemekYeHayvan() {
  GameState& s = game().state();
  // The meal timer stands still until GuideDone is 1, so no meal is eaten before then.
  if (s.GuideDone == 1) yemekyemetimer += time().deltaTime;
  if (yemekyemetimer > randomyemektimer && Hp > 0) {
    if (UrunSayisi > 0) {
      // Meals grow with the milestones by integer division: count 1 eats 1, count 4 eats 3. The
      // next meal comes after 3.3 seconds at the earliest, and the longest gap grows too, from 9.3
      // seconds at count 1. A meal may take Hp below zero; the check further down sets it back to
      // 0.
      Hp -= Milestoneatlandi / 2 + 1;
      randomyemektimer = game().random().range(3.3f, static_cast<float>(Milestoneatlandi) * 0.3f + 9.0f);
      yemekyemetimer = 0;
      YemObjs();
    }
    if (isdead && Hp != 0) {
      isdead = false;
      if (_yemYokSign) _yemYokSign->setActive(false);
      if (_yemGeliyorSign) _yemGeliyorSign->setActive(false);
      AnimalKontrolDuzeldim();
    }
  }
  if (Hp <= 0) {
    // isdead makes this run once per shortage, so the animals are not told again every frame.
    if (!isdead) {
      Hp = 0;
      isdead = true;
      AnimalKontrolisDead();
    }
    const bool signShown = _yemYokSign && _yemYokSign->activeSelf();
    // The sign waits until no page is open. Testing whether it is already up keeps TiklamakGerek()
    // from being called each frame while the pen stays empty.
    if (!s.PageAcildi && !signShown && !yemgeliyorbool) {
      if (_yemYokSign) _yemYokSign->setActive(true);
      if (_yemGeliyorSign) _yemGeliyorSign->setActive(false);
      AlisverisSepeti::TiklamakGerek(game());
    }
  }
}

void SahilEklentiler::YemObjs() {
  if (!_balyaContainer) return;
  // One bale stands for ten food, rounded down: Hp 57 shows 5 bales and Hp 9 shows none. Children
  // after the sixtieth are left as they are.
  const int shown = std::clamp(Hp / 10, 0, 60);
  int k = 0;
  for (GameObject* bale : _balyaContainer->children()) {
    if (k >= 60) break;
    bale->setActive(k < shown);
    ++k;
  }
}

void SahilEklentiler::AnimalKontrolDuzeldim() {
  // An empty pen leaves here, so its signs and yemgeliyorbool stay as they were.
  if (UrunSayisi <= 0) return;
  if (_yemYokSign) _yemYokSign->setActive(false);
  if (_yemGeliyorSign) _yemGeliyorSign->setActive(false);
  yemgeliyorbool = false;
  if (!_urunContainer) return;
  for (GameObject* c : _urunContainer->children())
    if (auto* ai = c->getComponent<HayvanAi>()) ai->Duzeldim();
}

void SahilEklentiler::AnimalKontrolisDead() {
  if (!_urunContainer) return;
  for (GameObject* c : _urunContainer->children())
    if (auto* ai = c->getComponent<HayvanAi>()) ai->isdead = true;
}

// ---- animals ----

HayvanAi* SahilEklentiler::yeniHayvan(Vec3 at) {
  // Takes the first inactive animal of the kind's pool and returns null when all are in use.
  // UrunSayisi is not raised here, so callers keep the count, and loops that run up to UrunSayisi
  // while adding animals still end.
  if (!_HayvanPool || !_urunContainer) return nullptr;
  GameObject* animal = nullptr;
  for (GameObject* c : _HayvanPool->children())
    if (!c->activeSelf() && !c->destroyed()) {
      animal = c;
      break;
    }
  if (!animal) return nullptr;
  auto* ai = animal->getComponent<HayvanAi>();
  if (ai) {
    ai->_mypool = _HayvanPool;
    ai->setEnabled(true);
  }
  // The animal is moved into the pen and placed before it is switched on, so it does not appear at
  // its old place first.
  animal->setParent(_urunContainer, false);
  animal->setPosition(at);
  animal->setActive(true);
  return ai;
}

void SahilEklentiler::DogumStart() { yeniHayvan(gameObject().position()); }

void SahilEklentiler::OpenObjects() {
  for (int k = 0; k < UrunSayisi; ++k) DogumStart();
}

// Hands over the first animal in the container that is not destroyed. Without one it returns false
// and changes neither the count nor the visitor.
bool SahilEklentiler::UrunuMusteriyeVer(GameObject* followPoint, insan* visitor) {
  if (!_urunContainer) return false;
  GameObject* animal = nullptr;
  for (GameObject* c : _urunContainer->children())
    if (!c->destroyed()) {
      animal = c;
      break;
    }
  if (!animal) return false;
  animal->setParent(nullptr, true);
  auto* ai = animal->getComponent<HayvanAi>();
  // Held at zero, so the count cannot go negative if it was lower than the number of animals in
  // the container.
  UrunSayisi = std::max(0, UrunSayisi - 1);
  if (ai) {
    // A hungry animal is set right first. The buyer and the point to follow are stored before
    // Satildi(), so they are in place when the sale starts.
    ai->Duzeldim();
    ai->_satinAlanKisi = followPoint;
    ai->_sahip = visitor;
    ai->satinAlindim = true;
    ai->Satildi();
  }
  if (visitor) visitor->myanimal = ai;
  // The daily-quest tracker counts this sale of kayitliHayvan here once it exists.
  return true;
}

// Replaces the animal on show in the mother area. The old one goes first, so an empty kind or one
// without a template leaves the area empty.
void SahilEklentiler::MotherHayvanAyarla() {
  if (!_motherArea) return;
  auto old = _motherArea->children();
  for (GameObject* o : old) {
    o->setParent(nullptr, true);
    game().destroy(o);
  }
  const std::string path = "Hayvanlar/" + kayitliHayvan;
  if (kayitliHayvan.empty() || !game().resources().has(path)) return;
  // The template is built inactive, so its behaviours have not woken yet.
  GameObject* mother = game().resources().instantiate(game(), path, _motherArea);
  if (!mother) return;
  if (mother->activeSelf()) mother->setActive(false);
  // The mother is only for show, so its own behaviour and its navigation are removed while it is
  // still inactive. Switching it on before that would let them start.
  if (auto* ai = mother->getComponent<HayvanAi>()) {
    ai->setEnabled(false);
    game().destroy(ai);
  }
  if (auto* nav = mother->getComponent<platform::NavAgent>()) {
    nav->setEnabled(false);
    game().destroy(nav);
  }
  mother->setParent(_motherArea, false);
  mother->setLocalPosition({0, 0, 0});
  mother->setLocalScale({1, 1, 1});
  mother->setLocalRotation(platform::Quat{});
  mother->setActive(true);
  // Told last, once the new mother is in place and active.
  if (auto* births = gameObject().getComponent<YumurtaDogum>()) births->AnimatorBul();
}

void SahilEklentiler::CheckManagerobjs() {
  GameObject* workers[3] = {_manager1, _manager2, _manager3};
  // Workers appear in order, so a count of 2 shows the first two. A count outside 1 to 3 shows
  // none.
  const int shown = Managersayisi >= 1 && Managersayisi <= 3 ? Managersayisi : 0;
  for (int k = 0; k < 3; ++k)
    if (workers[k]) workers[k]->setActive(k < shown);
}

// ---- per frame ----

void SahilEklentiler::TasKontrol() {
  if (!tasozellikkullaniliyor) return;
  const auto now = game().wallClock().nowUtc();
  // The bonus ends at exactly ten minutes: started at 12:00:00, it still holds at 12:09:59 and
  // ends with the first check from 12:10:00 on. Wall-clock time is compared, so the minutes also
  // pass while the game is closed.
  if (now - TasstartTime < kGemStoneSpan) return;
  tas_hizartisi = tas_kazancartisi = tas_yemartisi = 1;
  tasozellikkullaniliyor = false;
  auto& save = game().save();
  // The ended state is saved as well, or the next load would bring the old factors back.
  save.saveBool(key("tasozellikkullaniliyor"), false);
  save.saveFloat(key("bolgedetashiz"), 1);
  save.saveFloat(key("bolgedetaskazanc"), 1);
  save.saveFloat(key("bolgedetasyem"), 1);
  save.saveInt(key("kullanilantasnumarasi"), 6);
  save.saveText(key("timesavedTaslarbolge"), platform::WallClock::formatUtc(now));
}

void SahilEklentiler::update() {
  // A placeholder has no pen to feed and shows no food sign.
  if (!alinmis) return;
  YemekYeHayvan();
  if (tasozellikkullaniliyor) {
    // The bonus lasts minutes, so checking it once a second is enough and spares a clock reading
    // every frame.
    tasKontrolTimer += time().deltaTime;
    if (tasKontrolTimer >= 1.0f) {
      tasKontrolTimer = 0;
      TasKontrol();
    }
  }
}

}  // namespace bc
