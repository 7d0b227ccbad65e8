#include "stations/CapitalLetters.h"

namespace bc {

namespace {

void append(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char32_t upper(char32_t c, bool turkish) {
  if (c == U'i') return turkish ? U'\u0130' : U'I';
  if (c >= U'a' && c <= U'z') return c - 32;
  if (c == U'\u0131') return U'I';                                      // dotless ı
  if (c >= U'\u00E0' && c <= U'\u00FE' && c != U'\u00F7') return c - 32;  // à..þ, not ÷
  if (c == U'\u00FF') return U'\u0178';                                 // ÿ
  // Latin Extended-A pairs capital and small letter as even and odd code
  // points here (ğ, ş, œ and the rest the five languages use).
  if (((c >= U'\u0100' && c <= U'\u012F') || (c >= U'\u0132' && c <= U'\u0137') ||
       (c >= U'\u014A' && c <= U'\u0177')) && (c & 1))
    return c - 1;
  if (c >= U'\u0430' && c <= U'\u044F') return c - 32;  // Cyrillic а..я
  if (c >= U'\u0450' && c <= U'\u045F') return c - 80;  // ё and the rest of that row
  return c;
}

}  // namespace

std::string CapitalLetters::of(std::string_view text, LangTable language) {
  const bool turkish = language == LangTable::Turkish;
  std::string out;
  out.reserve(text.size() + 4);
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : 0;
    if (n == 0 || i + n > text.size()) {
      // Not a sequence this needs to change (4-byte or broken): copied as is.
      out += text[i++];
      continue;
    }
    char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : (b & 0x0F);
    bool ok = true;
    for (std::size_t k = 1; k < n; ++k) {
      const auto cont = static_cast<unsigned char>(text[i + k]);
      if ((cont & 0xC0) != 0x80) ok = false;
      c = (c << 6) | (cont & 0x3F);
    }
    if (!ok) {
      out += text[i++];
      continue;
    }
    append(out, upper(c, turkish));
    i += n;
  }
  return out;
}

}  // namespace bc
