#pragma once

#include <array>
#include <string>

#include <imgui.h>

namespace bc::frontend {

// DejaVu Sans, regular and bold, baked at two sizes for the window's scale.
// Text is drawn from the nearest bake at or above the wanted size, so it
// stays sharp from small captions to big titles.
class FontSet {
 public:
  FontSet();
  // Rebakes when the window scale moved enough to matter. Call outside an
  // ImGui frame; returns true when the font texture must be uploaded again.
  bool prepare(float windowScale);
  ImFont* pick(bool bold, float pixels) const;
  bool haveDejaVu() const { return haveDejaVu_; }
  const std::string& missingReport() const { return missing_; }

 private:
  void build(float windowScale);

  // Latin with the extensions the languages need, Cyrillic for the Russian
  // button, the whole punctuation block (French groups digits with a narrow
  // no-break space, U+202F), the euro sign, arrows and a few symbols.
  std::array<ImWchar, 17> ranges_;
  float bakedScale_ = 0;
  float smallPx_ = 0, largePx_ = 0;
  ImFont* regularSmall_ = nullptr;
  ImFont* regularLarge_ = nullptr;
  ImFont* boldSmall_ = nullptr;
  ImFont* boldLarge_ = nullptr;
  bool haveDejaVu_ = false;
  std::string missing_;
};

}  // namespace bc::frontend
