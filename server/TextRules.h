#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace bc::server {

// Checks of the texts clients send. Other clients than the game may post, so
// nothing is taken on trust: a name that carries the list's separator or a
// markup tag would change how every other player's game draws the board.
class TextRules {
 public:
  static bool validUtf8(std::string_view s);
  // UTF-8, 1..maxBytes bytes, no ';', '<', '>' and no control characters.
  static bool shownText(std::string_view s, std::size_t maxBytes);
  // A cloud tag: UTF-8, at least five code points, up to 128 bytes, no control characters.
  static bool cloudTag(std::string_view s);
  // A save file's name: 1..64 of A-Z a-z 0-9 . _ -
  static bool fileName(std::string_view s);
  // The identifier of a tag: the tag less its last four code points (the PIN).
  static std::string identifierOf(std::string_view tag);
  // Lowercase hexadecimal MD5 of the bytes.
  static std::string md5Hex(std::string_view bytes);
  // Constant-time comparison of two digests.
  static bool sameDigest(std::string_view a, std::string_view b);
};

}  // namespace bc::server
