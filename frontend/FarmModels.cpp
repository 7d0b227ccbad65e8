/*
 * Builds scenery and props from simple coloured shapes, centred on the origin and standing on y =
 * 0, with fronts towards -z. The builder is shared state: a colour stays set until the next
 * setColor, so each method sets its own before adding shapes. Variation comes from noise over
 * indices or a look number, so the same arguments give the same mesh again. A pen gets its sides
 * from fence, and coin is the one method that changes the builder's transform, which it puts back.
 */
#include "frontend/FarmModels.h"

#include <algorithm>
#include <cmath>

namespace bc::frontend {

using platform::Vec3;

namespace {
constexpr Rgb kWood = Rgb::hex(0xb98552);
constexpr Rgb kLightWood = Rgb::hex(0xd6a56c);
constexpr Rgb kGlass = Rgb::hex(0xa9dcef);
constexpr Rgb kWhite = Rgb::hex(0xfbf7ee);
}  // namespace

// Shifts and wrapping multiplications mix the bits, so neighbouring numbers give unrelated values
// and callers can use n, n + 1, n + 2 as separate draws. Zero stays zero through each step, so
// noise(0) is 0.
float FarmModels::noise(std::uint32_t n) {
  n ^= n >> 16;
  n *= 0x7feb352dU;
  n ^= n >> 15;
  n *= 0x846ca68bU;
  n ^= n >> 16;
  // Only 24 bits are kept because a float holds them exactly: the largest result is 16777215 /
  // 16777216, still below 1. More bits could round up to 1.
  return static_cast<float>(n & 0xffffff) / static_cast<float>(0x1000000);
}

void FarmModels::ground(MeshBuilder& mb, Vec3 size) {
  const float sx = std::max(size.x, 0.1f), sz = std::max(size.z, 0.1f);
  // Cells are at most 6 units wide until the cap: 100 units give ceil(16.7) = 17 cells of about
  // 5.9. Beyond 288 units the count stays at 48 and the cells grow instead.
  const int nx = std::clamp(static_cast<int>(std::ceil(sx / 6)), 1, 48);
  const int nz = std::clamp(static_cast<int>(std::ceil(sz / 6)), 1, 48);
  const float cx = sx / static_cast<float>(nx), cz = sz / static_cast<float>(nz);
  const Rgb grass = Rgb::hex(0x8cc65a), grass2 = Rgb::hex(0x7dba4f);
  for (int i = 0; i < nx; ++i)
    for (int k = 0; k < nz; ++k) {
      const float x0 = -sx / 2 + cx * static_cast<float>(i), z0 = -sz / 2 + cz * static_cast<float>(k);
      const auto cell = static_cast<std::uint32_t>(i * 977 + k * 131);
      // The two triangles of a cell draw their shades from different offsets, which gives the lawn
      // its faceted look.
      mb.setColor(Rgb::mix(grass, grass2, noise(cell)).scaled(0.97f + 0.06f * noise(cell + 7)), 0.8f);
      // Both triangles list their corners so that the normal points up; swapping two corners would
      // turn one face down.
      mb.triangle({x0, 0, z0}, {x0, 0, z0 + cz}, {x0 + cx, 0, z0 + cz});
      mb.setColor(Rgb::mix(grass, grass2, noise(cell + 3)).scaled(0.97f + 0.06f * noise(cell + 11)), 0.8f);
      mb.triangle({x0, 0, z0}, {x0 + cx, 0, z0 + cz}, {x0 + cx, 0, z0});
    }
  // Tufts and a few flowers make the grass read as grass from above.
  const int tufts = std::min(400, static_cast<int>(sx * sz / 30));
  // One tuft for each 30 square units, up to 400: a 60 by 50 ground gets 100, and one under 30
  // square units gets none.
  for (int t = 0; t < tufts; ++t) {
    const auto n = static_cast<std::uint32_t>(t * 7919 + 17);
    const float x = (noise(n) - 0.5f) * sx * 0.98f, z = (noise(n + 1) - 0.5f) * sz * 0.98f;
    // Tufts 0, 9, 18 and so on become flowers, the others blades of grass.
    if (t % 9 == 0) {
      mb.setColor(noise(n + 2) < 0.5f ? Rgb::hex(0xfff6d8) : Rgb::hex(0xf7c4d6));
      mb.blob({x, 0.12f, z}, {0.14f, 0.09f, 0.14f}, 0);
    } else {
      mb.setColor(grass2.scaled(0.82f), 0.6f);
      mb.cone({x, 0, z}, 0.22f, 0.35f + 0.2f * noise(n + 3), 4);
    }
  }
}

void FarmModels::path(MeshBuilder& mb, Vec3 size) {
  const float hx = size.x / 2, hz = size.z / 2;
  mb.setColor(Rgb::hex(0xcdb07a), 1);
  mb.box({0, 0.03f, 0}, {hx, 0.03f, hz});
  mb.setColor(Rgb::hex(0xe6d1a0), 1);
  // The pale top is inset on the long sides only, so pieces laid end to end show no dark bar
  // across the join. A 10 by 2 path has an inset of 0.24, leaving a top of half size 5 by 0.76. A
  // square counts as running along x.
  const bool alongX = size.x >= size.z;
  const float inset = 0.12f * std::min(size.x, size.z);
  mb.box({0, 0.045f, 0}, {alongX ? hx : hx - inset, 0.03f, alongX ? hz - inset : hz});
}

// The fence is centred on at, which lies at ground level, and has a post at each end.
void FarmModels::fence(MeshBuilder& mb, float length, float height, Vec3 at, bool alongZ) {
  // Posts stand about 1.6 apart: length 8 gives 5 + 1 = 6 posts. The minimum of two keeps the
  // division by posts - 1 below valid for very short fences.
  const int posts = std::max(2, static_cast<int>(std::round(length / 1.6f)) + 1);
  const float step = length / static_cast<float>(posts - 1);
  mb.setColor(kWood);
  for (int p = 0; p < posts; ++p) {
    const float t = -length / 2 + step * static_cast<float>(p);
    const Vec3 c = at + (alongZ ? Vec3{0, height / 2, t} : Vec3{t, height / 2, 0});
    mb.box(c, {0.09f, height / 2, 0.09f});
    mb.box(c + Vec3{0, height / 2 + 0.03f, 0}, {0.11f, 0.04f, 0.11f});
  }
  mb.setColor(kLightWood);
  for (float h : {0.42f, 0.8f}) {
    const Vec3 c = at + Vec3{0, height * h, 0};
    mb.box(c, alongZ ? Vec3{0.05f, 0.06f, length / 2} : Vec3{length / 2, 0.06f, 0.05f});
  }
}

void FarmModels::pen(MeshBuilder& mb, Vec3 size) {
  const float hx = size.x / 2, hz = size.z / 2;
  const float h = 1.1f * std::max(size.y, 0.2f);
  mb.setColor(Rgb::hex(0xb3d57a), 1);
  mb.box({0, 0.025f, 0}, {hx, 0.025f, hz});
  mb.setColor(Rgb::hex(0xc9b07c), 0.4f);
  // The bare patch rises to 0.07, above the grass at 0.05, so the two surfaces don't coincide.
  mb.box({0, 0.05f, hz * 0.25f}, {hx * 0.45f, 0.02f, hz * 0.3f});
  fence(mb, size.x, h, {0, 0, hz}, false);
  fence(mb, size.z, h, {-hx, 0, 0}, true);
  fence(mb, size.z, h, {hx, 0, 0}, true);
  // The front has a gate opening in the middle.
  const float gap = std::min(2.4f, size.x * 0.3f);
  // Two equal fences flank the gate. For a width of 10 the gap is 2.4 and each side 3.8, so the
  // left one is centred at -3.1 and runs from -5 to -1.2.
  const float side = (size.x - gap) / 2;
  fence(mb, side, h, {-hx + side / 2, 0, -hz}, false);
  fence(mb, side, h, {hx - side / 2, 0, -hz}, false);
  // A water trough.
  mb.setColor(kWood);
  mb.box({hx * 0.6f, 0.25f, hz * 0.6f}, {0.7f, 0.22f, 0.3f});
  mb.setColor(Rgb::hex(0x6cb7e0));
  // The water ends at 0.49, just over the trough's 0.47, and is narrower, so the wood shows as a
  // rim.
  mb.box({hx * 0.6f, 0.46f, hz * 0.6f}, {0.6f, 0.03f, 0.22f});
}

void FarmModels::field(MeshBuilder& mb, Vec3 size, float ripeness) {
  // Ripeness outside 0 to 1 is clamped; it drives the crop's colour, its height and whether ears
  // appear.
  const float r = std::clamp(ripeness, 0.0f, 1.0f);
  const float hx = size.x / 2, hz = size.z / 2;
  mb.setColor(Rgb::hex(0x7b5131));
  mb.box({0, 0.06f, 0}, {hx, 0.06f, hz});
  const Rgb crop = Rgb::mix(Rgb::hex(0x5fae3e), Rgb::hex(0xe8b93f), r);
  // Plants grow from 0.25 to 1 unit, before each one varies by up to 15% either way.
  const float plant = 0.25f + 0.75f * r;
  // Rows are about 1 unit apart and columns 0.8, with at least one of each: a 10 by 10 field has
  // 10 rows of 12 plants. The number has no upper limit, so mesh size grows with the area.
  const int rows = std::max(1, static_cast<int>(size.z / 1.0f));
  const int cols = std::max(1, static_cast<int>(size.x / 0.8f));
  for (int i = 0; i < rows; ++i) {
    // The half step centres rows in equal strips, leaving half a strip free at either edge.
    const float z = -hz + (static_cast<float>(i) + 0.5f) * size.z / static_cast<float>(rows);
    mb.setColor(Rgb::hex(0x6a4528));
    mb.box({0, 0.125f, z}, {hx * 0.97f, 0.01f, 0.18f});
    for (int k = 0; k < cols; ++k) {
      const float x = -hx + (static_cast<float>(k) + 0.5f) * size.x / static_cast<float>(cols);
      const auto n = static_cast<std::uint32_t>(i * 131 + k * 7);
      const float hgt = plant * (0.85f + 0.3f * noise(n));
      mb.setColor(crop.scaled(0.92f + 0.12f * noise(n + 1)));
      mb.cone({x, 0.12f, z}, 0.2f, hgt, 4);
      if (r > 0.6f) {
        mb.setColor(Rgb::hex(0xf3cf5a));
        // The ear sits at 90% of this plant's own height, so it follows the variation.
        mb.blob({x, 0.12f + hgt * 0.9f, z}, {0.09f, 0.14f, 0.09f}, 0);
      }
    }
  }
}

void FarmModels::water(MeshBuilder& mb, Vec3 size) {
  const float hx = size.x / 2, hz = size.z / 2;
  mb.setColor(Rgb::hex(0xe2d3a0));
  // The sand reaches 0.4 beyond the given size on each side and lies lower than the water, so it
  // shows as a shore.
  mb.box({0, 0.02f, 0}, {hx + 0.4f, 0.02f, hz + 0.4f});
  mb.setColor(Rgb::hex(0x4aa3d6), 1);
  mb.box({0, 0.04f, 0}, {hx, 0.02f, hz});
  mb.setColor(Rgb::hex(0x8fd0ef));
  for (int i = 0; i < 5; ++i) {
    // The seeds are fixed, so the glints keep the same relative places in any water. Their lengths
    // don't scale with the size.
    const auto n = static_cast<std::uint32_t>(i * 37 + 5);
    mb.box({(noise(n) - 0.5f) * size.x * 0.7f, 0.065f, (noise(n + 1) - 0.5f) * size.z * 0.7f},
           {0.5f + noise(n + 2), 0.005f, 0.06f});
  }
}

void FarmModels::building(MeshBuilder& mb, Vec3 size) {
  // Tiny or zero sizes are raised to 1, so the parts below keep a visible shape.
  const float sx = std::max(size.x, 1.0f), sy = std::max(size.y, 1.0f), sz = std::max(size.z, 1.0f);
  const float hx = sx / 2, hz = sz / 2;
  mb.setColor(Rgb::hex(0xb9a27e));
  mb.box({0, 0.1f, 0}, {hx + 0.15f, 0.1f, hz + 0.15f});
  mb.setColor(Rgb::hex(0xf4e6c8));
  mb.box({0, sy / 2, 0}, {hx, sy / 2, hz});
  mb.setColor(Rgb::hex(0xc7503b), 1);
  mb.gableRoof({0, sy, 0}, hx, hz, 0.38f * sz, 0.35f);
  mb.setColor(Rgb::hex(0x9a8a7a));
  mb.box({hx * 0.55f, sy + 0.3f * sz, hz * 0.3f}, {0.25f, 0.45f, 0.25f});
  // The front (-z) faces the camera: door, windows and the sign board.
  const float front = -hz - 0.03f;
  mb.setColor(Rgb::hex(0x7a4e2d));
  // The centre height equals the half height, so the door starts at the ground.
  mb.box({0, sy * 0.24f, front}, {sx * 0.1f, sy * 0.24f, 0.04f});
  for (float x : {-sx * 0.3f, sx * 0.3f}) {
    mb.setColor(kWhite);
    mb.box({x, sy * 0.42f, front}, {sx * 0.1f, sy * 0.13f, 0.05f});
    mb.setColor(kGlass);
    // The glass is smaller than its white frame and 0.02 further forward, which leaves the frame
    // visible round it. The sign board below is layered the same way.
    mb.box({x, sy * 0.42f, front - 0.02f}, {sx * 0.08f, sy * 0.11f, 0.05f});
  }
  mb.setColor(Rgb::hex(0x8e5f36));
  mb.box({0, sy * 0.8f, front - 0.05f}, {sx * 0.36f, sy * 0.11f, 0.06f});
  mb.setColor(Rgb::hex(0xf1dfb9));
  mb.box({0, sy * 0.8f, front - 0.09f}, {sx * 0.32f, sy * 0.08f, 0.04f});
}

void FarmModels::table(MeshBuilder& mb, Vec3 size) {
  // The minimum sizes keep the legs, inset by 0.08, on their own sides: the smallest half depth is
  // 0.15, which puts them at -0.07 and 0.07.
  const float hx = std::max(size.x, 0.4f) / 2, hz = std::max(size.z, 0.3f) / 2;
  const float h = std::max(size.y, 0.3f);
  mb.setColor(Rgb::hex(0x8a96a3));
  for (float x : {-hx + 0.08f, hx - 0.08f})
    for (float z : {-hz + 0.08f, hz - 0.08f}) mb.box({x, h / 2, z}, {0.05f, h / 2, 0.05f});
  mb.setColor(kWhite);
  mb.box({0, h - 0.05f, 0}, {hx, 0.05f, hz});
  mb.setColor(Rgb::hex(0x5fa8d8), 0.6f);
  mb.box({0, h + 0.03f, 0}, {hx * 0.85f, 0.03f, hz * 0.8f});
  // A red cross on the pad's near end says what the table is for.
  mb.setColor(Rgb::hex(0xd9453b));
  // The cross rises from the pad's top at h + 0.06 to h + 0.08, so it isn't hidden in the pad.
  mb.box({0, h + 0.07f, -hz * 0.55f}, {0.16f, 0.01f, 0.05f});
  mb.box({0, h + 0.07f, -hz * 0.55f}, {0.05f, 0.01f, 0.16f});
}

void FarmModels::bale(MeshBuilder& mb) {
  mb.setColor(Rgb::hex(0xe6c35c));
  mb.prismX({0, 0.55f, 0}, 0.55f, 1.1f, 10);
  mb.setColor(Rgb::hex(0xcfa946));
  // The end discs reach slightly past the bale's ends at 0.55, and the bands below have a slightly
  // larger radius than the bale; otherwise both would be buried in it.
  mb.prismX({0.56f, 0.55f, 0}, 0.46f, 0.03f, 10);
  mb.prismX({-0.56f, 0.55f, 0}, 0.46f, 0.03f, 10);
  mb.setColor(Rgb::hex(0xb98a34));
  mb.prismX({0.25f, 0.55f, 0}, 0.565f, 0.06f, 10);
  mb.prismX({-0.25f, 0.55f, 0}, 0.565f, 0.06f, 10);
}

void FarmModels::coin(MeshBuilder& mb) {
  // Kept so that the caller's transform can be restored at the end; shapes added afterwards would
  // otherwise be tilted and raised too.
  const Mat4 outer = mb.transform();
  mb.setTransform(outer * Mat4::translation({0, 0.5f, 0}) * Mat4::rotation(platform::Quat::angleAxis(90, {1, 0, 0})));
  mb.setColor(Rgb::hex(0xd89b24));
  mb.prism({0, -0.06f, 0}, 0.5f, 0.5f, 0.12f, 12);
  mb.setColor(Rgb::hex(0xf7c948));
  // Thicker than the rim disc by 0.015 on either face, and narrower, so a raised centre shows
  // inside a rim 0.1 wide. The mark is thicker still and shows on both faces.
  mb.prism({0, -0.075f, 0}, 0.4f, 0.4f, 0.15f, 12);
  mb.setColor(Rgb::hex(0xffe48a));
  mb.box({0, 0, 0}, {0.06f, 0.09f, 0.22f});
  mb.setTransform(outer);
}

void FarmModels::effect(MeshBuilder& mb) {
  for (int i = 0; i < 7; ++i) {
    // Seven stars are spread evenly over a full turn, 0.55 to 0.7 from the centre, with sizes
    // cycling through 0.18, 0.24 and 0.3.
    const float a = 6.2831853f * static_cast<float>(i) / 7;
    const float r = 0.55f + 0.15f * noise(static_cast<std::uint32_t>(i));
    mb.setColor(i % 2 == 0 ? Rgb::hex(0xffe27a) : kWhite);
    mb.star({std::cos(a) * r, 0.8f + std::sin(a) * r, 0}, 0.18f + 0.06f * static_cast<float>(i % 3), 0.04f);
  }
  mb.setColor(Rgb::hex(0xfff2b0));
  mb.star({0, 0.8f, 0}, 0.32f, 0.05f);
}

// look chooses both shape and size: multiples of 3 become pines, other numbers round trees, and k
// scales all parts together by 0.85 to 1.15.
void FarmModels::tree(MeshBuilder& mb, std::uint32_t look) {
  const float k = 0.85f + 0.3f * noise(look);
  mb.setColor(Rgb::hex(0x7b5134));
  mb.prism({0, 0, 0}, 0.2f * k, 0.2f * k, 1.4f * k, 6, 0.75f);
  if (look % 3 == 0) {
    const Rgb pine = Rgb::hex(0x3f8f4a);
    for (int i = 0; i < 3; ++i) {
      mb.setColor(pine.scaled(1.0f + 0.08f * static_cast<float>(i)));
      const float y = (1.0f + 0.75f * static_cast<float>(i)) * k;
      // Tiers start at 1, 1.75 and 2.5 times k and are 1.3 k tall, so each overlaps the next and
      // no trunk shows between them.
      mb.cone({0, y, 0}, (1.05f - 0.25f * static_cast<float>(i)) * k, 1.3f * k, 7);
    }
    return;
  }
  mb.setColor(Rgb::hex(0x5dae4b));
  mb.blob({0, 2.0f * k, 0}, Vec3{0.95f, 0.85f, 0.95f} * k);
  mb.setColor(Rgb::hex(0x6cbf56));
  mb.blob(Vec3{0.4f, 2.55f, 0.15f} * k, Vec3{0.6f, 0.55f, 0.6f} * k);
  mb.setColor(Rgb::hex(0x4f9d41));
  mb.blob(Vec3{-0.42f, 2.3f, -0.2f} * k, Vec3{0.55f, 0.5f, 0.55f} * k);
}

void FarmModels::mineEntrance(MeshBuilder& mb, Vec3 size) {
  const float sx = std::max(size.x, 1.0f), sy = std::max(size.y, 1.0f), sz = std::max(size.z, 1.0f);
  mb.setColor(Rgb::hex(0x8d8579));
  // The mound's centre is low, so its underside sinks below the ground and its top reaches 1.1 sy.
  mb.blob({0, sy * 0.35f, sz * 0.1f}, {sx * 0.55f, sy * 0.75f, sz * 0.5f});
  mb.setColor(Rgb::hex(0x9f978a));
  mb.blob({-sx * 0.3f, sy * 0.25f, -sz * 0.05f}, {sx * 0.3f, sy * 0.45f, sz * 0.35f});
  mb.blob({sx * 0.32f, sy * 0.2f, 0}, {sx * 0.28f, sy * 0.4f, sz * 0.3f});
  // The mouth faces the camera (-z): dark opening, timber frame, rails.
  const float front = -sz * 0.42f;
  mb.setColor(Rgb::hex(0x2b2420));
  // The main mound reaches forward to -0.4 sz, so an opening at -0.42 sz shows in front of the
  // rock.
  mb.box({0, sy * 0.32f, front}, {sx * 0.2f, sy * 0.32f, 0.1f});
  mb.setColor(kWood);
  for (float x : {-sx * 0.22f, sx * 0.22f}) mb.box({x, sy * 0.34f, front - 0.1f}, {0.18f, sy * 0.34f, 0.18f});
  mb.box({0, sy * 0.68f, front - 0.1f}, {sx * 0.28f, 0.2f, 0.2f});
  mb.setColor(Rgb::hex(0x6e6a66));
  // Rails and sleepers have fixed sizes and run 2.4 units out from the mouth, whatever the given
  // depth.
  for (float x : {-0.5f, 0.5f}) mb.box({x, 0.05f, front - 1.2f}, {0.06f, 0.05f, 1.2f});
  mb.setColor(kLightWood);
  for (int i = 0; i < 4; ++i) mb.box({0, 0.03f, front - 0.3f - 0.6f * static_cast<float>(i)}, {0.7f, 0.03f, 0.1f});
}

void FarmModels::sunbed(MeshBuilder& mb) {
  mb.setColor(kWhite);
  mb.box({0, 0.35f, 0.15f}, {0.3f, 0.05f, 0.55f});
  mb.taperedBox({0, 0.55f, -0.5f}, {0.3f, 0.05f, 0.05f}, {0.3f, 0.05f, 0.05f});
  mb.setColor(Rgb::hex(0x3f9fd8));
  mb.box({0, 0.42f, 0.15f}, {0.26f, 0.03f, 0.5f});
  mb.setColor(kWood);
  for (float x : {-0.26f, 0.26f})
    for (float z : {-0.3f, 0.6f}) mb.box({x, 0.17f, z}, {0.03f, 0.17f, 0.03f});
  mb.setColor(Rgb::hex(0x7a4e2d));
  mb.prism({0.45f, 0, -0.2f}, 0.03f, 0.03f, 1.4f, 5);
  // Yellow, not red: on the farm red roofs mark the buildings that open panels.
  mb.setColor(Rgb::hex(0xf2c232));
  // The canopy spans 1.2 to 1.5 and the pole ends at 1.4, hidden inside it.
  mb.cone({0.45f, 1.2f, -0.2f}, 0.65f, 0.3f, 8);
}

void FarmModels::crystal(MeshBuilder& mb) {
  mb.setColor(Rgb::hex(0x2fa6d9), 1);
  mb.cone({0, 0.45f, 0}, 0.35f, 0.55f, 5);
  mb.setColor(Rgb::hex(0x8fe6fa), 1);
  // The lower part widens from 0.05 at the foot to 0.3 at the top, just under the cone's base.
  mb.taperedBox({0, 0.22f, 0}, {0.05f, 0.22f, 0.05f}, {0.3f, 0.22f, 0.3f});
  mb.setColor(Rgb::hex(0xd8f7ff));
  mb.star({0, 1.05f, 0}, 0.15f, 0.03f);
}

void FarmModels::saucer(MeshBuilder& mb) {
  mb.setColor(Rgb::hex(0xb8c2cc));
  mb.prism({0, 0.35f, 0}, 0.5f, 0.5f, 0.12f, 16, 0.55f);
  mb.setColor(Rgb::hex(0x8a96a3));
  // The underside widens by 1.5 from 0.32 to 0.48, nearly meeting the upper hull's 0.5 rim at y =
  // 0.35.
  mb.prism({0, 0.23f, 0}, 0.32f, 0.32f, 0.12f, 16, 1.5f);
  mb.setColor(Rgb::hex(0x9be7a0), 1);
  mb.blob({0, 0.52f, 0}, {0.2f, 0.16f, 0.2f});
  mb.setColor(Rgb::hex(0xffe27a), 1);
  for (int i = 0; i < 8; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / 8;
    // Eight lamps, evenly spaced, sit on the slope of the upper hull.
    mb.box({std::cos(a) * 0.42f, 0.4f, std::sin(a) * 0.42f}, {0.03f, 0.02f, 0.03f});
  }
}

}  // namespace bc::frontend
