/*
 * Checks what a script hands over before it is used: numbers, text encoding and size. The number
 * readers share one strict parser and return nothing for a bad value, while reading a stream
 * throws ScriptError instead.
 */
#include "app/lib/ScriptLimits.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <istream>

#include "app/lib/ScriptRunner.h"

namespace bc {

namespace {

std::optional<double> finite(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // The whole text must be used up, so "12abc" is refused. Overflow such as "1e999" gives
  // infinity, which isfinite() refuses along with a literal "inf" or "nan".
  if (*end != '\0' || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

std::optional<double> ScriptLimits::seconds(const std::string& text) {
  auto v = finite(text);
  if (!v || *v < 0 || *v > kMaxSeconds) return std::nullopt;
  return v;
}

std::optional<float> ScriptLimits::float32(const std::string& text) {
  auto v = finite(text);
  // The range is checked before the cast, because converting a double beyond the float range is
  // undefined. "1e39" is refused here.
  if (!v || std::fabs(*v) > FLT_MAX) return std::nullopt;
  return static_cast<float>(*v);
}

bool ScriptLimits::isUtf8(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t len;
    // Only the second byte has a range that depends on the first; later ones are always 80 to BF.
    // E2 82 AC passes as one sequence of three bytes.
    unsigned lo = 0x80, hi = 0xBF;  // range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      if (c == 0xE0) lo = 0xA0;  // overlong
      if (c == 0xED) hi = 0x9F;  // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      if (c == 0xF0) lo = 0x90;  // overlong
      if (c == 0xF4) hi = 0x8F;  // past U+10FFFF
    } else {
      return false;
    }
    // The length test comes first and keeps the reads inside the text when a sequence is cut off
    // at the end.
    if (i + len > n || p[i + 1] < lo || p[i + 1] > hi) return false;
    for (std::size_t k = 2; k < len; ++k)
      if (p[i + k] < 0x80 || p[i + k] > 0xBF) return false;
    i += len;
  }
  return true;
}

std::string ScriptLimits::readAll(std::istream& in, const std::string& name) {
  std::string text;
  char buf[65536];
  while (in) {
    in.read(buf, sizeof buf);
    text.append(buf, static_cast<std::size_t>(in.gcount()));
    // Tested after every block, so an endless stream is stopped at most one buffer past the limit.
    if (text.size() > kMaxScriptBytes)
      throw ScriptError(name, "longer than " + std::to_string(kMaxScriptBytes) + " bytes, the most a script may be");
  }
  // Reaching the end also sets the fail bit, so only bad() tells a real read error.
  if (in.bad()) throw ScriptError(name, "cannot be read");
  return text;
}

}  // namespace bc
