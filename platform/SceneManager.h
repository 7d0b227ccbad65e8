#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace bc::platform {

class Engine;

// Progress of a background scene load.
struct SceneLoad {
  std::string name;
  bool isDone = false;
  float progress = 0;
};

// Scenes are builders registered by name. A load replaces every object that
// was not marked to survive loads, and has the engine's shared records drop
// what they held of the old scene; it happens at the end of the frame, or,
// for a background load, at the end of the next frame, after which its
// completion flag is set.
class SceneManager {
 public:
  using Builder = std::function<void(Engine&)>;
  explicit SceneManager(Engine& engine) : engine_(engine) {}

  void add(const std::string& name, Builder b) { builders_[name] = std::move(b); }
  bool has(const std::string& name) const { return builders_.count(name) > 0; }
  // Every registered scene, in name order.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& entry : builders_) out.push_back(entry.first);
    return out;
  }
  void load(const std::string& name);
  std::shared_ptr<SceneLoad> loadAsync(const std::string& name);
  const std::string& activeName() const { return active_; }
  bool loadPending() const { return !pending_.empty(); }
  // Runs the pending load, if due. Called by the engine at the end of a frame.
  void endOfFrame();
  // Loads now; for boot code outside the frame loop and tests.
  void loadImmediate(const std::string& name);

 private:
  Engine& engine_;
  std::map<std::string, Builder> builders_;
  std::string active_;
  std::string pending_;
  int pendingDelay_ = 0;
  std::shared_ptr<SceneLoad> pendingOp_;
};

}  // namespace bc::platform
