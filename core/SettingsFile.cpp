/*
 * Reads the player's settings from a JSON file over the built-in defaults, collecting problems as
 * messages for the caller. Trouble with the file as a whole ends the read with every default in
 * place, while trouble with one key costs only that key. Two tables tie key names to Settings
 * fields, so a new text or number setting needs a row there to be accepted.
 */
#include "core/SettingsFile.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

namespace bc {

namespace {

// The member pointer lets one loop fill whichever field the matching name selects.
struct TextKey {
  const char* name;
  std::string Settings::*field;
};
constexpr TextKey kTextKeys[] = {
    {"leaderboardHost", &Settings::leaderboardHost}, {"leaderboardSecret", &Settings::leaderboardSecret},
    {"cloudHost", &Settings::cloudHost},             {"cloudScript", &Settings::cloudScript},
    {"caFile", &Settings::caFile},
};

// The web limits: numbers above zero.
struct NumberKey {
  const char* name;
  double Settings::*field;
};
constexpr NumberKey kNumberKeys[] = {
    {"webConnectTimeoutSeconds", &Settings::webConnectTimeoutSeconds},
    {"webTimeoutSeconds", &Settings::webTimeoutSeconds},
    {"webMaxReplyBytes", &Settings::webMaxReplyBytes},
};

}  // namespace

SettingsFile::Result SettingsFile::read(const std::filesystem::path& file) {
  Result r;
  const std::string name = file.string();
  std::error_code ec;
  // A missing file is normal and reports no problem; a failed existence check ends here too.
  if (!std::filesystem::exists(file, ec)) return r;
  // Used only before the first key is stored, so the result it returns still holds pure defaults.
  const auto fail = [&](const std::string& what) {
    r.problems.push_back(name + ": " + what + "; using the default settings");
    return r;
  };
  // Tested separately because some platforms let a stream open a folder and fail only on reading.
  if (std::filesystem::is_directory(file, ec)) return fail("is a folder, not a file");
  std::ifstream in(file, std::ios::binary);
  if (!in) return fail("cannot be read");
  std::string text;
  char buf[16384];
  while (in) {
    in.read(buf, sizeof buf);
    // The last block is usually short and sets the stream's fail state, yet gcount still gives its
    // bytes, so the tail is kept.
    text.append(buf, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxBytes) return fail("longer than " + std::to_string(kMaxBytes) + " bytes");
  }
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    return fail(std::string("not valid JSON (") + e.what() + ")");
  }
  if (!j.is_object()) return fail("must hold one JSON object of keys and values");
  for (auto it = j.begin(); it != j.end(); ++it) {
    const TextKey* known = nullptr;
    for (const auto& k : kTextKeys)
      if (it.key() == k.name) known = &k;
    const NumberKey* number = nullptr;
    for (const auto& k : kNumberKeys)
      if (it.key() == k.name) number = &k;
    if (number) {
      // Zero, negatives and anything above 1e12 are refused, and so is a quoted number such as
      // "30".
      if (!it->is_number() || !(it->get<double>() > 0) || it->get<double>() > 1e12) {
        r.problems.push_back(name + ": key \"" + it.key() + "\" must be a number above zero; using its default");
        continue;
      }
      r.settings.*number->field = it->get<double>();
      continue;
    }
    if (!known) {
      r.problems.push_back(name + ": unknown key \"" + it.key() + "\" ignored");
      continue;
    }
    if (!it->is_string()) {
      r.problems.push_back(name + ": key \"" + it.key() + "\" must be text (a JSON string), not " +
                           it->type_name() + "; using its default");
      continue;
    }
    r.settings.*known->field = it->get<std::string>();
  }
  return r;
}

}  // namespace bc
