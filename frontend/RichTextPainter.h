#pragma once

#include <string>
#include <vector>

#include <imgui.h>

#include "platform/ui/Graphic.h"

namespace bc::frontend {

class FontSet;

struct TextStyle {
  float pixels = 20;       // the widget's font size on screen
  float unit = 1;          // pixels per reference unit, for <size=N>
  ImU32 color = IM_COL32_WHITE;
  float alpha = 1;
  platform::Text::Align align = platform::Text::Align::Center;
  bool wrap = true;
  bool rich = true;  // false: tags are drawn as typed
  // Light text over a light panel gets a dark rim instead of a shadow.
  ImU32 outline = 0;
};

// Lays out and draws the game's rich text (bold, colour, size and the coin
// sprite) inside a rectangle: wrapped at word boundaries, centred
// vertically, shrunk (down to 60 %) when it would not fit, and given a soft
// shadow when light so it reads over the farm.
class RichTextPainter {
 public:
  explicit RichTextPainter(const FontSet& fonts) : fonts_(fonts) {}
  void draw(ImDrawList* dl, const std::string& raw, ImVec2 min, ImVec2 max, const TextStyle& style) const;

 private:
  struct Piece {
    std::string text;
    ImFont* font = nullptr;
    float px = 0;
    ImU32 color = 0;
    int sprite = -1;
    bool tinted = false;
    bool space = false;
    bool newline = false;
    float width = 0;
  };
  struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    float height = 0;
  };
  std::vector<Piece> pieces(const std::string& raw, const TextStyle& style, float k) const;
  static std::vector<Line> layout(const std::vector<Piece>& pieces, float maxWidth, bool wrap);

  const FontSet& fonts_;
};

}  // namespace bc::frontend
