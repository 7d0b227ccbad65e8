#pragma once

#include <cstdint>
#include <string>

#include "platform/Vec.h"
#include "platform/Visual.h"

namespace bc {

class Game;

// The small steps every farm builder repeats when it puts objects in the
// world: a child at a local offset, an object at a world position, and the
// look the window draws it with.
namespace SceneObjects {

platform::GameObject *child(Game &g, const std::string &name,
                            platform::GameObject *parent,
                            platform::Vec3 local = {});
platform::GameObject *placed(Game &g, const std::string &name,
                             platform::GameObject *parent, platform::Vec3 at);
platform::Visual *look(platform::GameObject *o, platform::Visual::Shape shape,
                       platform::Vec3 size, std::uint32_t color = 0);

} // namespace SceneObjects
} // namespace bc
