#pragma once

#include "core/EventSubscription.h"
#include "core/Game.h"

namespace bc {

// The row of owl mascots: one more walks the farm for each grand chest the
// player has opened (its lifetime count), up to as many as the row holds.
class MascotRow : public GameBehaviour {
  BC_COMPONENT(MascotRow, "OwlOpener")
 public:
  // Shows the first `chestsOpened` children, never asking for more than there are.
  void showFor(std::int32_t chestsOpened);

 protected:
  void start() override;

 private:
  EventSubscription chestOpened_;
};

}  // namespace bc
