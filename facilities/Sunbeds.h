#pragma once

#include "core/Game.h"

namespace bc {

// The sunbeds on the beach: a group whose children are the beds, shown when
// the farm starts (at most the first 255).
class Sunbeds : public GameBehaviour {
  BC_COMPONENT(Sunbeds, "SezlongAktifEt")
 public:
  static constexpr std::size_t kMaxShown = 255;

 protected:
  void start() override;
};

}  // namespace bc
