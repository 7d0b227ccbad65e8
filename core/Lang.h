#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/NumberFormat.h"

namespace bc {

// The six text tables, one per language the player can choose.
enum class LangTable : std::uint8_t { English, Spanish, French, Turkish, German, Russian };

// Every text the player reads, fetched by key from the table of the chosen
// language at the moment it is set. Animal display names are keys too (the
// animal's internal name), so a language change reaches them the same way.
//
// Tables are read from <assetDir>/lang/<code>.json (en, sp, fr, tr, gr, ru), each
// one JSON object of key -> text. Construction throws std::runtime_error
// naming the file when one is missing, is not valid JSON, is not an object or
// holds a value that is not text.
//
// A key missing from the current table shows the English text; a key that no
// table knows shows the key itself, so a gap is visible on screen rather than
// blank. Either is reported once per table and key through the log sink.
class Lang {
 public:
  using LogSink = std::function<void(const std::string&)>;

  // Without a sink, reports go to standard error.
  explicit Lang(const std::filesystem::path& assetDir, LogSink log = {});

  // The table for a language code of the game state: 1 English, 2 Spanish,
  // 3 Russian, 4 French, 5 Turkish, 6 German; other codes have none.
  static std::optional<LangTable> tableForCode(std::int32_t languageCode);
  // File name stem of a table: "en", "sp", "fr", "tr", "gr", "ru".
  static std::string_view fileCode(LangTable table);

  // Selects the table of a language code and reports whether the code had
  // one; with any other code (0 before the first choice) the table chosen
  // last stays, English until a language has been chosen.
  bool select(std::int32_t languageCode);
  // The language choice screens store their table directly.
  void select(LangTable table) { currentLang_ = table; }

  LangTable currentLang() const { return currentLang_; }

  // Text of a key in the current table.
  const std::string& Get(std::string_view key) const { return Get(currentLang_, key); }
  const std::string& Get(LangTable table, std::string_view key) const;

  // Display name of an animal kind from its internal name ("cow", "goatc").
  const std::string& animalName(std::string_view internalName) const { return Get(internalName); }

  // Separators that go with the current table.
  NumberFormat numberFormat() const;

  // Keys in the order of the English file.
  const std::vector<std::string>& keys() const { return keys_; }

 private:
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Texts = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

  void reportOnce(LangTable table, std::string_view key, const std::string& message) const;

  std::array<Texts, 6> tables_;
  std::vector<std::string> keys_;
  LangTable currentLang_ = LangTable::English;
  LogSink log_;
  // Fallback texts for keys no table knows; node-based, so references handed
  // out by Get stay valid as more are added.
  mutable Texts unknown_;
  mutable std::unordered_set<std::string> reported_;
};

}  // namespace bc
