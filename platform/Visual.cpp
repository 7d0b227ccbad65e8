/*
 * Maps shapes to their text names and back through one table indexed by the enum's value.
 */
#include "platform/Visual.h"

#include <array>

namespace bc::platform {

namespace {
// Must stay in the order of Visual::Shape: Pen is 2, so kNames[2] is "pen".
constexpr std::array<std::string_view, Visual::kShapeCount> kNames = {
    "ground", "path",   "pen",    "fence",  "animal", "visitor", "car",
    "building", "field", "bale", "coin", "effect", "tree",    "water",
    "bus",    "ship",
    "table",
};
}  // namespace

std::string_view Visual::shapeName(Shape s) {
  const auto i = static_cast<std::size_t>(s);
  return i < kNames.size() ? kNames[i] : std::string_view("?");
}

std::optional<Visual::Shape> Visual::shapeFromName(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<Shape>(i);
  // Matching is exact, so "Pen" or the "?" placeholder ends here.
  return std::nullopt;
}

}  // namespace bc::platform
