#pragma once

#include <string>
#include <string_view>

#include "core/Lang.h"

namespace bc {

// Capitals of a UTF-8 text in one of the game's languages: ASCII, the
// Latin-1 letters of Spanish, French and German, and the Turkish letters
// (i becomes İ and ı becomes I in Turkish). Anything else is kept as it is,
// ß included, so a name is never cut or garbled.
class CapitalLetters {
 public:
  static std::string of(std::string_view text, LangTable language);
};

}  // namespace bc
