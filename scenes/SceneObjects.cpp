/*
 * Creates objects at a local or a world position and gives them a drawn shape, so that builders
 * don't repeat these steps.
 */
#include "scenes/SceneObjects.h"

#include "core/Game.h"
#include "platform/GameObject.h"

namespace bc::SceneObjects {

platform::GameObject *child(Game &g, const std::string &name,
                            platform::GameObject *parent,
                            platform::Vec3 local) {
  platform::GameObject *o = g.createObject(name, parent);
  o->setLocalPosition(local);
  return o;
}

// With an unturned, unscaled parent at x = 10, placed at x = 12 ends up at 12, while child with x
// = 12 ends up at 22.
platform::GameObject *placed(Game &g, const std::string &name,
                             platform::GameObject *parent, platform::Vec3 at) {
  platform::GameObject *o = g.createObject(name, parent);
  o->setPosition(at);
  return o;
}

platform::Visual *look(platform::GameObject *o, platform::Visual::Shape shape,
                       platform::Vec3 size, std::uint32_t color) {
  auto *v = o->addComponent<platform::Visual>();
  v->shape = shape;
  v->size = size;
  v->color = color;
  return v;
}

} // namespace bc::SceneObjects
