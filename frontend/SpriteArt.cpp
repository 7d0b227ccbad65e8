/*
 * Paints named sprites as vector shapes on a Dear ImGui draw list. draw() is the dispatcher: it
 * routes a sprite by its exact name or its prefix to one of the painters below, and passes what is
 * left to IconPainter. The painters get the target rectangle as its corners a (top left) and b
 * (bottom right) and derive their sizes mainly from it. Opacity is taken from the tint once,
 * travels down as a float and is put into each colour by rgb(). Later shapes cover earlier ones
 * and y grows downwards, so the order of the draw calls matters throughout.
 */
#include "frontend/SpriteArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "frontend/Backdrop.h"
#include "frontend/FontSet.h"
#include "frontend/IconPainter.h"

namespace bc::frontend {

namespace {

// Takes a colour as 0xRRGGBB and an opacity from 0 to 1. The product is truncated, so 0.25 becomes
// 63, and it is not clamped, so callers have to stay within that range.
ImU32 rgb(std::uint32_t hex, float alpha) {
  return IM_COL32((hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff, static_cast<int>(alpha * 255));
}

// Case-insensitive for `s` alone: `part` is compared as given and must be passed in lower case.
// The work is done on copies, so the views are left untouched.
bool has(std::string_view s, std::string_view part) {
  std::string a(s), b(part);
  std::transform(a.begin(), a.end(), a.begin(), ::tolower);
  return a.find(b) != std::string::npos;
}

// Undoes the alpha half of rgb(): shifts the top channel out of the packed colour and scales it
// back to 0 to 1.
float alphaOf(ImU32 c) { return static_cast<float>((c >> IM_COL32_A_SHIFT) & 0xff) / 255.0f; }

// Splits the rectangle into equal bands, left to right when `vertical` is set and top to bottom
// otherwise. A band ends at the same fraction (i + 1) / n at which its neighbour starts, so no gap
// opens between them; with three colours the cuts lie at 1/3 and 2/3.
void stripes(ImDrawList* dl, ImVec2 a, ImVec2 b, bool vertical, std::initializer_list<std::uint32_t> colors,
             float alpha) {
  const auto n = static_cast<float>(colors.size());
  int i = 0;
  for (std::uint32_t c : colors) {
    const float t0 = static_cast<float>(i) / n, t1 = static_cast<float>(i + 1) / n;
    if (vertical)
      dl->AddRectFilled(ImVec2(a.x + (b.x - a.x) * t0, a.y), ImVec2(a.x + (b.x - a.x) * t1, b.y), rgb(c, alpha));
    else
      dl->AddRectFilled(ImVec2(a.x, a.y + (b.y - a.y) * t0), ImVec2(b.x, a.y + (b.y - a.y) * t1), rgb(c, alpha));
    ++i;
  }
}

// A star is not convex, so it cannot go through AddConvexPolyFilled in one piece. It is split into
// the inner pentagon and five triangular points. Outer corners are 72 degrees apart, inner ones
// lie 36 degrees further on at 0.4 of the radius. `turn` is the angle of the first point: 0 aims
// it right, -pi/2 up.
void star(ImDrawList* dl, ImVec2 c, float r, ImU32 col, float turn) {
  ImVec2 outer[5], inner[5];
  for (int i = 0; i < 5; ++i) {
    const float ao = turn + static_cast<float>(i) * 1.2566371f;
    const float ai = ao + 0.6283185f;
    outer[i] = ImVec2(c.x + std::cos(ao) * r, c.y + std::sin(ao) * r);
    inner[i] = ImVec2(c.x + std::cos(ai) * r * 0.4f, c.y + std::sin(ai) * r * 0.4f);
  }
  dl->AddConvexPolyFilled(inner, 5, col);
  for (int i = 0; i < 5; ++i) {
    // A point stands on the inner corners on either side of it. (i + 4) % 5 is the previous index
    // without going negative: 0 gives 4.
    const ImVec2 tri[] = {outer[i], inner[i], inner[(i + 4) % 5]};
    dl->AddConvexPolyFilled(tri, 3, col);
  }
}

// Pairs a page's icon name, without the "icons/" prefix, with the 0xRRGGBB colour of its disc.
struct PageLook {
  std::string_view name;
  std::uint32_t color;
};
// Searched by name in pageIcon(), so the order is free. A name that is absent here still gets a
// badge, in the default green set there.
constexpr PageLook kPageLooks[] = {{"permanent", 0x8e5cc9}, {"quests", 0xf0a030}, {"exchange", 0x2fa6a0},
                                  {"ages", 0x3f7fd6},      {"leaders", 0xe0a82a}, {"barn", 0xc7503b},
                                  {"menu", 0x5e7d6a},      {"spin", 0xe85c9a},    {"ship", 0x2f8fd6},
                                  {"speed", 0xf07a30},     {"cash", 0x4fb06a},
                                  {"market", 0x2f9e8f},    {"report", 0xd9443a},  {"stats", 0x3f7fd6}};

}  // namespace

// Gives a sprite's plain background colour as 0xRRGGBB without alpha: white for no name, green
// when "button" occurs anywhere in it in any letter case, cream for the rest.
std::uint32_t SpriteArt::baseColor(std::string_view sprite) {
  if (sprite.empty()) return 0xffffff;
  if (has(sprite, "button")) return 0x5cb85c;
  return 0xfff3dc;
}

// Returns true once something has been painted; for names no branch here takes, the answer is
// IconPainter's. "flags/" and "icons/" names always succeed, because their painters have a
// fallback drawing. Most branches use just the alpha of `tint`, while the final call gets the
// whole colour. `k` scales the loading dots and nothing else here.
bool SpriteArt::draw(ImDrawList* dl, std::string_view sprite, ImVec2 a, ImVec2 b, ImU32 tint, float k,
                     double seconds) const {
  const float alpha = alphaOf(tint);
  // rfind with position 0 can match at the very start only, which makes it a prefix test. "flags/"
  // and "icons/" are both six characters long, hence substr(6).
  if (sprite.rfind("flags/", 0) == 0) {
    flag(dl, sprite.substr(6), a, b, alpha);
    return true;
  }
  if (sprite == "ui/logo") {
    logo(dl, a, b, alpha);
    return true;
  }
  if (sprite.rfind("icons/", 0) == 0) {
    pageIcon(dl, sprite.substr(6), a, b, alpha);
    return true;
  }
  if (sprite == "ui/visitor") {
    const float r = std::min(b.x - a.x, b.y - a.y) / 2;
    person(dl, ImVec2((a.x + b.x) / 2, (a.y + b.y) / 2), r, rgb(0xffffff, alpha));
    return true;
  }
  if (sprite == "ui/loading") {
    loading(dl, a, b, k, seconds, alpha);
    return true;
  }
  if (sprite == "ui/barnicon") {
    // The barn's page icon with a red dot: the barn has bales for a hungry pen.
    pageIcon(dl, "barn", a, b, alpha);
    // The dot is placed 1.1 radii in from the top right corner. In a 100 by 100 box its radius is
    // 16 and its centre (82.4, 17.6), so it stays 1.6 inside the edges.
    const float r = std::min(b.x - a.x, b.y - a.y) * 0.16f;
    const ImVec2 dot(b.x - r * 1.1f, a.y + r * 1.1f);
    dl->AddCircleFilled(dot, r, rgb(0xe8412f, alpha), 16);
    dl->AddRectFilled(ImVec2(dot.x - r * 0.14f, dot.y - r * 0.6f), ImVec2(dot.x + r * 0.14f, dot.y + r * 0.15f),
                      rgb(0xffffff, alpha));
    dl->AddCircleFilled(ImVec2(dot.x, dot.y + r * 0.45f), r * 0.15f, rgb(0xffffff, alpha), 8);
    return true;
  }
  // mark() refuses an unknown name before it draws anything, so trying it first leaves no traces
  // when sign() has to take over. A name known to both is drawn by mark().
  if (sprite.rfind("ui/", 0) == 0 && mark(dl, sprite.substr(3), a, b, alpha)) return true;
  if (sprite.rfind("ui/", 0) == 0 && IconPainter::sign(dl, sprite.substr(3), a, b, alpha, seconds)) return true;
  return IconPainter::forSprite(dl, sprite, a, b, tint);
}

// Draws the card and then the flag named by `code` inside a clip rectangle, so the flag's own
// shapes may run past its edges.
void SpriteArt::flag(ImDrawList* dl, std::string_view code, ImVec2 a, ImVec2 b, float alpha) const {
  // A green card with the flag set in its upper part; the caption goes below.
  const float w = b.x - a.x, h = b.y - a.y;
  const float round = std::min(w, h) * 0.12f;
  dl->AddRectFilled(ImVec2(a.x, a.y + h * 0.03f), ImVec2(b.x, b.y + h * 0.03f), rgb(0x1e3b2a, 0.25f * alpha), round);
  dl->AddRectFilled(a, b, rgb(0x3f9a5a, alpha), round);
  dl->AddRectFilled(a, ImVec2(b.x, a.y + h * 0.45f), rgb(0xffffff, 0.1f * alpha), round, ImDrawFlags_RoundCornersTop);
  // The height is capped twice, by the card's height and by the flag's proportions. On a 200 by
  // 200 card the width is 140 and the height min(104, 86.8) = 86.8; on a wide, low card the first
  // limit wins.
  const float fw = w * 0.7f, fh = std::min(h * 0.52f, fw * 0.62f);
  const ImVec2 f0(a.x + (w - fw) / 2, a.y + h * 0.1f), f1(f0.x + fw, f0.y + fh);
  // The white border is a fixed 4 pixels and lies outside f0 to f1, so it must be drawn before the
  // clip is pushed.
  dl->AddRectFilled(ImVec2(f0.x - 4, f0.y - 4), ImVec2(f1.x + 4, f1.y + 4), rgb(0xffffff, alpha), 6);
  // Intersected with the clip already in force, so a card that is partly scrolled out stays cut
  // off. Every branch below has to fall through to the matching PopClipRect.
  dl->PushClipRect(f0, f1, true);
  if (code == "sp") {
    dl->AddRectFilled(f0, f1, rgb(0xaa151b, alpha));
    // The yellow band takes the middle half, from 0.25 to 0.75 of the height, leaving a quarter of
    // red above and below.
    dl->AddRectFilled(ImVec2(f0.x, f0.y + fh * 0.25f), ImVec2(f1.x, f0.y + fh * 0.75f), rgb(0xf1bf00, alpha));
  } else if (code == "ru") {
    stripes(dl, f0, f1, false, {0xffffff, 0x0039a6, 0xd52b1e}, alpha);
  } else if (code == "fr") {
    stripes(dl, f0, f1, true, {0x0055a4, 0xffffff, 0xef4135}, alpha);
  } else if (code == "gr") {
    stripes(dl, f0, f1, false, {0x1a1a1a, 0xdd0000, 0xffce00}, alpha);
  } else if (code == "tr") {
    dl->AddRectFilled(f0, f1, rgb(0xe30a17, alpha));
    const ImVec2 c(f0.x + fw * 0.38f, f0.y + fh * 0.5f);
    dl->AddCircleFilled(c, fh * 0.25f, rgb(0xffffff, alpha), 28);
    // A red disc over the white one leaves the crescent. It is smaller but shifted right: on the
    // left 0.25 - 0.14 = 0.11 of the height stays white, while on the right it reaches 0.26, past
    // the white edge at 0.25, and opens the shape.
    dl->AddCircleFilled(ImVec2(c.x + fh * 0.06f, c.y), fh * 0.2f, rgb(0xe30a17, alpha), 28);
    star(dl, ImVec2(c.x + fh * 0.28f, c.y), fh * 0.1f, rgb(0xffffff, alpha), 0);
  } else {  // en: the union flag
    // Any code not matched above ends up here, not just "en". The layers go from back to front:
    // blue field, white diagonals, thin red diagonals, white cross, red cross. The upright cross
    // has to follow the diagonals to cover them where they meet.
    dl->AddRectFilled(f0, f1, rgb(0x012169, alpha));
    const float t = fh * 0.2f;
    dl->AddLine(f0, f1, rgb(0xffffff, alpha), t);
    dl->AddLine(ImVec2(f0.x, f1.y), ImVec2(f1.x, f0.y), rgb(0xffffff, alpha), t);
    dl->AddLine(f0, f1, rgb(0xc8102e, alpha), t * 0.35f);
    dl->AddLine(ImVec2(f0.x, f1.y), ImVec2(f1.x, f0.y), rgb(0xc8102e, alpha), t * 0.35f);
    const ImVec2 c((f0.x + f1.x) / 2, (f0.y + f1.y) / 2);
    dl->AddRectFilled(ImVec2(f0.x, c.y - fh * 0.17f), ImVec2(f1.x, c.y + fh * 0.17f), rgb(0xffffff, alpha));
    dl->AddRectFilled(ImVec2(c.x - fh * 0.17f, f0.y), ImVec2(c.x + fh * 0.17f, f1.y), rgb(0xffffff, alpha));
    dl->AddRectFilled(ImVec2(f0.x, c.y - fh * 0.1f), ImVec2(f1.x, c.y + fh * 0.1f), rgb(0xc8102e, alpha));
    dl->AddRectFilled(ImVec2(c.x - fh * 0.1f, f0.y), ImVec2(c.x + fh * 0.1f, f1.y), rgb(0xc8102e, alpha));
  }
  dl->PopClipRect();
}

// Paints the round badge from back to front, with the ribbon last so that it crosses the disc.
void SpriteArt::logo(ImDrawList* dl, ImVec2 a, ImVec2 b, float alpha) const {
  // Measuring by the shorter side keeps the badge round and inside the rectangle when that is not
  // square.
  const float w = b.x - a.x, h = b.y - a.y, s = std::min(w, h);
  const ImVec2 c((a.x + b.x) / 2, (a.y + b.y) / 2);
  // A round badge: sky, a hill, a red barn, and the name on a ribbon.
  dl->AddCircleFilled(ImVec2(c.x, c.y + s * 0.02f), s * 0.47f, rgb(0x1e3b2a, 0.25f * alpha), 48);
  dl->AddCircleFilled(c, s * 0.47f, rgb(0xfdf3dc, alpha), 48);
  dl->AddCircleFilled(c, s * 0.42f, rgb(0x9fd6f0, alpha), 48);
  dl->AddCircleFilled(ImVec2(c.x + s * 0.22f, c.y - s * 0.24f), s * 0.07f, rgb(0xffe9a8, alpha), 24);
  // Two fields at the bottom of the badge: circular segments below a chord.
  const float r = s * 0.42f;
  for (auto [depth, color] : {std::pair{0.08f, 0x7dba4fu}, std::pair{0.22f, 0x62a446u}}) {
    // phi is half the angle the segment spans, from cos(phi) = d / r. For the first field 0.08 /
    // 0.42 = 0.19 gives about 79 degrees, for the second 0.22 / 0.42 = 0.52 gives about 58. The
    // clamp keeps acos inside its domain.
    const float d = s * depth, phi = std::acos(std::clamp(d / r, -1.0f, 1.0f));
    // With y growing downwards, pi/2 points to the bottom of the badge. Filling the arc closes it
    // with a straight chord at depth d. The second, darker field is the smaller segment and must
    // come after the first to show on it.
    dl->PathArcTo(c, r, 1.5707963f - phi, 1.5707963f + phi, 32);
    dl->PathFillConvex(rgb(color, alpha));
  }
  const float bw = s * 0.3f, bh = s * 0.2f;
  const ImVec2 barn(c.x - s * 0.02f, c.y + s * 0.02f);
  // The roof reaches 0.62 of the barn's width to either side and the wall 0.5, which makes the
  // eaves overhang.
  const ImVec2 roof[] = {ImVec2(barn.x - bw * 0.62f, barn.y - bh * 0.5f), ImVec2(barn.x, barn.y - bh * 1.25f),
                         ImVec2(barn.x + bw * 0.62f, barn.y - bh * 0.5f)};
  dl->AddConvexPolyFilled(roof, 3, rgb(0x8e3b2a, alpha));
  dl->AddRectFilled(ImVec2(barn.x - bw * 0.5f, barn.y - bh * 0.5f), ImVec2(barn.x + bw * 0.5f, barn.y + bh * 0.6f),
                    rgb(0xc7503b, alpha));
  dl->AddRectFilled(ImVec2(barn.x - bw * 0.16f, barn.y - bh * 0.05f), ImVec2(barn.x + bw * 0.16f, barn.y + bh * 0.6f),
                    rgb(0xf4e6c8, alpha));
  // This line and the next cross over the door from corner to corner in the wall's colour.
  dl->AddLine(ImVec2(barn.x - bw * 0.16f, barn.y - bh * 0.05f), ImVec2(barn.x + bw * 0.16f, barn.y + bh * 0.6f),
              rgb(0xc7503b, alpha), s * 0.012f);
  dl->AddLine(ImVec2(barn.x + bw * 0.16f, barn.y - bh * 0.05f), ImVec2(barn.x - bw * 0.16f, barn.y + bh * 0.6f),
              rgb(0xc7503b, alpha), s * 0.012f);
  // The ribbon with the name.
  const float ry = c.y + s * 0.25f, rh = s * 0.15f;
  dl->AddRectFilled(ImVec2(c.x - s * 0.5f, ry - rh / 2 + s * 0.015f), ImVec2(c.x + s * 0.5f, ry + rh / 2 + s * 0.015f),
                    rgb(0x1e3b2a, 0.25f * alpha), rh * 0.3f);
  dl->AddRectFilled(ImVec2(c.x - s * 0.5f, ry - rh / 2), ImVec2(c.x + s * 0.5f, ry + rh / 2), rgb(0xf0a030, alpha),
                    rh * 0.3f);
  const char* name = "Brindlecove";
  const float px = rh * 0.72f;
  ImFont* font = fonts_.pick(true, px);
  // The huge maximum width and the wrap width of 0 keep the name on one line; the measured size is
  // then used to centre it on the ribbon.
  const ImVec2 ts = font->CalcTextSizeA(px, 1e9f, 0, name);
  const ImVec2 tp(c.x - ts.x / 2, ry - ts.y / 2);
  // The darker copy goes first, shifted slightly right and down by a share of the font size, and
  // shows as a shadow behind the light text.
  dl->AddText(font, px, ImVec2(tp.x + px * 0.05f, tp.y + px * 0.07f), rgb(0x7a4a16, alpha), name);
  dl->AddText(font, px, tp, rgb(0xfffaf0, alpha), name);
}

// Draws the backdrop and three hopping dots over it. The motion depends on `seconds` alone, so no
// state is kept between frames.
void SpriteArt::loading(ImDrawList* dl, ImVec2 a, ImVec2 b, float k, double seconds, float alpha) const {
  Backdrop::draw(dl, a, b, seconds, alpha);
  const ImVec2 c((a.x + b.x) / 2, a.y + (b.y - a.y) * 0.45f);
  for (int i = 0; i < 3; ++i) {
    // Cutting off the negative half of the sine makes a dot rest for half of each cycle of 2 * pi
    // / 6, about 1.05 seconds. The offset of 0.9 per dot delays its neighbour by 0.9 / 6 = 0.15
    // seconds, so the hop runs from left to right.
    const float bounce = std::max(0.0f, std::sin(static_cast<float>(seconds) * 6 - static_cast<float>(i) * 0.9f));
    dl->AddCircleFilled(ImVec2(c.x + (static_cast<float>(i) - 1) * 60 * k, c.y - bounce * 30 * k), 18 * k,
                        rgb(0xffffff, 0.95f * alpha), 20);
  }
}

// A head above a pair of shoulders in a single colour. The head ends at 0.12 r above the centre
// and the body starts at 0.02 r above it; that gap of 0.1 r is what separates the two shapes.
void SpriteArt::person(ImDrawList* dl, ImVec2 c, float r, ImU32 col) {
  dl->AddCircleFilled(ImVec2(c.x, c.y - r * 0.42f), r * 0.3f, col, 20);
  dl->AddRectFilled(ImVec2(c.x - r * 0.5f, c.y - r * 0.02f), ImVec2(c.x + r * 0.5f, c.y + r * 0.8f), col, r * 0.4f,
                    ImDrawFlags_RoundCornersTop);
}

// Handles five names and returns false for the rest without touching the draw list, which draw()
// relies on. The arrow and the triangle return early; the other three share a disc with a white
// sign on it.
bool SpriteArt::mark(ImDrawList* dl, std::string_view name, ImVec2 a, ImVec2 b, float alpha) const {
  std::uint32_t color = 0;
  if (name == "close") color = 0xe0584a;
  else if (name == "check") color = 0x4fb06a;
  else if (name == "question") color = 0xb7aa94;
  else if (name == "warning") color = 0xf0a030;
  else if (name == "hand") color = 0xffd23c;
  else return false;
  const ImVec2 c((a.x + b.x) / 2, (a.y + b.y) / 2);
  // 0.46 rather than 0.5 leaves room for the shadow: shifted by 0.08 r, it reaches 0.46 * 1.08 =
  // 0.497 of the side and still fits the box.
  const float r = std::min(b.x - a.x, b.y - a.y) * 0.46f;
  const ImU32 white = rgb(0xffffff, alpha);
  // The floor of 2 pixels keeps the strokes visible on very small icons.
  const float t = std::max(2.0f, r * 0.22f);
  if (name == "hand") {
    // The tutorial's pointer: a bold yellow arrow with a dark rim, pointing up
    // and left at the button it lies on.
    const ImVec2 tip(a.x, a.y);
    const float w = b.x - a.x, h = b.y - a.y;
    // The tip is exactly the rectangle's top left corner, so that corner is what the arrow points
    // with. In a 100 by 100 box the head is (0, 0), (62, 20), (20, 62), and the shaft runs from
    // its back edge to the bottom right.
    const ImVec2 head[] = {tip, ImVec2(a.x + w * 0.62f, a.y + h * 0.2f), ImVec2(a.x + w * 0.2f, a.y + h * 0.62f)};
    const ImVec2 shaft[] = {ImVec2(a.x + w * 0.32f, a.y + h * 0.45f), ImVec2(a.x + w * 0.45f, a.y + h * 0.32f),
                            ImVec2(b.x, b.y - h * 0.13f), ImVec2(b.x - w * 0.13f, b.y)};
    const ImU32 rim = rgb(0x5a3a10, alpha);
    dl->AddConvexPolyFilled(head, 3, rgb(color, alpha));
    dl->AddConvexPolyFilled(shaft, 4, rgb(color, alpha));
    // Both outlines come after both fills; otherwise the shaft's fill would paint over part of the
    // head's rim.
    dl->AddPolyline(head, 3, rim, ImDrawFlags_Closed, std::max(2.0f, w * 0.05f));
    dl->AddPolyline(shaft, 4, rim, ImDrawFlags_Closed, std::max(2.0f, w * 0.05f));
    return true;
  }
  if (name == "warning") {
    // A rounded amber triangle with an exclamation mark.
    const ImVec2 tri[] = {ImVec2(c.x, c.y - r), ImVec2(c.x + r, c.y + r * 0.8f), ImVec2(c.x - r, c.y + r * 0.8f)};
    dl->AddConvexPolyFilled(tri, 3, rgb(color, alpha));
    dl->AddPolyline(tri, 3, rgb(0xb56f10, alpha), ImDrawFlags_Closed, std::max(1.5f, r * 0.08f));
    dl->AddLine(ImVec2(c.x, c.y - r * 0.4f), ImVec2(c.x, c.y + r * 0.25f), white, t * 0.8f);
    dl->AddCircleFilled(ImVec2(c.x, c.y + r * 0.55f), t * 0.45f, white, 10);
    return true;
  }
  // Shadow, disc and rim, in that order, are the common base for "close", "check" and "question".
  dl->AddCircleFilled(ImVec2(c.x, c.y + r * 0.08f), r, rgb(0x1e3b2a, 0.3f * alpha), 28);
  dl->AddCircleFilled(c, r, rgb(color, alpha), 28);
  dl->AddCircle(c, r, rgb(0xffffff, 0.85f * alpha), 28, std::max(1.5f, r * 0.08f));
  const float g = r * 0.45f;
  if (name == "close") {
    dl->AddLine(ImVec2(c.x - g, c.y - g), ImVec2(c.x + g, c.y + g), white, t);
    dl->AddLine(ImVec2(c.x - g, c.y + g), ImVec2(c.x + g, c.y - g), white, t);
  } else if (name == "check") {
    // An open line of three points: the flag argument is 0, not Closed, so the ends of the tick
    // are not joined.
    const ImVec2 tick[] = {ImVec2(c.x - g, c.y), ImVec2(c.x - g * 0.25f, c.y + g * 0.7f), ImVec2(c.x + g, c.y - g * 0.6f)};
    dl->AddPolyline(tick, 3, white, 0, t);
  } else {  // question
    const float px = r * 1.3f;
    ImFont* font = fonts_.pick(true, px);
    // Measured first because the character's size depends on the font picked; half of it is then
    // taken off the centre.
    const ImVec2 ts = font->CalcTextSizeA(px, 1e9f, 0, "?");
    dl->AddText(font, px, ImVec2(c.x - ts.x / 2, c.y - ts.y / 2), white, "?");
  }
  return true;
}

// Draws a shadowed disc in the page's colour with a white glyph on it. The glyph is chosen by name
// on its own, apart from the colour table, so a new page needs an entry in both places to get its
// own look.
void SpriteArt::pageIcon(ImDrawList* dl, std::string_view name, ImVec2 a, ImVec2 b, float alpha) const {
  std::uint32_t color = 0x5cb85c;
  for (const PageLook& l : kPageLooks)
    if (l.name == name) color = l.color;
  const ImVec2 c((a.x + b.x) / 2, (a.y + b.y) / 2);
  const float r = std::min(b.x - a.x, b.y - a.y) * 0.46f;
  const ImU32 white = rgb(0xffffff, alpha);
  dl->AddCircleFilled(ImVec2(c.x, c.y + r * 0.08f), r, rgb(0x1e3b2a, 0.3f * alpha), 32);
  dl->AddCircleFilled(c, r, rgb(color, alpha), 32);
  // The arc runs from about 189 to 351 degrees, just short of the upper half circle. Filled at 14
  // percent white, it gives the disc a soft gloss, and the glyph drawn later stays clear of it.
  dl->PathArcTo(c, r * 0.92f, 3.30f, 6.12f, 20);
  dl->PathFillConvex(rgb(0xffffff, 0.14f * alpha));
  dl->AddCircle(c, r, rgb(0xffffff, 0.85f * alpha), 32, std::max(1.5f, r * 0.07f));
  const float g = r * 0.52f;  // glyph size
  if (name == "permanent") {
    // -pi/2 turns the first point of the star straight up.
    star(dl, c, g, white, -1.5707963f);
  } else if (name == "report") {
    // An exclamation mark: something on the farm went wrong.
    dl->AddRectFilled(ImVec2(c.x - g * 0.16f, c.y - g), ImVec2(c.x + g * 0.16f, c.y + g * 0.35f), white, g * 0.1f);
    dl->AddCircleFilled(ImVec2(c.x, c.y + g * 0.75f), g * 0.2f, white, 12);
  } else if (name == "stats") {
    // Three rising bars on a base line.
    for (int i = 0; i < 3; ++i) {
      // Bars 0.42 g wide start every 0.6 g, which leaves gaps of 0.18 g. Their heights are 0.6,
      // 1.1 and 1.6 g, all measured up from the same base line.
      const float x = c.x - g * 0.8f + static_cast<float>(i) * g * 0.6f;
      dl->AddRectFilled(ImVec2(x, c.y + g * 0.8f - g * (0.6f + 0.5f * static_cast<float>(i))),
                        ImVec2(x + g * 0.42f, c.y + g * 0.8f), white, g * 0.06f);
    }
    dl->AddRectFilled(ImVec2(c.x - g, c.y + g * 0.8f), ImVec2(c.x + g, c.y + g * 0.95f), white);
  } else if (name == "quests") {
    dl->AddRectFilled(ImVec2(c.x - g * 0.7f, c.y - g), ImVec2(c.x + g * 0.7f, c.y + g), white, g * 0.15f);
    dl->AddRectFilled(ImVec2(c.x - g * 0.3f, c.y - g * 1.12f), ImVec2(c.x + g * 0.3f, c.y - g * 0.8f), rgb(0x8a5a00, alpha), g * 0.1f);
    const ImVec2 tick[] = {ImVec2(c.x - g * 0.4f, c.y), ImVec2(c.x - g * 0.1f, c.y + g * 0.35f), ImVec2(c.x + g * 0.45f, c.y - g * 0.35f)};
    // Drawn in the disc's own colour, so the tick looks cut out of the white sheet.
    dl->AddPolyline(tick, 3, rgb(color, alpha), 0, g * 0.22f);
  } else if (name == "exchange") {
    const float t = g * 0.22f;
    // Two arrows in opposite directions. A shaft stops at 0.7 g, inside the head that spans 0.5 to
    // 1.0 g, so its blunt end does not stick out at the tip.
    dl->AddLine(ImVec2(c.x - g, c.y - g * 0.35f), ImVec2(c.x + g * 0.7f, c.y - g * 0.35f), white, t);
    dl->AddTriangleFilled(ImVec2(c.x + g, c.y - g * 0.35f), ImVec2(c.x + g * 0.5f, c.y - g * 0.75f), ImVec2(c.x + g * 0.5f, c.y + g * 0.05f), white);
    dl->AddLine(ImVec2(c.x + g, c.y + g * 0.45f), ImVec2(c.x - g * 0.7f, c.y + g * 0.45f), white, t);
    dl->AddTriangleFilled(ImVec2(c.x - g, c.y + g * 0.45f), ImVec2(c.x - g * 0.5f, c.y + g * 0.05f), ImVec2(c.x - g * 0.5f, c.y + g * 0.85f), white);
  } else if (name == "ages") {
    // The two triangles touch at the centre with their points and form an hourglass between the
    // end bars.
    dl->AddTriangleFilled(ImVec2(c.x - g * 0.7f, c.y - g), ImVec2(c.x + g * 0.7f, c.y - g), ImVec2(c.x, c.y), white);
    dl->AddTriangleFilled(ImVec2(c.x, c.y), ImVec2(c.x + g * 0.7f, c.y + g), ImVec2(c.x - g * 0.7f, c.y + g), white);
    dl->AddRectFilled(ImVec2(c.x - g * 0.85f, c.y - g * 1.12f), ImVec2(c.x + g * 0.85f, c.y - g * 0.95f), white);
    dl->AddRectFilled(ImVec2(c.x - g * 0.85f, c.y + g * 0.95f), ImVec2(c.x + g * 0.85f, c.y + g * 1.12f), white);
  } else if (name == "leaders") {
    // Angles from 0 to pi are the lower half on screen, so this is the round bottom of the cup.
    // The rectangle drawn next fills it up to the rim.
    dl->PathArcTo(ImVec2(c.x, c.y - g * 0.45f), g * 0.7f, 0, 3.1415926f, 16);
    dl->PathFillConvex(white);
    dl->AddRectFilled(ImVec2(c.x - g * 0.7f, c.y - g * 0.9f), ImVec2(c.x + g * 0.7f, c.y - g * 0.45f), white);
    dl->AddRectFilled(ImVec2(c.x - g * 0.12f, c.y + g * 0.2f), ImVec2(c.x + g * 0.12f, c.y + g * 0.7f), white);
    dl->AddRectFilled(ImVec2(c.x - g * 0.5f, c.y + g * 0.7f), ImVec2(c.x + g * 0.5f, c.y + g * 0.95f), white, g * 0.08f);
    dl->AddCircle(ImVec2(c.x - g * 0.75f, c.y - g * 0.5f), g * 0.28f, white, 12, g * 0.14f);
    dl->AddCircle(ImVec2(c.x + g * 0.75f, c.y - g * 0.5f), g * 0.28f, white, 12, g * 0.14f);
  } else if (name == "barn") {
    dl->AddTriangleFilled(ImVec2(c.x - g, c.y - g * 0.1f), ImVec2(c.x, c.y - g), ImVec2(c.x + g, c.y - g * 0.1f), white);
    dl->AddRectFilled(ImVec2(c.x - g * 0.75f, c.y - g * 0.15f), ImVec2(c.x + g * 0.75f, c.y + g * 0.9f), white);
    dl->AddRectFilled(ImVec2(c.x - g * 0.3f, c.y + g * 0.2f), ImVec2(c.x + g * 0.3f, c.y + g * 0.9f), rgb(color, alpha));
  } else if (name == "menu") {
    for (int i = 0; i < 8; ++i) {
      // Eight teeth at 45 degree steps. They begin at 0.5 g, beneath the wheel of 0.72 g drawn
      // afterwards, so tooth and wheel join without a seam; the last circle punches the hole in
      // the disc's colour.
      const float ang = static_cast<float>(i) * 0.7853982f;
      const ImVec2 d(std::cos(ang), std::sin(ang));
      dl->AddLine(ImVec2(c.x + d.x * g * 0.5f, c.y + d.y * g * 0.5f), ImVec2(c.x + d.x * g, c.y + d.y * g), white, g * 0.34f);
    }
    dl->AddCircleFilled(c, g * 0.72f, white, 24);
    dl->AddCircleFilled(c, g * 0.3f, rgb(color, alpha), 16);
  } else if (name == "spin") {
    dl->AddCircle(c, g, white, 24, g * 0.18f);
    for (int i = 0; i < 4; ++i) {
      // Lines run right through the centre, so four of them at 45 degree steps make eight spokes.
      const float ang = static_cast<float>(i) * 0.7853982f;
      const ImVec2 d(std::cos(ang) * g, std::sin(ang) * g);
      dl->AddLine(ImVec2(c.x - d.x, c.y - d.y), ImVec2(c.x + d.x, c.y + d.y), white, g * 0.12f);
    }
    dl->AddCircleFilled(c, g * 0.22f, white, 12);
  } else if (name == "ship") {
    const ImVec2 hull[] = {ImVec2(c.x - g, c.y + g * 0.25f), ImVec2(c.x + g, c.y + g * 0.25f), ImVec2(c.x + g * 0.6f, c.y + g * 0.8f),
                           ImVec2(c.x - g * 0.6f, c.y + g * 0.8f)};
    dl->AddConvexPolyFilled(hull, 4, white);
    dl->AddRectFilled(ImVec2(c.x - g * 0.5f, c.y - g * 0.3f), ImVec2(c.x + g * 0.4f, c.y + g * 0.2f), white, g * 0.08f);
    dl->AddRectFilled(ImVec2(c.x - g * 0.15f, c.y - g * 0.85f), ImVec2(c.x + g * 0.15f, c.y - g * 0.3f), white);
  } else if (name == "speed") {
    // The bolt is not convex, so it is made of two triangles that overlap between -0.15 g and 0.15
    // g around the centre.
    const ImVec2 top[] = {ImVec2(c.x + g * 0.2f, c.y - g), ImVec2(c.x - g * 0.6f, c.y + g * 0.15f), ImVec2(c.x + g * 0.05f, c.y + g * 0.15f)};
    const ImVec2 bottom[] = {ImVec2(c.x - g * 0.05f, c.y - g * 0.15f), ImVec2(c.x + g * 0.6f, c.y - g * 0.15f), ImVec2(c.x - g * 0.2f, c.y + g)};
    dl->AddConvexPolyFilled(top, 3, white);
    dl->AddConvexPolyFilled(bottom, 3, white);
  } else if (name == "cash") {
    for (int i = 0; i < 3; ++i)
      dl->AddRectFilled(ImVec2(c.x - g * 0.75f, c.y + g * (0.45f - 0.4f * static_cast<float>(i))),
                        ImVec2(c.x + g * 0.75f, c.y + g * (0.75f - 0.4f * static_cast<float>(i))), white, g * 0.12f);
    // The coin comes last so that it lies over the corner of the stack. Its tint is plain white
    // carrying the icon's opacity.
    IconPainter::coin(dl, ImVec2(c.x + g * 0.55f, c.y - g * 0.45f), g * 0.45f, IM_COL32(255, 255, 255, static_cast<int>(alpha * 255)));
  } else if (name == "market") {
    // Three bars rising to an arrow: prices that go up and down.
    for (int i = 0; i < 3; ++i) {
      // A smaller y is higher up: the tops are at 0.45, 0 and -0.45 g while the feet stay at 0.9
      // g, so the bars grow from 0.45 to 0.9 to 1.35 g.
      const float x = c.x + (static_cast<float>(i) - 1) * g * 0.62f, top = c.y + g * (0.45f - 0.45f * static_cast<float>(i));
      dl->AddRectFilled(ImVec2(x - g * 0.22f, top), ImVec2(x + g * 0.22f, c.y + g * 0.9f), white, g * 0.06f);
    }
    dl->AddLine(ImVec2(c.x - g * 0.9f, c.y - g * 0.1f), ImVec2(c.x + g * 0.55f, c.y - g * 0.85f), white, g * 0.16f);
    dl->AddTriangleFilled(ImVec2(c.x + g * 0.85f, c.y - g * 1.0f), ImVec2(c.x + g * 0.3f, c.y - g * 1.05f),
                          ImVec2(c.x + g * 0.62f, c.y - g * 0.55f), white);
  } else {
    // A name without a glyph gets a plain dot, so a badge is never left blank.
    dl->AddCircleFilled(c, g * 0.5f, white, 16);
  }
}

}  // namespace bc::frontend
