/*
 * Turns a button press into the saved and active language, then starts loading the farm scene.
 * Each registered operation reaches choose() with its own fixed code, and the load handle kept in
 * load_ also serves as the mark that a choice was made.
 */
#include "ui/StartLanguageChoice.h"

#include "core/SaveKeys.h"
#include "platform/SaveStore.h"
#include "core/Lang.h"
#include "core/SoundManager.h"

namespace bc {

void StartLanguageChoice::registerOperations(platform::OperationRegistry& ops) {
  ops.add<StartLanguageChoice>("Eng", &StartLanguageChoice::chooseEnglish);
  ops.add<StartLanguageChoice>("SP", &StartLanguageChoice::chooseSpanish);
  ops.add<StartLanguageChoice>("RU", &StartLanguageChoice::chooseRussian);
  ops.add<StartLanguageChoice>("FR", &StartLanguageChoice::chooseFrench);
  ops.add<StartLanguageChoice>("TR", &StartLanguageChoice::chooseTurkish);
  ops.add<StartLanguageChoice>("GR", &StartLanguageChoice::chooseGerman);
}

void StartLanguageChoice::choose(std::int32_t code) {
  // One choice per start: a second press while the farm loads would only
  // restart the load.
  if (load_) return;
  Game& g = game();
  platform::SaveStore& save = g.save();
  // The save, the game state and the texts all get the code before the load begins, so the next
  // scene starts in the chosen language.
  save.saveInt(keys::language, code);
  g.state().language = code;
  g.lang().select(code);
  if (SoundManager* sound = g.sound()) sound->EffectSound(SoundManager::clickClip);

  load_ = g.scenes().loadAsync("Bolum1");
  if (loading_) loading_->setActive(true);
}

}  // namespace bc
