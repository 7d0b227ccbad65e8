/*
 * Saves values and lists through a SaveStore and checks what comes back, both from the same store
 * and, in three of the tests, from a second store opened on the same folder. Each test builds a
 * SaveTestDir first and the store from its options, so the folder and the log outlive the store
 * that uses them. Tagged SaveValue tables go in through save(), which picks the typed setter, and
 * come back through get() and the typed loaders. Two tests close the first store by scope before
 * reopening; the delete test opens the second while the first is still alive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

#include "SaveTestDir.h"
#include "platform/SaveStore.h"

namespace bc::platform::testing {
namespace {

using Outcome = SaveOpenReport::Outcome;

// The name is also the key, so names must be unique and hold only letters, digits and underscores.
// A duplicate would overwrite an earlier row and break the entry count after reopening.
struct RoundTrip {
  const char* name;
  SaveValue value;
};

// Edge values for each type: integer limits, floats that a rounded decimal form could change
// (0.1f, the float just after 1), and texts with multi-byte characters or SQL quoting. The
// embedded NUL case passes the length 3, because a string built from the bare literal would end at
// "a".
std::vector<RoundTrip> roundTrips() {
  return {
      {"int_zero", SaveValue::ofInt(0)},
      {"int_negative", SaveValue::ofInt(-42)},
      {"int_min", SaveValue::ofInt(std::numeric_limits<std::int32_t>::min())},
      {"int_max", SaveValue::ofInt(std::numeric_limits<std::int32_t>::max())},
      {"float_tenth", SaveValue::ofFloat(0.1f)},
      {"float_whole", SaveValue::ofFloat(2.0f)},
      {"float_negative_zero", SaveValue::ofFloat(-0.0f)},
      {"float_smallest_subnormal", SaveValue::ofFloat(std::numeric_limits<float>::denorm_min())},
      {"float_max", SaveValue::ofFloat(std::numeric_limits<float>::max())},
      {"float_lowest", SaveValue::ofFloat(std::numeric_limits<float>::lowest())},
      {"float_after_one", SaveValue::ofFloat(std::nextafter(1.0f, 2.0f))},
      {"float_infinity", SaveValue::ofFloat(std::numeric_limits<float>::infinity())},
      {"float_minus_infinity", SaveValue::ofFloat(-std::numeric_limits<float>::infinity())},
      {"float_nan", SaveValue::ofFloat(std::numeric_limits<float>::quiet_NaN())},
      {"bool_true", SaveValue::ofBool(true)},
      {"bool_false", SaveValue::ofBool(false)},
      {"text_empty", SaveValue::ofText("")},
      {"text_money", SaveValue::ofText("1E+20")},
      {"text_turkish", SaveValue::ofText("Çiftlik ğüşıöİ Işık")},
      {"text_emoji", SaveValue::ofText("🐄 Inek 🐑")},
      {"text_embedded_nul", SaveValue::ofText(std::string("a\0b", 3))},
      {"text_quote_and_sql", SaveValue::ofText("'); DROP TABLE entries; --")},
      {"text_long", SaveValue::ofText(std::string(200000, 'x') + "end")},
  };
}

void expectTyped(const SaveStore& s, const std::string& key, const SaveValue& v) {
  switch (v.type) {
    case SaveType::Int: EXPECT_EQ(s.loadInt(key), v.i); break;
    case SaveType::Float:
      // Compares bits because == takes -0.0f for 0.0f and never finds a NaN equal to itself.
      // Negative zero must come back as 0x80000000, not as 0.
      EXPECT_EQ(std::bit_cast<std::uint32_t>(s.loadFloat(key)), std::bit_cast<std::uint32_t>(v.f));
      break;
    case SaveType::Bool: EXPECT_EQ(s.loadBool(key), v.b); break;
    case SaveType::Text: EXPECT_EQ(s.loadText(key), v.s); break;
  }
}

// Lets a table row drive any of the four setters. Only the member that matches the type tag is
// read.
void save(SaveStore& s, const std::string& key, const SaveValue& v) {
  switch (v.type) {
    case SaveType::Int: s.saveInt(key, v.i); break;
    case SaveType::Float: s.saveFloat(key, v.f); break;
    case SaveType::Bool: s.saveBool(key, v.b); break;
    case SaveType::Text: s.saveText(key, v.s); break;
  }
}

TEST(SaveStoreValues, EveryTypeReadsBackExactlyBeforeAndAfterReopening) {
  const auto cases = roundTrips();
  SaveTestDir dir;
  {
    SaveStore s(dir.options());
    EXPECT_EQ(s.openReport().outcome, Outcome::Created);
    // All cases are saved before the first is read, so a save that damages another entry shows up.
    for (const auto& c : cases) save(s, c.name, c.value);
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      auto got = s.get(c.name);
      ASSERT_TRUE(got.has_value());
      EXPECT_TRUE(got->sameAs(c.value)) << got->describe() << " vs " << c.value.describe();
      expectTyped(s, c.name, c.value);
    }
  }
  // The first store is gone by now, so these values can only come from the file.
  SaveStore again(dir.options());
  EXPECT_EQ(again.openReport().outcome, Outcome::Opened);
  auto all = again.entries();
  ASSERT_EQ(all.size(), cases.size());
  // Strictly rising neighbours prove the order and also that no key appears twice. Starting at 1
  // keeps k - 1 in range.
  for (std::size_t k = 1; k < all.size(); ++k) EXPECT_LT(all[k - 1].first, all[k].first) << "entries not sorted";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto got = again.get(c.name);
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(got->sameAs(c.value)) << got->describe() << " vs " << c.value.describe();
    expectTyped(again, c.name, c.value);
  }
}

// A stored value and what each of the four loaders must return for it. Numbers and bools convert
// into each other: -2.75f loads as the int -2 and as true, 3e9f is clamped to 2147483647, and NaN
// gives the int 0 but still true. Text stays apart: "12" loads as 0, and a number loads as an
// empty text.
struct CrossRead {
  const char* name;
  SaveValue stored;
  std::int32_t asInt;
  float asFloat;
  bool asBool;
  std::string asText;
};

TEST(SaveStoreValues, ASaveOfAnotherTypeReplacesTheEntryAndLoadsConvertSensibly) {
  const std::vector<CrossRead> cases{
      {"int", SaveValue::ofInt(-7), -7, -7.0f, true, ""},
      {"int_zero", SaveValue::ofInt(0), 0, 0.0f, false, ""},
      {"float_truncates", SaveValue::ofFloat(-2.75f), -2, -2.75f, true, ""},
      {"float_too_big", SaveValue::ofFloat(3e9f), std::numeric_limits<std::int32_t>::max(), 3e9f, true, ""},
      {"float_too_small", SaveValue::ofFloat(-3e9f), std::numeric_limits<std::int32_t>::min(), -3e9f, true, ""},
      {"float_nan", SaveValue::ofFloat(std::numeric_limits<float>::quiet_NaN()), 0,
       std::numeric_limits<float>::quiet_NaN(), true, ""},
      {"bool", SaveValue::ofBool(true), 1, 1.0f, true, ""},
      {"text_number", SaveValue::ofText("12"), 0, 0.0f, false, "12"},
  };
  // Every case starts from a value of each other type under the same key.
  const std::vector<SaveValue> before{SaveValue::ofInt(99), SaveValue::ofFloat(1.5f), SaveValue::ofBool(false),
                                      SaveValue::ofText("old")};
  SaveTestDir dir;
  // One store serves all 32 pairs of old and new value, so each save also lands on what the
  // previous pair left.
  SaveStore s(dir.options());
  for (const auto& c : cases) {
    for (const auto& old : before) {
      SCOPED_TRACE(std::string(c.name) + " over " + old.describe());
      save(s, "Key", old);
      save(s, "Key", c.stored);
      auto got = s.get("Key");
      ASSERT_TRUE(got.has_value());
      EXPECT_TRUE(got->sameAs(c.stored)) << got->describe();
      // A count of one shows that the second save replaced the entry, type included, and did not
      // add another beside it.
      EXPECT_EQ(s.entries().size(), 1u);
      EXPECT_EQ(s.loadInt("Key"), c.asInt);
      // NaN is unequal to everything, so an equality check could not pass for that row.
      if (std::isnan(c.asFloat))
        EXPECT_TRUE(std::isnan(s.loadFloat("Key")));
      else
        EXPECT_EQ(s.loadFloat("Key"), c.asFloat);
      EXPECT_EQ(s.loadBool("Key"), c.asBool);
      EXPECT_EQ(s.loadText("Key"), c.asText);
    }
  }
}

TEST(SaveStoreValues, AbsentKeysLoadAsEmptyValues) {
  SaveTestDir dir;
  SaveStore s(dir.options());
  // An unrelated entry keeps the store from being empty, so the defaults below come from the
  // missing key itself. A loader alone cannot tell a missing key from a stored 0, false or "";
  // exists() and get() can.
  s.saveInt("Other", 5);
  EXPECT_FALSE(s.exists("Para"));
  EXPECT_FALSE(s.get("Para").has_value());
  EXPECT_EQ(s.loadInt("Para"), 0);
  EXPECT_EQ(s.loadFloat("Para"), 0.0f);
  EXPECT_FALSE(s.loadBool("Para"));
  EXPECT_EQ(s.loadText("Para"), "");
  EXPECT_TRUE(s.loadList("Para").empty());
  EXPECT_FALSE(s.listExists("Para"));
  // Keys are case-sensitive.
  EXPECT_FALSE(s.exists("other"));
}

TEST(SaveStoreValues, KeysOutsideLettersDigitsAndUnderscoreAreRefusedAndLogged) {
  SaveTestDir dir;
  SaveStore s(dir.options());
  // The refused keys come before the accepted ones because the loop expects the whole store to
  // stay empty. Letters outside ASCII are refused too, as the Cyrillic and Turkish keys show.
  for (const std::string bad : {"", "a b", "Para!", "a-b", "a.b", "x\n", "ключ", "a'b", "İ"}) {
    SCOPED_TRACE("key \"" + bad + "\"");
    // Cleared for each key, so the front line checked below was written for this key.
    dir.log.clear();
    s.saveInt(bad, 1);
    s.saveText(bad, "x");
    s.saveList(bad, {"x"});
    EXPECT_FALSE(s.exists(bad));
    EXPECT_FALSE(s.listExists(bad));
    EXPECT_TRUE(s.entries().empty());
    EXPECT_TRUE(s.lists().empty());
    ASSERT_FALSE(dir.log.empty());
    EXPECT_NE(dir.log.front().find("letters, digits and underscores"), std::string::npos) << dir.log.front();
  }
  // A leading digit or underscore is allowed, and a key may be a single digit.
  for (const std::string good : {"BolgeProccess12", "_MakstimerToplananMal", "CRYSTAL", "9"}) {
    s.saveInt(good, 3);
    EXPECT_EQ(s.loadInt(good), 3) << good;
  }
}

TEST(SaveStoreValues, ListsKeepOrderAndAnEmptyListIsStillAList) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases{
      {"buyukalanhayvan", {}},
      {"kucukalanhayvan", {"Inek"}},
      {"sulakalanhayvan", {"Ördek", "", "🐄 Kaz", "Ördek"}},
      {"tumhayvanlar", [] {
         // Counts down from Hayvan299 to Hayvan0, so a store that sorted the items would fail.
         std::vector<std::string> v;
         for (int k = 0; k < 300; ++k) v.push_back("Hayvan" + std::to_string(299 - k));
         return v;
       }()},
  };
  SaveTestDir dir;
  {
    SaveStore s(dir.options());
    // Written longer first: a save must replace the list, not merge into it.
    for (const auto& [tag, items] : cases) s.saveList(tag, {"eski1", "eski2", "eski3", "eski4", "eski5"});
    for (const auto& [tag, items] : cases) s.saveList(tag, items);
    s.saveInt("tumhayvanlar", 8);  // the same word as a key is a separate entry
  }
  SaveStore s(dir.options());
  for (const auto& [tag, items] : cases) {
    SCOPED_TRACE(tag);
    EXPECT_EQ(s.loadList(tag), items);
    // loadList() also returns an empty list for an unknown tag, so only this check tells the saved
    // empty list from a missing one.
    EXPECT_TRUE(s.listExists(tag));
  }
  auto all = s.lists();
  auto sorted = cases;
  // lists() is expected in tag order. Sorting a copy keeps the comparison valid wherever a new row
  // is added to the table.
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(all, sorted);
  EXPECT_EQ(s.loadInt("tumhayvanlar"), 8);
  EXPECT_EQ(s.entries().size(), 1u);
}

TEST(SaveStoreValues, DeleteFileLeavesAnEmptyUsableStore) {
  SaveTestDir dir;
  SaveStore s(dir.options());
  s.saveInt("ilkkezgirisyaptim", 1);
  s.saveText("Para", "250");
  s.saveList("tumhayvanlar", {"Inek", "Koyun"});
  // The backup must exist before the delete, or the count below would have nothing to find.
  ASSERT_TRUE(s.makeBackup());

  s.deleteFile();
  EXPECT_FALSE(s.exists("ilkkezgirisyaptim"));
  EXPECT_FALSE(s.exists("Para"));
  EXPECT_FALSE(s.listExists("tumhayvanlar"));
  EXPECT_TRUE(s.entries().empty());
  EXPECT_TRUE(s.lists().empty());
  EXPECT_TRUE(std::filesystem::exists(s.path()));
  // Backups are not part of the save: they survive the delete.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(s.backupFolder()), {}), 1);

  // The store that deleted its content is still open and must accept saves without being rebuilt.
  s.saveInt("AktifAge", 2);
  SaveStore again(dir.options());
  EXPECT_EQ(again.openReport().outcome, Outcome::Opened);
  // Comparing the whole dump also shows that no old entry or list came back with the new save.
  EXPECT_EQ(dump(again), "AktifAge = int 2\n");
}

}  // namespace
}  // namespace bc::platform::testing
