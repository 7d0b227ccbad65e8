/*
 * Builds the animal pens of a farm and the pools of animals that live in them. The catalogue comes
 * first, then a hidden pool and a resource factory for each kind, and then the stations from the
 * layout. A station's parts are made before its component is given pointers to them, and the
 * stations' parent stays inactive until all are finished. Several children are identified by their
 * position among their siblings, so the order of creation matters as much as the names. Station
 * methods are then exposed as named operations for scripts and buttons.
 */
#include "scenes/StationBuilder.h"

#include <cstdint>
#include <cstdlib>

#include "core/Game.h"
#include "core/SavedCount.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/NavAgent.h"
#include "platform/Visual.h"
#include "platform/ui/Slider.h"
#include "stations/FeedBale.h"
#include "stations/StationZone.h"
#include "stations/Animal.h"
#include "stations/AnimalCatalogue.h"
#include "stations/AnimalStation.h"
#include "stations/StationStateDescriber.h"
#include "stations/AnimalBirths.h"

namespace bc {

using nlohmann::json;
using platform::GameObject;
using platform::Vec3;
using platform::Visual;

namespace {

Vec3 vec(const json& v) { return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()}; }

GameObject* point(Game& game, const std::string& name, GameObject* parent, Vec3 at) {
  GameObject* o = game.createObject(name, parent);
  o->setPosition(at);
  return o;
}

Visual* visual(GameObject* o, Visual::Shape shape, std::uint32_t color, Vec3 size = {1, 1, 1}) {
  auto* v = o->addComponent<Visual>();
  v->shape = shape;
  v->color = color;
  v->size = size;
  return v;
}

// Worker shirts, one per slot, so a player can tell the three apart.
constexpr std::uint32_t kWorkerColours[3] = {0x2E7D32FF, 0x1565C0FF, 0xEF6C00FF};
constexpr float kAnimalStrollSpeed = 1.5f;  // a calm walk inside the pen

// The slot k counts from 1 to 3 and selects the shirt colour at k - 1.
GameObject* makeWorker(Game& game, GameObject* zone, int k, Vec3 home) {
  GameObject* w = point(game, "Calisan" + std::to_string(k), zone, home);
  auto* nav = w->addComponent<platform::NavAgent>();
  nav->setSpeed(3.5f);
  nav->setArrivalDistance(0.5f);
  // The destination equals the starting point, so a new worker has nowhere to walk yet.
  nav->setDestination(home);
  auto* v = visual(w, Visual::Shape::Visitor, kWorkerColours[k - 1], {0.6f, 1.8f, 0.6f});
  v->hat = true;
  GameObject* model = game.createObject("Model", w);
  model->addComponent<platform::Animator>();
  // Keeps its place between the model and the speech sign; leaving it out would make the sign the
  // second child.
  game.createObject("Slider", w);
  // The speech sign is the worker's third child.
  GameObject* speech = game.createObject("Konusma", w);
  speech->setLocalPosition({0, 2.3f, 0});
  visual(speech, Visual::Shape::Effect, 0xFFFFFFFF, {0.4f, 0.4f, 0.4f});
  speech->setActive(false);
  return w;
}

void makeBales(Game& game, GameObject* body, const json& s, Vec3 station) {
  const auto& pen = s["pen"];
  const float minX = pen[0].get<float>(), minZ = pen[1].get<float>(), maxX = pen[2].get<float>();
  // The food area sits along the back fence; its second child is where the
  // bales are thrown from (the feed drop point outside the pen).
  GameObject* area = point(game, "YemAlani", body, {station.x, 0, minZ + 1.2f});
  GameObject* bales = game.createObject("Balyalar", area);
  // Lifted 2 above the feed drop, so bales start their flight off the ground.
  point(game, "Firlatma", area, vec(s["feedDrop"]) + Vec3{0, 2, 0});
  // Keeps 1 free at each side of the pen. A pen from x = 0 to 17 gives a width of 15 and a step of
  // 1, so the first bale is at x = 1.5 and the last of a row at 15.5.
  const float width = maxX - minX - 2.0f;
  constexpr int perRow = 15;
  const float step = width / perRow;
  for (int b = 0; b < StationBuilder::kBales; ++b) {
    // Rows go in pairs: the remainder picks the front or back line and the half picks the layer.
    // For b = 47 the row is 3 and the column 2, which gives a height of 1.2 and a depth of minZ +
    // 1.7.
    const int row = b / perRow, col = b % perRow;
    GameObject* bale = point(game, "Balya" + std::to_string(b + 1), bales,
                             {minX + 1.0f + step * (static_cast<float>(col) + 0.5f), 0.4f + 0.8f * static_cast<float>(row / 2),
                              minZ + 0.8f + 0.9f * static_cast<float>(row % 2)});
    visual(bale, Visual::Shape::Bale, 0, {0.8f, 0.8f, 0.8f});
    bale->addComponent<FeedBale>();  // hides itself until the food rises
  }
}

// The layout must supply at least three egg points. The births component has to exist beforehand,
// since the slots and the mother area are written straight into it.
void makeEggs(Game& game, GameObject* body, const json& s, AnimalBirths& births) {
  GameObject* eggs = game.createObject("Yumurtalar", body);
  for (std::size_t e = 0; e < 3; ++e) {
    GameObject* egg = point(game, "Yumurta" + std::to_string(e + 1), eggs, vec(s["eggs"][e]));
    visual(egg, Visual::Shape::Coin, 0xFFF3D6FF, {0.5f, 0.6f, 0.5f});
    GameObject* shell = game.createObject("Kabuk", egg);
    GameObject* bar = game.createObject("Bar", shell);
    bar->setLocalPosition({0, 0.8f, 0});
    // The bar only displays a value, so it must not react to the player's touch.
    bar->addComponent<platform::Slider>()->interactable = false;
    births.eggSlots[e] = egg;
  }
  // The mother area is the fourth child of the eggs' parent.
  GameObject* mother = point(game, "AnneAlani", eggs, vec(s["motherArea"]));
  births.motherArea = mother;
}

// The numbered remarks below give each child's position under the station, so a new child belongs
// after the first three. The index counts from 0, while the object names count from 1.
GameObject* makeStation(Game& game, GameObject* parent, const json& s, std::size_t index, GameObject* arrivals) {
  const Vec3 at = vec(s["position"]);
  GameObject* st = point(game, "Istasyon" + std::to_string(index + 1), parent, at);
  const auto& pen = s["pen"];
  // The pen is stored as [minX, minZ, maxX, maxZ]: [0, 0, 20, 12] gives 20 x 1.2 x 12. The
  // placeholder, the pen and the tap area all share this size.
  const Vec3 penSize{pen[2].get<float>() - pen[0].get<float>(), 1.2f, pen[3].get<float>() - pen[1].get<float>()};

  // 0: the zone, with its three workers.
  GameObject* zoneObj = point(game, "Bolge", st, vec(s["zone"]));
  auto* zone = zoneObj->addComponent<StationZone>();
  for (int k = 1; k <= 3; ++k) {
    const Vec3 home = vec(s["workerHomes"][static_cast<std::size_t>(k - 1)]);
    zone->workerHomes[static_cast<std::size_t>(k - 1)] = home;
    // The conditional below yields the field itself, not a copy, so the agent is stored in the
    // member for its slot: k = 2 sets workerAgent2.
    auto* nav = makeWorker(game, zoneObj, k, home)->getComponent<platform::NavAgent>();
    (k == 1 ? zone->workerAgent1 : k == 2 ? zone->workerAgent2 : zone->workerAgent3) = nav;
  }
  // Stations and arrival points are matched by order alone, so both lists must be kept in the same
  // sequence.
  zone->arrivalPoint = arrivals ? arrivals->child(index) : nullptr;

  // 1: the placeholder shown until the pen is bought.
  GameObject* placeholder = game.createObject("Placeholder", st);
  visual(placeholder, Visual::Shape::Pen, 0x9E9E9E80, penSize)->label = "?";

  // 2: the pen itself, hidden until bought.
  GameObject* body = game.createObject("Govde", st);
  visual(body, Visual::Shape::Pen, 0, penSize);
  GameObject* barn = game.createObject("Ahir", body);
  GameObject* sale = game.createObject("Urunler", barn);  // young animals, four levels below the station

  // Attached before the bales and eggs are made, because makeEggs needs the births component.
  auto* station = st->addComponent<AnimalStation>();
  auto* births = st->addComponent<AnimalBirths>();
  makeBales(game, body, s, at);
  makeEggs(game, body, s, *births);

  // Both food signs share the same spot above the station and start hidden.
  GameObject* noFood = point(game, "YemYok", st, at + Vec3{0, 4, 0});
  visual(noFood, Visual::Shape::Building, 0xE53935FF, {1, 1, 0.2f})->label = "!";
  noFood->setActive(false);
  GameObject* onTheWay = point(game, "YemGeliyor", st, at + Vec3{0, 4, 0});
  visual(onTheWay, Visual::Shape::Building, 0xFDD835FF, {1, 1, 0.2f})->label = "...";
  onTheWay->setActive(false);

  // Placed on the station itself, so it does not depend on whether the placeholder or the pen is
  // shown.
  auto* tap = st->addComponent<platform::BoxCollider>();
  tap->size = penSize;

  // Absent flags count as false and absent base prices as 0, but startKind must be present.
  station->isSmallPen = s.value("KucukAlan", false);
  station->isBigPen = s.value("BuyukAlan", false);
  station->isRoundPen = s.value("YuvarlakAlan", false);
  station->isWetPen = s.value("SulakAlan", false);
  station->startKind = s["startKind"].get<std::string>();
  // Without this entry the component keeps its own default stroll area.
  if (s.contains("GezilecekAlan"))
    station->strollArea = {s["GezilecekAlan"][0].get<float>(), s["GezilecekAlan"][1].get<float>()};
  station->waitTimeBasePrice = s.value("BolgeProccessupgfiyat", 0.0);
  station->varietyBasePrice = s.value("BolgeParaartiriciupgfiyat", 0.0);
  station->placeholderObject = placeholder;
  station->stationBody = body;
  station->cameraFocus = point(game, "KameraOdak", st, vec(s["cameraFocus"]));
  station->foodDropPoint = point(game, "YemBirakma", st, vec(s["feedDrop"]));
  station->saleContainer = sale;
  // Looks up the names given in makeBales, so a rename there must be repeated here.
  station->baleContainer = body->findChild("YemAlani")->findChild("Balyalar");
  station->motherDisplayArea = births->motherArea;
  station->noFoodSign = noFood;
  station->foodOnTheWaySign = onTheWay;
  // The upgrade builder gives every station the upgrade panel, whose gems
  // page finds the station through the panel's shared record; the
  // daily quests count its sales through the game events.
  return st;
}

}  // namespace

// Serves both the pool and the resource factory, so every animal has the same shape: the animal,
// an entry object, then the model. It is returned inactive, and the caller decides when to wake
// it.
GameObject* StationBuilder::makeAnimal(Game& game, const std::string& kind, GameObject* parent) {
  GameObject* a = game.createObject(kind, parent);
  a->setActive(false);  // woken when a birth takes it out of the pool
  auto* nav = a->addComponent<platform::NavAgent>();
  nav->setSpeed(kAnimalStrollSpeed);
  nav->setArrivalDistance(0.3f);
  a->addComponent<Animal>()->kind = kind;
  GameObject* entry = game.createObject("Giris", a);
  // The entry's animator starts switched off, while the model below has a separate one that is
  // left as created.
  entry->addComponent<platform::Animator>()->setEnabled(false);
  GameObject* model = game.createObject("Model", entry);
  model->addComponent<platform::Animator>();
  visual(model, Visual::Shape::Animal, 0, {1, 1, 1})->kind = kind;
  return a;
}

void StationBuilder::build(Game& game, const json& farm, GameObject* root) {
  // The catalogue first: stations add kinds to it as they open.
  game.createObject("HayvanYoneticisi", root)->addComponent<AnimalCatalogue>();

  // The size applies to each kind, not to all together: three kinds at the default make 120
  // animals.
  const int poolSize = farm.value("animalPoolSize", 40);
  for (const auto& k : farm["animalKinds"]) {
    const std::string kind = k.get<std::string>();
    // An existing pool of that name is reused, and the new animals are added to whatever it
    // already holds.
    GameObject* pool = game.find(kind + "Pool");
    if (!pool) pool = game.createObject(kind + "Pool", root);
    for (int n = 0; n < poolSize; ++n) makeAnimal(game, kind, pool);
    // Lets further animals be made by resource name beyond the pool. The kind is captured by value
    // because the factory outlives this loop, and the cast relies on the engine being the Game it
    // was registered with.
    game.resources().add("Hayvanlar/" + kind,
                         [kind](platform::Engine& e, GameObject* parent) {
                           return makeAnimal(static_cast<Game&>(e), kind, parent);
                         });
  }

  // Built inactive so every station wakes with its references in place.
  GameObject* stations = game.createObject("Istasyonlar", root);
  stations->setActive(false);
  // Found by name, so it must be created before the stations; if it is absent, they are built with
  // no arrival point.
  GameObject* arrivals = game.find("BolgelerTransform");
  std::size_t index = 0;
  for (const auto& s : farm["stations"]) makeStation(game, stations, s, index++, arrivals);
  stations->setActive(true);
}

void StationBuilder::registerOperations(Game& game) {
  StationStateDescriber::install(game);
  auto& ops = game.operations();
  // The strings are what bindings and scripts use, and some differ from the method: "GetStart"
  // runs computePrices. Renaming a method is harmless, renaming a string is not.
  ops.add<AnimalStation>("OpenStation", &AnimalStation::OpenStation);
  ops.add<AnimalStation>("UpgradeStation", &AnimalStation::openUpgradePanel);
  ops.add<AnimalStation>("GetStart", &AnimalStation::computePrices);
  ops.add<AnimalStation>("ManagerAtandi", &AnimalStation::addWorker);
  ops.add<AnimalStation>("BolgeBeklemeAyarlandi", &AnimalStation::applyWaitTimeStep);
  ops.add<AnimalStation>("StartYemVer", &AnimalStation::giveStartingFood);
  ops.addWithArg<AnimalStation>("HayvanDegistir", &AnimalStation::changeAnimalKind);
  // Numbers from a script or a button, kept to what the game itself would pass.
  constexpr double kLevel = SavedCount::kMaxLevel;
  // The number is limited before the cast, since converting a double outside the range of int32 is
  // undefined. Negative amounts are let through.
  ops.add(AnimalStation::kTypeName, "YemVer", [](platform::Component& c, const auto& a) {
    static_cast<AnimalStation&>(c).giveFood(static_cast<std::int32_t>(SavedCount::argument(a, 0, -kLevel, kLevel)));
  });
  // The step is read from the second argument, at index 1, so callers must pass it there.
  ops.add(AnimalStation::kTypeName, "BolgeCesitlilikAyarlandi", [](platform::Component& c, const auto& a) {
    static_cast<AnimalStation&>(c).applyVarietyStep(static_cast<float>(SavedCount::argument(a, 1, -kLevel, kLevel)));
  });
  // Unlike the two operations above, the lower limit is 0.
  ops.add(AnimalStation::kTypeName, "istasyonMegaUpgradeAyarlandi", [](platform::Component& c, const auto& a) {
    static_cast<AnimalStation&>(c).applyMilestone(static_cast<std::int32_t>(SavedCount::argument(a, 0, 0, kLevel)));
  });
  // The component serves only to reach the game; the roll is a static call and any arguments are
  // ignored.
  ops.add(AnimalCatalogue::kTypeName, "MarketKazanclari", [](platform::Component& c, const auto&) {
    AnimalCatalogue::rollMarketFactors(static_cast<Game&>(c.engine()));
  });
}

void buildStations(Game& game, const json& farm, GameObject* root) { StationBuilder::build(game, farm, root); }

void registerStationOperations(Game& game) { StationBuilder::registerOperations(game); }

}  // namespace bc
