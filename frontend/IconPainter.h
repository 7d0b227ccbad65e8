#pragma once

#include <string_view>

#include <imgui.h>

namespace bc::frontend {

// The game's little pictures, drawn from shapes: the coin that stands for
// money in text and on buttons, the crystal, and round animal badges.
class IconPainter {
 public:
  // `tint` multiplies the icon's colours (white leaves them as they are).
  static void coin(ImDrawList* dl, ImVec2 centre, float radius, ImU32 tint = IM_COL32_WHITE);
  static void crystal(ImDrawList* dl, ImVec2 centre, float radius, ImU32 tint = IM_COL32_WHITE);
  // A cut gem in its colour (0xRRGGBB), a pickaxe, a rough stone.
  static void gem(ImDrawList* dl, ImVec2 centre, float radius, std::uint32_t hex, ImU32 tint = IM_COL32_WHITE);
  static void pickaxe(ImDrawList* dl, ImVec2 centre, float radius, ImU32 tint = IM_COL32_WHITE);
  static void stone(ImDrawList* dl, ImVec2 centre, float radius, ImU32 tint = IM_COL32_WHITE);
  static void animal(ImDrawList* dl, ImVec2 centre, float radius, std::string_view kind, float alpha);
  // The icon for an image's resource path, if it names one; false otherwise.
  static bool forSprite(ImDrawList* dl, std::string_view sprite, ImVec2 min, ImVec2 max, ImU32 tint);
  static ImU32 multiply(ImU32 a, ImU32 b);
  // The market's and the animal choice's signs: ui/up, ui/down, ui/best,
  // ui/wait and the four pen types ui/pen-big, -small, -round, -wet. False
  // for any other name (given without its "ui/").
  static bool sign(ImDrawList* dl, std::string_view name, ImVec2 min, ImVec2 max, float alpha, double seconds);
};

}  // namespace bc::frontend
