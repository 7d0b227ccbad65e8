/*
 * Turns the optional seaside part of a farm layout into scene objects under the farm's root.
 * Rectangles become a centre and a size, points become positions, and the game components attached
 * along the way are handed the child objects they work with. The pickup area is made before the
 * two pickups because both start at its centre and keep a pointer to it. The UFO hangs from the
 * root itself, beside the seaside group.
 */
#include "scenes/SeasideBuilder.h"

#include <string>

#include "core/Game.h"
#include "facilities/CashPickup.h"
#include "facilities/CrystalPickup.h"
#include "facilities/SeasideWater.h"
#include "facilities/Sunbeds.h"
#include "facilities/Ufo.h"
#include "platform/Animator.h"
#include "platform/Collider.h"
#include "platform/Visual.h"

namespace bc {

using platform::GameObject;
using platform::Vec3;
using platform::Visual;

namespace {

// Shared by the drawn water surface and the pickup area, so moving one moves the other and pickups
// stay level with the water.
constexpr float kSeaLevel = 0.5f;

Vec3 vec(const nlohmann::json& v) { return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()}; }

GameObject* child(Game& g, const std::string& name, GameObject* parent, Vec3 at = {}) {
  GameObject* o = g.createObject(name, parent);
  o->setPosition(at);
  return o;
}

Visual* look(GameObject* o, Visual::Shape shape, Vec3 size, const std::string& kind = "", std::uint32_t color = 0) {
  auto* v = o->addComponent<Visual>();
  v->shape = shape;
  v->size = size;
  v->kind = kind;
  v->color = color;
  return v;
}

// A box object whose collider is the rect [x0, z0, x1, z1]; the collider
// only measures, it takes no taps.
GameObject* area(Game& g, const std::string& name, GameObject* parent, const nlohmann::json& r) {
  // The rect [10, 20, 30, 60] gives the centre (20, 0.5, 40) and the size (20, 0.2, 40). The
  // smaller corner must come first, or the size turns negative.
  const float x0 = r[0].get<float>(), z0 = r[1].get<float>(), x1 = r[2].get<float>(), z1 = r[3].get<float>();
  GameObject* o = child(g, name, parent, {(x0 + x1) / 2, kSeaLevel, (z0 + z1) / 2});
  auto* box = o->addComponent<platform::BoxCollider>();
  box->size = {x1 - x0, 0.2f, z1 - z0};
  box->setEnabled(false);
  return o;
}

// Works for a component type that has marker, spawnArea, effect and collider members. The tap
// sphere sits on the pickup itself, while the coin and the particles are separate children.
template <class Pickup>
Pickup* pickup(Game& g, const std::string& name, GameObject* parent, GameObject* spawn, const std::string& kind) {
  GameObject* o = child(g, name, parent, spawn->position());
  auto* sphere = o->addComponent<platform::SphereCollider>();
  sphere->radius = 2.5f;
  sphere->center = {0, 1.6f, 0};
  // Any kind other than "crystal" gets the cash marker's name.
  GameObject* marker = g.createObject(kind == "crystal" ? "ShowCrystal" : "ShowCash", o);
  marker->setLocalPosition({0, 0.4f, 0});
  // Big enough to be seen and tapped from the farm's usual height.
  look(marker, Visual::Shape::Coin, {3.2f, 3.2f, 3.2f}, kind);
  GameObject* fx = g.createObject("Efekt", o);
  fx->setLocalPosition({0, 1.5f, 0});
  auto* p = o->addComponent<Pickup>();
  p->marker = marker;
  p->spawnArea = spawn;
  p->effect = fx->addComponent<platform::ParticleSystem>();
  p->collider = sphere;
  return p;
}

}  // namespace

void buildSeaside(Game& g, const nlohmann::json& farm, GameObject* root) {
  // A farm without this key gets no UFO either, since that is built further down.
  if (!farm.contains("seaside")) return;
  const nlohmann::json& s = farm["seaside"];
  GameObject* side = child(g, "Sahil", root);

  // "sea" and "pickupArea" are required: at() throws when one is missing. The beach, scroll,
  // sunbeds and UFO position are optional.
  const nlohmann::json& sr = s.at("sea");
  const float x0 = sr[0].get<float>(), z0 = sr[1].get<float>(), x1 = sr[2].get<float>(), z1 = sr[3].get<float>();
  GameObject* sea = child(g, "Deniz", side, {(x0 + x1) / 2, 0, (z0 + z1) / 2});
  // The surface stands a little above the ground so no grass pokes through.
  look(sea, Visual::Shape::Water, {x1 - x0, 0.1f, z1 - z0})->offset = {0, kSeaLevel, 0};
  auto* water = sea->addComponent<SeasideWater>();
  if (s.contains("scroll")) {
    water->scrollX = s["scroll"][0].get<float>();
    water->scrollY = s["scroll"][1].get<float>();
  }
  water->moving = s.value("moving", true);

  if (s.contains("beach")) {
    const nlohmann::json& b = s["beach"];
    const float bx0 = b[0].get<float>(), bz0 = b[1].get<float>(), bx1 = b[2].get<float>(), bz1 = b[3].get<float>();
    look(child(g, "Kumsal", side, {(bx0 + bx1) / 2, 0, (bz0 + bz1) / 2}), Visual::Shape::Path,
         {bx1 - bx0, 0.05f, bz1 - bz0});
  }

  GameObject* spawn = area(g, "DenizAlani", side, s.at("pickupArea"));
  pickup<CashPickup>(g, "CashCollectDeniz", side, spawn, "cash");
  pickup<CrystalPickup>(g, "CrystalCollectDeniz", side, spawn, "crystal");

  GameObject* beds = child(g, "Sezlonglar", side);
  int n = 0;
  // A missing list counts as empty, so the parent and its Sunbeds component exist even with no
  // beds. Names count from 0.
  for (const auto& p : s.value("sunbeds", nlohmann::json::array())) {
    GameObject* bed = child(g, "Sezlong" + std::to_string(n++), beds, vec(p));
    look(bed, Visual::Shape::Bale, {1.2f, 1.0f, 2.2f}, "sunbed");
    bed->setActive(false);
  }
  beds->addComponent<Sunbeds>();

  GameObject* ufoObj = child(g, "Ufo", root, s.contains("ufoHome") ? vec(s["ufoHome"]) : Vec3{70, 36, 60});
  GameObject* body = g.createObject("Govde", ufoObj);
  look(body, Visual::Shape::Coin, {7, 7, 7}, "ufo");
  GameObject* lift = g.createObject("CekmeNoktasi", ufoObj);
  lift->setLocalPosition({0, 1.5f, 0});
  auto* ufo = ufoObj->addComponent<Ufo>();
  ufo->body = body;
  ufo->liftPoint = lift;
  // The animator sits on the body, not on the UFO's own object.
  ufo->beam = body->addComponent<platform::Animator>();
}

}  // namespace bc
