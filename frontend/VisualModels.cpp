/*
 * Maps a Visual to a model builder and to the facts needed to place the result: scale, shadow,
 * glow and default colour. key and build belong together: whatever changes the geometry in build
 * has to show in key, or two different objects would share one mesh. Shapes built at their real
 * size get scale 1 from scaleFor, while most others are designed in the box naturalExtent gives
 * and are fitted to the visual's size.
 */
#include "frontend/VisualModels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "frontend/AnimalModel.h"
#include "frontend/BusModel.h"
#include "frontend/CarModel.h"
#include "frontend/FarmModels.h"
#include "frontend/ShipModel.h"
#include "frontend/VisitorModel.h"

namespace bc::frontend {

using S = platform::Visual::Shape;
using platform::Vec2;

namespace {
constexpr std::array<std::uint32_t, 8> kShirts = {0x4f9be0, 0xe2574c, 0x58b368, 0xf0b33c,
                                                   0x9b6bd1, 0xf08bb0, 0x3fb7b0, 0xf5f1e8};
constexpr std::array<std::uint32_t, 6> kPaints = {0xe0523f, 0x3f7fd6, 0xf2c232, 0x4fb06a, 0xf4f1ea, 0x9a5fc7};

float quantize(float v, float step) { return std::round(v / step) * step; }
}  // namespace

// key, build and scaleFor must agree on this list: a shape here has its size in its key and
// geometry, and so must not be scaled again.
bool VisualModels::builtAtSize(S s) {
  switch (s) {
    case S::Ground:
    case S::Path:
    case S::Pen:
    case S::Fence:
    case S::Field:
    case S::Water:
    case S::Building:
    case S::Table: return true;
    default: return false;
  }
}

bool VisualModels::isUnderfoot(S s) { return s == S::Ground || s == S::Path || s == S::Water; }

// Not the same list as builtAtSize: a field is left out, as its geometry changes with its amount,
// and a tree is added although it is scaled to fit.
bool VisualModels::isScenery(S s) {
  switch (s) {
    case S::Ground:
    case S::Path:
    case S::Pen:
    case S::Fence:
    case S::Water:
    case S::Building:
    case S::Table:
    case S::Tree: return true;
    default: return false;
  }
}

std::string VisualModels::key(const Visual& v, std::uint32_t look) {
  std::string k(Visual::shapeName(v.shape));
  char buf[96];
  switch (v.shape) {
    case S::Animal: k += "|" + v.kind; break;
    // Skin, hair and trousers are drawn per instance (VisitorModel::palette).
    case S::Visitor: k += v.hat ? "|hat" : "|bare"; break;
    // Six tree variants; build takes the same remainder, so looks 1 and 7 share a mesh.
    case S::Tree: std::snprintf(buf, sizeof buf, "|%u", look % 6); k += buf; break;
    default:
      // Props drawn their own way ("mine", "sunbed", "crystal", "ufo").
      if (!v.kind.empty()) k += "|k" + v.kind;
      break;
  }
  if (builtAtSize(v.shape)) {
    // Rounding to tenths lets near sizes share a mesh: widths 2.0 and 2.04 both give 2.0. The mesh
    // itself is built from the unrounded size of the visual passed to build.
    std::snprintf(buf, sizeof buf, "|%.1f|%.1f|%.1f", quantize(v.size.x, 0.1f), quantize(v.size.y, 0.1f),
                  quantize(v.size.z, 0.1f));
    k += buf;
  }
  if (v.shape == S::Field) {
    // Steps of a tenth limit a field to eleven meshes per size as its amount goes from 0 to 1.
    std::snprintf(buf, sizeof buf, "|r%.1f", quantize(std::clamp(v.amount, 0.0f, 1.0f), 0.1f));
    k += buf;
  }
  return k;
}

void VisualModels::build(MeshBuilder& mb, const Visual& v, std::uint32_t look) {
  // There is no default here, so a new shape builds nothing until it gets a case.
  switch (v.shape) {
    case S::Ground: FarmModels::ground(mb, v.size); break;
    case S::Path: FarmModels::path(mb, v.size); break;
    case S::Pen: FarmModels::pen(mb, v.size); break;
    // A height under 0.2 counts as 0.2, so a fence with no height still gets 0.22.
    case S::Fence: FarmModels::fence(mb, v.size.x, 1.1f * std::max(v.size.y, 0.2f), {0, 0, 0}, false); break;
    case S::Animal: AnimalModel::build(mb, v.kind); break;
    case S::Visitor: VisitorModel::build(mb, v.hat, look); break;
    case S::Car: CarModel::build(mb); break;
    case S::Building:
      if (v.kind == "mine") FarmModels::mineEntrance(mb, v.size);
      else FarmModels::building(mb, v.size);
      break;
    case S::Field: FarmModels::field(mb, v.size, quantize(v.amount, 0.1f)); break;
    case S::Bale:
      if (v.kind == "sunbed") FarmModels::sunbed(mb);
      else FarmModels::bale(mb);
      break;
    case S::Coin:
      if (v.kind == "crystal") FarmModels::crystal(mb);
      else if (v.kind == "ufo") FarmModels::saucer(mb);
      else FarmModels::coin(mb);
      break;
    case S::Effect: FarmModels::effect(mb); break;
    case S::Tree: FarmModels::tree(mb, look % 6); break;
    case S::Water: FarmModels::water(mb, v.size); break;
    case S::Bus: BusModel::build(mb); break;
    case S::Ship: ShipModel::build(mb); break;
    case S::Table: FarmModels::table(mb, v.size); break;
  }
}

platform::Vec3 VisualModels::naturalExtent(S s) {
  switch (s) {
    case S::Visitor: return {0.6f, 1.8f, 0.45f};
    case S::Car: return {1.9f, 1.6f, 4.1f};
    case S::Bus: return {2.6f, 3.3f, 11.0f};
    case S::Ship: return {7.7f, 8.0f, 24.0f};
    case S::Bale: return {1.1f, 1.1f, 1.1f};
    case S::Coin: return {1.0f, 1.0f, 0.15f};
    case S::Effect: return {1.8f, 1.7f, 0.3f};
    case S::Tree: return {2.0f, 3.2f, 2.0f};
    default: return {1, 1, 1};
  }
}

platform::Vec3 VisualModels::scaleFor(const Visual& v) {
  if (builtAtSize(v.shape)) return {1, 1, 1};
  if (v.shape == S::Animal) return v.size;
  const platform::Vec3 n = naturalExtent(v.shape);
  // The tightest axis decides, so the model fits without being stretched: a bus of size 1.3 by 3.3
  // by 11 gets min(0.5, 1, 1) = 0.5. A negative size gives 0 instead of a mirrored model.
  const float k = std::max(0.0f, std::min({v.size.x / n.x, v.size.y / n.y, v.size.z / n.z}));
  return {k, k, k};
}

Vec2 VisualModels::shadow(const Visual& v) {
  switch (v.shape) {
    case S::Animal: {
      const float r = AnimalModel::footprint(v.kind);
      // Longer along z than along x.
      return {r * 0.75f, r * 1.25f};
    }
    case S::Visitor: return {0.36f, 0.3f};
    case S::Car: return {1.2f, 2.3f};
    case S::Bus: return {1.5f, 5.9f};
    // More than half the size, so the shadow reaches past the walls: a building 10 wide has its
    // walls at 5 and its shadow at 6.2.
    case S::Building: return {v.size.x * 0.62f, v.size.z * 0.66f};
    case S::Bale: return {0.75f, 0.65f};
    case S::Coin: return {0.35f, 0.2f};
    case S::Tree: return {1.2f, 1.2f};
    case S::Table: return {v.size.x * 0.55f, v.size.z * 0.6f};
    default: return {0, 0};
  }
}

float VisualModels::glow(S s) {
  switch (s) {
    case S::Effect: return 0.75f;
    case S::Coin: return 0.3f;
    default: return 0;
  }
}

std::uint32_t VisualModels::defaultTint(const Visual& v, std::uint32_t look) {
  switch (v.shape) {
    case S::Visitor: return kShirts[look % kShirts.size()];
    // The same look gives the same paint, so a car keeps its colour from frame to frame.
    case S::Car: return kPaints[look % kPaints.size()];
    case S::Bus: return 0xf2b632;
    case S::Building: return 0xc7503b;
    case S::Ground: return 0x8cc65a;
    case S::Path: return 0xe2cd9c;
    case S::Pen: return 0xb3d57a;
    case S::Water: return 0x4aa3d6;
    default: return 0xffffff;
  }
}

}  // namespace bc::frontend
