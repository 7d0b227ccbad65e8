#pragma once

#include <cstdint>
#include <string>

#include "platform/Component.h"

namespace bc::platform {

// Something drawn in a widget's rect; raycast targets take taps.
class Graphic : public Component {
 public:
  std::uint32_t color = 0xffffffffu;  // 0xRRGGBBAA
  bool raycastTarget = true;
};

// Rich text (see RichText for the tags).
class Text : public Graphic {
  BC_COMPONENT(Text)
 public:
  Text() { raycastTarget = false; }
  std::string text;
  float fontSize = 40;  // reference units
  enum class Align { Left, Center, Right } align = Align::Center;
  bool wrap = true;
  // Off for texts that come from outside the game (other players' names):
  // drawn exactly as received, a "<color=...>" in a name showing as typed.
  bool richText = true;
};

// An image by resource path, optionally filled partly (progress bars).
class Image : public Graphic {
  BC_COMPONENT(Image)
 public:
  std::string sprite;
  float fillAmount = 1;
  bool fillHorizontal = true;
};

}  // namespace bc::platform
