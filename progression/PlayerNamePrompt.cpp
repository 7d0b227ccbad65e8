#include "progression/PlayerNamePrompt.h"

#include "core/Lang.h"
#include "core/NameRules.h"
#include "core/SaveKeys.h"
#include "core/SoundManager.h"
#include "platform/SaveBatch.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "progression/Leaderboard.h"

namespace bc {

namespace {

NameRefusal refusal(const platform::InputField* f) {
  return NameRules::check(f ? f->text() : std::string(), NameRules::kPlayerNameMaxChars);
}

}  // namespace

bool PlayerNamePrompt::acceptable() const { return refusal(field) == NameRefusal::None; }

void PlayerNamePrompt::update() {
  const NameRefusal r = refusal(field);
  if (confirm) confirm->interactable = r == NameRefusal::None;
  // A short name needs no telling (the button says it); a refused letter does.
  if (hint) hint->text = r == NameRefusal::BadCharacter || r == NameRefusal::NotText ? game().lang().Get("namebadletters") : "";
}

void PlayerNamePrompt::SaveName() {
  // The button's state is a frame old; the name is checked again here.
  if (!acceptable()) return;
  Game& g = game();
  {
    // The name and its flag together: a name without the flag, or the
    // reverse, would ask again or never ask.
    platform::SaveBatch batch(g.save());
    g.save().saveText(keys::playerName, field->text());
    g.save().saveInt(keys::playerNamed, 1);
  }
  if (prompt) prompt->setActive(false);
  if (leaderboard) leaderboard->Startla();
  if (SoundManager* s = g.sound()) s->EffectSound(SoundManager::nameRingClip);
}

void PlayerNamePrompt::registerOperations(platform::OperationRegistry& ops) {
  ops.add<PlayerNamePrompt>("SaveName", &PlayerNamePrompt::SaveName);
}

}  // namespace bc
