#pragma once

#include <cstdint>
#include <string>

#include "platform/OperationRegistry.h"
#include "platform/Vec.h"

namespace bc::platform {
class Button;
class Engine;
class GameObject;
class Text;
}  // namespace bc::platform

namespace bc {

// Small builders for the widgets of the boot and language screens.
class SceneWidgets {
 public:
  // A root canvas filling the screen.
  static platform::GameObject* canvas(platform::Engine& e, const std::string& name);
  // A widget placed by its centre in reference units, relative to the
  // parent's centre.
  static platform::GameObject* panel(platform::Engine& e, const std::string& name, platform::GameObject* parent,
                                     platform::Vec2 centre, platform::Vec2 size);
  static platform::Text* text(platform::Engine& e, const std::string& name, platform::GameObject* parent,
                              platform::Vec2 centre, platform::Vec2 size, const std::string& content);
  // A text of a given size and colour, as every panel's titles and lines are.
  static platform::Text* label(platform::Engine& e, const std::string& name, platform::GameObject* parent,
                               platform::Vec2 centre, platform::Vec2 size, float fontSize, std::uint32_t colour,
                               const std::string& content = "");
  // A button whose click runs one named operation on `target` (a path).
  static platform::Button* button(platform::Engine& e, const std::string& name, platform::GameObject* parent,
                                  platform::Vec2 centre, platform::Vec2 size, platform::OperationBinding onClick);
};

}  // namespace bc
