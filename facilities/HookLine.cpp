/*
 * Places the rope's dots along the straight line to the hook each frame.
 */
#include "facilities/HookLine.h"

#include "facilities/MineHook.h"
#include "platform/ui/Widgets.h"

namespace bc {

void HookLine::lateUpdate() {
  if (!line || !hook) return;
  const platform::Vec2 end = hook->offsetFromAnchor();
  const std::size_t n = line->childCount();
  for (std::size_t i = 0; i < n; ++i)
    if (auto* rt = line->child(i)->getComponent<platform::RectTransform>()) {
      // Each dot sits mid-way in its equal share: five dots land at 0.1, 0.3, 0.5, 0.7 and 0.9.
      const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
      rt->anchoredPosition = end * t;
    }
}

}  // namespace bc
