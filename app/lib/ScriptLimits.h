#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace bc {

// What a script may ask of the runner. Everything is checked while the
// script is read, so a script that breaks a limit runs nothing at all.
class ScriptLimits {
 public:
  // One `run`, `clock.advance` or --seconds: at most 30 simulated days.
  static constexpr double kMaxSeconds = 30.0 * 24 * 60 * 60;
  // A script file: at most 4 MiB (a long generated script is well under 1 MiB).
  static constexpr std::size_t kMaxScriptBytes = 4u << 20;

  // A finite number of seconds from 0 to kMaxSeconds; nothing otherwise.
  static std::optional<double> seconds(const std::string& text);
  // A decimal number that a 32-bit float holds (magnitude up to FLT_MAX).
  static std::optional<float> float32(const std::string& text);
  // Well-formed UTF-8: no stray continuation bytes, overlong forms,
  // surrogates or code points past U+10FFFF.
  static bool isUtf8(std::string_view text);
  // Reads at most kMaxScriptBytes from in; throws ScriptError naming `name`
  // when there is more (a device such as /dev/zero never ends).
  static std::string readAll(std::istream& in, const std::string& name);
};

}  // namespace bc
