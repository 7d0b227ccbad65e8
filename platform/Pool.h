#pragma once

namespace bc::platform {

class GameObject;

// Pools are ordinary parent objects whose inactive children are reused.
class Pool {
 public:
  // The first inactive child, activated; nullptr when every child is in use.
  static GameObject* take(GameObject* pool);
  static void giveBack(GameObject* obj) ;
  static int freeCount(const GameObject* pool);
};

}  // namespace bc::platform
