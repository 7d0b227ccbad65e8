/*
 * Asks for the farm's name and saves an accepted one. NamesOpen claims the panel and clears the
 * field, update checks the text each frame and enables the button, and Done either counts an empty
 * press or saves. emptyPresses carries that count from Done back to update.
 */
#include "ui/FarmNamePrompt.h"

#include "core/Lang.h"
#include "core/NameRules.h"
#include "core/SaveKeys.h"
#include "core/SoundManager.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"

namespace bc {

void FarmNamePrompt::NamesOpen() {
  if (!prompt || prompt->activeSelf() || game().save().exists(keys::farmNamed)) return;
  // The panel owner can refuse, and in that case nothing of the prompt has changed yet.
  if (!game().panels().open(prompt)) return;
  emptyPresses = 0;
  if (field) field->setText("");
  const Lang& lang = game().lang();
  if (title) title->text = lang.Get("nametitle");
  if (subtitle) subtitle->text = lang.Get("namesubtitle");
  if (doneLabel) doneLabel->text = lang.Get("done");
  prompt->setActive(true);
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::clickClip);
}

void FarmNamePrompt::update() {
  if (!prompt || !prompt->activeSelf() || !field || !doneButton) return;
  const std::string& name = field->text();
  // The third empty press makes the count 3, which exceeds 2, so the next update writes the
  // default.
  if (name.empty() && emptyPresses > kEmptyPressesForDefault) field->setText(kDefaultName);
  // Read again, because the default may just have been filled in.
  const std::string& now = field->text();
  const std::size_t n = NameRules::characterCount(now);
  // Short text restarts the count, so a player who deletes the default letter by letter can leave
  // the field empty again.
  if (n >= 1 && n <= 3) emptyPresses = 0;
  // An empty field's presses count toward the default; anything else must
  // be a name the rules accept.
  doneButton->interactable = now.empty() || NameRules::check(now, NameRules::kFarmNameMaxChars) == NameRefusal::None;
}

void FarmNamePrompt::Done() {
  if (!prompt || !prompt->activeSelf() || !field) return;
  const std::string name = field->text();
  if (name.empty()) {
    ++emptyPresses;
    return;
  }
  // Checked here as well, so saving does not depend on the button's state.
  if (NameRules::check(name, NameRules::kFarmNameMaxChars) != NameRefusal::None) return;
  platform::SaveStore& save = game().save();
  save.saveText(keys::farmName, name);
  // NamesOpen looks for this key, so the prompt does not open again once it is saved.
  save.saveInt(keys::farmNamed, 1);
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::nameRingClip);
  prompt->setActive(false);
  game().panels().close(prompt);
  if (entranceText) entranceText->text = name;
}

void FarmNamePrompt::registerOperations(platform::OperationRegistry& ops) {
  ops.add<FarmNamePrompt>("NamesOpen", &FarmNamePrompt::NamesOpen);
  ops.add<FarmNamePrompt>("Done", &FarmNamePrompt::Done);
}

}  // namespace bc
