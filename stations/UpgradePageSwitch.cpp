/*
 * Swaps two pages by activating one object and deactivating the other, and leaves the hidden
 * page's tab clickable. Enabling the component goes through the same showTab but without the click
 * sound.
 */
#include "stations/UpgradePageSwitch.h"

#include "core/OneOffGuideFlags.h"
#include "core/SoundManager.h"
#include "platform/ui/Widgets.h"

namespace bc {

void UpgradePageSwitch::showTab(bool animals) {
  if (animalChoice && animalChoice->activeSelf() != animals) animalChoice->setActive(animals);
  // Equal flags mean a wrong state: shown while animals are wanted, or hidden while gems are.
  if (gemStones && gemStones->activeSelf() == animals) gemStones->setActive(!animals);
  if (animalTab) animalTab->interactable = !animals;
  if (gemTab) gemTab->interactable = animals;
}

void UpgradePageSwitch::showAnimalChoice() {
  showTab(true);
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::clickClip);
}

void UpgradePageSwitch::showGemStones() {
  // The gems page refreshes itself when shown.
  showTab(false);
  game().shared<OneOffGuideFlags>().advanceStone(3);
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::clickClip);
}

}  // namespace bc
