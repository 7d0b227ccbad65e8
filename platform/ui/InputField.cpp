/*
 * Holds text whose length is limited in UTF-16 units while it is stored as UTF-8, and tells
 * listeners of changes.
 */
#include "platform/ui/InputField.h"

namespace bc::platform {

std::size_t InputField::utf16Length(const std::string& s) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the sequence length: two bytes count as one unit, four as two.
    std::size_t len = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
    units += len == 4 ? 2 : 1;  // beyond the basic plane: a surrogate pair
    i += len;
  }
  return units;
}

void InputField::setText(const std::string& t) {
  std::string clipped;
  std::size_t units = 0;
  for (std::size_t i = 0; i < t.size();) {
    unsigned char c = static_cast<unsigned char>(t[i]);
    std::size_t len = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
    std::size_t u = len == 4 ? 2 : 1;
    // Characters are never split: with a limit of 3, a second four-byte character would make 4
    // units and is dropped whole.
    if (characterLimit > 0 && units + u > static_cast<std::size_t>(characterLimit)) break;
    clipped.append(t, i, len);
    units += u;
    i += len;
  }
  if (clipped == text_) return;
  text_ = clipped;
  auto l = changeListeners;
  for (auto& f : l) f(text_);
}

void InputField::submit(const std::string& t) {
  if (!interactable) return;
  setText(t);
  // Runs even if setText() changed nothing, on a copy, so a listener may alter the list.
  auto l = endEditListeners;
  for (auto& f : l) f(text_);
}

}  // namespace bc::platform
