#pragma once

#include <string>

#include "core/EventSubscription.h"
#include "core/Game.h"

namespace bc {

// The stack of short info lines under the top bar ("$1.5 K Earned",
// "+1 Sales"...). Each line is made from the template "info/infobox" plus
// its style number and put on top; InfoLine moves it down and away. It hears
// the desks' and the vending machine's payments itself, so those behaviours
// need not know the main screen.
class InfoLineStack : public GameBehaviour {
  BC_COMPONENT(InfoLineStack, "infosShower")
 public:
  static constexpr const char* kTemplatePrefix = "info/infobox";
  platform::GameObject* lineContainer = nullptr;  // where lines appear; this object when unset

  // Adds a line with this text in this style (1 money, 2 sale, 3 crystals,
  // 5 task done).
  static void showInfo(Game& game, const std::string& message, int style);
  void addLine(const std::string& message, int style);
  // The amount in short form + " " + the "Earned" text, as a desk shows a
  // paid bill; moneyLine puts "$" before it, as the other earnings show.
  static std::string earnedLine(Game& game, double amount);
  static std::string moneyLine(Game& game, double amount);

 protected:
  void awake() override;

 private:
  EventSubscription visitorPaid_, visitorServed_, vendingCollected_;
};

}  // namespace bc
