/*
 * Builds the purchase side of the farm: the upgrade panel shared by the stations, the list where
 * stations are bought, the path pieces for their zones and the central building that opens the
 * list. The builders create the widgets and store pointers to them in the components, which fill
 * in the texts. Clicks travel by object path and operation name, so object names here must agree
 * with kPanel and kList and with the strings in registerOperations. UpgradeBuilder::build needs
 * the stations to exist under the root already, since it makes one list row per station and hands
 * each the panel. buildLocker stands apart and makes one countdown panel per call.
 */
#include "scenes/UpgradeBuilder.h"

#include <string>

#include "core/Game.h"
#include "core/Lang.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/Visual.h"
#include "platform/ui/Widgets.h"
#include "scenes/AnimalChoiceBuilder.h"
#include "scenes/FarmLayout.h"
#include "scenes/SceneWidgets.h"
#include "stations/MonumentUnlockTimer.h"
#include "stations/ZoneOpener.h"
#include "stations/BuyStationCanvas.h"
#include "stations/CentralBuilding.h"
#include "stations/AnimalStation.h"
#include "stations/UpgradeHoldToRepeat.h"
#include "stations/UpgradeEffectLife.h"
#include "stations/UpgradeStationCanvas.h"

namespace bc {

using platform::GameObject;
using platform::Vec2;
using W = SceneWidgets;

namespace {

// Text starts empty; the component that receives the pointer writes it, or the caller does so
// straight away as with the list's title.
platform::Text* label(Game& g, const std::string& name, GameObject* parent, Vec2 at, Vec2 size, float font = 36) {
  platform::Text* t = W::text(g, name, parent, at, size, "");
  t->fontSize = font;
  return t;
}

// A button whose presses a behaviour on it handles (no bound click).
platform::Button* plainButton(Game& g, const std::string& name, GameObject* parent, Vec2 at, Vec2 size) {
  GameObject* o = W::panel(g, name, parent, at, size);
  o->addComponent<platform::Image>()->sprite = "ui/button";
  return o->addComponent<platform::Button>();
}

// The target is the path of the object that carries the behaviour, and op is "Type::operation" as
// registered. Neither is checked here, so a misspelling would only show when the button is
// pressed.
platform::Button* boundButton(Game& g, const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                              const std::string& target, const std::string& op) {
  return W::button(g, name, parent, at, size, platform::OperationBinding{target, op, {}});
}

// A panel's round close button with its cross.
platform::Button* closeButton(Game& g, GameObject* parent, Vec2 at, Vec2 size, const std::string& target,
                              const std::string& op) {
  // The name "Kapat" is fixed because UpgradeBuilder::build looks up the list's close button by
  // it.
  platform::Button* b = boundButton(g, "Kapat", parent, at, size, target, op);
  b->gameObject().getComponent<platform::Image>()->sprite = "ui/close";
  return b;
}

// One purchase row of the upgrade page: title, subtitle, step text and a
// button carrying its price.
struct UpgradeRow {
  // Plain pointers to widgets that the scene keeps; the struct only carries them from upgradeRow
  // to the panel's ui fields.
  platform::Text *title, *sub, *step, *price;
  platform::Button* button;
};

// The texts cover x -460 to 100 and the button 180 to 460, so a wider text has 80 units to grow
// before it meets the button.
UpgradeRow upgradeRow(Game& g, const std::string& name, GameObject* page, float y) {
  GameObject* row = W::panel(g, name, page, {0, y}, {980, 220});
  row->addComponent<platform::Image>()->sprite = "ui/row";
  UpgradeRow r{};
  r.title = label(g, "Baslik", row, {-180, 60}, {560, 60}, 40);
  r.sub = label(g, "Altyazi", row, {-180, 0}, {560, 60}, 28);
  r.step = label(g, "Adim", row, {-180, -60}, {560, 50}, 30);
  r.button = plainButton(g, "Buton", row, {320, 0}, {280, 140});
  r.price = label(g, "Fiyat", &r.button->gameObject(), {0, 0}, {260, 120}, 40);
  return r;
}

GameObject* buildPanel(Game& g, GameObject* canvas, const nlohmann::json& farm) {
  // The canvas name and this name together must spell kPanel, because the panel's buttons are
  // aimed at that constant and not at the object itself.
  GameObject* panel = W::panel(g, "UpgradeStationCanvas", canvas, {0, -200}, {1040, 1400});
  panel->addComponent<platform::Image>()->sprite = "ui/panel";
  panel->addComponent<platform::Animator>();
  auto* c = panel->addComponent<UpgradeStationCanvas>();
  const float age = g.state().ageMultiplier;
  // The layout's own factor wins when present. Otherwise the age multiplier is used, and 1 stands
  // in when that is zero or negative: with no key, an age of 2.5 gives 2.5 and an age of 0 gives
  // 1.
  c->stepPriceFactor = farm.value("upgradePriceFactor", age > 0 ? age : 1.0f);
  // A reference, so each assignment below writes straight into the component.
  auto& ui = c->ui;
  ui.anim = panel->getComponent<platform::Animator>();
  ui.stationName = label(g, "Isim", panel, {-60, 620}, {560, 80}, 52);  // right of the picture
  ui.animalPicture = W::panel(g, "Resim", panel, {-420, 620}, {140, 140})->addComponent<platform::Image>();
  closeButton(g, panel, {440, 630}, {110, 110}, UpgradeBuilder::kPanel, "UpgradeStationCanvas::KameraDuzelt");
  // The field keeps the text inside the tab, not the tab's button, whose click is already bound
  // here.
  ui.upgradePageTab =
      label(g, "Yazi", &boundButton(g, "SekmeUpg", panel, {-250, 500}, {460, 90}, UpgradeBuilder::kPanel,
                                    "UpgradeStationCanvas::OpenUpgPage")->gameObject(), {0, 0}, {440, 80});
  ui.addonPageTab =
      label(g, "Yazi", &boundButton(g, "SekmeEklenti", panel, {250, 500}, {460, 90}, UpgradeBuilder::kPanel,
                                    "UpgradeStationCanvas::OpenAddonPage")->gameObject(), {0, 0}, {440, 80});

  GameObject* page = W::panel(g, "UpgSayfa", panel, {0, -60}, {1000, 1040});
  ui.upgradePage = page;
  ui.level = label(g, "Seviye", page, {-400, 470}, {160, 70}, 44);
  ui.nextMilestone = label(g, "SonrakiMilestone", page, {330, 470}, {300, 60});
  ui.milestoneReward = label(g, "MilestoneOdul", page, {330, 410}, {300, 50});
  ui.milestoneBar = W::panel(g, "MilestoneBar", page, {0, 470}, {440, 40})->addComponent<platform::Slider>();
  // Only displays the progress; the player must not be able to drag it.
  ui.milestoneBar->interactable = false;
  ui.earnings = label(g, "Kazanc", page, {-250, 360}, {480, 50}, 30);
  ui.speed = label(g, "Hiz", page, {250, 360}, {480, 50}, 30);
  ui.workers = label(g, "Calisan", page, {-250, 300}, {480, 50}, 30);
  ui.food = label(g, "Yem", page, {250, 300}, {480, 50}, 30);

  // The rows are 220 high and 240 apart, at 130, -110 and -350, which leaves 20 between them. A
  // fourth row at -590 would run past the page's lower edge at -520.
  UpgradeRow waitTimeRow = upgradeRow(g, "Bekleme", page, 130);
  UpgradeRow varietyRow = upgradeRow(g, "Cesitlilik", page, -110);
  UpgradeRow hire = upgradeRow(g, "Hire", page, -350);
  ui.waitTimeTitle = waitTimeRow.title;
  ui.waitTimeSub = waitTimeRow.sub;
  ui.waitTimeStep = waitTimeRow.step;
  ui.waitTimePrice = waitTimeRow.price;
  ui.waitTimeButton = waitTimeRow.button;
  ui.varietyTitle = varietyRow.title;
  ui.varietySub = varietyRow.sub;
  ui.varietyStep = varietyRow.step;
  ui.varietyPrice = varietyRow.price;
  ui.varietyButton = varietyRow.button;
  ui.hireTitle = hire.title;
  ui.hireSub = hire.sub;
  ui.hireStep = hire.step;
  ui.hirePrice = hire.price;
  ui.hireButton = hire.button;
  // upgradeRow makes buttons without a click. Hiring gets a bound one here, while the other two
  // rows are driven by UpgradeHoldToRepeat.
  hire.button->onClick.push_back({UpgradeBuilder::kPanel, "UpgradeStationCanvas::HireManager", {}});

  // Covers the whole panel, so effects are not tied to the small row button that starts them.
  GameObject* effects = W::panel(g, "EfektKatmani", panel, {0, 0}, {1040, 1400});
  using StepKind = UpgradeHoldToRepeat::StepKind;
  // Needs the panel component and the kind of step, so one behaviour serves both rows. The two
  // lines differ only in the button and the StepKind, which must stay paired.
  waitTimeRow.button->gameObject().addComponent<UpgradeHoldToRepeat>(c, StepKind::WaitTime)->effectLayer = effects;
  varietyRow.button->gameObject().addComponent<UpgradeHoldToRepeat>(c, StepKind::Variety)->effectLayer = effects;

  // Centred on the button of the wait time row: the row lies at y 130 and its button at x 320.
  // Moving that row means moving this effect too.
  ui.purchaseEffect = W::panel(g, "SatinAlEfekt", page, {320, 130}, {300, 300});
  ui.purchaseEffect->addComponent<platform::ParticleSystem>();
  ui.purchaseEffect->setActive(false);
  // Lies at the same place as the food text, so the warning appears right on it.
  ui.noFoodWarning = W::panel(g, "YemYokUyari", page, {250, 300}, {60, 60});
  ui.noFoodWarning->addComponent<platform::Image>()->sprite = "ui/warning";
  ui.noFoodWarning->setActive(false);

  // The add-on page: the animal choice and the gem stones, one entry per
  // kind the farm breeds.
  GameObject* addon = W::panel(g, "EklentiSayfa", panel, {0, -60}, {1000, 1040});
  // Has the same place and size as the upgrade page, so the two tabs swap pages within one frame.
  // Only the upgrade page is visible at first.
  ui.addonPage = addon;
  // A layout that does not list its kinds gets entries for 8.
  AnimalChoiceBuilder::build(g, addon, *c, farm.contains("animalKinds") ? farm["animalKinds"].size() : 8);
  addon->setActive(false);
  return panel;
}

// Makes one row per child of the stations object, in child order. Without that object the list is
// still built, with its title and close button but no rows.
GameObject* buildList(Game& g, GameObject* canvas, GameObject* stations, ZoneOpener* opener) {
  GameObject* list = W::panel(g, "BuyStationList", canvas, {0, -100}, {1040, 1500});
  list->addComponent<platform::Image>()->sprite = "ui/panel";
  list->addComponent<platform::Animator>();
  label(g, "Baslik", list, {0, 690}, {700, 90}, 52)->text = g.lang().Get("merkezbuildings");
  GameObject* rows = W::panel(g, "Satirlar", list, {0, -40}, {1000, 1320});
  const std::size_t n = stations ? stations->childCount() : 0;
  for (std::size_t j = 0; j < n; ++j) {
    const std::string name = "Satir" + std::to_string(j + 1);
    // Each row has its own BuyStationCanvas, so each buy button needs that row's full path. It has
    // to match the objects created here, including the "Satirlar" level. The tutorial also finds
    // the first row's button by these names.
    const std::string path = std::string(UpgradeBuilder::kList) + "/Satirlar/" + name;
    // Rows are 150 high and 160 apart: the first sits at 600, the second at 440 and the eighth at
    // -520. The frame around them ends at -660, so a ninth row would no longer fit.
    GameObject* row = W::panel(g, name, rows, {0, 600 - 160.0f * static_cast<float>(j)}, {980, 150});
    row->addComponent<platform::Image>()->sprite = "ui/row";
    auto* r = row->addComponent<BuyStationCanvas>();
    // The rows share the same stations parent and zone opener; what differs is their place in the
    // list.
    r->stationsParent = stations;
    r->zoneOpener = opener;
    // The texts keep right of the icon (-480..-360) and left of the button.
    r->ui.name = label(g, "Isim", row, {-170, 35}, {360, 60}, 40);                    // 0
    r->ui.price = label(g, "Fiyat", row, {95, 35}, {170, 60}, 36);                    // 1
    r->ui.subtitle = label(g, "Altyazi", row, {-90, -35}, {520, 50}, 26);             // 2
    r->ui.buy = boundButton(g, "SatinAl", row, {330, 0}, {280, 120}, path, "BuyStationCanvas::SatinAlSimdi");  // 3
    // The button writes its own word, so the list keeps the objects it had.
    auto* word = r->ui.buy->gameObject().addComponent<platform::Text>();
    // The word sits on the button object itself and not on a child, unlike the prices in the
    // upgrade rows.
    word->text = g.lang().Get("buy");
    word->fontSize = 40;
    // The tick and the question mark are both centred on the buy button. The tick starts hidden,
    // while the question mark and the button start active. The numbers at the line ends follow the
    // order of creation, so a new child belongs after the last one.
    r->ui.checkMark = W::panel(g, "Tik", row, {330, 0}, {100, 100});                  // 4
    r->ui.checkMark->addComponent<platform::Image>()->sprite = "ui/check";
    r->ui.checkMark->setActive(false);
    r->ui.questionMark = W::panel(g, "Soru", row, {330, 0}, {100, 100});              // 5
    r->ui.questionMark->addComponent<platform::Image>()->sprite = "ui/question";
    r->ui.icon = W::panel(g, "Ikon", row, {-420, 0}, {120, 120})->addComponent<platform::Image>();  // 6
  }
  // The central building does not exist yet, so the target stays empty. UpgradeBuilder::build
  // writes the building's path into this first click binding later.
  closeButton(g, list, {440, 690}, {110, 110}, "", "MerkezUpgrades::Kapat");
  return list;
}

// Registers the effects as factories, so nothing is created until one is asked for. Paths that are
// already known are skipped, so a second call adds nothing twice.
void registerEffects(Game& g) {
  for (int k = 1; k <= 6; ++k) {
    const std::string path = UpgradeHoldToRepeat::effectPath(k);
    if (g.resources().has(path)) continue;
    // k is captured by value because the factory runs after the loop is over.
    g.resources().add(path, [k](platform::Engine& e, GameObject* parent) {
      GameObject* o = e.createObject("Eff" + std::to_string(k), parent);
      o->addComponent<platform::ParticleSystem>()->play();
      o->addComponent<platform::Visual>()->shape = platform::Visual::Shape::Effect;
      o->addComponent<UpgradeEffectLife>();
      return o;
    });
  }
  if (!g.resources().has("Effect/FinishEffect"))
    g.resources().add("Effect/FinishEffect", [](platform::Engine& e, GameObject* parent) {
      GameObject* o = e.createObject("FinishEffect", parent);
      o->addComponent<platform::ParticleSystem>()->play();
      o->addComponent<platform::Visual>()->shape = platform::Visual::Shape::Effect;
      // Sets its own life of 2, where the six step effects keep the component's default.
      o->addComponent<UpgradeEffectLife>()->life = 2;
      return o;
    });
}

}  // namespace

void UpgradeBuilder::build(Game& game, const nlohmann::json& farm, GameObject* root) {
  registerEffects(game);
  // Everything that depends on stations accepts a null here: the list gets no rows and no station
  // receives the panel.
  GameObject* stations = root ? root->findChild("Istasyonlar") : nullptr;

  // Zone pieces: one per station, at its zone, shown once it is bought.
  GameObject* openerObj = game.createObject("BolgeStartOpener", root);
  // Created before the list because its rows keep a pointer to the opener.
  auto* opener = openerObj->addComponent<ZoneOpener>();
  if (farm.contains("stations")) {
    std::size_t k = 0;
    for (const auto& s : farm["stations"]) {
      // k is raised before use, so the first station gets "BolgeParca1". A station without a zone
      // still gets its piece, left unplaced, which keeps the numbers in step with the stations.
      GameObject* piece = game.createObject("BolgeParca" + std::to_string(++k), openerObj);
      if (s.contains("zone")) piece->setPosition(FarmLayout::vec(s["zone"]));
      auto* v = piece->addComponent<platform::Visual>();
      v->shape = platform::Visual::Shape::Path;
      // Only 0.05 high, so it lies on the ground as a flat square of 8 by 8.
      v->size = {8, 0.05f, 8};
      piece->setActive(false);
    }
  }

  GameObject* canvas = W::canvas(game, kCanvas);
  // The task page's canvas uses the same order, while the tutorial's guide canvas uses 40 and so
  // lies over this one.
  canvas->getComponent<platform::Canvas>()->sortOrder = 10;
  GameObject* panel = buildPanel(game, canvas, farm);
  // Panel and list are built while active and hidden once complete; both must start closed.
  panel->setActive(false);
  GameObject* list = buildList(game, canvas, stations, opener);
  list->setActive(false);

  // The name matters beyond this function: it is also the key of the point in the layout, and the
  // tutorial looks for it to place its pointer.
  GameObject* centralBuilding = game.createObject("MerkezUpgrades", root);
  if (farm.contains("points") && farm["points"].contains("MerkezUpgrades"))
    centralBuilding->setPosition(FarmLayout::vec(farm["points"]["MerkezUpgrades"]));
  auto* house = centralBuilding->addComponent<platform::Visual>();
  house->shape = platform::Visual::Shape::Building;
  house->size = {7, 5, 7};
  house->label = game.lang().Get("merkeztitle");
  // Standing on the ground like the house it covers, so a click on the roof counts.
  auto* houseBox = centralBuilding->addComponent<platform::BoxCollider>();
  // A height of 6 centred at 3 spans 0 to 6, one unit above the house, which is 5 high.
  houseBox->size = {7, 6, 7};
  houseBox->center = {0, 3, 0};
  GameObject* hint = game.createObject("Ipucu", centralBuilding);  // first child: the hint marker
  // At 7 the marker floats clear of both the house and its click box.
  hint->setLocalPosition({0, 7, 0});
  auto* arrow = hint->addComponent<platform::Visual>();
  arrow->shape = platform::Visual::Shape::Coin;
  hint->setActive(false);
  // Added once the hint exists, so the component can count on its first child. The list must be
  // built by now too, as the building opens it through buyPanel.
  auto* m = centralBuilding->addComponent<CentralBuilding>();
  m->buyPanel = list;
  // The list's close button reaches the building by its path.
  if (GameObject* close = list->findChild("Kapat"))
    close->getComponent<platform::Button>()->onClick.front().targetPath = centralBuilding->path();

  // The stations share this single panel. Children without an AnimalStation are passed over, so
  // the parent may hold other objects too.
  if (stations)
    for (GameObject* st : stations->children())
      if (auto* s = st->getComponent<AnimalStation>()) s->upgradePanel = panel;
}

// Makes a hidden countdown panel for one station and leaves showing it to the caller. The number
// goes into both the object's name and monumentNumber, so two lockers under one parent need
// different numbers to have distinct paths.
MonumentUnlockTimer* UpgradeBuilder::buildLocker(Game& game, GameObject* parent, std::int32_t stationNumber) {
  GameObject* o = W::panel(game, "BolgeLocker" + std::to_string(stationNumber), parent, {0, 0}, {600, 300});
  o->setActive(false);
  auto* l = o->addComponent<MonumentUnlockTimer>();
  l->monumentNumber = stationNumber;
  l->ui.countdown = label(game, "Sayac", o, {0, 80}, {500, 80}, 48);
  l->ui.bar = W::panel(game, "Bar", o, {0, 0}, {500, 40})->addComponent<platform::Slider>();
  l->ui.bar->interactable = false;
  GameObject* pay = W::panel(game, "Odeme", o, {0, -100}, {500, 120});
  // The payment area starts closed; its text and close button are its children and so hide and
  // show with it.
  pay->setActive(false);
  l->ui.paymentArea = pay;
  l->ui.paymentFigure = label(game, "Jeton", pay, {0, 0}, {300, 80}, 40);
  // Taken once the locker is under its parent. If it were moved or renamed afterwards, both
  // buttons would still point at the old path.
  const std::string self = o->path();
  // Hangs on the locker and not in the payment area, so that it can be pressed while that area is
  // hidden.
  boundButton(game, "Ac", o, {-200, -100}, {100, 100}, self, "BolgeLocker::OpenPayments");
  closeButton(game, pay, {200, 0}, {100, 100}, self, "BolgeLocker::ClosePayments");
  return l;
}

// The strings are the fixed side of this table: the buttons above name them, as "KameraDuzelt"
// does for closePanel. Changing one means changing each binding that uses it. The type before "::"
// picks the component on the target object, so the same word may serve several types.
void UpgradeBuilder::registerOperations(Game& game) {
  auto& ops = game.operations();
  ops.add<UpgradeStationCanvas>("bolgeBeklemeUpgYap", &UpgradeStationCanvas::buyWaitTimeStep);
  ops.add<UpgradeStationCanvas>("bolgeCesitlilikUpgYap", &UpgradeStationCanvas::buyVarietyStep);
  ops.add<UpgradeStationCanvas>("HireManager", &UpgradeStationCanvas::hireWorker);
  ops.add<UpgradeStationCanvas>("KameraDuzelt", &UpgradeStationCanvas::closePanel);
  ops.add<UpgradeStationCanvas>("OpenUpgPage", &UpgradeStationCanvas::openUpgradePage);
  ops.add<UpgradeStationCanvas>("OpenAddonPage", &UpgradeStationCanvas::openAddonPage);
  ops.add<CentralBuilding>("Open", &CentralBuilding::Open);
  ops.add<CentralBuilding>("Kapat", &CentralBuilding::closeList);
  ops.add<BuyStationCanvas>("SatinAlSimdi", &BuyStationCanvas::buyNow);
  ops.add<ZoneOpener>("OpenCloseWalls", &ZoneOpener::OpenCloseWalls);
  ops.add<MonumentUnlockTimer>("OdulVer", &MonumentUnlockTimer::shortenByReward);
  ops.add<MonumentUnlockTimer>("OpenPayments", &MonumentUnlockTimer::OpenPayments);
  ops.add<MonumentUnlockTimer>("ClosePayments", &MonumentUnlockTimer::ClosePayments);
  AnimalChoiceBuilder::registerOperations(game);
}

void buildUpgradePanels(Game& game, const nlohmann::json& farm, GameObject* root) {
  UpgradeBuilder::build(game, farm, root);
}

void registerUpgradeOperations(Game& game) { UpgradeBuilder::registerOperations(game); }

}  // namespace bc
