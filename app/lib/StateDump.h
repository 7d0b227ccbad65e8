#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Game.h"
#include "platform/SaveStore.h"

namespace bc {

// The JSON views of a game that scripts and tests read, and its digest.
class StateDump {
 public:
  static nlohmann::ordered_json state(Game& game);
  // One line of JSON text. Saved texts may hold bytes that are not UTF-8 (an
  // old or foreign save); they are shown as U+FFFD rather than refused.
  static std::string line(const nlohmann::ordered_json& j);
  static nlohmann::ordered_json tree(Game& game, platform::GameObject* root);
  static nlohmann::ordered_json object(const platform::GameObject& o);
  static nlohmann::ordered_json saveValueJson(const std::string& key, const std::optional<platform::SaveValue>& v);
  // SHA-256 of shared state, save entries and lists, and the object tree with
  // positions rounded to 1e-3 (navigation agents' positions included).
  static std::string hash(Game& game);
};

}  // namespace bc
