/*
 * Finds the DejaVu files, bakes regular and bold at two sizes into ImGui's shared atlas, and picks
 * a bake for a wanted size. prepare must run before pick gives a usable font, and since a rebake
 * clears the atlas, pointers from earlier picks must not be kept across it.
 */
#include "frontend/FontSet.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <imgui.h>

namespace bc::frontend {

namespace {

std::string findFont(const char* file) {
  const char* dirs[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/",
                        "/usr/share/fonts/TTF/", "/usr/local/share/fonts/"};
  for (const char* d : dirs) {
    // With an error code, a folder that can't be read counts as not found instead of throwing.
    std::error_code ec;
    const std::string p = std::string(d) + file;
    if (std::filesystem::exists(p, ec)) return p;
  }
  return {};
}

}  // namespace

// Pairs of first and last character, closed by 0: eight pairs and the end mark fill the 17
// entries.
FontSet::FontSet()
    : ranges_{0x0020, 0x00ff, 0x0100, 0x017f, 0x0218, 0x021b, 0x0400, 0x04ff, 0x2000, 0x206f, 0x20ac, 0x20ac, 0x2190, 0x2199,
              0x2600, 0x26ff, 0} {}

bool FontSet::prepare(float windowScale) {
  windowScale = std::clamp(windowScale, 0.2f, 4.0f);
  // Baked at 1, a scale of 1.1 keeps the fonts and 1.2 rebakes them. Zero means nothing is baked
  // yet.
  if (bakedScale_ > 0 && std::fabs(windowScale / bakedScale_ - 1) < 0.15f) return false;
  build(windowScale);
  return true;
}

void FontSet::build(float s) {
  bakedScale_ = s;
  ImFontAtlas* atlas = ImGui::GetIO().Fonts;
  atlas->Clear();
  smallPx_ = std::clamp(std::round(36 * s), 12.0f, 72.0f);
  largePx_ = std::clamp(std::round(84 * s), 24.0f, 160.0f);
  const std::string regular = findFont("DejaVuSans.ttf");
  const std::string bold = findFont("DejaVuSans-Bold.ttf");
  haveDejaVu_ = !regular.empty() && !bold.empty();
  if (!haveDejaVu_) {
    missing_ = "DejaVu Sans not found (install fonts-dejavu-core); using the built-in font";
    ImFontConfig cfg;
    cfg.SizePixels = smallPx_;
    // All four share one font, so pick works unchanged without DejaVu.
    regularSmall_ = regularLarge_ = boldSmall_ = boldLarge_ = atlas->AddFontDefault(&cfg);
    atlas->Build();
    return;
  }
  ImFontConfig cfg;
  cfg.OversampleH = 2;
  cfg.OversampleV = 1;
  cfg.PixelSnapH = false;
  regularSmall_ = atlas->AddFontFromFileTTF(regular.c_str(), smallPx_, &cfg, ranges_.data());
  regularLarge_ = atlas->AddFontFromFileTTF(regular.c_str(), largePx_, &cfg, ranges_.data());
  boldSmall_ = atlas->AddFontFromFileTTF(bold.c_str(), smallPx_, &cfg, ranges_.data());
  boldLarge_ = atlas->AddFontFromFileTTF(bold.c_str(), largePx_, &cfg, ranges_.data());
  atlas->Build();
}

ImFont* FontSet::pick(bool bold, float pixels) const {
  // The small bake is stretched by up to 15% first: at scale 1, 41 pixels use it and 42 the large
  // one.
  const bool large = pixels > smallPx_ * 1.15f;
  if (bold) return large ? boldLarge_ : boldSmall_;
  return large ? regularLarge_ : regularSmall_;
}

}  // namespace bc::frontend
