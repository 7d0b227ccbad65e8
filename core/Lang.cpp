/*
 * Loads the six language tables once, in the constructor, and answers lookups from memory
 * afterwards. loadTable reads and checks one file, and the constructor moves its pairs into the
 * hash map that belongs to that table. Get tries the asked table, then English, then falls back to
 * the key itself, and reportOnce logs each gap a single time. Get is const yet may add to unknown_
 * and reported_, which have no lock, so calls must not overlap across threads.
 */
#include "core/Lang.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

namespace bc {

namespace {

constexpr std::array<LangTable, 6> kAllTables = {LangTable::English, LangTable::Spanish,
                                                 LangTable::French, LangTable::Turkish,
                                                 LangTable::German, LangTable::Russian};

// The enum's values 0 to 5 are the positions in tables_, so a new language needs a larger array
// there as well as an entry in kAllTables.
std::size_t indexOf(LangTable table) { return static_cast<std::size_t>(table); }

// Reads one table as (key, text) pairs in file order.
void loadTable(const std::filesystem::path& file,
               std::vector<std::pair<std::string, std::string>>& entries) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    throw std::runtime_error("language table " + file.string() + ": cannot be opened");
  }
  std::ostringstream content;
  content << in.rdbuf();
  // A repeated key would silently replace the earlier text; refuse it.
  std::unordered_set<std::string> seen;
  // Holds the first repeated key. The callback only notes it, and the error is thrown once parsing
  // has ended.
  std::string duplicate;
  const auto onEvent = [&](int depth, nlohmann::ordered_json::parse_event_t event,
                           nlohmann::ordered_json& parsed) {
    // Depth 1 means a key of the outermost object; keys of nested objects are not compared. Once a
    // duplicate is noted, the short circuit stops further inserts.
    if (event == nlohmann::ordered_json::parse_event_t::key && depth == 1 && duplicate.empty() &&
        !seen.insert(parsed.get<std::string>()).second) {
      duplicate = parsed.get<std::string>();
    }
    // Returning false would make the parser discard the element.
    return true;
  };
  nlohmann::ordered_json json;
  try {
    json = nlohmann::ordered_json::parse(content.str(), onEvent);
  } catch (const nlohmann::json::exception& e) {
    // Rethrown so that the message names the file, which the parser does not know.
    throw std::runtime_error("language table " + file.string() + ": " + e.what());
  }
  if (!duplicate.empty()) {
    throw std::runtime_error("language table " + file.string() + ": key \"" + duplicate +
                             "\" appears twice");
  }
  if (!json.is_object()) {
    throw std::runtime_error("language table " + file.string() + ": not a JSON object");
  }
  entries.reserve(json.size());
  for (const auto& [key, value] : json.items()) {
    if (!value.is_string()) {
      throw std::runtime_error("language table " + file.string() + ": value of \"" + key +
                               "\" is not a text");
    }
    entries.emplace_back(key, value.get<std::string>());
  }
}

}  // namespace

Lang::Lang(const std::filesystem::path& assetDir, LogSink log) : log_(std::move(log)) {
  // Calling an empty std::function throws, so a default takes its place and log_ can be called
  // without a test.
  if (!log_) {
    log_ = [](const std::string& message) { std::cerr << message << '\n'; };
  }
  for (const LangTable table : kAllTables) {
    const std::filesystem::path file =
        assetDir / "lang" / (std::string(fileCode(table)) + ".json");
    std::vector<std::pair<std::string, std::string>> entries;
    loadTable(file, entries);
    Texts& texts = tables_[indexOf(table)];
    texts.reserve(entries.size());
    for (auto& [key, text] : entries) {
      if (table == LangTable::English) {
        // The key is copied here before the line below moves it away; the other way round, keys_
        // would receive a moved-from string.
        keys_.push_back(key);
      }
      texts.insert_or_assign(std::move(key), std::move(text));
    }
  }
}

// The codes do not follow the enum's order: Russian is code 3 but enum value 5, so a cast cannot
// replace this switch.
std::optional<LangTable> Lang::tableForCode(std::int32_t languageCode) {
  switch (languageCode) {
    case 1:
      return LangTable::English;
    case 3:
      return LangTable::Russian;
    case 2:
      return LangTable::Spanish;
    case 4:
      return LangTable::French;
    case 5:
      return LangTable::Turkish;
    case 6:
      return LangTable::German;
    default:
      return std::nullopt;
  }
}

std::string_view Lang::fileCode(LangTable table) {
  switch (table) {
    case LangTable::English:
      return "en";
    case LangTable::Spanish:
      return "sp";
    case LangTable::French:
      return "fr";
    case LangTable::Turkish:
      return "tr";
    case LangTable::German:
      return "gr";
    case LangTable::Russian:
      return "ru";
  }
  // Reached only with a value outside the enum.
  return "en";
}

bool Lang::select(std::int32_t languageCode) {
  const std::optional<LangTable> table = tableForCode(languageCode);
  if (!table) {
    return false;
  }
  currentLang_ = *table;
  return true;
}

// The returned reference points into tables_, which does not change after construction, or into
// unknown_, so it lives as long as this object. The lookup takes the string_view as it is, since
// the map's hash and comparison are transparent.
const std::string& Lang::Get(LangTable table, std::string_view key) const {
  const Texts& texts = tables_[indexOf(table)];
  if (const auto it = texts.find(key); it != texts.end()) {
    return it->second;
  }
  // When the asked table is English, this repeats the failed search and falls through to the
  // unknown key.
  const Texts& english = tables_[indexOf(LangTable::English)];
  if (const auto it = english.find(key); it != english.end()) {
    reportOnce(table, key,
               "language table " + std::string(fileCode(table)) + " has no text for \"" +
                   std::string(key) + "\"; showing English");
    return it->second;
  }
  reportOnce(table, key, "no language table has a text for \"" + std::string(key) + "\"");
  auto it = unknown_.find(key);
  if (it == unknown_.end()) {
    it = unknown_.emplace(std::string(key), std::string(key)).first;
  }
  return it->second;
}

// The reverse of tableForCode: both switches must agree, or a language would be shown with
// another's separators.
NumberFormat Lang::numberFormat() const {
  switch (currentLang_) {
    case LangTable::English:
      return NumberFormat::forLanguage(1);
    case LangTable::Spanish:
      return NumberFormat::forLanguage(2);
    case LangTable::French:
      return NumberFormat::forLanguage(4);
    case LangTable::Turkish:
      return NumberFormat::forLanguage(5);
    case LangTable::German:
      return NumberFormat::forLanguage(6);
    case LangTable::Russian:
      return NumberFormat::forLanguage(3);
  }
  return NumberFormat::english();
}

void Lang::reportOnce(LangTable table, std::string_view key, const std::string& message) const {
  // The file code keeps the tables apart: "fr/cow" and "gr/cow" are separate reports.
  std::string id(fileCode(table));
  id += '/';
  id += key;
  if (reported_.insert(std::move(id)).second) {
    log_(message);
  }
}

}  // namespace bc
