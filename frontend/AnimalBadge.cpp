/*
 * Paints an animal's face into an ImGui draw list as a round icon. draw() looks the kind up once
 * and hands its look to four passes, back to front: ears, head, markings, muzzle. Later paint
 * covers earlier paint, so the passes cannot be swapped freely. Positions are fractions of the
 * radius from the badge centre, with y growing downward, so a negative dy means up. Nothing is
 * kept between calls.
 */
#include "frontend/AnimalBadge.h"

#include <algorithm>
#include <cmath>

namespace bc::frontend {

namespace {

// alpha is expected in 0..1. It is scaled and cut to a whole number, so 0.5 gives 127; a value
// well outside that range would not fit the eight alpha bits.
ImU32 rgb(std::uint32_t hex, float alpha) {
  return IM_COL32((hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff, static_cast<int>(alpha * 255));
}

// A colour moved toward white (t > 0) or black (t < 0).
std::uint32_t tone(std::uint32_t hex, float t) {
  // Works on one channel and puts it back in its place. A channel of 200 becomes 227 at t = 0.5
  // (200 + 55 * 0.5, cut down) and 100 at t = -0.5. The clamp keeps a t beyond -1..1 from spilling
  // into the neighbouring channel.
  auto ch = [&](int shift) {
    const float v = static_cast<float>((hex >> shift) & 0xff);
    const float out = t >= 0 ? v + (255 - v) * t : v * (1 + t);
    return static_cast<std::uint32_t>(std::clamp(out, 0.0f, 255.0f)) << shift;
  };
  return ch(16) | ch(8) | ch(0);
}

ImVec2 at(ImVec2 c, float r, float dx, float dy) { return ImVec2(c.x + r * dx, c.y + r * dy); }

// Twenty points, a twentieth of a circle apart, are turned about the centre and then filled. turn
// is in radians, and as y points down a positive value tilts clockwise on screen. PathFillConvex
// also clears the path, so the next shape starts empty.
void ellipse(ImDrawList* dl, ImVec2 centre, float rx, float ry, float turn, ImU32 col) {
  const float cs = std::cos(turn), sn = std::sin(turn);
  for (int i = 0; i < 20; ++i) {
    const float a = static_cast<float>(i) * 0.31415927f;
    const float x = std::cos(a) * rx, y = std::sin(a) * ry;
    dl->PathLineTo(ImVec2(centre.x + x * cs - y * sn, centre.y + x * sn + y * cs));
  }
  dl->PathFillConvex(col);
}

}  // namespace

void AnimalBadge::draw(ImDrawList* dl, ImVec2 c, float r, std::string_view kind, float alpha) {
  const AnimalLook look = AnimalLook::of(kind);
  dl->AddCircleFilled(c, r, rgb(0xfdf6e6, alpha), 32);
  ears(dl, c, r, look, alpha);
  head(dl, c, r, look, alpha);
  markings(dl, c, r, look, alpha);
  muzzle(dl, c, r, look, alpha);
  // The rim comes last so that it runs over features crossing the edge. It is at least one pixel
  // wide: r = 10 would give 0.6 and gets 1, while r = 50 gives 3.
  dl->AddCircle(c, r, rgb(0xd8c7a2, alpha), 32, std::max(1.0f, r * 0.06f));
}

void AnimalBadge::ears(ImDrawList* dl, ImVec2 c, float r, const AnimalLook& look, float alpha) {
  const ImU32 outer = rgb(look.body == AnimalLook::Body::Bird ? look.main : tone(look.main, -0.15f), alpha);
  // A 0.8 r disc behind a 0.56 r head, so a ring of it is left once head() has run. It must
  // precede the ears, which sit on top of it.
  if (look.has(AnimalLook::BigMane)) dl->AddCircleFilled(at(c, r, 0, 0.02f), r * 0.8f, rgb(look.accent, alpha), 28);
  if (look.has(AnimalLook::Wool)) {
    // A cloud of wool round the face, outlined so it shows on the pale badge.
    for (float grow : {0.04f, 0.0f})
      for (int i = 0; i < 9; ++i) {
        // Nine steps of 2 pi / 9 close the ring. The whole larger, darker round is drawn before
        // the normal one, which leaves a border of 0.04 r outside; pairing the sizes puff by puff
        // would leave dark arcs inside the cloud.
        const float a = static_cast<float>(i) * 0.6981317f;
        dl->AddCircleFilled(at(c, r, std::cos(a) * 0.5f, std::sin(a) * 0.48f - 0.04f), r * (0.26f + grow),
                            rgb(grow > 0 ? 0xb9ae98 : tone(look.main, -0.04f), alpha), 16);
      }
  }
  if (look.has(AnimalLook::Antlers)) {
    const ImU32 bone = rgb(0xc9a878, alpha);
    const float t = std::max(1.5f, r * 0.08f);
    for (float side : {-1.0f, 1.0f}) {
      // The second line starts at a point on this one, so the branch looks joined. The tip here
      // lies about 1.07 r from the centre, slightly outside the disc, and nothing clips it.
      dl->AddLine(at(c, r, side * 0.25f, -0.45f), at(c, r, side * 0.55f, -0.92f), bone, t);
      dl->AddLine(at(c, r, side * 0.42f, -0.72f), at(c, r, side * 0.78f, -0.7f), bone, t);
    }
  }
  if (look.has(AnimalLook::Horns)) {
    const ImU32 horn = rgb(0xc9b48a, alpha), edge = rgb(0x7d6a4a, alpha);
    for (float side : {-1.0f, 1.0f}) {
      const ImVec2 tri[] = {at(c, r, side * 0.2f, -0.48f), at(c, r, side * 0.44f, -0.42f), at(c, r, side * 0.52f, -0.9f)};
      dl->AddConvexPolyFilled(tri, 3, horn);
      dl->AddPolyline(tri, 3, edge, ImDrawFlags_Closed, std::max(1.0f, r * 0.04f));
    }
  }
  if (look.body == AnimalLook::Body::Bird) {
    if (look.has(AnimalLook::Comb))
      for (int i = -1; i <= 1; ++i)
        dl->AddCircleFilled(at(c, r, 0.13f * static_cast<float>(i), -0.6f + 0.05f * std::fabs(static_cast<float>(i))),
                            r * 0.13f, rgb(0xd9442f, alpha), 12);
    return;  // birds have no ears
  }
  // Tested before Wool, so the alpaca, which has both, gets tall ears and not a sheep's. The tilt
  // changes sign with the side, so both ears lean outward.
  if (look.has(AnimalLook::LongEars)) {
    for (float side : {-1.0f, 1.0f}) {
      ellipse(dl, at(c, r, side * 0.24f, -0.68f), r * 0.13f, r * 0.34f, side * 0.15f, outer);
      ellipse(dl, at(c, r, side * 0.24f, -0.66f), r * 0.06f, r * 0.24f, side * 0.15f, rgb(0xf2b8c0, alpha));
    }
  } else if (look.has(AnimalLook::Wool)) {
    // A sheep's ears hang out sideways from the wool.
    for (float side : {-1.0f, 1.0f})
      ellipse(dl, at(c, r, side * 0.62f, -0.08f), r * 0.2f, r * 0.09f, side * 0.35f, rgb(look.accent, alpha));
  } else if (look.body != AnimalLook::Body::Reptile && look.body != AnimalLook::Body::Turtle) {
    // The ear's centre is about 0.67 r from the head's centre and its radius is 0.2 r, so its
    // inner edge reaches under the 0.56 r head painted next.
    for (float side : {-1.0f, 1.0f}) {
      dl->AddCircleFilled(at(c, r, side * 0.46f, -0.44f), r * 0.2f, outer, 14);
      dl->AddCircleFilled(at(c, r, side * 0.46f, -0.44f), r * 0.1f, rgb(tone(look.accent, 0.4f), alpha), 10);
    }
  }
}

void AnimalBadge::head(ImDrawList* dl, ImVec2 c, float r, const AnimalLook& look, float alpha) {
  const bool wool = look.has(AnimalLook::Wool);
  // A sheep shows a dark face inside its wool; reptiles a long flat head.
  const std::uint32_t face = wool ? look.accent : look.main;
  if (look.body == AnimalLook::Body::Reptile || look.body == AnimalLook::Body::Turtle)
    ellipse(dl, at(c, r, 0, 0.05f), r * 0.6f, r * 0.42f, 0, rgb(face, alpha));
  else if (wool)
    ellipse(dl, at(c, r, 0, 0.08f), r * 0.34f, r * 0.44f, 0, rgb(face, alpha));
  else
    dl->AddCircleFilled(at(c, r, 0, 0.05f), r * 0.56f, rgb(face, alpha), 28);
  if (look.has(AnimalLook::Mane) && !look.has(AnimalLook::BigMane))
    ellipse(dl, at(c, r, 0, -0.46f), r * 0.14f, r * 0.2f, 0, rgb(look.accent, alpha));
  // Eyes: light rings on a dark face.
  const ImU32 eye = rgb(0x1c1a1a, alpha);
  // A reptile's eyes sit higher on the flat head; a turtle has the same head shape but keeps the
  // common height.
  const float ey = look.body == AnimalLook::Body::Reptile ? -0.12f : -0.06f;
  for (float side : {-1.0f, 1.0f}) {
    if (wool) dl->AddCircleFilled(at(c, r, side * 0.14f, ey), r * 0.09f, rgb(0xffffff, alpha), 10);
    // The woolly face is only 0.34 r wide to each side, so the eyes move in from 0.22 to 0.14 to
    // stay on it.
    dl->AddCircleFilled(at(c, r, side * (wool ? 0.14f : 0.22f), ey), r * 0.065f, eye, 10);
  }
}

void AnimalBadge::markings(ImDrawList* dl, ImVec2 c, float r, const AnimalLook& look, float alpha) {
  const ImU32 mark = rgb(look.accent, alpha);
  if (look.has(AnimalLook::Spots) && !look.has(AnimalLook::Wool)) {
    // Patches: big and few on a cow, small and many on spotted coats.
    const bool patches = look.has(AnimalLook::Horns) && look.has(AnimalLook::Snout);
    // Horns alone would not single out the cow: the giraffe has Spots and Horns too, but no Snout,
    // so it gets the small dots.
    if (patches) {
      ellipse(dl, at(c, r, -0.3f, -0.2f), r * 0.2f, r * 0.15f, 0.5f, mark);
      ellipse(dl, at(c, r, 0.34f, -0.05f), r * 0.14f, r * 0.18f, -0.3f, mark);
    } else {
      for (auto [dx, dy] : {std::pair{-0.3f, -0.25f}, {0.28f, -0.3f}, {-0.36f, 0.12f}, {0.38f, 0.1f}, {0, -0.38f}})
        dl->AddCircleFilled(at(c, r, dx, dy), r * 0.06f, mark, 8);
    }
  }
  if (look.has(AnimalLook::Stripes)) {
    const float t = std::max(1.5f, r * 0.07f);
    for (float side : {-1.0f, 1.0f}) {
      dl->AddLine(at(c, r, side * 0.52f, -0.2f), at(c, r, side * 0.32f, -0.12f), mark, t);
      dl->AddLine(at(c, r, side * 0.54f, 0.05f), at(c, r, side * 0.34f, 0.06f), mark, t);
    }
    dl->AddLine(at(c, r, 0, -0.48f), at(c, r, 0, -0.3f), mark, t);
  }
  if (look.has(AnimalLook::Mask)) {
    ellipse(dl, at(c, r, 0, -0.06f), r * 0.42f, r * 0.12f, 0, mark);
    // The mask has just covered the eyes from head(), so light ones are put back at the same
    // place.
    for (float side : {-1.0f, 1.0f})
      dl->AddCircleFilled(at(c, r, side * 0.22f, -0.06f), r * 0.06f, rgb(0xffffff, alpha), 10);
  }
  if (look.has(AnimalLook::Spikes))
    for (int i = -2; i <= 2; ++i) {
      // Five teeth at -0.28 to 0.28, each 0.12 wide on a step of 0.14, which leaves a gap of 0.02
      // between them.
      const float x = 0.14f * static_cast<float>(i);
      const ImVec2 tri[] = {at(c, r, x - 0.06f, -0.34f), at(c, r, x + 0.06f, -0.34f), at(c, r, x, -0.52f)};
      dl->AddConvexPolyFilled(tri, 3, mark);
    }
}

// The first match decides: beak, trunk and long snout each return, so a kind with one of them gets
// no ordinary nose.
void AnimalBadge::muzzle(ImDrawList* dl, ImVec2 c, float r, const AnimalLook& look, float alpha) {
  const ImU32 dark = rgb(0x2a1f1f, alpha);
  if (look.body == AnimalLook::Body::Bird) {
    const ImVec2 beak[] = {at(c, r, -0.14f, 0.1f), at(c, r, 0.14f, 0.1f), at(c, r, 0, 0.34f)};
    dl->AddConvexPolyFilled(beak, 3, rgb(0xf2a93b, alpha));
    if (look.has(AnimalLook::Comb)) ellipse(dl, at(c, r, 0, 0.42f), r * 0.06f, r * 0.1f, 0, rgb(0xd9442f, alpha));
    return;
  }
  if (look.has(AnimalLook::Trunk)) {
    dl->AddRectFilled(at(c, r, -0.1f, 0.05f), at(c, r, 0.1f, 0.62f), rgb(tone(look.main, -0.1f), alpha), r * 0.1f);
    return;
  }
  if (look.has(AnimalLook::LongSnout)) {
    ellipse(dl, at(c, r, 0, 0.36f), r * 0.16f, r * 0.3f, 0, rgb(tone(look.main, -0.15f), alpha));
    dl->AddCircleFilled(at(c, r, 0, 0.6f), r * 0.06f, dark, 8);
    return;
  }
  // No return here: the rhino goes on to the wide muzzle, which covers the foot of the horn.
  if (look.has(AnimalLook::NoseHorn)) {
    const ImVec2 horn[] = {at(c, r, -0.1f, 0.24f), at(c, r, 0.1f, 0.24f), at(c, r, 0, -0.02f)};
    dl->AddConvexPolyFilled(horn, 3, rgb(0xe8dcc0, alpha));
  }
  // Snout without Horns means the round snout, for the dog and fox as well as the pig. The cow's
  // Horns send it to the wide muzzle, which a horse reaches by its scale of 1.2; a goat, at 0.75
  // and without Snout, gets the small nose.
  const bool pigSnout = look.has(AnimalLook::Snout) && !look.has(AnimalLook::Horns);
  if (pigSnout) {
    // A round snout that stands out with two nostrils.
    ellipse(dl, at(c, r, 0, 0.24f), r * 0.22f, r * 0.16f, 0, rgb(look.accent, alpha));
    for (float side : {-1.0f, 1.0f}) ellipse(dl, at(c, r, side * 0.08f, 0.24f), r * 0.035f, r * 0.06f, 0, dark);
  } else if (look.has(AnimalLook::Snout) || look.scale >= 1.0f) {
    // A wide pale muzzle: cattle, horses and the other big grazers.
    ellipse(dl, at(c, r, 0, 0.3f), r * 0.34f, r * 0.2f, 0, rgb(tone(look.main, look.has(AnimalLook::Spots) ? -0.05f : 0.3f), alpha));
    // Same centre and radii as the ellipse above, so at full alpha a spotted kind such as the cow
    // shows a pink muzzle.
    if (look.has(AnimalLook::Spots)) ellipse(dl, at(c, r, 0, 0.3f), r * 0.34f, r * 0.2f, 0, rgb(0xf2b8c0, alpha));
    for (float side : {-1.0f, 1.0f}) dl->AddCircleFilled(at(c, r, side * 0.13f, 0.3f), r * 0.045f, dark, 8);
  } else {
    // A small nose and mouth.
    dl->AddCircleFilled(at(c, r, 0, 0.18f), r * 0.07f, rgb(look.has(AnimalLook::Wool) ? 0x111111 : 0x3a2a2a, alpha), 10);
    dl->AddLine(at(c, r, 0, 0.24f), at(c, r, 0, 0.32f), dark, std::max(1.0f, r * 0.03f));
  }
}

}  // namespace bc::frontend
