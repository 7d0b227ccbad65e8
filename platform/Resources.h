#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bc::platform {

class Engine;
class GameObject;

// Templates addressed by resource path ("Spawn/Musteri/insanMod"). A builder
// creates a fresh object tree under the given parent.
class Resources {
 public:
  using Builder = std::function<GameObject*(Engine&, GameObject* parent)>;
  void add(const std::string& path, Builder b) { builders_[path] = std::move(b); }
  bool has(const std::string& path) const { return builders_.count(path) > 0; }
  // nullptr (and a log line) for an unknown path.
  GameObject* instantiate(Engine& engine, const std::string& path, GameObject* parent = nullptr) const;
  std::vector<std::string> paths() const;

 private:
  std::map<std::string, Builder> builders_;
};

}  // namespace bc::platform
