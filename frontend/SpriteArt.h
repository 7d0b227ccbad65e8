#pragma once

#include <cstdint>
#include <string_view>

#include <imgui.h>

namespace bc::frontend {

class FontSet;

// The game ships no image files: every sprite path it names is drawn here
// from shapes. Known paths get their own picture (the logo, flags, the
// loading screen, coins, crystals, animal badges, the close button, check
// and question marks, the barn's hint); buttons get a friendly green; any
// other path is a cream paper panel.
class SpriteArt {
 public:
  explicit SpriteArt(const FontSet& fonts) : fonts_(fonts) {}
  // Draws a picture for the path in [a, b]; false when the path is plain
  // (the caller paints a panel in baseColor()).
  bool draw(ImDrawList* dl, std::string_view sprite, ImVec2 a, ImVec2 b, ImU32 tint, float k, double seconds) const;
  // 0xRRGGBB a plain sprite path is painted in, before the widget's colour.
  static std::uint32_t baseColor(std::string_view sprite);

 private:
  void flag(ImDrawList* dl, std::string_view code, ImVec2 a, ImVec2 b, float alpha) const;
  void logo(ImDrawList* dl, ImVec2 a, ImVec2 b, float alpha) const;
  void loading(ImDrawList* dl, ImVec2 a, ImVec2 b, float k, double seconds, float alpha) const;
  // A round page button with a white picture: icons/permanent, icons/quests...
  void pageIcon(ImDrawList* dl, std::string_view name, ImVec2 a, ImVec2 b, float alpha) const;
  // The small signs on buttons and rows: ui/close, ui/check, ui/question,
  // ui/warning. False for any other name.
  bool mark(ImDrawList* dl, std::string_view name, ImVec2 a, ImVec2 b, float alpha) const;
  static void person(ImDrawList* dl, ImVec2 c, float r, ImU32 col);

  const FontSet& fonts_;
};

}  // namespace bc::frontend
