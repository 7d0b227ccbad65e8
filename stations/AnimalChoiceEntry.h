#pragma once

#include <string>

#include "core/Game.h"

namespace bc::platform {
class Button;
class Image;
class Text;
}  // namespace bc::platform

namespace bc {

class AnimalChoicePanel;

// One kind in the animal choice list: its icon, its name and the button that
// picks it. The choice panel gives it its kind; a tap hands the kind back.
class AnimalChoiceEntry : public GameBehaviour {
  BC_COMPONENT(AnimalChoiceEntry, "AnimalChooseTek")
 public:
  std::string kind;  // the kind this entry offers
  platform::Button* button = nullptr;
  platform::Image* icon = nullptr;
  platform::Text* name = nullptr;
  AnimalChoicePanel* panel = nullptr;  // the list it sits in; built with it

  // Shows `kind`'s icon and name in the player's language.
  void fill();
  // The player picked this entry: the panel asks for confirmation.
  void pick();
};

}  // namespace bc
