#include "platform/SceneManager.h"

#include "platform/Engine.h"
#include "platform/nav/NavWorld.h"

namespace bc::platform {

void SceneManager::load(const std::string& name) {
  pending_ = name;
  pendingDelay_ = 0;
  pendingOp_.reset();
}

std::shared_ptr<SceneLoad> SceneManager::loadAsync(const std::string& name) {
  pending_ = name;
  pendingDelay_ = 1;
  pendingOp_ = std::make_shared<SceneLoad>();
  pendingOp_->name = name;
  return pendingOp_;
}

void SceneManager::endOfFrame() {
  if (pending_.empty()) return;
  if (pendingDelay_ > 0) {
    --pendingDelay_;
    if (pendingOp_) pendingOp_->progress = 0.5f;
    return;
  }
  std::string name = std::move(pending_);
  pending_.clear();
  auto op = std::move(pendingOp_);
  loadImmediate(name);
  if (op) {
    op->progress = 1;
    op->isDone = true;
  }
}

void SceneManager::loadImmediate(const std::string& name) {
  auto it = builders_.find(name);
  if (it == builders_.end()) {
    engine_.log().info("no scene named " + name);
    return;
  }
  // Unload: every root object that was not marked to survive, then what the
  // shared records kept of them.
  for (GameObject* root : engine_.roots())
    if (!root->persistent()) engine_.destroyImmediate(root);
  engine_.clearSharedSceneState();
  // Each scene brings its own navigation mesh, if it has one.
  engine_.setNavWorld(nullptr);
  active_ = name;
  it->second(engine_);
}

}  // namespace bc::platform
