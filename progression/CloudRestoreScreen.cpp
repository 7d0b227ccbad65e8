/*
 * Waits 0.8 seconds, then loads the boot scene.
 */
#include "progression/CloudRestoreScreen.h"

namespace bc {

platform::Task CloudRestoreScreen::bootLater() {
  co_await platform::wait(kBootDelay);
  game().scenes().load(Game::kBootScene);
}

}  // namespace bc
