/*
 * Turns the "attractions" object of a farm layout into game objects under root, and registers
 * three named operations for them. The workers come first, so the stations must already be built;
 * the attractions then follow one builder at a time. The builders share a pattern: place an
 * object, hang visual children on it, add the behaviour component and hand it pointers to those
 * children. The tour builder also depends on the gate, because its followers are told half the
 * gate's width, and it writes the guide's capacity into the game state.
 */
#include "scenes/AttractionsBuilder.h"

#include <string>

#include "core/Game.h"
#include "core/Lang.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/NavAgent.h"
#include "platform/Visual.h"
#include "platform/ui/Slider.h"
#include "scenes/FarmLayout.h"
#include "scenes/SceneObjects.h"
#include "stations/StationZone.h"
#include "visitors/CleaningArea.h"
#include "visitors/DisplayCarSeat.h"
#include "visitors/EntranceGate.h"
#include "visitors/GuidedTourArrivals.h"
#include "visitors/GuidedTourFollower.h"
#include "visitors/GuidedTourStop.h"
#include "visitors/Photographer.h"
#include "visitors/TourGuide.h"
#include "visitors/VipVisitor.h"
#include "visitors/WishingWell.h"
#include "visitors/ZoneWorker.h"

namespace bc {

using nlohmann::json;
using platform::GameObject;
using platform::Vec3;
using platform::Visual;

namespace {

// Roofs of their own colours: the red roof is the sales office's and the
// farm's own buildings', and a player tells the attractions apart by them.
constexpr std::uint32_t kWellRoof = 0x3D7EB9FFu;
constexpr std::uint32_t kCleaningRoof = 0x5DADE2FFu;
constexpr std::uint32_t kGateRoof = 0x8D6E63FFu;
constexpr std::uint32_t kHallRoof = 0x2E8B7AFFu;

using SceneObjects::child;
using SceneObjects::placed;
using SceneObjects::look;

// Centres the box at half its height, so that it rises from the object's origin instead of
// reaching below it: a size of {1.2, 2, 1.2} covers y from 0 to 2.
platform::BoxCollider* tapBox(GameObject* o, Vec3 size) {
  auto* box = o->addComponent<platform::BoxCollider>();
  box->size = size;
  box->center = {0, size.y * 0.5f, 0};
  return box;
}

// Shared agent setup for the people of the tour, who count as arrived within 0.5 of their goal. It
// adds a new agent at each call, so call it once per object.
platform::NavAgent* walker(GameObject* o, float speed) {
  auto* nav = o->addComponent<platform::NavAgent>();
  nav->type = platform::NavAgentType::Person;
  nav->setSpeed(speed);
  nav->setArrivalDistance(0.5f);
  return nav;
}

// The staff behaviour on every worker the stations built: its idle sign
// becomes the fourth child, the feed it throws the fifth.
void addZoneWorkers(Game& g) {
  // The query is by StationZone's own type name, which is what makes the cast below valid.
  for (platform::Component* c : g.componentsOfType(StationZone::kTypeName, false)) {
    auto* zone = static_cast<StationZone*>(c);
    // Worker slots count from 1, and a slot without an agent is skipped.
    for (int k = 1; k <= 3; ++k) {
      platform::NavAgent* agent = zone->workerAgent(k);
      if (!agent) continue;
      GameObject& w = agent->gameObject();
      // A worker that already has the behaviour is left alone, so a repeated call adds neither a
      // second component nor a second pair of children.
      if (w.getComponent<ZoneWorker>()) continue;
      // Create the sign before the feed. Their places as fourth and fifth child follow from this
      // order, and from the worker arriving here with three children.
      GameObject* idle = child(g, "UrunTeslim", &w, {0, 2.3f, 0});
      GameObject* feed = child(g, "Yem", &w, {0, 1.0f, 0.5f});
      look(feed, Visual::Shape::Bale, {0.5f, 0.5f, 0.5f});
      feed->setActive(false);
      auto* staff = w.addComponent<ZoneWorker>();
      staff->idleSign = idle;
      staff->feed = feed;
      // The model and the bar are looked up by name and may be missing; the field in question then
      // keeps its initial value.
      if (GameObject* model = w.findChild("Model")) staff->animator = model->getComponent<platform::Animator>();
      if (GameObject* bar = w.findChild("Slider")) {
        staff->serviceBar = bar->getComponent<platform::Slider>();
        if (!staff->serviceBar) staff->serviceBar = bar->addComponent<platform::Slider>();
        // The bar only displays the service, so it takes no input from the player.
        staff->serviceBar->interactable = false;
      }
    }
  }
}

// The well takes its position from the object "Havuz", not from the layout, so that object must
// exist before this runs; without it nothing is built. The layout gives only the size, which is 5
// when left out.
void buildWell(Game& g, const json& well, GameObject* root) {
  GameObject* at = g.find("Havuz");
  if (!at) return;
  GameObject* o = placed(g, "DilekKuyusu", root, at->position());
  GameObject* glow = child(g, "Parlama", o, {0, 1.2f, 0});  // first child: the glow
  glow->addComponent<platform::Animator>();
  GameObject* cash = child(g, "ShowCash", o, {0, 4, 0});
  look(cash, Visual::Shape::Coin, {1, 1, 1});
  cash->setActive(false);
  const float r = well.value("size", 5.0f);
  GameObject* model = child(g, "Model", o);
  look(model, Visual::Shape::Water, {r, 0.3f, r});
  model->addComponent<platform::Animator>();
  // The sign stands 0.4 beyond half the well's size: with size 5 that is z = 2.9.
  GameObject* sign = child(g, "Tabela", o, {0, 0, r * 0.5f + 0.4f});
  look(sign, Visual::Shape::Building, {2.2f, 2.2f, 0.5f}, kWellRoof)->label = g.lang().Get("tabeladilek");
  // One unit deeper than the water, so a tap on the sign's spot counts too: with size 5 the box
  // runs from z = -3 to 3, and the sign stands at 2.9.
  tapBox(o, {r, 2.5f, r + 1});
  auto* w = o->addComponent<WishingWell>();
  w->cashMarker = cash;
  w->pickUpEffect = cash->addComponent<platform::ParticleSystem>();
  w->clickAnimator = model->getComponent<platform::Animator>();
}

void buildCleaningArea(Game& g, const json& c, GameObject* root) {
  // The age is tested once, while the farm is being built. Below the first age no object is made
  // at all, so the area appears only when this runs again at a later age.
  if (g.state().currentAge < CleaningArea::kFirstAge) return;
  GameObject* o = placed(g, "TemizlikBolumu", root, FarmLayout::vec(c["position"]));
  // Its first four children are the spots an animal is walked through.
  int k = 1;
  // The spots go in before anything else is hung on the area, or they would lose their places as
  // its first children. Their number comes from the layout: four entries give TemizlikNoktasi1 to
  // TemizlikNoktasi4.
  for (const auto& s : c["spots"]) placed(g, "TemizlikNoktasi" + std::to_string(k++), o, FarmLayout::vec(s));
  GameObject* cash = child(g, "ShowCash", o, {0, 5, 0});
  look(cash, Visual::Shape::Coin, {1, 1, 1});
  cash->setActive(false);
  GameObject* machine = child(g, "Makine", o);
  const Vec3 size = c.contains("size") ? FarmLayout::vec(c["size"]) : Vec3{5, 3, 4};
  look(machine, Visual::Shape::Building, size, kCleaningRoof)->label = g.lang().Get("tabelatemizlik");
  // Follows the machine's height, so a layout may change the size freely: the default height of 3
  // puts it at 3.5.
  GameObject* foam = child(g, "Kopuk", o, {0, size.y + 0.5f, 0});
  look(foam, Visual::Shape::Effect, {2, 2, 2}, 0xBFE9FFFFu);
  tapBox(o, size);
  auto* area = o->addComponent<CleaningArea>();
  area->cashMarker = cash;
  area->pickUpEffect = cash->addComponent<platform::ParticleSystem>();
  // The click animator belongs to the whole area and the other one to the machine alone, so the
  // two can play independently.
  area->clickAnimator = o->addComponent<platform::Animator>();
  area->machineAnimator = machine->addComponent<platform::Animator>();
  area->cleaningParticles = foam;
}

// Reach and ground height are read from the group and are the same for all its cars. A car brings
// its own position, heading, colour and seats.
void buildDisplayCars(Game& g, const json& cars, GameObject* root) {
  GameObject* all = g.createObject("VitrinArabalari", root);
  int n = 1;
  for (const auto& car : cars["cars"]) {
    GameObject* o = placed(g, "VitrinArabasi" + std::to_string(n++), all, FarmLayout::vec(car["position"]));
    // Door and seats are children placed relative to the car, so this one turn carries them along.
    // The layout therefore gives seat positions as for an unturned car.
    o->setLocalRotation(platform::Quat::euler(0, car.value("heading", 0.0f), 0));
    GameObject* body = child(g, "Car", o);
    look(body, Visual::Shape::Car, {1.9f, 1.5f, 4.2f}, car.value("color", 0x7FB3D5FFu));
    GameObject* door = child(g, "door_fl", body, {-0.95f, 0.6f, 0.6f});
    look(door, Visual::Shape::Fence, {1.1f, 0.8f, 0.08f}, 0x5D8AA8FFu);
    int s = 1;
    for (const auto& seat : car["seats"]) {
      GameObject* so = child(g, "Koltuk" + std::to_string(s++), o, FarmLayout::vec(seat));
      GameObject* place = child(g, "OturmaYeri", so);
      auto* sb = so->addComponent<DisplayCarSeat>();
      sb->seatPlace = place;
      // The seats of one car share its single door object.
      sb->door = door;
      sb->radius = cars.value("reach", 1.0f);
      sb->groundHeight = cars.value("groundHeight", 0.0f);
    }
  }
}

void buildGate(Game& g, const json& gate, GameObject* root) {
  GameObject* o = placed(g, "Kapi", root, FarmLayout::vec(gate["position"]));
  const float width = gate.value("width", 8.0f);
  GameObject* wing = child(g, "Kanat", o);
  look(wing, Visual::Shape::Fence, {width, 1.2f, 0.2f}, 0x8D6E63FFu);
  // One unit past the end of the wing, so the sign keeps clear of it: a width of 8 puts it at x =
  // 5.
  GameObject* sign = child(g, "Tabela", o, {width * 0.5f + 1, 0, 0});
  look(sign, Visual::Shape::Building, {1.6f, 3, 0.5f}, kGateRoof)->label = g.lang().Get("tabelagiris");
  auto* gb = o->addComponent<EntranceGate>();
  gb->animator = o->addComponent<platform::Animator>();
  gb->closedWing = wing;
}

void buildVip(Game& g, const json& vip, GameObject* root) {
  GameObject* o = placed(g, "VipMusteri", root, FarmLayout::vec(vip["position"]));
  // The figure is a child of its own, so it can be hidden while the object that carries the
  // behaviour stays active.
  GameObject* figure = child(g, "Vip", o);
  look(figure, Visual::Shape::Visitor, {0.7f, 1.9f, 0.7f}, 0xD4AF37FFu)->hat = true;
  auto* box = tapBox(o, {1.2f, 2, 1.2f});
  box->setEnabled(false);  // no taps on a VIP who is not there
  auto* v = o->addComponent<VipVisitor>();
  v->figure = figure;
  v->collider = box;
  // The reward offer comes with the boosts and rewards; until it is bound
  // here the VIP stays away (see VipVisitor).
  v->rewardPanel = nullptr;
}

// Makes one tour visitor. It is the factory behind the follower template, so it runs for each
// follower requested, and it hands the object back still inactive.
GameObject* makeFollower(Game& g, GameObject* parent, float gateHalfWidth) {
  GameObject* o = g.createObject("TurMusterisi", parent);
  o->setActive(false);  // placed by the caller before it walks
  walker(o, 1.9f);
  look(o, Visual::Shape::Visitor, {0.6f, 1.8f, 0.6f}, 0xF48FB1FFu);
  o->addComponent<GuidedTourFollower>()->gateHalfWidth = gateHalfWidth;
  return o;
}

void buildTour(Game& g, const json& t, float gateWidth, GameObject* root) {
  auto& s = g.state();
  // The capacity is kept in the game state rather than on the guide; a layout that leaves it out
  // sets it to 0.
  s.tourGuideCapacity = t.value("ManagerKapasitesi", 0);
  const float half = gateWidth * 0.5f;
  // The factory is stored and runs after this function has returned, so it holds the half width by
  // value: a gate 8 wide gives each follower 4. The cast relies on the engine passed in being the
  // Game.
  g.resources().add(GuidedTourArrivals::kFollowerTemplate, [half](platform::Engine& e, GameObject* parent) {
    return makeFollower(static_cast<Game&>(e), parent, half);
  });

  GameObject* hall = placed(g, "BeklemeSalonu", root, FarmLayout::vec(t["BeklemeSalonu"]));
  GameObject* hallHouse = placed(g, "BeklemeSalonuBina", hall, FarmLayout::vec(t["hallBuilding"]));
  look(hallHouse, Visual::Shape::Building, {5, 3.5f, 4}, kHallRoof)->label = g.lang().Get("tabelarehber");
  placed(g, "Cikis", root, FarmLayout::vec(t["Cikis"]));

  // The guide is given this parent alone, so the order of the stops is the order of its children,
  // which is the order in the layout.
  GameObject* route = g.createObject("RehberRotasi", root);
  int k = 1;
  for (const auto& stop : t["stops"]) {
    GameObject* so = placed(g, "RehberDurak" + std::to_string(k++), route, FarmLayout::vec(stop["position"]));
    so->addComponent<GuidedTourStop>()->waitSeconds = stop.value("wait", 6.0f);
  }

  GameObject* guide = placed(g, "Rehber", root, hall->position());
  walker(guide, TourGuide::kWalkSpeed);
  look(guide, Visual::Shape::Visitor, {0.65f, 1.9f, 0.65f}, 0x00897BFFu)->hat = true;
  GameObject* bar = child(g, "Bar", guide, {0, 2.4f, 0});
  auto* slider = bar->addComponent<platform::Slider>();
  slider->interactable = false;
  auto* tg = guide->addComponent<TourGuide>();
  tg->route = route;
  tg->startArea = hall;
  tg->waitBar = slider;

  // Starts 1.5 away from the guide on both axes, so that the two agents do not stand on the same
  // point. The guide must exist by now, as it becomes the target.
  GameObject* photo = placed(g, "Fotografci", root, hall->position() + Vec3{1.5f, 0, 1.5f});
  walker(photo, 2.2f);
  look(photo, Visual::Shape::Visitor, {0.6f, 1.8f, 0.6f}, 0x37474FFFu)->hat = true;
  photo->addComponent<Photographer>()->target = guide;

  GameObject* arrive = placed(g, "TurGrubuGelis", root, FarmLayout::vec(t["arrival"]));
  auto* parties = arrive->addComponent<GuidedTourArrivals>();
  parties->interval = t.value("partyEvery", 90.0f);
  // The pair is smallest first and has no fallback, so the layout must give both numbers: [2, 5]
  // means parties of 2 to 5.
  parties->smallest = t["partySize"][0].get<std::int32_t>();
  parties->largest = t["partySize"][1].get<std::int32_t>();
  parties->mostOnFarm = t.value("mostOnFarm", 18);
  parties->partiesRoot = g.createObject("TurMusterileri", root);
}

}  // namespace

void buildAttractions(Game& g, const json& farm, GameObject* root) {
  addZoneWorkers(g);
  if (!farm.contains("attractions")) return;
  const json& a = farm["attractions"];
  // There is no test for the key here: a layout without "well" passes an empty object, and the
  // well is still built at its default size. The other attractions need their key.
  buildWell(g, a.value("well", json::object()), root);
  if (a.contains("cleaning")) buildCleaningArea(g, a["cleaning"], root);
  if (a.contains("displayCars")) buildDisplayCars(g, a["displayCars"], root);
  if (a.contains("gate")) buildGate(g, a["gate"], root);
  if (a.contains("vip")) buildVip(g, a["vip"], root);
  // Uses the same key and fallback as buildGate, so that the wing and the followers agree on the
  // width. Change both places together. Without a gate the tour still works with 8.
  const float gateWidth = a.contains("gate") ? a["gate"].value("width", 8.0f) : 8.0f;
  if (a.contains("tour")) buildTour(g, a["tour"], gateWidth, root);
}

void registerAttractionOperations(Game& g) {
  auto& ops = g.operations();
  // The coin is thrown through a static method that needs only the game, so the component serves
  // just to reach the engine.
  ops.add(WishingWell::kTypeName, "ParaAtildi", [](platform::Component& c, const platform::OperationRegistry::Args&) {
    WishingWell::coinThrown(static_cast<Game&>(c.engine()));
  });
  ops.add<CleaningArea>("islemYap", &CleaningArea::startJob);
  ops.add(GuidedTourArrivals::kTypeName, "GrupGonder",
          [](platform::Component& c, const platform::OperationRegistry::Args&) {
            static_cast<GuidedTourArrivals&>(c).sendParty();
          });
}

}  // namespace bc
