#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Vec.h"

namespace bc::platform {

// How the window draws an object: a shape kind with its colour and size, in
// the object's local frame (y up, +z forward, the ground at y = 0). Game
// code attaches one to each object a player should see; the headless build
// never looks at it, so it carries no game state.
class Visual : public Component {
  BC_COMPONENT(Visual)
 public:
  enum class Shape : std::uint8_t {
    Ground,    // grass, size.x by size.z
    Path,      // a sandy walkway, size.x by size.z
    Pen,       // a fenced enclosure with its own floor, size.x by size.z
    Fence,     // a straight fence run along local x, size.x long
    Animal,    // `kind` names the animal ("cow", "sheepB", ...)
    Visitor,   // `color` is the palette colour; `hat` adds a sun hat
    Car,       // `color` is the body colour
    Building,  // a house with a sign showing `label`
    Field,     // a crop field; `amount` 0 (just sown) .. 1 (ripe)
    Bale,      // a round hay bale
    Coin,      // a spinning coin
    Effect,    // a burst of sparkles; `amount` is its age 0 .. 1
    Tree,      // a leafy tree
    Water,     // a pond surface, size.x by size.z
    Bus,       // a coach facing +z; `color` is the body colour
    Ship,      // a passenger ship facing +z
    Table,     // a treatment table, size.x by size.z, size.y high
  };
  static constexpr int kShapeCount = 17;

  Shape shape = Shape::Ground;
  std::uint32_t color = 0;  // 0xRRGGBBAA; 0 keeps the shape's own colour
  // Extent along local x, y and z in world units. Flat shapes, pens,
  // fences, fields and buildings take it as they are; visitors, cars, buses, ships, bales,
  // coins, sparkles and trees are drawn as large as fits inside it, keeping
  // their proportions, standing on its floor; an animal takes it as a
  // factor of its kind's own size (1, 1, 1: a cow is cow-sized).
  Vec3 size{1, 1, 1};
  Vec3 offset;              // where the shape sits in the object's frame
  std::string kind;         // animal kind
  std::string label;        // building sign text
  bool hat = false;
  float amount = 0;

  static std::string_view shapeName(Shape s);
  static std::optional<Shape> shapeFromName(std::string_view name);
};

}  // namespace bc::platform
