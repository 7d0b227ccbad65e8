#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/Game.h"

namespace bc {

// The destination codes visitors draw from. Shared by every visitor of the
// game and kept across farm scenes, like the rest of the game's shared state.
struct CheckAvaliableStoresShared {
  std::vector<std::int32_t> _myInts;            // used as a set, insertion order
  std::vector<std::int32_t> AcilmisBolgeNums;   // copy of _myInts taken every 3 s
};

// Keeps the open-destination set in step with the farm: the finish (0), the
// wishing well (1), the clinic (2) while its queue has room, the zones that
// are bought (3..10) and, from age 4, the cleaning area (11).
class CheckAvaliableStores : public GameBehaviour {
  BC_COMPONENT(CheckAvaliableStores)
 public:
  float timer = 0;
  // The veterinary clinic answers here whether its queue has room. The
  // clinic sets it when it is built; while it is empty there is no clinic
  // and code 2 stays out of the set.
  std::function<bool()> veterinerSirasiMusait;

  // Adds or removes a code; adding one present or removing one absent does
  // nothing.
  static void Ekle(std::vector<std::int32_t>& set, std::int32_t code);
  static void Cikar(std::vector<std::int32_t>& set, std::int32_t code);
  // One 3-second refresh of the set and its copy.
  void Yenile();

 protected:
  void awake() override;
  void update() override;
};

}  // namespace bc
