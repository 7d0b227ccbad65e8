#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace bc::platform {

// Animation as a model: parameters and named states are recorded so logic
// and tests can see them; the window turns them into motion.
class Animator : public Component {
  BC_COMPONENT(Animator)
 public:
  void setBool(const std::string& name, bool v) { bools_[name] = v; }
  bool getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
  }
  void setInteger(const std::string& name, int v) { ints_[name] = v; }
  int getInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
  }
  void setFloat(const std::string& name, float v) { floats_[name] = v; }
  float getFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
  }
  void setTrigger(const std::string& name) { triggers_.push_back(name); }
  const std::vector<std::string>& triggers() const { return triggers_; }
  void play(const std::string& state) {
    state_ = state;
    ++plays_;
  }
  const std::string& state() const { return state_; }
  int playCount() const { return plays_; }
  float speed = 1;

 private:
  std::map<std::string, bool> bools_;
  std::map<std::string, int> ints_;
  std::map<std::string, float> floats_;
  std::vector<std::string> triggers_;
  std::string state_;
  int plays_ = 0;
};

// A particle effect as a model: playing state and bursts emitted.
class ParticleSystem : public Component {
  BC_COMPONENT(ParticleSystem)
 public:
  void play() {
    playing_ = true;
    ++plays_;
  }
  void stop() { playing_ = false; }
  void emit(int count) { emitted_ += count; }
  bool isPlaying() const { return playing_; }
  int playCount() const { return plays_; }
  int emitted() const { return emitted_; }
  float duration = 1;

 private:
  bool playing_ = false;
  int plays_ = 0;
  int emitted_ = 0;
};

}  // namespace bc::platform
