/*
 * Collects the player's privacy choices and stores them. start hides the screen if the player
 * agreed before; otherwise it shows the saved advertising choice, or records the switch's initial
 * state as the first one. Changes go through apply, which keeps the switch, check mark,
 * advertising service and save in step.
 */
#include "ui/ConsentScreen.h"

#include "core/SaveKeys.h"
#include "core/SoundManager.h"
#include "platform/SaveStore.h"
#include "platform/ui/Toggle.h"
#include "ui/ConsentLinks.h"

namespace bc {

void ConsentScreen::registerOperations(platform::OperationRegistry& ops) {
  ops.add<ConsentScreen>("Personilizedata", &ConsentScreen::Personilizedata);
  ops.add<ConsentScreen>("Agree", &ConsentScreen::Agree);
  ops.add<ConsentScreen>("AdsPrivacy", &ConsentScreen::AdsPrivacy);
  ops.add<ConsentScreen>("NetworkOnePrivacy", &ConsentScreen::NetworkOnePrivacy);
  ops.add<ConsentScreen>("NetworkTwoPrivacy", &ConsentScreen::NetworkTwoPrivacy);
  ops.add<ConsentScreen>("GamePrivacy", &ConsentScreen::GamePrivacy);
}

void ConsentScreen::start() {
  platform::SaveStore& save = game().save();
  // Agreed on an earlier start: straight to the language choice.
  if (save.exists(keys::privacyAccepted) && save.loadBool(keys::privacyAccepted)) {
    gameObject().setActive(false);
    return;
  }
  if (!save.exists(keys::adConsent)) {
    // A missing switch counts as off, so consent is then recorded as refused.
    apply(personalised && personalised->isOn());
  } else {
    const bool on = save.loadBool(keys::adConsent);
    // The answer is already in the save, so this branch just brings the display in line with it.
    if (personalised) personalised->setIsOnWithoutNotify(on);
    if (checkMark) checkMark->setActive(on);
  }
}

void ConsentScreen::apply(bool on) {
  // Set without notifying, so listeners on the switch do not run for a change made here.
  if (personalised) personalised->setIsOnWithoutNotify(on);
  if (checkMark) checkMark->setActive(on);
  game().ads().setPersonalizedConsent(on);
  game().save().saveBool(keys::adConsent, on);
}

void ConsentScreen::Personilizedata() {
  apply(!(personalised && personalised->isOn()));
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::clickClip);
}

void ConsentScreen::Agree() {
  // Writes the acceptance alone, since start or apply has already saved the advertising choice.
  // This key is what makes the next start skip the screen.
  game().save().saveBool(keys::privacyAccepted, true);
  // The language choice lies under the screen: hiding it shows the choice.
  gameObject().setActive(false);
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::clickClip);
}

void ConsentScreen::AdsPrivacy() { game().app().openUrl(ConsentLinks::adNetworks[0]); }
void ConsentScreen::NetworkOnePrivacy() { game().app().openUrl(ConsentLinks::adNetworks[1]); }
void ConsentScreen::NetworkTwoPrivacy() { game().app().openUrl(ConsentLinks::adNetworks[2]); }
void ConsentScreen::GamePrivacy() { game().app().openUrl(ConsentLinks::privacy); }

}  // namespace bc
