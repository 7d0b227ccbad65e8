#include "frontend/IconPainter.h"

#include <algorithm>
#include <string>

#include "frontend/AnimalBadge.h"

namespace bc::frontend {

namespace {
ImU32 rgb(std::uint32_t hex, float alpha = 1) {
  return IM_COL32((hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff, static_cast<int>(alpha * 255));
}
bool contains(std::string_view s, std::string_view part) {
  std::string a(s), b(part);
  std::transform(a.begin(), a.end(), a.begin(), ::tolower);
  return a.find(b) != std::string::npos;
}
}  // namespace

ImU32 IconPainter::multiply(ImU32 a, ImU32 b) {
  auto ch = [](ImU32 c, int shift) { return static_cast<int>((c >> shift) & 0xff); };
  return IM_COL32(ch(a, IM_COL32_R_SHIFT) * ch(b, IM_COL32_R_SHIFT) / 255,
                  ch(a, IM_COL32_G_SHIFT) * ch(b, IM_COL32_G_SHIFT) / 255,
                  ch(a, IM_COL32_B_SHIFT) * ch(b, IM_COL32_B_SHIFT) / 255,
                  ch(a, IM_COL32_A_SHIFT) * ch(b, IM_COL32_A_SHIFT) / 255);
}

void IconPainter::coin(ImDrawList* dl, ImVec2 c, float r, ImU32 tint) {
  dl->AddCircleFilled(c, r, multiply(rgb(0xc98a1c), tint), 20);
  dl->AddCircleFilled(ImVec2(c.x, c.y - r * 0.06f), r * 0.9f, multiply(rgb(0xf4c23c), tint), 20);
  dl->AddCircleFilled(ImVec2(c.x, c.y - r * 0.06f), r * 0.62f, multiply(rgb(0xf9d462), tint), 18);
  // A raised star-ish mark and a glint read as a coin even at 12 pixels.
  dl->AddRectFilled(ImVec2(c.x - r * 0.12f, c.y - r * 0.42f), ImVec2(c.x + r * 0.12f, c.y + r * 0.3f),
                    multiply(rgb(0xd99a22), tint), r * 0.1f);
  dl->AddCircleFilled(ImVec2(c.x - r * 0.38f, c.y - r * 0.42f), r * 0.14f, multiply(rgb(0xfff3c0, 0.9f), tint), 8);
}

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

bool IconPainter::forSprite(ImDrawList* dl, std::string_view sprite, ImVec2 min, ImVec2 max, ImU32 tint) {
  const ImVec2 c((min.x + max.x) / 2, (min.y + max.y) / 2);
  const float r = std::min(max.x - min.x, max.y - min.y) / 2;
  if (sprite.rfind("Animalicons/", 0) == 0) {
    animal(dl, c, r, sprite.substr(12), static_cast<float>((tint >> IM_COL32_A_SHIFT) & 0xff) / 255.0f);
    return true;
  }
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

}  // namespace bc::frontend
