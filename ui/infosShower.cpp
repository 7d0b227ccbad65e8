/*
 * Adds text lines to the top of a container, each built from a template chosen by type, and
 * formats the text of money lines. The static Giveinfo() finds the shower in the scene and drops
 * the message if there is none.
 */
#include "ui/infosShower.h"

#include "core/ShortScaleString.h"
#include "platform/ui/Graphic.h"
#include "ui/Lang.h"

namespace bc {

void infosShower::Giveinfo(Game& game, const std::string& infonedir, int infotype) {
  if (auto* shower = game.findObjectOfType<infosShower>()) shower->giveinfo(infonedir, infotype);
}

void infosShower::giveinfo(const std::string& infonedir, int infotype) {
  platform::GameObject* container = _rect ? _rect : &gameObject();
  // The type number completes the template name, so type 2 loads the prefix followed by 2.
  platform::GameObject* line =
      engine().resources().instantiate(engine(), kTemplatePrefix + std::to_string(infotype), container);
  if (!line) return;
  if (line->parent() != container) line->setParent(container, false);
  line->setLocalScale({1, 1, 1});
  // Older lines move down one index, which is what infoboxself reads to choose its place.
  line->setSiblingIndex(0);  // the newest line is on top
  if (auto* text = line->getComponentInChildren<platform::Text>(true)) text->text = infonedir;
}

std::string infosShower::moneyLine(Game& game, double amount) {
  return "$" + ShortScaleString::parseDouble(amount, 2, 1000000, game.lang().numberFormat()) + " " +
         game.lang().Get("infoboxeklendi");
}

}  // namespace bc
