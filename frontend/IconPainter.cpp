/*
 * Paints icons as layered ImGui shapes, sized as fractions of a radius around a centre. forSprite
 * chooses a painter from a resource path, while sign draws the badge-like marks and takes an
 * opacity instead of a tint. Both return false, having drawn nothing, when the name is not one of
 * theirs. Later shapes cover earlier ones, so the order of the calls matters, and y grows
 * downwards, so a minus on y means up.
 */
#include "frontend/IconPainter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "frontend/AnimalBadge.h"

namespace bc::frontend {

namespace {
// Takes 0xRRGGBB and an opacity from 0 to 1, which is cut down to a whole byte: 0.35 becomes 89.
ImU32 rgb(std::uint32_t hex, float alpha = 1) {
  return IM_COL32((hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff, static_cast<int>(alpha * 255));
}
// Only `s` is lowered, so `part` must be given in lower case: "Coin" matches "coin", but nothing
// would match "Coin" as the part.
bool contains(std::string_view s, std::string_view part) {
  std::string a(s), b(part);
  std::transform(a.begin(), a.end(), a.begin(), ::tolower);
  return a.find(b) != std::string::npos;
}
}  // namespace

// Multiplies channel by channel, taking 255 as one and rounding down: 200 by 128 gives 100, and
// 255 leaves the other value as it is. The alphas multiply too, so a half-transparent tint also
// fades an icon's translucent parts. ImGui's shift macros keep this right for either channel
// order.
ImU32 IconPainter::multiply(ImU32 a, ImU32 b) {
  auto ch = [](ImU32 c, int shift) { return static_cast<int>((c >> shift) & 0xff); };
  return IM_COL32(ch(a, IM_COL32_R_SHIFT) * ch(b, IM_COL32_R_SHIFT) / 255,
                  ch(a, IM_COL32_G_SHIFT) * ch(b, IM_COL32_G_SHIFT) / 255,
                  ch(a, IM_COL32_B_SHIFT) * ch(b, IM_COL32_B_SHIFT) / 255,
                  ch(a, IM_COL32_A_SHIFT) * ch(b, IM_COL32_A_SHIFT) / 255);
}

// The face sits 0.06r above the rim's centre, which leaves 0.16r of dark rim below it and only
// 0.04r above, so the coin looks thick.
void IconPainter::coin(ImDrawList* dl, ImVec2 c, float r, ImU32 tint) {
  dl->AddCircleFilled(c, r, multiply(rgb(0xc98a1c), tint), 20);
  dl->AddCircleFilled(ImVec2(c.x, c.y - r * 0.06f), r * 0.9f, multiply(rgb(0xf4c23c), tint), 20);
  dl->AddCircleFilled(ImVec2(c.x, c.y - r * 0.06f), r * 0.62f, multiply(rgb(0xf9d462), tint), 18);
  // A raised star-ish mark and a glint read as a coin even at 12 pixels.
  dl->AddRectFilled(ImVec2(c.x - r * 0.12f, c.y - r * 0.42f), ImVec2(c.x + r * 0.12f, c.y + r * 0.3f),
                    multiply(rgb(0xd99a22), tint), r * 0.1f);
  dl->AddCircleFilled(ImVec2(c.x - r * 0.38f, c.y - r * 0.42f), r * 0.14f, multiply(rgb(0xfff3c0, 0.9f), tint), 8);
}

// Layers a light crown over the upper part of the body and a paler facet over the crown's left
// half, then outlines the body. Points run clockwise on screen, as ImGui's filled polygons need
// for their smoothed edges. The outline is never thinner than one pixel.
void IconPainter::crystal(ImDrawList* dl, ImVec2 c, float r, ImU32 tint) {
  const ImVec2 top(c.x, c.y - r), left(c.x - r * 0.8f, c.y - r * 0.25f), right(c.x + r * 0.8f, c.y - r * 0.25f),
      bottom(c.x, c.y + r);
  const ImVec2 body[] = {top, right, bottom, left};
  dl->AddConvexPolyFilled(body, 4, multiply(rgb(0x2fa6d9), tint));
  const ImVec2 crown[] = {top, right, ImVec2(c.x, c.y - r * 0.25f), left};
  dl->AddConvexPolyFilled(crown, 4, multiply(rgb(0x8fe6fa), tint));
  const ImVec2 shine[] = {top, ImVec2(c.x, c.y - r * 0.25f), left};
  dl->AddConvexPolyFilled(shine, 3, multiply(rgb(0xd8f7ff), tint));
  dl->AddPolyline(body, 4, multiply(rgb(0x1c6f99), tint), ImDrawFlags_Closed, std::max(1.0f, r * 0.08f));
}

void IconPainter::animal(ImDrawList* dl, ImVec2 c, float r, std::string_view kind, float alpha) {
  AnimalBadge::draw(dl, c, r, kind, alpha);
}

void IconPainter::gem(ImDrawList* dl, ImVec2 c, float r, std::uint32_t hex, ImU32 tint) {
  // A cut stone: a table, a crown and a pointed pavilion, in the gem's colour.
  const ImVec2 tl(c.x - r * 0.45f, c.y - r * 0.7f), tr(c.x + r * 0.45f, c.y - r * 0.7f);
  // The crown and the pavilion share the edge from l to rr, so they meet without overlapping and
  // the crown's lower opacity shows the background, not the pavilion.
  const ImVec2 l(c.x - r * 0.9f, c.y - r * 0.2f), rr(c.x + r * 0.9f, c.y - r * 0.2f), bottom(c.x, c.y + r * 0.9f);
  const ImVec2 crown[] = {tl, tr, rr, l};
  const ImVec2 pavilion[] = {l, rr, bottom};
  dl->AddConvexPolyFilled(pavilion, 3, multiply(rgb(hex), tint));
  dl->AddConvexPolyFilled(crown, 4, multiply(rgb(hex, 0.85f), tint));
  const ImVec2 shine[] = {tl, ImVec2(c.x, c.y - r * 0.7f), ImVec2(c.x - r * 0.3f, c.y - r * 0.2f), l};
  dl->AddConvexPolyFilled(shine, 4, multiply(rgb(0xffffff, 0.45f), tint));
  dl->AddPolyline(crown, 4, multiply(rgb(0x000000, 0.35f), tint), ImDrawFlags_Closed, std::max(1.0f, r * 0.06f));
  dl->AddPolyline(pavilion, 3, multiply(rgb(0x000000, 0.35f), tint), ImDrawFlags_Closed, std::max(1.0f, r * 0.06f));
}

void IconPainter::pickaxe(ImDrawList* dl, ImVec2 c, float r, ImU32 tint) {
  dl->AddLine(ImVec2(c.x - r * 0.7f, c.y + r * 0.8f), ImVec2(c.x + r * 0.35f, c.y - r * 0.45f),
              multiply(rgb(0x8e5f36), tint), std::max(2.0f, r * 0.22f));
  dl->AddBezierQuadratic(ImVec2(c.x - r * 0.35f, c.y - r * 0.85f), ImVec2(c.x + r * 0.55f, c.y - r * 0.75f),
                         ImVec2(c.x + r * 0.85f, c.y + r * 0.2f), multiply(rgb(0x9aa4ad), tint),
                         std::max(2.0f, r * 0.26f));
}

// The six points go clockwise from the left and must stay convex, because the fill does not handle
// hollows.
void IconPainter::stone(ImDrawList* dl, ImVec2 c, float r, ImU32 tint) {
  const ImVec2 pts[] = {ImVec2(c.x - r * 0.9f, c.y + r * 0.1f), ImVec2(c.x - r * 0.55f, c.y - r * 0.6f),
                        ImVec2(c.x + r * 0.2f, c.y - r * 0.75f), ImVec2(c.x + r * 0.85f, c.y - r * 0.25f),
                        ImVec2(c.x + r * 0.75f, c.y + r * 0.55f), ImVec2(c.x - r * 0.3f, c.y + r * 0.7f)};
  dl->AddConvexPolyFilled(pts, 6, multiply(rgb(0xd9d2c4), tint));
  dl->AddPolyline(pts, 6, multiply(rgb(0x000000, 0.3f), tint), ImDrawFlags_Closed, std::max(1.0f, r * 0.07f));
  dl->AddCircleFilled(ImVec2(c.x - r * 0.25f, c.y - r * 0.3f), r * 0.14f, multiply(rgb(0xffffff, 0.5f), tint), 8);
}

// Fits the icon into the middle of the rectangle, using half the shorter side as radius: 100 by 40
// gives 20. Tests run from strict to loose, prefixes first, then exact names, then words found
// anywhere in the path, and the first match wins.
bool IconPainter::forSprite(ImDrawList* dl, std::string_view sprite, ImVec2 min, ImVec2 max, ImU32 tint) {
  const ImVec2 c((min.x + max.x) / 2, (min.y + max.y) / 2);
  const float r = std::min(max.x - min.x, max.y - min.y) / 2;
  if (sprite.rfind("Animalicons/", 0) == 0) {
    // Skips the 12 characters of the prefix. The badge takes only the tint's alpha, as a fraction;
    // the tint's colour has no effect on it.
    animal(dl, c, r, sprite.substr(12), static_cast<float>((tint >> IM_COL32_A_SHIFT) & 0xff) / 255.0f);
    return true;
  }
  if (sprite.rfind("Tasicons/", 0) == 0) {
    // The mine's gems by name: ruby, bronze, iron, copper, gold, silver.
    const std::string_view name = sprite.substr(9);
    // This red is also the fallback: a name not listed below still gets a gem.
    std::uint32_t hex = 0xc0392b;
    if (name == "bronz") hex = 0xcd7f32;
    else if (name == "demir") hex = 0x7f8c8d;
    else if (name == "bakir") hex = 0xb87333;
    else if (name == "altin") hex = 0xf1c40f;
    else if (name == "gumus") hex = 0xd5dbdf;
    gem(dl, c, r, hex, tint);
    return true;
  }
  if (sprite == "ui/pickaxe") {
    pickaxe(dl, c, r, tint);
    return true;
  }
  if (sprite == "ui/box") {
    // The reward chest: a wooden box with a band and a lock, tinted open or shut.
    const ImVec2 a(c.x - r * 0.9f, c.y - r * 0.6f), b(c.x + r * 0.9f, c.y + r * 0.75f);
    dl->AddRectFilled(a, b, multiply(rgb(0xc98d4f), tint), r * 0.12f);
    // The lid is a darker box over the top of the body. The band then hides its lower edge at
    // -0.1r by covering -0.15r to 0.02r, and the lock goes over the band.
    dl->AddRectFilled(a, ImVec2(b.x, c.y - r * 0.1f), multiply(rgb(0xa8713a), tint), r * 0.12f);
    dl->AddRectFilled(ImVec2(a.x, c.y - r * 0.15f), ImVec2(b.x, c.y + r * 0.02f), multiply(rgb(0x6e4a26), tint));
    dl->AddRectFilled(ImVec2(c.x - r * 0.14f, c.y - r * 0.25f), ImVec2(c.x + r * 0.14f, c.y + r * 0.15f),
                      multiply(rgb(0xf2c232), tint), r * 0.04f);
    dl->AddRect(a, b, multiply(rgb(0x000000, 0.35f), tint), r * 0.12f, 0, std::max(1.0f, r * 0.05f));
    return true;
  }
  if (sprite == "ui/stone") {
    stone(dl, c, r, tint);
    return true;
  }
  // These loose matches come after the exact names so they cannot take a path meant for those. A
  // path holding both "coin" and "gem" is drawn as a coin.
  if (contains(sprite, "coin") || contains(sprite, "cash")) {
    coin(dl, c, r, tint);
    return true;
  }
  if (contains(sprite, "crystal") || contains(sprite, "jeton") || contains(sprite, "gem")) {
    crystal(dl, c, r, tint);
    return true;
  }
  return false;
}

// The radius is 0.46 of the shorter side rather than half, so that a disc's shadow, which reaches
// 1.08 radii down, still fits: 1.08 by 0.46 is just under 0.5. `seconds` matters only to the
// "wait" sign.
bool IconPainter::sign(ImDrawList* dl, std::string_view name, ImVec2 a, ImVec2 b, float alpha, double seconds) {
  const ImVec2 c((a.x + b.x) / 2, (a.y + b.y) / 2);
  float r = std::min(b.x - a.x, b.y - a.y) * 0.46f;
  const ImU32 white = rgb(0xffffff, alpha), shadow = rgb(0x1e3b2a, 0.3f * alpha);
  if (name == "up" || name == "down") {
    // A green arrow up for a kind that earns more than usual, a red one down,
    // each on a white disc so it shows on the row's own colour.
    dl->AddCircleFilled(ImVec2(c.x, c.y + r * 0.08f), r, shadow, 28);
    dl->AddCircleFilled(c, r, white, 28);
    const bool up = name == "up";
    // The direction of the tip on the y axis: with -1 the tip is at c.y - r and the shaft runs
    // down from the centre, with 1 the same sums give the mirror image.
    const float s = up ? -1.0f : 1.0f;
    r *= 0.72f;
    const ImU32 fill = rgb(up ? 0x2e9e4f : 0xd8433a, alpha);
    const ImVec2 head[] = {ImVec2(c.x, c.y + s * r), ImVec2(c.x + r * 0.9f, c.y + s * r * 0.05f),
                           ImVec2(c.x - r * 0.9f, c.y + s * r * 0.05f)};
    // The shaft's far end lies above the centre for a down arrow, so min and max keep the first
    // corner the upper one.
    dl->AddRectFilled(ImVec2(c.x - r * 0.36f, std::min(c.y, c.y - s * r * 0.95f)),
                      ImVec2(c.x + r * 0.36f, std::max(c.y, c.y - s * r * 0.95f)), fill, r * 0.08f);
    if (up)
      dl->AddConvexPolyFilled(head, 3, fill);
    else {
      // Mirroring turned the clockwise head anticlockwise; swapping two points restores the order
      // the smoothed fill needs.
      const ImVec2 cw[] = {head[0], head[2], head[1]};
      dl->AddConvexPolyFilled(cw, 3, fill);
    }
    return true;
  }
  if (name == "best") {
    // A gold crown on a white disc.
    dl->AddCircleFilled(ImVec2(c.x, c.y + r * 0.08f), r, shadow, 28);
    dl->AddCircleFilled(c, r, white, 28);
    const ImU32 gold = rgb(0xf2b41c, alpha);
    const float w = r * 0.7f, h = r * 0.55f, base = c.y + h * 0.6f;
    // Three spikes on a band, each a convex triangle.
    dl->AddTriangleFilled(ImVec2(c.x - w, base), ImVec2(c.x - w, c.y - h), ImVec2(c.x - w * 0.2f, base), gold);
    dl->AddTriangleFilled(ImVec2(c.x - w * 0.55f, base), ImVec2(c.x, c.y - h * 1.2f), ImVec2(c.x + w * 0.55f, base), gold);
    dl->AddTriangleFilled(ImVec2(c.x + w * 0.2f, base), ImVec2(c.x + w, c.y - h), ImVec2(c.x + w, base), gold);
    dl->AddRectFilled(ImVec2(c.x - w, base - h * 0.28f), ImVec2(c.x + w, base), rgb(0xd99a22, alpha));
    return true;
  }
  if (name == "wait") {
    // Three dots that bounce while the list sorts itself.
    for (int i = 0; i < 3; ++i) {
      // Cutting off the sine's negative half lets each dot rest for half of its cycle of about
      // 1.05 seconds. The 0.9 offset makes each dot follow the one to its left by 0.15 seconds.
      const float bounce = std::max(0.0f, std::sin(static_cast<float>(seconds) * 6 - static_cast<float>(i) * 0.9f));
      dl->AddCircleFilled(ImVec2(c.x + (static_cast<float>(i) - 1) * r * 0.7f, c.y - bounce * r * 0.3f), r * 0.2f,
                          rgb(0x8a6a48, alpha), 16);
    }
    return true;
  }
  if (name.rfind("pen-", 0) == 0) {
    // The pen type: a fenced plot; round and wet pens show their shape and pond.
    const std::string_view kind = name.substr(4);
    dl->AddCircleFilled(ImVec2(c.x, c.y + r * 0.08f), r, shadow, 28);
    dl->AddCircleFilled(c, r, rgb(0x6fae4a, alpha), 28);
    const ImU32 fence = rgb(0x8e5a2b, alpha);
    const float t = std::max(1.5f, r * 0.12f);
    if (kind == "round") {
      dl->AddCircle(c, r * 0.62f, fence, 24, t);
    } else {
      // Small pens are square, the others wider than tall. The larger fence's corners lie about
      // 0.83r from the centre, so they stay on the disc. "big" has no case of its own: it and any
      // unknown kind get the plain rectangle.
      const float w = kind == "small" ? r * 0.42f : r * 0.66f, h = kind == "small" ? r * 0.42f : r * 0.5f;
      dl->AddRect(ImVec2(c.x - w, c.y - h), ImVec2(c.x + w, c.y + h), fence, 0, 0, t);
      // Fence posts, so it reads as a pen rather than a box.
      for (float px : {-w, 0.0f, w})
        for (float py : {-h, h}) dl->AddCircleFilled(ImVec2(c.x + px, c.y + py), t * 1.1f, fence, 8);
      // The pond reaches at most 0.75h below the centre, so it stays inside the fence.
      if (kind == "wet") dl->AddCircleFilled(ImVec2(c.x + w * 0.25f, c.y + h * 0.2f), h * 0.55f, rgb(0x3f9fe0, alpha), 20);
    }
    dl->AddCircle(c, r, white, 28, std::max(1.5f, r * 0.07f));
    return true;
  }
  return false;
}

}  // namespace bc::frontend
