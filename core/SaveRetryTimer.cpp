#include "core/SaveRetryTimer.h"

#include "platform/SaveStore.h"

namespace bc {

void SaveRetryTimer::ensure(Game& game) {
  // One that finished this frame is on its way out and retries no more.
  if (auto* running = game.findObjectOfType<SaveRetryTimer>(); running && !running->gameObject().destroyed()) return;
  platform::GameObject* o = game.createObject(kObjectName);
  o->addComponent<SaveRetryTimer>();
  game.dontDestroyOnLoad(o);
}

void SaveRetryTimer::update() {
  // Real seconds: a paused or slowed game must still get its saves out.
  waitedSeconds += time().unscaledDeltaTime;
  if (waitedSeconds < kIntervalSeconds) return;
  waitedSeconds = 0;
  if (!game().saveOpen() || game().save().retryUnsaved()) engine().destroy(&gameObject());
}

}  // namespace bc
