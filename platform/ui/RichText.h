#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bc::platform {

// The rich-text subset the game writes: <b>, <color=#RRGGBB[AA]> (or #RGB[A]), <size=N>
// and the inline icon <sprite=N> / <sprite index=N tint=1>. Unknown tags are
// kept as plain text, as a player would expect to see a typo.
struct TextRun {
  std::string text;          // empty for a sprite run
  std::uint32_t color = 0;   // 0xRRGGBBAA; 0 means the widget's colour
  bool bold = false;
  float size = 0;            // 0 means the widget's size
  int sprite = -1;           // icon index, or -1
  bool spriteTinted = false;
};

class RichText {
 public:
  static std::vector<TextRun> parse(const std::string& raw);
  // What a text widget shows: its tags parsed, or with `rich` off the whole
  // text as one plain run.
  static std::vector<TextRun> runs(const std::string& raw, bool rich);
  // Text without tags; a sprite reads as its placeholder (the coin shows as "$").
  static std::string plain(const std::string& raw);
};

}  // namespace bc::platform
