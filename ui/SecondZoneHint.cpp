#include "ui/SecondZoneHint.h"

#include "core/SaveKeys.h"
#include "core/SoundManager.h"
#include "platform/SaveStore.h"

namespace bc {

void SecondZoneHint::registerOperations(platform::OperationRegistry& ops) {
  ops.add<SecondZoneHint>("Kapat", &SecondZoneHint::dismiss);
}

void SecondZoneHint::start() {
  done_ = game().save().exists(keys::secondZoneHintDone);
  if (bubble) bubble->setActive(false);
}

void SecondZoneHint::update() {
  if (done_) return;
  const GameState& s = game().state();
  if (s.openedStationCount >= 2) {
    // The player found the central building on their own.
    done_ = true;
    game().save().saveInt(keys::secondZoneHintDone, 1);
  }
  // Out of the way while a panel is up: it would sit over the panel's buttons.
  const bool on = !done_ && s.guideDone == 1 && s.openedStationCount == 1 && !game().panels().anyOpen();
  if (bubble && bubble->activeSelf() != on) bubble->setActive(on);
}

void SecondZoneHint::dismiss() {
  if (done_) return;
  done_ = true;
  if (bubble) bubble->setActive(false);
  game().save().saveInt(keys::secondZoneHintDone, 1);
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::clickClip);
}

}  // namespace bc
