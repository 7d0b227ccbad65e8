#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/Game.h"

namespace bc {

// The destination codes visitors draw from. Shared by every visitor of the
// game and kept across farm scenes, like the rest of the game's shared state.
struct OpenDestinationSet {
  std::vector<std::int32_t> codeSet;            // used as a set, insertion order
  std::vector<std::int32_t> openCodes;   // copy of codeSet taken every 3 s
};

// Keeps the open-destination set in step with the farm: the finish (0), the
// wishing well (1), the clinic (2) while its queue has room, the zones that
// are bought (3..10) and, from age 4, the cleaning area (11).
class OpenDestinationTracker : public GameBehaviour {
  BC_COMPONENT(OpenDestinationTracker, "CheckAvaliableStores")
 public:
  float timer = 0;
  // The veterinary clinic answers here whether its queue has room. The
  // clinic sets it when it is built; while it is empty there is no clinic
  // and code 2 stays out of the set.
  std::function<bool()> clinicHasRoom;

  // Adds or removes a code; adding one present or removing one absent does
  // nothing.
  static void addCode(std::vector<std::int32_t>& set, std::int32_t code);
  static void removeCode(std::vector<std::int32_t>& set, std::int32_t code);
  // One 3-second refresh of the set and its copy.
  void refresh();

 protected:
  void awake() override;
  void update() override;
};

}  // namespace bc
