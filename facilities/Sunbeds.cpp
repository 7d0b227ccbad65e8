#include "facilities/Sunbeds.h"

#include <algorithm>

namespace bc {

void Sunbeds::start() {
  // A group with fewer beds than the limit shows all it has.
  const std::size_t n = std::min(kMaxShown, gameObject().childCount());
  for (std::size_t i = 0; i < n; ++i) gameObject().child(i)->setActive(true);
}

}  // namespace bc
