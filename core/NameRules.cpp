/*
 * Checks names one decoded UTF-8 character at a time. check and characterCount share decode but
 * treat malformed bytes differently: check refuses the name at once, while characterCount steps
 * over the byte and goes on.
 */
#include "core/NameRules.h"

#include <cstdint>

namespace bc {

namespace {

// Decodes one UTF-8 sequence at text[i]; returns its length, 0 when malformed.
std::size_t decode(std::string_view text, std::size_t i, std::uint32_t& cp) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char b = byte(i);
  // The top bits of the first byte give the length; a stray continuation byte (10xxxxxx) gets 0.
  std::size_t len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || i + len > text.size()) return 0;
  // Keeps the payload bits of the first byte. "Ç" is C3 87: 0x03 here, then (0x03 << 6) | 0x07 =
  // 0xC7 in the loop.
  cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
  for (std::size_t k = 1; k < len; ++k) {
    if ((byte(i + k) >> 6) != 0x2) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  static constexpr std::uint32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  // The table is indexed by length and refuses overlong forms: C0 BB would decode to `;` in two
  // bytes, but 0x3B is below 0x80.
  if (cp < kShortest[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

bool refusedCharacter(std::uint32_t cp) {
  return cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F) || cp == ';' || cp == '<' || cp == '>' ||
         cp == 0x2028 || cp == 0x2029;
}

}  // namespace

std::size_t NameRules::characterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    std::uint32_t cp = 0;
    const std::size_t len = decode(utf8, i, cp);
    // A malformed byte counts as one character, and the step of 1 keeps the loop moving.
    i += len ? len : 1;
    ++count;
  }
  return count;
}

NameRefusal NameRules::check(std::string_view name, std::size_t maxChars) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < name.size();) {
    std::uint32_t cp = 0;
    const std::size_t len = decode(name, i, cp);
    if (len == 0) return NameRefusal::NotText;
    if (refusedCharacter(cp)) return NameRefusal::BadCharacter;
    i += len;
    ++count;
  }
  // Length is judged last, so ";" alone is BadCharacter, not TooShort.
  if (count < kMinChars) return NameRefusal::TooShort;
  if (count > maxChars) return NameRefusal::TooLong;
  return NameRefusal::None;
}

}  // namespace bc
