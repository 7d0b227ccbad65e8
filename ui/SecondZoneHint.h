#pragma once

#include "core/Game.h"

namespace bc {

// A one-time hint once the first-play tutorial is over: the next barn is
// bought at the central building. It sits just above the bottom bar, where
// the player's eye goes for the pages, and shows only on a farm past the
// tutorial with one zone open. Tapping it dismisses it for good; so does
// opening the second zone, which is what it asked for.
class SecondZoneHint : public GameBehaviour {
  BC_COMPONENT(SecondZoneHint, "ikincibolumguide")
 public:
  platform::GameObject* bubble = nullptr;  // the hint's button

  static void registerOperations(platform::OperationRegistry& ops);

  void dismiss();  // Kapat

 protected:
  void start() override;
  void update() override;

 private:
  bool done_ = false;
};

}  // namespace bc
