/*
 * Builds a farm's bus and ship and registers the operations that drive them by name. Each vehicle
 * gets a BusRoute filled with timed points from the layout, and a manager on a separate object
 * that holds pointers to the vehicle's parts, a let-out point and the stand. Both managers share
 * one stand, so it is built first and handed to each. For the same reason a farm without a bus
 * gets no ship, even if its layout describes one.
 */
#include "scenes/BusShipBuilder.h"

#include <charconv>
#include <string>

#include "core/Game.h"
#include "core/Lang.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/Visual.h"
#include "scenes/FarmLayout.h"
#include "visitors/BusManager.h"
#include "visitors/BusRoute.h"
#include "visitors/Car.h"
#include "visitors/MaterialPalette.h"
#include "visitors/ShipManager.h"

namespace bc {

using platform::GameObject;
using platform::Vec3;
using platform::Visual;

namespace {

// Seven bright costumes for the ship's clowns; index 0 is never drawn.
constexpr std::uint32_t kClownColours[8] = {0xffffffffu, 0xe8322eff, 0xf7d417ff, 0x2e7be8ff, 0x3cc45aff,
                                            0xf28c1cff, 0xb04fe0ff, 0xff6fb5ff};

// Sets the world position after parenting, so layout coordinates apply as they are, whatever the
// parent's own position.
GameObject* pointAt(Game& game, GameObject* parent, const std::string& name, Vec3 p) {
  GameObject* o = game.createObject(name, parent);
  o->setPosition(p);
  return o;
}

// Add the animator to the vehicle before calling this: the route looks it up here, and would
// otherwise be left with a null pointer.
BusRoute* routeOn(GameObject* vehicle, const nlohmann::json& points) {
  auto* route = vehicle->addComponent<BusRoute>();
  // Each point pairs a place with its time t and keeps the layout's order. Neither value has a
  // fallback.
  for (const auto& p : points) route->points.push_back({FarmLayout::vec(p["at"]), p["t"].get<float>()});
  route->animator = vehicle->getComponent<platform::Animator>();
  return route;
}

Car* buildStand(Game& game, const nlohmann::json& bus, GameObject* root) {
  GameObject* o = game.createObject("OtobusBeklemeYeri", root);
  o->setActive(false);  // marked as a stand before its first awake
  o->setPosition(FarmLayout::vec(bus["stand"]));
  auto* stand = o->addComponent<Car>();
  stand->isBusStand = true;
  GameObject* shelter = game.createObject("Durak", o);
  shelter->setLocalPosition({-3.5f, 0, 0});
  auto* look = shelter->addComponent<Visual>();
  look->shape = Visual::Shape::Building;
  look->size = {2.5f, 2.6f, 1.6f};
  look->label = game.lang().Get("tabelaotobus");
  o->setActive(true);
  return stand;
}

void buildBus(Game& game, const nlohmann::json& bus, GameObject* root, Car* stand) {
  GameObject* vehicle = game.createObject("Otobus", root);
  auto* anim = vehicle->addComponent<platform::Animator>();
  routeOn(vehicle, bus["route"]);
  // Visual and collider sit on this child, so hiding it leaves the route and the animator on an
  // active object.
  GameObject* model = game.createObject("Model", vehicle);  // the bus manager shows and hides it
  auto* look = model->addComponent<Visual>();
  look->shape = Visual::Shape::Bus;
  look->size = {2.6f, 3.3f, 11.0f};
  auto* body = model->addComponent<platform::BoxCollider>();
  body->size = {2.6f, 3.3f, 11.0f};
  // Half the height of 3.3, so the box stands on the ground.
  body->center = {0, 1.65f, 0};

  GameObject* o = game.createObject("OtobusManager", root);
  auto* m = o->addComponent<BusManager>();
  m->runInterval = bus.value("interval", 60.0f);
  m->busAnimator = anim;
  m->letOutPoint = pointAt(game, o, "OtobusDuragi", FarmLayout::vec(bus["stop"]));
  m->stand = stand;
}

void buildShip(Game& game, const nlohmann::json& ship, GameObject* root, Car* stand) {
  if (ship.contains("sea")) {
    const auto& r = ship["sea"];
    // The sea is given as two corners, the smaller values first so that the size comes out
    // positive: [-40, 10, 60, 50] gives a centre of x = 10, z = 30 and a size of 100 by 40.
    const float x0 = r[0].get<float>(), z0 = r[1].get<float>(), x1 = r[2].get<float>(), z1 = r[3].get<float>();
    GameObject* sea = pointAt(game, root, "Deniz", {(x0 + x1) * 0.5f, 0, (z0 + z1) * 0.5f});
    auto* v = sea->addComponent<Visual>();
    v->shape = Visual::Shape::Water;
    v->size = {x1 - x0, 0, z1 - z0};
  }
  GameObject* palette = game.createObject("palyacomats", root);
  auto* costumes = palette->addComponent<MaterialPalette>();
  // Copies the unused first entry too, so an index means the same colour in the palette as in the
  // table.
  costumes->colors.assign(std::begin(kClownColours), std::end(kClownColours));

  GameObject* vessel = game.createObject("Gemi", root);
  vessel->addComponent<platform::Animator>();
  BusRoute* route = routeOn(vessel, ship["route"]);
  // Only the ship takes a holding time from the layout; the bus route keeps the component's
  // initial value.
  route->holdAt = ship.value("alongsideAt", 0.0f);
  GameObject* model = game.createObject("Model", vessel);
  auto* look = model->addComponent<Visual>();
  look->shape = Visual::Shape::Ship;
  look->size = {8.0f, 9.0f, 24.0f};
  vessel->setActive(false);  // shown while a call brings it

  // The manager has an object of its own, so it stays active while the vessel is hidden.
  GameObject* o = game.createObject("GemiManager", root);
  auto* m = o->addComponent<ShipManager>();
  m->ship = vessel;
  m->route = route;
  m->letOutPoint = pointAt(game, o, "GemiIskele", FarmLayout::vec(ship["landing"]));
  m->stand = stand;
  m->clownPalette = costumes;
}

}  // namespace

void buildBusAndShip(Game& game, const nlohmann::json& farm, GameObject* root) {
  if (!farm.contains("bus")) return;
  Car* stand = buildStand(game, farm["bus"], root);
  buildBus(game, farm["bus"], root, stand);
  if (farm.contains("ship")) buildShip(game, farm["ship"], root, stand);
}

void registerBusShipOperations(Game& game) {
  auto& ops = game.operations();
  ops.add<BusManager>("insancikar", &BusManager::startLettingOut);
  ops.add<BusManager>("insangotur", &BusManager::collectWaiting);
  ops.add(ShipManager::kTypeName, "GemiyiCagir",
          [](platform::Component& c, const platform::OperationRegistry::Args& a) {
            auto& ship = static_cast<ShipManager&>(c);
            // The reward sets the crowd it announced before it calls; a script may name it here.
            int crowd = ship.maxVisitors;
            // If the text is not a number or does not fit an int, from_chars leaves crowd
            // unchanged and the ship's present maximum stands; "12" makes it 12.
            if (!a.empty()) std::from_chars(a.front().data(), a.front().data() + a.front().size(), crowd);
            // The number stays on the ship, so a later call without an argument uses it again
            // until something else sets it.
            ship.maxVisitors = crowd;
            ship.callShip();
          });
  ops.add<ShipManager>("gemiGidiyor", &ShipManager::closeCall);
}

}  // namespace bc
