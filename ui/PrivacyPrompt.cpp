/*
 * Decides at start whether the notice is needed, waits, then stops the clock and shows it until
 * Accept. The stopped_ flag records that this object stopped the clock, so onDestroy restores it
 * only in that case.
 */
#include "ui/PrivacyPrompt.h"

#include "core/SaveKeys.h"
#include "core/SoundManager.h"
#include "platform/SaveStore.h"
#include "ui/ConsentLinks.h"

namespace bc {

void PrivacyPrompt::registerOperations(platform::OperationRegistry& ops) {
  ops.add<PrivacyPrompt>("Privacy", &PrivacyPrompt::Privacy);
  ops.add<PrivacyPrompt>("Terms", &PrivacyPrompt::Terms);
  ops.add<PrivacyPrompt>("Accept", &PrivacyPrompt::Accept);
}

bool PrivacyPrompt::answered() const {
  // The const_cast lets this const check call game(); it only reads the save.
  const platform::SaveStore& save = const_cast<PrivacyPrompt*>(this)->game().save();
  return save.exists(keys::privacyAccepted) || save.exists(keys::language);
}

void PrivacyPrompt::start() {
  if (prompt) prompt->setActive(false);
  if (!answered()) startTask(showLater());
}

platform::Task PrivacyPrompt::showLater() {
  co_await platform::wait(1.0f);
  // Checked again because a language may have been chosen during the one-second wait; stopping
  // time then would freeze the game without need.
  if (answered() || !prompt) co_return;
  engine().setTimeScale(0);
  stopped_ = true;
  prompt->setActive(true);
}

void PrivacyPrompt::Privacy() { game().app().openUrl(ConsentLinks::privacy); }
void PrivacyPrompt::Terms() { game().app().openUrl(ConsentLinks::terms); }

void PrivacyPrompt::Accept() {
  // The saved key makes answered() true on later starts, so the notice stays hidden.
  game().save().saveBool(keys::privacyAccepted, true);
  if (prompt) prompt->setActive(false);
  engine().setTimeScale(1);
  stopped_ = false;
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::clickClip);
}

// Leaving the screen by any way (a language chosen through the automation,
// the game closing) must not carry a stopped clock into the farm.
void PrivacyPrompt::onDestroy() {
  if (stopped_) engine().setTimeScale(1);
}

}  // namespace bc
