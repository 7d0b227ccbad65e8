/*
 * Shows the rating prompt and records the answer. show() must win the panel slot before it fills
 * the texts and activates the object, and both buttons write a nonzero rated value to the save and
 * to the game state before close() gives the slot back.
 */
#include "ui/RatingPrompt.h"

#include "core/Lang.h"
#include "core/SaveKeys.h"
#include "core/SoundManager.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "ui/ConsentLinks.h"

namespace bc {

void RatingPrompt::registerOperations(platform::OperationRegistry& ops) {
  ops.add<RatingPrompt>("Feedbacknow", &RatingPrompt::Feedbacknow);
  ops.add<RatingPrompt>("Close2", &RatingPrompt::Close2);
}

bool RatingPrompt::show() {
  if (gameObject().activeSelf() || !game().panels().open(&gameObject())) return false;
  Lang& lang = game().lang();
  if (title) title->text = lang.Get("RateusTitle");
  if (subtitle) subtitle->text = lang.Get("RateUsSubtitle");
  if (buttonText) buttonText->text = lang.Get("RateusBtnText");
  gameObject().setActive(true);
  return true;
}

void RatingPrompt::close() {
  // Makes a repeated close harmless: once the prompt is hidden, the panel slot is not released a
  // second time.
  if (!gameObject().activeSelf()) return;
  game().panels().close(&gameObject());
  gameObject().setActive(false);
}

void RatingPrompt::Feedbacknow() {
  if (!gameObject().activeSelf()) return;
  Game& g = game();
  // 1 means rated, and Close2 stores 2 for declined; both are above 0, which is what switches
  // RatingPromptOpener off.
  g.save().saveInt(keys::rated, 1);
  g.state().rated = 1;
  close();
  if (SoundManager* s = g.sound()) s->EffectSound(SoundManager::clickClip);
  g.app().openUrl(ConsentLinks::storePage);
}

void RatingPrompt::Close2() {
  if (!gameObject().activeSelf()) return;
  game().save().saveInt(keys::rated, 2);
  game().state().rated = 2;
  startTask(closeLater());
}

platform::Task RatingPrompt::closeLater() {
  co_await platform::wait(0.2f);
  close();
}

}  // namespace bc
