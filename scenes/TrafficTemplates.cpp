/*
 * Puts together the object trees for visitors, pooled cars and passing cars, with their
 * components, hands, crates and other child objects. Visitors and pooled cars are wired while
 * inactive, whereas passing cars are created active. registerAll offers the visitor and the five
 * passing cars as named resources; pooled cars are made only by a direct call to poolCar.
 */
#include "scenes/TrafficTemplates.h"

#include <string>

#include "platform/Collider.h"
#include "platform/NavAgent.h"
#include "platform/Visual.h"
#include "visitors/Car.h"
#include "visitors/PassingCarSpawner.h"
#include "visitors/Visitor.h"

namespace bc {

using platform::GameObject;
using platform::Visual;

namespace {

// The offset is relative to the parent, so the part moves along with it.
GameObject* child(platform::Engine& e, GameObject* parent, const std::string& name, platform::Vec3 local = {}) {
  GameObject* o = e.createObject(name, parent);
  o->setLocalPosition(local);
  return o;
}

// Five body styles of passing cars, told apart by colour.
constexpr std::uint32_t kPassingColours[5] = {0xd94040ffu, 0x3f6fd9ffu, 0xe8e8e8ffu, 0x2b2b2bffu, 0xf2c12effu};

}  // namespace

GameObject* TrafficTemplates::visitor(platform::Engine& e, GameObject* parent, bool active) {
  GameObject* o = e.createObject("insan", parent);
  o->setActive(false);  // wired up completely before its first awake
  o->setTag("Musteri");
  auto* agent = o->addComponent<platform::NavAgent>();
  // The agent type separates walkers from cars, which get NavAgentType::Car in poolCar.
  agent->type = platform::NavAgentType::Person;
  auto* vis = o->addComponent<Visual>();
  vis->shape = Visual::Shape::Visitor;
  vis->size = {0.6f, 1.8f, 0.6f};

  GameObject* model = child(e, o, "Model");
  GameObject* rig = child(e, model, "Rig");
  rig->addComponent<platform::Animator>();
  GameObject* hand = child(e, o, "TasimaEli", {0.45f, 0.9f, 0.3f});
  GameObject* follow = child(e, o, "HayvanTakipNoktasi", {0, 0, -1.2f});
  GameObject* hats = child(e, o, "Sapkalar", {0, 1.8f, 0});
  // All hats and faces are made at once and hidden, so dressing a visitor means switching a child
  // on, not creating one. The index in the name follows the child order.
  for (int i = 0; i < 23; ++i) child(e, hats, "Sapka" + std::to_string(i))->setActive(false);
  GameObject* faces = child(e, o, "Ifadeler", {0, 2.3f, 0});
  for (int i = 0; i < 6; ++i) child(e, faces, "Ifade" + std::to_string(i))->setActive(false);
  GameObject* coin = child(e, o, "ParaCoinEl", {0.45f, 1.0f, 0.3f});
  coin->setActive(false);
  auto* coinVis = coin->addComponent<Visual>();
  coinVis->shape = Visual::Shape::Coin;
  coinVis->size = {0.25f, 0.25f, 0.05f};

  auto* v = o->addComponent<Visitor>();
  // Visitor works through these pointers, so a new child it needs must be both created above and
  // assigned here.
  v->carryHand = hand;
  v->animalFollowPoint = follow;
  v->bodyModel = model;
  v->hatSet = hats;
  v->expressionSigns = faces;
  v->coinInHand = coin;
  // Must stay the last step: activating earlier would wake the visitor with some of its references
  // still empty.
  if (active) o->setActive(true);
  return o;
}

GameObject* TrafficTemplates::poolCar(platform::Engine& e, GameObject* pool, std::int32_t index) {
  GameObject* o = e.createObject("Araba" + std::to_string(index), pool);
  // Set before any component goes on, so an idle pool car does not start running while it is being
  // assembled.
  o->setActive(false);
  o->setTag("Araba");
  auto* agent = o->addComponent<platform::NavAgent>();
  agent->type = platform::NavAgentType::Car;
  agent->acceleration = 12;
  auto* vis = o->addComponent<Visual>();
  vis->shape = Visual::Shape::Car;
  vis->size = {1.9f, 1.5f, 4.2f};
  GameObject* model = child(e, o, "Model");
  model->addComponent<platform::Animator>();
  child(e, o, "SpawnPerson", {-1.6f, 0, 0});  // beside the driver's door
  // Lifts the parking building's barrier as it drives past.
  o->addComponent<platform::SphereCollider>()->radius = 1.5f;
  GameObject* crates = child(e, o, "HayvanKasasi", {0, 1.0f, -1.4f});
  // The three crates sit side by side at x -0.6, 0 and 0.6.
  for (int i = 0; i < 3; ++i) child(e, crates, "Kasa" + std::to_string(i), {-0.6f + 0.6f * static_cast<float>(i), 0, 0});
  auto* car = o->addComponent<Car>();
  car->animalCrates = crates;
  return o;
}

GameObject* TrafficTemplates::passingCar(platform::Engine& e, GameObject* parent, std::int32_t kind) {
  GameObject* o = e.createObject("CevreAraba" + std::to_string(kind), parent);
  auto* vis = o->addComponent<Visual>();
  vis->shape = Visual::Shape::Car;
  vis->size = {1.9f, 1.5f, 4.2f};
  // Kinds start at 1: kind 1 takes colour 0, kind 5 takes colour 4, and kind 6 would wrap round to
  // colour 0. A kind below 1 would give a negative index.
  vis->color = kPassingColours[(kind - 1) % 5];
  o->addComponent<PassingCar>();
  return o;
}

void TrafficTemplates::registerAll(Game& game) {
  auto& res = game.resources();
  // Visitors made through the resource are active at once, unlike those buildTraffic prepares with
  // false.
  res.add(kVisitor, [](platform::Engine& e, GameObject* parent) { return visitor(e, parent, true); });
  // Each factory captures k by value, because it is called long after this loop has ended.
  for (std::int32_t k = 1; k <= 5; ++k)
    res.add(std::string(kPassingCar) + std::to_string(k),
            [k](platform::Engine& e, GameObject* parent) { return passingCar(e, parent, k); });
}

}  // namespace bc
