#pragma once

#include <algorithm>

#include "platform/Component.h"

namespace bc::platform {

class GameObject;

// A scrolling list: the content object moves inside this widget's rect.
class ScrollRect : public Component {
  BC_COMPONENT(ScrollRect)
 public:
  GameObject* content = nullptr;
  bool vertical = true;
  bool horizontal = false;
  float normalizedPosition() const { return pos_; }  // 1 = top (or left)
  void setNormalizedPosition(float p) { pos_ = std::clamp(p, 0.0f, 1.0f); }
  void scrollBy(float delta) { setNormalizedPosition(pos_ + delta); }

 private:
  float pos_ = 1;
};

}  // namespace bc::platform
