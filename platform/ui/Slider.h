/*
 * Holds a number within a range and calls its listeners when the number changes.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/Component.h"

namespace bc::platform {

class Slider : public Component {
  BC_COMPONENT(Slider)
 public:
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  std::vector<std::function<void(float)>> listeners;
  float value() const { return value_; }
  // Clamped; listeners hear only real changes.
  void setValue(float v) {
    v = std::clamp(v, minValue, maxValue);
    // The cast drops the fraction, so the added half makes it round: 2.4 gives 2 and 2.6 gives 3.
    if (wholeNumbers) v = static_cast<float>(static_cast<int>(v + 0.5f));
    if (v == value_) return;
    value_ = v;
    // Iterates over a copy, so a listener may add or remove listeners during the calls.
    auto l = listeners;
    for (auto& f : l) f(v);
  }
  void setValueWithoutNotify(float v) { value_ = std::clamp(v, minValue, maxValue); }

 private:
  float value_ = 0;
};

}  // namespace bc::platform
