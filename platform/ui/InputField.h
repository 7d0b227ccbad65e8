#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace bc::platform {

// A one-line text entry. Limits count 16-bit code units, as the game's
// names are measured.
class InputField : public Component {
  BC_COMPONENT(InputField)
 public:
  int characterLimit = 0;  // 0: none
  bool interactable = true;
  std::string placeholder;
  std::vector<std::function<void(const std::string&)>> changeListeners, endEditListeners;

  const std::string& text() const { return text_; }
  void setText(const std::string& t);      // clipped to the limit; change listeners hear it
  void submit(const std::string& t);       // typed and confirmed: set, then end-edit listeners
  static std::size_t utf16Length(const std::string& utf8);

 private:
  std::string text_;
};

}  // namespace bc::platform
