/*
 * Checks client text by decoding it to code points first, so the length and character rules for
 * names and tags work on characters rather than raw bytes. The decoder reports failure through a
 * flag and returns an empty list, and its callers read that flag before accepting anything. File
 * names skip decoding, because their alphabet is plain ASCII. The remaining functions split a tag,
 * hash bytes and compare digests; they keep no state, so calls need no order.
 */
#include "server/TextRules.h"

#include <openssl/evp.h>

#include <vector>

namespace bc::server {

namespace {

// Code points of valid UTF-8 text, or an empty list (with ok false) when it is not.
std::vector<char32_t> decode(std::string_view s, bool& ok) {
  std::vector<char32_t> out;
  ok = true;
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) cp = c;
    else if ((c & 0xE0) == 0xC0) extra = 1, cp = c & 0x1F;
    else if ((c & 0xF0) == 0xE0) extra = 2, cp = c & 0x0F;
    else if ((c & 0xF8) == 0xF0) extra = 3, cp = c & 0x07;
    else return ok = false, std::vector<char32_t>{};
    // The last continuation byte sits at i + extra, so that index must be inside the text. A
    // two-byte lead at index 4 of a 5-byte string gives 5 >= 5 and is refused before the loop
    // could read past the end.
    if (i + static_cast<std::size_t>(extra) >= s.size() && extra > 0) return ok = false, std::vector<char32_t>{};
    for (int k = 1; k <= extra; ++k) {
      const auto d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return ok = false, std::vector<char32_t>{};
      // Each continuation byte adds six low bits: C3 A9 starts as 3, then becomes 3 * 64 + 41 =
      // 233, which is U+00E9.
      cp = (cp << 6) | (d & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // The table is indexed by the number of extra bytes. C0 80 decodes to 0 with one extra byte,
    // below the minimum 0x80, so it is refused.
    if (cp < kMin[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
      return ok = false, std::vector<char32_t>{};
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return out;
}

bool control(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029; }

}  // namespace

bool TextRules::validUtf8(std::string_view s) {
  bool ok = false;
  decode(s, ok);
  return ok;
}

bool TextRules::shownText(std::string_view s, std::size_t maxBytes) {
  if (s.empty() || s.size() > maxBytes) return false;
  bool ok = false;
  // Invalid text yields an empty list, so the loop body never runs and the false flag becomes the
  // result.
  for (char32_t cp : decode(s, ok))
    if (control(cp) || cp == ';' || cp == '<' || cp == '>') return false;
  return ok;
}

bool TextRules::cloudTag(std::string_view s) {
  if (s.size() > 128) return false;
  bool ok = false;
  const auto cps = decode(s, ok);
  // Five code points leave at least one for the identifier once identifierOf has dropped four.
  if (!ok || cps.size() < 5) return false;
  for (char32_t cp : cps)
    if (control(cp)) return false;
  return true;
}

bool TextRules::fileName(std::string_view s) {
  if (s.empty() || s.size() > 64) return false;
  for (char c : s) {
    const bool fine = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                      c == '_' || c == '-';
    if (!fine) return false;
  }
  return true;
}

std::string TextRules::identifierOf(std::string_view tag) {
  std::size_t end = tag.size();
  // Each round drops one code point, stepping back over continuation bytes so that no character is
  // cut in half. "ab1234" ends at 2 and gives "ab"; a tag of four code points or fewer gives an
  // empty string.
  for (int n = 0; n < 4 && end > 0; ++n) {
    --end;
    while (end > 0 && (static_cast<unsigned char>(tag[end]) & 0xC0) == 0x80) --end;
  }
  return std::string(tag.substr(0, end));
}

std::string TextRules::md5Hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &len, EVP_md5(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < len; ++i) {
    out.push_back(kHex[digest[i] >> 4]);
    out.push_back(kHex[digest[i] & 0xF]);
  }
  return out;
}

bool TextRules::sameDigest(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  // Differences are gathered with OR instead of returning at the first one, so the time taken does
  // not tell how many leading characters matched.
  for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

}  // namespace bc::server
