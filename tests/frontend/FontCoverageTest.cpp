// The window's fonts must hold a glyph for every character the game writes:
// each text of the six tables and each separator and suffix its numbers are
// written with. A character outside the loaded ranges shows as an empty box
// (the French group separator once did, in every grouped number).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <imgui.h>
#include <nlohmann/json.hpp>

#include "core/NumberFormat.h"
#include "core/ShortScaleText.h"
#include "frontend/FontSet.h"

namespace bc::frontend {
namespace {

// Code points of UTF-8 text, each with one place it was found.
void addCodePoints(std::string_view s, const std::string& where, std::map<char32_t, std::string>& out) {
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const int n = b < 0x80 ? 1 : b < 0xe0 ? 2 : b < 0xf0 ? 3 : 4;
    char32_t c = n == 1 ? b : n == 2 ? (b & 0x1f) : n == 3 ? (b & 0x0f) : (b & 0x07);
    for (int k = 1; k < n && i + static_cast<std::size_t>(k) < s.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3f);
    out.emplace(c, where);
    i += static_cast<std::size_t>(n);
  }
}

std::map<char32_t, std::string> charactersTheGameWrites() {
  std::map<char32_t, std::string> used;
  for (const char* code : {"en", "sp", "fr", "tr", "gr", "ru"}) {
    std::ifstream in(std::filesystem::path(BC_SOURCE_ASSET_DIR) / "lang" / (std::string(code) + ".json"));
    EXPECT_TRUE(in) << code;
    std::stringstream content;
    content << in.rdbuf();
    const nlohmann::json table = nlohmann::json::parse(content.str());
    for (auto it = table.begin(); it != table.end(); ++it)
      addCodePoints(it.value().get<std::string>(), std::string(code) + ":" + it.key(), used);
  }
  for (std::int32_t language = 1; language <= 6; ++language) {
    const NumberFormat f = NumberFormat::forLanguage(language);
    addCodePoints(f.groupSeparator() + f.decimalSeparator(), "number format " + std::to_string(language), used);
    addCodePoints(ShortScaleText::formatAmount(1234567.0, 2, 1e9, f), "grouped number " + std::to_string(language),
                  used);
  }
  for (std::string_view suffix : ShortScaleText::kSuffixes) addCodePoints(suffix, "short-scale suffix", used);
  return used;
}

TEST(FontCoverage, EveryCharacterOfTheTablesAndNumbersHasAGlyph) {
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;
  FontSet fonts;
  fonts.prepare(1.0f);
  if (!fonts.haveDejaVu()) {
    ImGui::DestroyContext();
    GTEST_SKIP() << fonts.missingReport();
  }
  const std::map<char32_t, std::string> used = charactersTheGameWrites();
  ASSERT_TRUE(used.count(U'\u202F')) << "the French group separator is among the characters checked";
  for (bool bold : {false, true})
    for (float px : {20.0f, 200.0f}) {
      ImFont* font = fonts.pick(bold, px);
      for (const auto& [c, where] : used) {
        if (c < 0x20) continue;  // line breaks are layout, not glyphs
        EXPECT_NE(font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr)
            << "U+" << std::hex << std::uppercase << static_cast<std::uint32_t>(c) << " (" << where << ")"
            << (bold ? " bold " : " regular ") << px << " px";
      }
    }
  ImGui::DestroyContext();
}

}  // namespace
}  // namespace bc::frontend
