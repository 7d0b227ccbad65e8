#pragma once

#include <cstddef>
#include <string_view>

namespace bc {

// What the farm-name and player-name fields accept. Names travel to the
// leaderboard and are drawn by other players' games, so anything that could
// pass for the reply's field separator (`;`), a rich-text tag (`<`, `>`) or
// a control character is refused rather than silently stripped.
enum class NameRefusal {
  None,
  TooShort,     // fewer than kMinChars characters
  TooLong,      // more than the field's cap
  BadCharacter, // `;`, `<`, `>` or a control character
  NotText,      // not valid UTF-8
};

class NameRules {
 public:
  static constexpr std::size_t kMinChars = 3;
  // The farm-name prompt asks for at most 10 characters.
  static constexpr std::size_t kFarmNameMaxChars = 10;
  // Room for a first name and an initial on the leaderboard's row.
  static constexpr std::size_t kPlayerNameMaxChars = 16;

  static NameRefusal check(std::string_view name, std::size_t maxChars);
  // Characters, not bytes: "Çiftlik" is 7.
  static std::size_t characterCount(std::string_view utf8);
};

}  // namespace bc
