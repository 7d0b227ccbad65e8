#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Input.h"

namespace bc {

// A recording that cannot be read; the runner exits with code 2.
struct ReplayError : std::runtime_error {
  ReplayError(int line, const std::string& what)
      : std::runtime_error("recording line " + std::to_string(line) + ": " + what) {}
};

// What a recorded session starts from: everything outside the game that it
// reads (seed, wall clock, time zone, window size, the save as it was).
struct ReplayHeader {
  static constexpr int kVersion = 1;
  std::uint32_t seed = 1;
  std::string clockUtc;             // whole seconds, "2026-12-22T10:00:00Z"
  std::int64_t utcOffsetSeconds = 0;
  int width = 1080, height = 1920;  // window pixels at the first frame
  bool hasSave = false;             // false: the session began with no save file
  std::vector<std::uint8_t> save;   // the save file as one database image
};

// A recording is JSON lines: the header, then one line per frame (its time
// step and the input actions applied in it; a run of identical empty frames
// is one line with a count), window resizes, time spent in the background,
// the quit notice, and the final state hash.
class ReplayFormat {
 public:
  static nlohmann::json headerJson(const ReplayHeader& h);
  static ReplayHeader parseHeader(const nlohmann::json& j, int line);

  static nlohmann::json actionJson(const platform::InputAction& a);
  static platform::InputAction parseAction(const nlohmann::json& j, int line);

  static std::string base64(const std::vector<std::uint8_t>& bytes);
  // Throws ReplayError on a character outside the alphabet or a bad length.
  static std::vector<std::uint8_t> unbase64(const std::string& text, int line);
};

}  // namespace bc
