/*
 * Shows a monument's name and its price when the box is enabled, then either buys it through
 * Monument::buy() or closes.
 */
#include "stations/MonumentBuyBox.h"

#include "core/Lang.h"
#include "core/NumberFormat.h"
#include "core/ShortScaleText.h"
#include "core/SoundManager.h"
#include "platform/ui/Widgets.h"
#include "stations/Monument.h"
#include "ui/InfoLineStack.h"

namespace bc {

void MonumentBuyBox::onEnable() {
  if (!monument) return;
  if (title) title->text = monument->displayName;
  if (priceText)
    priceText->text = ShortScaleText::formatAmount(monument->price(), 2, 1'000'000.0,
                                                   NumberFormat::forLanguage(game().state().language));
}

void MonumentBuyBox::buyNow() {
  if (!monument) return;
  // The monument itself decides and pays. False covers both too little money and a monument
  // already bought, and in either case the box stays open with the info line shown.
  if (!monument->buy()) {
    InfoLineStack::showInfo(game(), game().lang().Get("eserparayetmez"), 2);
    return;
  }
  if (SoundManager* snd = game().sound()) snd->EffectSound(SoundManager::cashSpendClip);
  gameObject().setActive(false);
  game().panels().close(&gameObject());
}

void MonumentBuyBox::closeBox() {
  if (SoundManager* snd = game().sound()) snd->EffectSound(SoundManager::closeClip);
  gameObject().setActive(false);
  game().panels().close(&gameObject());
}

}  // namespace bc
