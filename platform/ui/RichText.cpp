/*
 * Turns a string with inline tags into a list of runs, each holding text or one icon with the
 * style in force at that point. The parser goes through the string once, keeping a stack of open
 * colours, a stack of sizes and a depth for bold, and ends the current run whenever it recognises
 * a tag. The other two entry points build on it: one can bypass the parsing, the other joins the
 * runs back into bare text.
 */
#include "platform/ui/RichText.h"

#include <cstdlib>

namespace bc::platform {

namespace {

// "#RRGGBB", "#RRGGBBAA", or the short "#RGB" and "#RGBA" (each digit
// doubled, as in "#fff" for white).
bool parseColor(const std::string& v, std::uint32_t& out) {
  if (v.empty() || v[0] != '#') return false;
  std::string hex = v.substr(1);
  // Short forms are widened first so that one path handles both: "#f80" becomes "ff8800" and ends
  // up as 0xff8800ff.
  if (hex.size() == 3 || hex.size() == 4) {
    std::string wide;
    for (char c : hex) wide += {c, c};
    hex = wide;
  }
  if (hex.size() != 6 && hex.size() != 8) return false;
  char* end = nullptr;
  unsigned long n = std::strtoul(hex.c_str(), &end, 16);
  if (*end != '\0') return false;
  // Six digits move up one byte to make room for an opaque alpha; eight already carry their own.
  out = hex.size() == 6 ? static_cast<std::uint32_t>((n << 8) | 0xffu) : static_cast<std::uint32_t>(n);
  return true;
}

// "sprite=0" or "sprite index=0 tint=1"
bool parseSprite(const std::string& tag, TextRun& run) {
  if (tag.rfind("sprite", 0) != 0) return false;
  std::string rest = tag.substr(6);
  int index = -1;
  bool tint = false;
  if (!rest.empty() && rest[0] == '=') {
    index = std::atoi(rest.c_str() + 1);
  } else {
    std::size_t p = rest.find("index=");
    if (p == std::string::npos) return false;
    index = std::atoi(rest.c_str() + p + 6);
    std::size_t t = rest.find("tint=");
    tint = t != std::string::npos && rest.compare(t + 5, 1, "1") == 0;
  }
  if (index < 0) return false;
  run.sprite = index;
  run.spriteTinted = tint;
  return true;
}

}  // namespace

std::vector<TextRun> RichText::parse(const std::string& raw) {
  std::vector<TextRun> runs;
  std::vector<std::uint32_t> colors;
  std::vector<float> sizes;
  int bold = 0;
  TextRun cur;
  auto style = [&](TextRun& r) {
    r.color = colors.empty() ? 0 : colors.back();
    r.size = sizes.empty() ? 0 : sizes.back();
    r.bold = bold > 0;
  };
  // Has to run before a tag changes the stacks, so that pending text keeps the style it was read
  // under. Empty text adds no run, so adjacent tags leave no blank ones.
  auto flush = [&] {
    if (!cur.text.empty()) runs.push_back(cur);
    cur = TextRun{};
    style(cur);
  };
  for (std::size_t i = 0; i < raw.size();) {
    if (raw[i] == '<') {
      std::size_t close = raw.find('>', i);
      if (close != std::string::npos) {
        std::string tag = raw.substr(i + 1, close - i - 1);
        bool known = true;
        std::uint32_t c = 0;
        TextRun sprite;
        if (tag == "b") { flush(); ++bold; style(cur); }
        else if (tag == "/b") { flush(); if (bold > 0) --bold; style(cur); }
        else if (tag.rfind("color=", 0) == 0 && parseColor(tag.substr(6), c)) { flush(); colors.push_back(c); style(cur); }
        else if (tag == "/color") { flush(); if (!colors.empty()) colors.pop_back(); style(cur); }
        else if (tag.rfind("size=", 0) == 0) { flush(); sizes.push_back(static_cast<float>(std::atof(tag.c_str() + 5))); style(cur); }
        else if (tag == "/size") { flush(); if (!sizes.empty()) sizes.pop_back(); style(cur); }
        else if (parseSprite(tag, sprite)) {
          flush();
          style(sprite);
          runs.push_back(sprite);
        } else known = false;
        if (known) {
          i = close + 1;
          continue;
        }
      }
    }
    // For an unknown or unclosed tag only the "<" is taken as text, and reading resumes right
    // after it: in "<<b>x" the first "<" is kept and "<b>" still turns bold on.
    cur.text += raw[i];
    ++i;
  }
  flush();
  return runs;
}

std::vector<TextRun> RichText::runs(const std::string& raw, bool rich) {
  if (rich) return parse(raw);
  std::vector<TextRun> one;
  if (!raw.empty()) one.push_back(TextRun{raw});
  return one;
}

std::string RichText::plain(const std::string& raw) {
  std::string out;
  for (const auto& r : parse(raw)) out += r.sprite >= 0 ? std::string("$") : r.text;
  return out;
}

}  // namespace bc::platform
