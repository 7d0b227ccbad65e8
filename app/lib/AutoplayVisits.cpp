#include "app/lib/AutoplayVisits.h"

#include <functional>

#include "app/lib/AutoplayPlayer.h"
#include "app/lib/ShownAmount.h"
#include "core/Game.h"
#include "platform/GameObject.h"
#include "platform/ScreenAim.h"
#include "platform/ui/Widgets.h"

namespace bc {

using platform::GameObject;

namespace {

// The first farm as a player meets it, by the names its objects carry.
constexpr const char* kLanguageButton = "LanguagesCanvas/LanguageChooseStart/Eng";
constexpr const char* kPrivacyAccept = "LanguagesCanvas/PrivacyPolicy/Prompt/Kutu/Accept";
constexpr const char* kConsentAgree = "LanguagesCanvas/GDPR/Kutu/Agree";
constexpr const char* kCentralBuilding = "Farm/MerkezUpgrades";
constexpr const char* kList = "UpgradeCanvas/BuyStationList";
constexpr const char* kListClose = "UpgradeCanvas/BuyStationList/Kapat";
constexpr const char* kListRows = "UpgradeCanvas/BuyStationList/Satirlar";
constexpr const char* kStations = "Farm/Istasyonlar";
constexpr const char* kStationPanel = "UpgradeCanvas/UpgradeStationCanvas";
constexpr const char* kStationClose = "UpgradeCanvas/UpgradeStationCanvas/Kapat";
constexpr const char* kStationAddonTab = "UpgradeCanvas/UpgradeStationCanvas/SekmeEklenti";
constexpr const char* kStationUpgradeTab = "UpgradeCanvas/UpgradeStationCanvas/SekmeUpg";
constexpr const char* kDesks = "Farm/YazarKasaAyarlayici";
constexpr const char* kDesksPanel = "Farm/KasiyerCanvas/KasiyerUi";
constexpr const char* kDesksClose = "Farm/KasiyerCanvas/KasiyerUi/CloseBtn";
constexpr const char* kFarmArea = "Farm/FarmerArea";
constexpr const char* kFarmPanel = "TarlaCanvas/FarmPanel";
constexpr const char* kFarmClose = "TarlaCanvas/FarmPanel/Close";
constexpr const char* kBarn = "Farm/AlisverisSepeti";
constexpr const char* kBarnHint = "Farm/AlisverisSepeti/ShowPress";
constexpr const char* kBarnIcon = "UcuncuCanvas/Kenar/BarnIcon";
constexpr const char* kParking = "Farm/Parkbina";
constexpr const char* kParkingPanel = "Farm/ParkReklamCanvas/ParkReklamUi";
constexpr const char* kParkingClose = "Farm/ParkReklamCanvas/ParkReklamUi/CloseBtn";
constexpr const char* kMarketButton = "CanvasPages/Row/Market";
constexpr const char* kMarketList = "MarketCanvas/HayvanKazanclari";
constexpr const char* kMarketListClose = "MarketCanvas/HayvanKazanclari/Kapat";
constexpr const char* kClinic = "Farm/Restoran";
constexpr const char* kClinicPanel = "Farm/RestoranCanvas/RestoranUi";
constexpr const char* kClinicClose = "Farm/RestoranCanvas/RestoranUi/Kapat";

constexpr float kHoldSeconds = 0.6f;

void forEachButton(GameObject& root, const std::function<void(platform::Button&)>& f) {
  if (!root.activeInHierarchy()) return;
  if (auto* b = root.getComponent<platform::Button>()) f(*b);
  for (GameObject* c : root.children()) forEachButton(*c, f);
}

// The price label a player reads beside a button: a text on the button, else
// a text of its row whose name says it is a price.
const platform::Text* priceLabel(GameObject& button) {
  for (GameObject* c : button.children())
    if (auto* t = c->getComponent<platform::Text>(); t && c->activeInHierarchy()) return t;
  if (GameObject* row = button.parent())
    for (GameObject* c : row->children()) {
      const std::string& n = c->name();
      if (n.find("Price") != std::string::npos || n.find("Fiyat") != std::string::npos)
        if (auto* t = c->getComponent<platform::Text>()) return t;
    }
  return nullptr;
}

}  // namespace

GameObject* AutoplayVisits::shown(const std::string& path) const {
  GameObject* o = p_.game().findPath(path);
  return o && o->activeInHierarchy() ? o : nullptr;
}

int AutoplayVisits::boughtStations() const {
  GameObject* stations = p_.game().findPath(kStations);
  if (!stations) return 0;
  int n = 0;
  for (GameObject* st : stations->children())
    if (GameObject* pen = st->findChild("Govde"); pen && pen->activeInHierarchy()) ++n;
  return n;
}

void AutoplayVisits::chooseLanguage() {
  auto onFarm = [&] { return p_.game().scenes().activeName().rfind("Bolum", 0) == 0; };
  // A save that has chosen already goes straight to the farm.
  for (int i = 0; i < 30 * 4 && !shown(kLanguageButton) && !onFarm(); ++i) p_.wait(0.25f);
  // The first screens: the privacy notice (it comes a second in), then the
  // consent screen, answered as a careful player would (no personalised adverts).
  for (int i = 0; i < 8 && !shown(kPrivacyAccept) && !onFarm(); ++i) p_.wait(0.25f);
  if (GameObject* accept = shown(kPrivacyAccept)) {
    p_.clicker().click(*accept);
    p_.wait(0.5f);
  }
  if (GameObject* agree = shown(kConsentAgree)) {
    p_.clicker().click(*agree);
    p_.wait(0.5f);
  }
  GameObject* english = shown(kLanguageButton);
  if (!english || !p_.clicker().click(*english)) return;
  for (int i = 0; i < 30 * 4 && !onFarm(); ++i) p_.wait(0.25f);
  p_.wait(2);
}

double AutoplayVisits::reserve() const {
  if (!nextStationPrice_) return 0;
  const double within = p_.game().state().money() + p_.incomePerMinute() * kSavingMinutes;
  return *nextStationPrice_ <= within ? *nextStationPrice_ : 0;
}

bool AutoplayVisits::affordable(GameObject& button, double& price) const {
  price = 0;
  if (const platform::Text* label = priceLabel(button))
    if (auto v = ShownAmount::parse(label->text)) price = *v;
  return p_.game().state().money() - price >= reserve();
}

void AutoplayVisits::turn() {
  feedIfStarving();
  const double money = p_.game().state().money();
  const bool stationDue = nextStationPrice_ && money >= *nextStationPrice_;
  if (stationDue || p_.now() - lastListVisit_ >= kListEverySeconds) {
    visitList();
  } else {
    // The round: every built pen, the desks, the farm, the parking, the
    // clinic, the market list, a look around.
    const int stations = boughtStations();
    const int slots = stations + 6;
    const int slot = round_++ % slots;
    if (slot < stations) {
      visitStation(slot + 1);
    } else if (slot == stations) {
      visitDesks();
    } else if (slot == stations + 1) {
      visitFarm();
    } else if (slot == stations + 2) {
      visitParking();
    } else if (slot == stations + 3) {
      visitClinic();
    } else if (slot == stations + 4) {
      visitMarketList();
    } else {
      lookAround();
    }
  }
  p_.wait(1);
}

bool AutoplayVisits::aPenIsHungry() const {
  GameObject* stations = p_.game().findPath(kStations);
  if (!stations) return false;
  for (GameObject* st : stations->children())
    if (GameObject* sign = st->findChild("YemYok"); sign && sign->activeInHierarchy()) return true;
  return false;
}

void AutoplayVisits::feedIfStarving() {
  // The barn's hint, or a pen's own red sign: the barn hint goes once one
  // carrier is on its way, though another pen may still be hungry.
  if (!shown(kBarnHint) && !aPenIsHungry()) return;
  if (p_.now() - lastFeed_ < kFeedEverySeconds) return;
  lastFeed_ = p_.now();
  p_.waitForStillCamera();
  // The barn's icon at the screen's edge shows the way when the barn is out of view.
  if (GameObject* icon = shown(kBarnIcon)) {
    p_.clicker().click(*icon);
    p_.wait(1.5f);
    p_.waitForStillCamera();
  }
  if (GameObject* barn = shown(kBarn); barn && p_.clicker().click(*barn)) ++p_.report().barnFeeds;
  p_.wait(1);
  p_.waitForStillCamera();
}

bool AutoplayVisits::openBy(const std::string& building, const std::string& panel) {
  GameObject* target = shown(building);
  if (!target || p_.game().panels().anyOpen()) return false;
  p_.waitForStillCamera();
  if (!p_.clicker().click(*target)) return false;
  p_.wait(0.5f);
  const bool opened = p_.game().panels().anyOpen() && shown(panel) && p_.game().panels().panelShown(p_.game());
  p_.checks().tapOpenedPanel(p_.now(), building, opened);
  ++p_.report().panelsOpened[panel];
  ++visits_;
  p_.wait(0.5f);
  return true;
}

void AutoplayVisits::closeWith(const std::string& closeButton) {
  GameObject* close = shown(closeButton);
  const bool clicked = close && p_.clicker().click(*close);
  p_.wait(0.6f);
  // A panel that no click can close holds the farm for good: a player would
  // have to restart.
  if (!clicked && p_.game().panels().anyOpen())
    p_.checks().panelClosable(p_.now(), closeButton, close ? platform::ScreenAim::at(p_.game(), *close).describe() : "not shown");
  p_.waitForStillCamera();
}

void AutoplayVisits::buyWhatIsLit(GameObject& panel, const std::vector<std::string>& skip) {
  std::vector<GameObject*> buttons;
  forEachButton(panel, [&](platform::Button& b) {
    for (const auto& s : skip)
      if (b.gameObject().name() == s) return;
    buttons.push_back(&b.gameObject());
  });
  const bool holdThisVisit = visits_ % 2 == 0;
  for (GameObject* o : buttons) {
    auto* b = o->getComponent<platform::Button>();
    double price = 0;
    if (!b || !o->activeInHierarchy() || !b->interactable || !affordable(*o, price)) continue;
    // Holding buys again and again: only with plenty to spare.
    const double spare = p_.game().state().money() - reserve();
    if (holdThisVisit && price > 0 && spare >= 10 * price)
      p_.clicker().hold(*o, kHoldSeconds);
    else
      p_.clicker().click(*o);
    p_.wait(0.3f);
  }
}

void AutoplayVisits::visitList() {
  lastListVisit_ = p_.now();
  if (!openBy(kCentralBuilding, kList)) return;
  nextStationPrice_.reset();
  if (GameObject* rows = shown(kListRows))
    for (GameObject* row : rows->children()) {
      GameObject* buy = row->findChild("SatinAl");
      if (!buy || !buy->activeInHierarchy()) continue;  // bought, or not yet on offer
      if (GameObject* label = row->findChild("Fiyat"))
        if (auto* t = label->getComponent<platform::Text>()) nextStationPrice_ = ShownAmount::parse(t->text);
      auto* b = buy->getComponent<platform::Button>();
      if (b && b->interactable && p_.clicker().click(*buy)) {
        p_.wait(1);
        nextStationPrice_.reset();
        lastListVisit_ = -1e9;  // look at the next offer soon
      }
      break;
    }
  if (shown(kList)) closeWith(kListClose);
}

void AutoplayVisits::visitStation(int number) {
  const std::string station = std::string(kStations) + "/Istasyon" + std::to_string(number);
  if (!openBy(station, kStationPanel)) return;
  // Now and then a look at the other page of the panel, then back.
  if (visits_ % 5 == 0)
    if (GameObject* tab = shown(kStationAddonTab); tab && p_.clicker().click(*tab)) {
      p_.wait(0.5f);
      if (GameObject* back = shown(kStationUpgradeTab)) p_.clicker().click(*back);
      p_.wait(0.3f);
    }
  if (GameObject* panel = shown(kStationPanel)) buyWhatIsLit(*panel, {"Kapat", "SekmeUpg", "SekmeEklenti"});
  closeWith(kStationClose);
}

void AutoplayVisits::visitDesks() {
  if (!openBy(kDesks, kDesksPanel)) return;
  if (GameObject* panel = shown(kDesksPanel)) buyWhatIsLit(*panel, {"CloseBtn"});
  closeWith(kDesksClose);
}

void AutoplayVisits::visitFarm() {
  if (!openBy(kFarmArea, kFarmPanel)) return;
  if (GameObject* panel = shown(kFarmPanel)) buyWhatIsLit(*panel, {"Close"});
  closeWith(kFarmClose);
}

void AutoplayVisits::visitClinic() {
  if (!openBy(kClinic, kClinicPanel)) return;
  if (GameObject* panel = shown(kClinicPanel)) buyWhatIsLit(*panel, {"Kapat"});
  closeWith(kClinicClose);
}

void AutoplayVisits::visitMarketList() {
  // Read, not bought from: the list only shows the market's factors.
  if (!openBy(kMarketButton, kMarketList)) return;
  p_.wait(1);
  closeWith(kMarketListClose);
}

void AutoplayVisits::visitParking() {
  if (!openBy(kParking, kParkingPanel)) return;
  if (GameObject* panel = shown(kParkingPanel)) buyWhatIsLit(*panel, {"CloseBtn"});
  closeWith(kParkingClose);
}

void AutoplayVisits::lookAround() {
  const auto& s = p_.game().screen();
  const platform::Vec2 middle{static_cast<float>(s.width) * 0.5f, static_cast<float>(s.height) * 0.6f};
  // Back and forth, so the view never rests against the farm's edge.
  const float dx = round_ % 2 == 0 ? 240.0f : -240.0f;
  p_.clicker().drag(middle, {dx, 0});
}

}  // namespace bc
