/*
 * Offers a one-time crystal reward for opening the social page. update() watches the cash icon and
 * calls Openme(), which fills the texts and shows the prompt's icon; a tap on it opens the panel,
 * and both panel buttons close it again. The answered key in the save store ties the steps
 * together: once it exists, the icon is not offered and no crystals are granted, even after a
 * restart.
 */
#include "ui/SocialFollow.h"

#include "core/Checkout.h"
#include "core/Lang.h"
#include "core/SaveKeys.h"
#include "core/SoundManager.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "ui/CameraHandler.h"
#include "ui/ConsentLinks.h"

namespace bc {

void SocialFollow::registerOperations(platform::OperationRegistry& ops) {
  ops.add<SocialFollow>("Openme", &SocialFollow::Openme);
  ops.add<SocialFollow>("IconTapped", &SocialFollow::IconTapped);
  ops.add<SocialFollow>("Feedbacknow", &SocialFollow::Feedbacknow);
  ops.add<SocialFollow>("Close2", &SocialFollow::Close2);
}

bool SocialFollow::answered() { return game().save().exists(keys::socialFollowAnswered); }

void SocialFollow::start() {
  if (icon) icon->setActive(false);
  if (panel) panel->setActive(false);
}

// The offers' cash icon coming up is the moment to offer this one too.
void SocialFollow::update() {
  const bool shown = cashOfferIcon && cashOfferIcon->activeInHierarchy();
  // Only the change from hidden to shown counts: with the cash icon up for 100 frames, Openme()
  // runs on the first one alone.
  if (shown && !cashIconWasShown_) Openme();
  cashIconWasShown_ = shown;
}

void SocialFollow::Openme() {
  if (!icon || game().state().openedStationCount <= 1 || answered()) return;
  Lang& lang = game().lang();
  if (title) title->text = lang.Get("instaTitle");
  if (subtitle) subtitle->text = lang.Get("instaSubtitle");
  icon->setActive(true);
}

void SocialFollow::IconTapped() {
  if (!icon || !icon->activeInHierarchy() || !panel) return;
  if (answered()) {
    icon->setActive(false);
    return;
  }
  const CameraHandler* cam = CameraHandler::of(game());
  // The zone test comes before open(), so a focused zone blocks the tap without leaving a panel
  // registered as open.
  if ((cam && cam->zoneFocused) || !game().panels().open(panel)) return;
  panel->setActive(true);
  icon->setActive(false);
}

void SocialFollow::closePanel() {
  // Pairs with the open() in IconTapped(); a panel that is not active has nothing to give back.
  if (panel && panel->activeSelf()) {
    game().panels().close(panel);
    panel->setActive(false);
  }
  if (icon) icon->setActive(false);
}

void SocialFollow::Feedbacknow() {
  if (!panel || !panel->activeSelf()) return;
  Game& g = game();
  // With the panel closed first, a second press fails the check above and does nothing.
  closePanel();
  g.app().openUrl(ConsentLinks::socialPage);
  if (SoundManager* s = g.sound()) s->EffectSound(SoundManager::clickClip);
  if (answered()) return;
  // The crystals and the mark that they were paid commit together: a crash
  // between them can neither pay twice nor lose the reward.
  Checkout(g).grantCrystals(kReward, [&g] { g.save().saveInt(keys::socialFollowAnswered, 1); });
}

void SocialFollow::Close2() {
  if (!panel || !panel->activeSelf()) return;
  closePanel();
  game().save().saveInt(keys::socialFollowAnswered, 1);
}

}  // namespace bc
