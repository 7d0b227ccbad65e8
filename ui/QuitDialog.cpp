/*
 * Watches for the back button each frame and opens the quit question through the panel owner; YES
 * quits, NO hides it and releases the panel.
 */
#include "ui/QuitDialog.h"

#include "core/Lang.h"
#include "core/SoundManager.h"
#include "platform/ui/Graphic.h"

namespace bc {

void QuitDialog::update() {
  if (!engine().input().backPressed || !dialog || dialog->activeSelf()) return;
  // A refusal leaves the dialog hidden and its texts untouched.
  if (!game().panels().openOver(dialog)) return;
  // Texts are fetched at each opening, so they follow the current language.
  const Lang& lang = game().lang();
  if (title) title->text = lang.Get("closetitle");
  if (subtitle) subtitle->text = lang.Get("closesubtitle");
  if (yesLabel) yesLabel->text = lang.Get("yes");
  if (noLabel) noLabel->text = lang.Get("no");
  dialog->setActive(true);
}

void QuitDialog::YES() { engine().app().quit(); }

void QuitDialog::NO() {
  if (!dialog || !dialog->activeSelf()) return;
  dialog->setActive(false);
  game().panels().close(dialog);
  if (SoundManager* s = game().sound()) s->EffectSound(SoundManager::closeClip);
}

void QuitDialog::registerOperations(platform::OperationRegistry& ops) {
  ops.add<QuitDialog>("YES", &QuitDialog::YES);
  ops.add<QuitDialog>("NO", &QuitDialog::NO);
}

}  // namespace bc
