/*
 * Fills the farm with its traffic objects: colour palettes, pools of hidden visitors and cars,
 * parking blocks and building, the controller, and the decorative cars. The object trees of
 * visitors and cars come from TrafficTemplates, while the places come from the farm layout.
 * buildTraffic fixes the order: templates are registered first, and the car pool is built before
 * the controller that looks it up by name. The parking panel, bus and ship are left to their own
 * builders. registerVisitorOperations is separate and ties operation names to methods, so that
 * buttons and scripts can call them by string.
 */
#include "scenes/TrafficBuilder.h"

#include <charconv>
#include <string>

#include "core/Game.h"
#include "facilities/CashDeskPanel.h"
#include "facilities/CashierTrainingRow.h"
#include "platform/Collider.h"
#include "platform/Visual.h"
#include "platform/ui/Widgets.h"
#include "scenes/BusShipBuilder.h"
#include "scenes/FarmLayout.h"
#include "scenes/ParkingPanelBuilder.h"
#include "scenes/TrafficTemplates.h"
#include "visitors/IdleCarSpawner.h"
#include "visitors/PassingCarSpawner.h"
#include "visitors/OpenDestinationTracker.h"
#include "visitors/MaterialPalette.h"
#include "visitors/ParkingController.h"
#include "visitors/ParkingBuilding.h"
#include "visitors/ParkingBlocks.h"
#include "visitors/Visitor.h"

namespace bc {

using platform::GameObject;
using platform::Vec3;
using platform::Visual;

namespace {

// Visitors made up front and left inactive under the pool object.
constexpr int kPreparedVisitors = 8;
constexpr int kVisitorColours = 26;  // 0 unused; cars draw 1..24, new visitors 1..25
constexpr int kCarColours = 17;      // 0 unused; cars draw 1..16

// A gentle spread of hues for the palettes, so neighbours differ.
std::uint32_t paletteColour(int i, int count) {
  // The index is spread over the six sectors of the colour wheel: the whole part of h picks the
  // sector and f is the way through it. With i = 13 of 26, h is 3.0, so sector 3 with f = 0 gives
  // red 60, green 230, blue 230, a cyan. The count must be above 0, and an index below it keeps h
  // under 6.
  const float h = static_cast<float>(i) / static_cast<float>(count) * 6.0f;
  const int sector = static_cast<int>(h) % 6;
  const float f = h - static_cast<float>(static_cast<int>(h));
  // Maps 0..1 to 60..230, which keeps the palette away from black and full brightness.
  const auto c = [](float v) { return static_cast<std::uint32_t>(60 + v * 170); };
  std::uint32_t r = 0, g = 0, b = 0;
  switch (sector) {
    case 0: r = c(1); g = c(f); b = c(0); break;
    case 1: r = c(1 - f); g = c(1); b = c(0); break;
    case 2: r = c(0); g = c(1); b = c(f); break;
    case 3: r = c(0); g = c(1 - f); b = c(1); break;
    case 4: r = c(f); g = c(0); b = c(1); break;
    default: r = c(1); g = c(0); b = c(1 - f); break;
  }
  return (r << 24) | (g << 16) | (b << 8) | 0xffu;
}

// Entry 0 is filled too, although it is unused, so that a colour number can serve directly as an
// index into the list.
GameObject* palette(Game& game, GameObject* root, const char* name, int count) {
  GameObject* o = game.createObject(name, root);
  auto* p = o->addComponent<MaterialPalette>();
  for (int i = 0; i < count; ++i) p->colors.push_back(paletteColour(i, count));
  return o;
}

// The layout gives places on the farm, so the position is set directly and not as an offset from
// the parent.
GameObject* pointAt(Game& game, GameObject* parent, const std::string& name, Vec3 p) {
  GameObject* o = game.createObject(name, parent);
  o->setPosition(p);
  return o;
}

// Each block gets two halves: "Acik" holds its spaces and "Kapali" a fence. Block numbers run
// through the whole car park, while space numbers start again from 0 in each block.
void buildParkingBlocks(Game& game, const nlohmann::json& parking, GameObject* root) {
  GameObject* container = game.createObject("ParkyeriSelf", root);
  int b = 0;
  for (const auto& block : parking["blocks"]) {
    GameObject* blockObj = game.createObject("ParkBlok" + std::to_string(b), container);
    GameObject* open = game.createObject("Acik", blockObj);
    GameObject* closed = game.createObject("Kapali", blockObj);
    // Blocks start closed: the spaces are hidden and the fence shows.
    open->setActive(false);
    Vec3 centre;
    int s = 0;
    for (const auto& sp : block["spaces"]) {
      GameObject* space = pointAt(game, open, "Parkyeri" + std::to_string(s++), FarmLayout::vec(sp));
      space->setTag("Parkyeri");
      centre += space->position();
    }
    // The fence stands at the average of the spaces, so spaces at x 10, 14 and 18 put it at 14. A
    // block with no spaces divides by 1 instead of 0.
    centre = centre / static_cast<float>(s > 0 ? s : 1);
    closed->setPosition(centre);
    auto* fence = closed->addComponent<Visual>();
    fence->shape = Visual::Shape::Fence;
    fence->size = {15, 1, 0.2f};
    ++b;
  }
  // Added after the loop, so the component finds its blocks in place from the start.
  container->addComponent<ParkingBlocks>();
}

void buildParkingBuilding(Game& game, const nlohmann::json& parking, GameObject* root) {
  GameObject* o = pointAt(game, root, "Parkbina", FarmLayout::vec(parking["building"]));
  auto* vis = o->addComponent<Visual>();
  vis->shape = Visual::Shape::Building;
  vis->size = {4, 3, 4};
  vis->label = "P";
  auto* trigger = o->addComponent<platform::BoxCollider>();
  // A trigger reports what enters it without blocking, so cars can pass through this wide box.
  trigger->isTrigger = true;
  trigger->size = {16, 4, 16};  // reaches the lane to the nearest spaces
  GameObject* barrier = game.createObject("Bariyer", o);
  // The animator goes on the barrier child, so its animation moves the barrier and not the whole
  // building. ParkingBuilding gets the pointer below.
  barrier->addComponent<platform::Animator>();
  GameObject* counter = game.createObject("BosYerSayisi", o);
  counter->setLocalPosition({0, 3.5f, 0});
  auto* text = counter->addComponent<platform::Text>();
  auto* p = o->addComponent<ParkingBuilding>();
  p->freeSpacesText = text;
  p->animator = barrier->getComponent<platform::Animator>();
  // The parking panel and its camera point are handed over by the panel's builder.
}

void buildCarPool(Game& game, const nlohmann::json& parking, GameObject* root) {
  GameObject* pool = game.createObject("ArabaPool", root);
  // The layout may set the pool size; 60 is the fallback. Each car comes back inactive and is
  // named by its index.
  const int n = parking.value("carPoolSize", 60);
  for (int i = 0; i < n; ++i) TrafficTemplates::poolCar(game, pool, i);
}

void buildDecorTraffic(Game& game, const nlohmann::json& parking, GameObject* root) {
  // Decorative traffic is optional. It needs two start and two end points, one pair per lane; with
  // fewer, neither the passing nor the idle cars are made.
  if (!parking.contains("decorStart") || !parking.contains("decorEnd")) return;
  const auto& from = parking["decorStart"];
  const auto& to = parking["decorEnd"];
  if (from.size() < 2 || to.size() < 2) return;
  GameObject* o = game.createObject("CarSpawner", root);
  auto* sp = o->addComponent<PassingCarSpawner>();
  sp->laneStart1 = pointAt(game, o, "Gelis1", FarmLayout::vec(from[0]));
  sp->laneStart2 = pointAt(game, o, "Gelis2", FarmLayout::vec(from[1]));
  sp->laneEnd1 = pointAt(game, o, "Cikis1", FarmLayout::vec(to[0]));
  sp->laneEnd2 = pointAt(game, o, "Cikis2", FarmLayout::vec(to[1]));
  // The spawner gets resource names, not objects. They must match those of registerAll, which
  // count from 1 while the slots count from 0.
  for (int k = 1; k <= 5; ++k) sp->carTemplates[static_cast<std::size_t>(k - 1)] = std::string(TrafficTemplates::kPassingCar) + std::to_string(k);

  // Idle cars that now and then ease along the far lane; car 0 never moves.
  GameObject* idle = game.createObject("BosArabaSpawner", root);
  auto* idleSpawner = idle->addComponent<IdleCarSpawner>();
  GameObject* start = pointAt(game, idle, "BosArabaBaslangic", FarmLayout::vec(from[1]));
  GameObject* end = pointAt(game, idle, "BosArabaBitis", FarmLayout::vec(to[1]));
  for (int i = 0; i < 4; ++i) {
    GameObject* car = TrafficTemplates::passingCar(game, idle, i + 1);
    // passingCar attaches a PassingCar mover. It is taken off here so that only the IdleCar added
    // below drives this car.
    if (auto* mover = car->getComponent<PassingCar>()) game.destroy(mover);
    car->setName("BosAraba" + std::to_string(i));
    car->setPosition(start->position());
    car->setActive(false);
    auto* a = car->addComponent<IdleCar>();
    a->startPoint = start;
    a->exit = end;
    idleSpawner->idleCars.push_back(car);
  }
}

}  // namespace

void buildTraffic(Game& game, const nlohmann::json& farm, GameObject* root) {
  TrafficTemplates::registerAll(game);
  // Created ahead of the visitors, cars and controller.
  GameObject* tracker = game.createObject("CheckAvaliableStores", root);
  tracker->addComponent<OpenDestinationTracker>();

  palette(game, root, "insanMatPool", kVisitorColours);
  palette(game, root, "ArabaMatPool", kCarColours);
  GameObject* visitors = game.createObject("insanPool", root);
  for (int i = 0; i < kPreparedVisitors; ++i) TrafficTemplates::visitor(game, visitors, false);

  // The layout must have a "parking" object with "blocks" and "building"; the pool size and the
  // decor points may be left out.
  const auto& parking = farm["parking"];
  buildCarPool(game, parking, root);
  buildParkingBlocks(game, parking, root);
  buildParkingBuilding(game, parking, root);
  buildParkingPanel(game, farm, root);

  GameObject* c = game.createObject("ParkYeriController", root);
  auto* ctrl = c->addComponent<ParkingController>();
  // These are found by name, so the pool must already exist. The spawn, exit and entrance points
  // are not made in this function and must be in the scene by now.
  ctrl->carPool = game.find("ArabaPool");
  ctrl->carSpawnPoint = game.find("ArabaSpawn");
  ctrl->carExitPoint = game.find("ArabaCikis");
  ctrl->entranceArea = game.find("GirisAlani");

  buildDecorTraffic(game, parking, root);
  buildBusAndShip(game, farm, root);
}

// The strings are what buttons and scripts refer to, so a method can be renamed freely but its
// string cannot. Names are kept per type, which is why "GetText" can appear twice.
void registerVisitorOperations(Game& game) {
  auto& ops = game.operations();
  ops.add<CashDeskPanel>("KasaAl", &CashDeskPanel::buyDesk);
  ops.add<CashDeskPanel>("KameraDuzelt", &CashDeskPanel::closePanel);
  ops.add<CashDeskPanel>("GetText", &CashDeskPanel::refreshTexts);
  ops.add<CashierTrainingRow>("UpgradeKasiyer", &CashierTrainingRow::trainCashier);
  ops.add<CashierTrainingRow>("GetText", &CashierTrainingRow::refreshTexts);
  ops.add<ParkingBlocks>("Parkyeriayarla", &ParkingBlocks::showBoughtBlocks);
  registerParkingPanelOperations(game);
  ops.add<Visitor>("FindNewLocation", &Visitor::FindNewLocation);
  registerBusShipOperations(game);
  // This one is a lambda because it must turn its text argument into a number. The cast relies on
  // the entry being registered under ParkingController's own type name.
  ops.add(ParkingController::kTypeName, "TopluMusteriBaslangic",
          [](platform::Component& c, const platform::OperationRegistry::Args& a) {
            // A script's bad number counts as one period rather than stopping the game.
            int hours = 1;
            // from_chars leaves hours untouched when it cannot read a number, so "abc" or no
            // argument gives 1, while "3" gives 3.
            if (!a.empty()) std::from_chars(a.front().data(), a.front().data() + a.front().size(), hours);
            static_cast<ParkingController&>(c).startArrivalBurst(hours);
          });
}

}  // namespace bc
