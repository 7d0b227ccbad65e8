/*
 * Turns payment and service events, and direct showInfo calls, into line objects made from
 * templates. Both routes end in addLine, which only creates and places the line; InfoLine then
 * reads its sibling index to set its look and lifetime.
 */
#include "ui/InfoLineStack.h"

#include "core/GameEvents.h"
#include "core/Lang.h"
#include "core/ShortScaleText.h"
#include "platform/ui/Graphic.h"

namespace bc {

// Without a stack in the scene the message is dropped, not kept for later.
void InfoLineStack::showInfo(Game& game, const std::string& message, int style) {
  if (auto* lineStack = game.findObjectOfType<InfoLineStack>()) lineStack->addLine(message, style);
}

void InfoLineStack::awake() {
  EventChannel& events = game().events();
  // A desk shows the bill without the dollar sign; the vending machine with it.
  visitorPaid_ = events.subscribe<VisitorPaid>(
      [this](const VisitorPaid& e) { addLine(earnedLine(game(), e.amount), 1); });
  visitorServed_ =
      events.subscribe<VisitorServed>([this](const VisitorServed&) { addLine(game().lang().Get("infoboxhizmet"), 2); });
  vendingCollected_ = events.subscribe<VendingCollected>(
      [this](const VendingCollected& e) { addLine(moneyLine(game(), e.amount), 1); });
}

void InfoLineStack::addLine(const std::string& message, int style) {
  platform::GameObject* container = lineContainer ? lineContainer : &gameObject();
  platform::GameObject* line =
      engine().resources().instantiate(engine(), kTemplatePrefix + std::to_string(style), container);
  // When no object can be made for the style, the call adds nothing and the lines already shown
  // keep their places.
  if (!line) return;
  if (line->parent() != container) line->setParent(container, false);
  line->setLocalScale({1, 1, 1});
  // Index 0 also pushes the older lines down one place, so with four showing the last moves to
  // index 4 and removes itself on its next update.
  line->setSiblingIndex(0);  // the newest line is on top
  if (auto* text = line->getComponentInChildren<platform::Text>(true)) text->text = message;
}

std::string InfoLineStack::earnedLine(Game& game, double amount) {
  return ShortScaleText::formatAmount(amount, 2, 1000000, game.lang().numberFormat()) + " " +
         game.lang().Get("infoboxeklendi");
}

std::string InfoLineStack::moneyLine(Game& game, double amount) { return "$" + earnedLine(game, amount); }

}  // namespace bc
