#pragma once

#include <string_view>

#include <imgui.h>

#include "frontend/AnimalLooks.h"

namespace bc::frontend {

// An animal's round badge in lists and panels: its face drawn from its look,
// so the features that tell kinds apart at a glance (a sheep's wool, a cow's
// horns and patches, a pig's snout, a rabbit's ears, a hen's beak and comb)
// show, not only its colours.
class AnimalBadge {
 public:
  static void draw(ImDrawList* dl, ImVec2 centre, float radius, std::string_view kind, float alpha);

 private:
  static void ears(ImDrawList* dl, ImVec2 c, float r, const AnimalLook& look, float alpha);
  static void head(ImDrawList* dl, ImVec2 c, float r, const AnimalLook& look, float alpha);
  static void markings(ImDrawList* dl, ImVec2 c, float r, const AnimalLook& look, float alpha);
  static void muzzle(ImDrawList* dl, ImVec2 c, float r, const AnimalLook& look, float alpha);
};

}  // namespace bc::frontend
