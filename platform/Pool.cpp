/*
 * Reuses the children of a parent object: inactive means free, so the active flag is the whole
 * record of use. Destroyed children are neither handed out nor counted.
 */
#include "platform/Pool.h"

#include "platform/GameObject.h"

namespace bc::platform {

GameObject* Pool::take(GameObject* pool) {
  if (!pool) return nullptr;
  for (GameObject* c : pool->children())
    if (!c->activeSelf() && !c->destroyed()) {
      c->setActive(true);
      return c;
    }
  return nullptr;
}

void Pool::giveBack(GameObject* obj) {
  if (obj) obj->setActive(false);
}

int Pool::freeCount(const GameObject* pool) {
  int n = 0;
  if (pool)
    for (const GameObject* c : pool->children()) n += !c->activeSelf() && !c->destroyed();
  return n;
}

}  // namespace bc::platform
