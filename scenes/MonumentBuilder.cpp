/*
 * Sets up a farm's monument from the layout's "monument" entry: a tappable site in the world, plus
 * a buy box, a waiting area and an upgrade panel under one canvas. The Monument component is made
 * before the panels because they keep a pointer to it, and it is then handed the three panel
 * objects in return. Click buttons carry a target path and an operation name, which
 * registerOperations ties to methods, so both functions are needed for a working monument. The two
 * step buttons go another way: their hold component calls the MonumentPanel directly. Bad layouts
 * are refused before the first object is created.
 */
#include "scenes/MonumentBuilder.h"

#include <set>
#include <stdexcept>
#include <string>

#include "core/Game.h"
#include "core/Lang.h"
#include "platform/Collider.h"
#include "platform/Visual.h"
#include "platform/ui/Widgets.h"
#include "scenes/FarmLayout.h"
#include "scenes/SceneWidgets.h"
#include "scenes/UpgradeBuilder.h"
#include "stations/AnimalStation.h"
#include "stations/Monument.h"
#include "stations/MonumentBuyBox.h"
#include "stations/MonumentPanel.h"
#include "stations/MonumentStepHold.h"
#include "stations/MonumentUnlockTimer.h"
#include "visitors/GuidedTourStop.h"
#include "scenes/SceneObjects.h"

namespace bc {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;
using W = SceneWidgets;

namespace {

// The text starts empty. Callers either fill it from Lang at once, when it stays fixed, or store
// the pointer in a component field for text that depends on the monument's state.
platform::Text* text(Game& g, const std::string& name, GameObject* parent, Vec2 at, Vec2 size, float font = 40) {
  platform::Text* t = W::text(g, name, parent, at, size, "");
  t->fontSize = font;
  return t;
}

platform::Button* opButton(Game& g, const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                           const std::string& target, const std::string& op, const std::string& caption) {
  platform::Button* b = W::button(g, name, parent, at, size, {target, op, {}});
  // An empty caption adds no text child at all. Otherwise the caption box is 20 narrower and 10
  // lower than the button, so a 420 x 130 button gets a 400 x 120 caption.
  if (!caption.empty()) W::text(g, "Yazi", &b->gameObject(), {0, 0}, size - Vec2{20, 10}, caption);
  return b;
}

platform::Button* closeButton(Game& g, GameObject* parent, Vec2 at, const std::string& target, const std::string& op) {
  // The caption is left empty because the sprite shows the meaning. Setting that sprite relies on
  // W::button having put an Image on the object.
  platform::Button* b = opButton(g, "Kapat", parent, at, {100, 100}, target, op, "");
  b->gameObject().getComponent<platform::Image>()->sprite = "ui/close";
  return b;
}

// A step button: the hold drives it, so it carries no click operation of
// its own (a tap would otherwise buy twice).
platform::Button* stepButton(Game& g, const std::string& name, GameObject* parent, Vec2 at,
                             const std::string& caption, platform::Text** price) {
  // Put together from a bare panel because W::button would ask for an operation binding. The
  // caption sits 35 above the centre and the price 35 below, so both fit in the height of 150; the
  // price text goes back to the caller through the pointer argument.
  platform::GameObject* o = W::panel(g, name, parent, at, {420, 150});
  o->addComponent<platform::Image>()->sprite = "ui/button";
  auto* b = o->addComponent<platform::Button>();
  W::text(g, "Yazi", o, {0, 35}, {400, 55}, caption);
  *price = text(g, "Fiyat", o, {0, -35}, {400, 60}, 44);
  return b;
}

// Station numbers a farm can hold: the layout's (index + 2) and any already
// built. A monument key number among them would share every key.
void refuseClash(Game& g, const nlohmann::json& farm, std::int32_t keyNumber) {
  // Holds the numbers in use. A layout with three stations reserves 2, 3 and 4 even if none of
  // them is built yet, and a missing "stations" entry counts as an empty list. Built stations are
  // added from their own stationNumber, which covers any that the layout count does not.
  std::set<std::int32_t> taken;
  const auto count = static_cast<std::int32_t>(farm.value("stations", nlohmann::json::array()).size());
  for (std::int32_t i = 0; i < count; ++i) taken.insert(i + 2);
  for (auto* c : g.componentsOfType(AnimalStation::kTypeName, false))
    taken.insert(static_cast<AnimalStation*>(c)->stationNumber);
  if (taken.count(keyNumber))
    throw std::runtime_error("monument key number " + std::to_string(keyNumber) + " is a station's number");
}

}  // namespace

void MonumentBuilder::build(Game& g, const nlohmann::json& farm, GameObject* root) {
  // A farm without a monument is valid and gets neither site nor canvas.
  if (!farm.contains("monument")) return;
  const nlohmann::json& m = farm["monument"];
  // A missing ordinal means 1. The ordinal picks the object names and, with kKeyOffset added, the
  // number checked against the stations, so both checks run before createObject and a refused
  // layout leaves nothing half built.
  const std::int32_t n = m.value("ordinal", 1);
  if (n < 1 || n > 6) throw std::runtime_error("monument ordinal " + std::to_string(n) + " outside 1..6");
  refuseClash(g, farm, n + Monument::kKeyOffset);
  Lang& lang = g.lang();
  const std::string id = std::to_string(n);

  GameObject* site = g.createObject("Eser" + id, root);
  site->setPosition(FarmLayout::vec(farm.at("reserved").at("monument")));
  auto* v = site->addComponent<platform::Visual>();
  v->shape = platform::Visual::Shape::Building;
  v->size = {7, 6, 6};
  v->color = 0xd7ccc8ffu;
  v->label = lang.Get("tabelaeser");
  auto* box = site->addComponent<platform::BoxCollider>();
  box->size = {7, 6, 6};
  // The centre is half the height of 6, so the box reaches from the site's base up to 6 instead of
  // sinking half of itself below.
  box->center = {0, 3, 0};
  GameObject* stop = g.createObject(Monument::kStopName, site);
  stop->setPosition(FarmLayout::vec(m.at("stop")));
  // The guide's route continues from the stations' stops; the wait follows
  // the monument's.
  stop->addComponent<GuidedTourStop>();
  // An offset of 7 lifts both effects one unit clear of the 6-high building.
  GameObject* locked = SceneObjects::child(g, "Iskele", site, {0, 7, 0});
  SceneObjects::look(locked, platform::Visual::Shape::Effect, {1.5f, 1.5f, 1.5f}, 0x9aa0a6ffu);
  GameObject* coins = SceneObjects::child(g, "CoinEffect", site, {0, 7, 0});
  SceneObjects::look(coins, platform::Visual::Shape::Effect, {1.2f, 1.2f, 1.2f}, 0xffd54fffu);

  auto* mon = site->addComponent<Monument>();
  mon->ordinal = n;
  mon->displayName = lang.Get(m.value("nameKey", std::string("tabelaeser")));
  // The prices, earnings and wait have no fallback: at() throws when the layout lacks one, whereas
  // the name above falls back to a general text key.
  mon->basePrice = m.at("Fiyat").get<double>();
  mon->baseEarnings = m.at("kazandirdigi_ilkPara").get<double>();
  mon->startWaitSeconds = m.at("BeklemeSuresi").get<float>();
  mon->waitStepBasePrice = m.at("beklemesuresiupgfiyat").get<double>();
  mon->varietyStepBasePrice = m.at("cesitlilikupgfiyat").get<double>();
  mon->lockedSite = locked;
  mon->coinEffect = coins;

  GameObject* canvas = W::canvas(g, kCanvas);
  // Over the page buttons, as the other panels are: the offer icons on the
  // right must not take the taps meant for the box's close button.
  canvas->getComponent<platform::Canvas>()->sortOrder = 10;

  // ---- buy box ----
  GameObject* buy = W::panel(g, "EserSatinAl" + id, canvas, {0, 0}, {800, 600});
  // Hidden before MonumentBuyBox is attached, so that the component wakes when the box is first
  // shown, with its monument and texts already set. The upgrade panel below keeps the same order.
  buy->setActive(false);
  buy->addComponent<platform::Image>()->sprite = "ui/panel";
  auto* bb = buy->addComponent<MonumentBuyBox>();
  bb->monument = mon;
  bb->title = text(g, "Baslik", buy, {-40, 220}, {600, 70}, 48);
  text(g, "Alt", buy, {0, 100}, {700, 120}, 34)->text = lang.Get("esersatinalsub");
  bb->priceText = text(g, "Fiyat", buy, {0, -30}, {500, 80}, 56);
  // The target is the box's own path, because MonumentBuyBox sits on that object. The part after
  // the colons has to match a name added in registerOperations.
  opButton(g, "SatinAl", buy, {0, -190}, {420, 130}, buy->path(), "EserSatinAl::SatinAlSimdi",
           lang.Get("esersatinalbuton"));
  closeButton(g, buy, {330, 230}, buy->path(), "EserSatinAl::Kapat");
  mon->buyBox = buy;

  // ---- waiting area with the unlock timer, shown while bought and locked ----
  GameObject* waiting = W::panel(g, "EserBekleme" + id, canvas, {0, 560}, {640, 340});
  waiting->setActive(false);
  waiting->addComponent<platform::Image>()->color = 0x000000a0u;
  text(g, "Baslik", waiting, {0, 130}, {600, 60}, 36)->text = lang.Get("eseracilis");
  MonumentUnlockTimer* timer = UpgradeBuilder::buildLocker(g, waiting, n);
  // The timer's own flag is switched on while its parent is still hidden, so showing the waiting
  // area is enough to bring the timer up with it.
  timer->gameObject().setActive(true);
  // The timer is given the monument's key number in place of the plain ordinal passed to
  // buildLocker.
  timer->keyNumber = mon->keyNumber();
  // The callback keeps a bare pointer, so the monument must live at least as long as the timer.
  timer->openMonument = [mon] { mon->openStation(); };
  mon->waitingArea = waiting;

  // ---- upgrade panel ----
  GameObject* panel = W::panel(g, "EserPanel" + id, canvas, {0, -20}, {1000, 1100});
  panel->setActive(false);
  panel->addComponent<platform::Image>()->sprite = "ui/panel";
  auto* ui = panel->addComponent<MonumentPanel>();
  ui->monument = mon;
  // The layout's factor wins, then the farm's age, then 1. A farm of age 3 with no
  // "upgradePriceFactor" therefore gets 3.
  ui->stepPriceFactor = farm.value("upgradePriceFactor", static_cast<float>(farm.value("age", 1)));
  ui->ui.title = text(g, "Baslik", panel, {-60, 480}, {700, 80}, 52);
  ui->ui.wait = text(g, "BeklemeYazi", panel, {0, 340}, {900, 60});
  ui->ui.variety = text(g, "CesitlilikYazi", panel, {0, 260}, {900, 60});
  ui->ui.earnings = text(g, "KazancYazi", panel, {0, 180}, {900, 60});
  ui->ui.milestone = text(g, "Milestone", panel, {0, 100}, {900, 60});
  // The button is the return value and the price text is written through the last argument, so one
  // call fills both fields of the panel's ui.
  ui->ui.waitButton = stepButton(g, "Bekleme", panel, {0, -80}, lang.Get("eserbeklemeupg"), &ui->ui.waitPrice);
  ui->ui.varietyButton =
      stepButton(g, "Cesitlilik", panel, {0, -280}, lang.Get("esercesitlilikupg"), &ui->ui.varietyPrice);
  // The hold calls back into the panel and receives the result of the purchase. The captured panel
  // pointer must stay valid as long as the button exists.
  ui->ui.waitButton->gameObject().addComponent<MonumentStepHold>([ui] { return ui->buyWaitStep(); });
  ui->ui.varietyButton->gameObject().addComponent<MonumentStepHold>([ui] { return ui->buyVarietyStep(); });
  closeButton(g, panel, {430, 480}, panel->path(), "EserPanel::KameraDuzelt");
  mon->upgradePanel = panel;
}

void MonumentBuilder::registerOperations(Game& g) {
  auto& ops = g.operations();
  ops.add<MonumentBuyBox>("SatinAlSimdi", &MonumentBuyBox::buyNow);
  ops.add<MonumentBuyBox>("Kapat", &MonumentBuyBox::closeBox);
  ops.add<MonumentPanel>("KameraDuzelt", &MonumentPanel::closePanel);
  // The arguments passed with this operation are ignored; marking the monument as bought needs
  // none.
  ops.add(Monument::kTypeName, "SatinAlindi", [](platform::Component& c, const platform::OperationRegistry::Args&) {
    static_cast<Monument&>(c).markBought();
  });
  ops.add<Monument>("OpenStation", &Monument::openStation);
  ops.add<Monument>("BolgeBeklemeAyarlandi", &Monument::applyWaitStep);
  ops.add<Monument>("BolgeCesitlilikAyarlandi", &Monument::applyVarietyStep);
  ops.add(Monument::kTypeName, "istasyonMegaUpgradeAyarlandi",
          [](platform::Component& c, const platform::OperationRegistry::Args& a) {
            // The first argument is the milestone as text, so "3" becomes applyMilestone(3).
            // Without an argument nothing happens, and text that does not start with a number
            // makes std::stoi throw.
            if (!a.empty()) static_cast<Monument&>(c).applyMilestone(std::stoi(a.front()));
          });
  ops.add<Monument>("UpgradeStation", &Monument::showUpgradePanel);
  ops.add<Monument>("EffectGoster", &Monument::showCoinEffect);
}

}  // namespace bc
