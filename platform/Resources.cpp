/*
 * Creates object trees by running the builder registered under a path; an unknown path is logged
 * and gives null, and paths() comes out in the map's sorted order.
 */
#include "platform/Resources.h"

#include "platform/Engine.h"

namespace bc::platform {

GameObject* Resources::instantiate(Engine& engine, const std::string& path, GameObject* parent) const {
  auto it = builders_.find(path);
  if (it == builders_.end()) {
    engine.log().info("no resource at " + path);
    return nullptr;
  }
  return it->second(engine, parent);
}

std::vector<std::string> Resources::paths() const {
  std::vector<std::string> out;
  for (auto& [p, b] : builders_) out.push_back(p);
  return out;
}

}  // namespace bc::platform
