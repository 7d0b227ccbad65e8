/*
 * Checks how Lang picks a table, falls back when a text is absent and refuses broken files.
 * LangTest runs against the shipped tables and covers selection by code or by table, lookups and
 * key order. LangFilesTest writes six tiny tables into a scratch folder before each test, so that
 * a test can damage one and see what the constructor or the log callback reports. Selection is
 * state inside the Lang object, and a lookup without a table argument follows the latest
 * successful select().
 */
#include "core/Lang.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/NumberFormat.h"

namespace bc {
namespace {

// The shipped tables.
class LangTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so a language selected in one does not carry
  // over to the next. The callback drops log lines, which these tests do not look at.
  Lang lang{BC_SOURCE_ASSET_DIR, [](const std::string&) {}};
};

TEST_F(LangTest, EnglishUntilALanguageIsChosen) {
  EXPECT_EQ(lang.currentLang(), LangTable::English);
  EXPECT_EQ(lang.Get("offlinetitle"), "WELCOME BOSS!");
  EXPECT_EQ(lang.numberFormat(), NumberFormat::english());
}

TEST_F(LangTest, LanguageCodesSelectTheirTables) {
  struct Case {
    std::int32_t code;
    LangTable table;
    const char* yes;
  };
  // The codes do not follow the order of the table files in LangTablesTest.cpp: 3 is Russian and
  // French is 4. One Lang object goes through all six, so each step is also a switch from the
  // previous language.
  const std::vector<Case> cases = {
      {1, LangTable::English, "YES"}, {2, LangTable::Spanish, "SÍ"},
      {3, LangTable::Russian, "ДА"},
      {4, LangTable::French, "OUI"}, {5, LangTable::Turkish, "EVET"},
      {6, LangTable::German, "JA"},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(lang.select(c.code)) << c.code;
    EXPECT_EQ(lang.currentLang(), c.table) << c.code;
    EXPECT_EQ(lang.Get("yes"), c.yes) << c.code;
    EXPECT_EQ(lang.numberFormat(), NumberFormat::forLanguage(c.code)) << c.code;
  }
}

TEST_F(LangTest, CodesWithoutATableKeepTheLastChoice) {
  // Turkish is chosen first because English is the starting table: a refused code that fell back
  // to the default would go unnoticed if English were current.
  ASSERT_TRUE(lang.select(5));
  for (const std::int32_t code : {0, 7, -1, 100}) {
    EXPECT_FALSE(lang.select(code)) << code;
    EXPECT_EQ(lang.currentLang(), LangTable::Turkish) << code;
  }
  EXPECT_EQ(lang.Get("closetitle"), "ÇIKIŞ");
}

TEST_F(LangTest, SwitchingTakesEffectAtTheNextText) {
  ASSERT_TRUE(lang.select(5));
  // Held as a copy, so the text fetched before the switch can still be compared after it.
  const std::string turkish = lang.Get("merkeztitle");
  ASSERT_TRUE(lang.select(6));
  EXPECT_EQ(turkish, "ÇİFTLİK");
  EXPECT_EQ(lang.Get("merkeztitle"), "BAUERNHOF");
  // This overload takes the table itself instead of the numeric code.
  lang.select(LangTable::Spanish);
  EXPECT_EQ(lang.Get("merkeztitle"), "GRANJA");
}

TEST_F(LangTest, AnimalNamesAreLookedUpByInternalName) {
  lang.select(5);
  EXPECT_EQ(lang.animalName("cow") + " " + lang.Get("satisiyap"), "İnek satışı yap.");
  EXPECT_EQ(lang.animalName("goatc"), "Dağ Keçisi");
  struct Case {
    LangTable table;
    const char* malayan;
  };
  for (const Case& c : {Case{LangTable::English, "Malayan"}, Case{LangTable::Spanish, "Tapir"},
                        Case{LangTable::French, "Tapir"}, Case{LangTable::Turkish, "Tapir"},
                        Case{LangTable::German, "Tapir"}, Case{LangTable::Russian, "Малайский тапир"}}) {
    // The table is named in the call, so the Turkish selected above plays no part in these
    // lookups.
    EXPECT_EQ(lang.Get(c.table, "malayan"), c.malayan);
  }
  EXPECT_EQ(lang.Get(LangTable::English, "shunk"), "Skunk");
}

TEST_F(LangTest, KeysFollowTheEnglishFile) {
  // Must hold before the next two lines, since front() and back() on an empty list are undefined.
  ASSERT_EQ(lang.keys().size(), 402u);
  EXPECT_EQ(lang.keys().front(), "merkezupgrades");
  EXPECT_EQ(lang.keys().back(), "zebra");
}

// Small hand-made tables in a scratch folder, for gaps and broken files.
class LangFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The test name and process id keep tests that run in parallel out of each other's folders. A
    // folder left by an earlier run with the same name is cleared first.
    root_ = std::filesystem::temp_directory_path() /
            ("bc-lang-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "lang");
    write("en", R"({"hello": "Hello", "bye": "Bye"})");
    write("sp", R"({"hello": "Hola", "bye": "Adiós"})");
    write("fr", R"({"hello": "Bonjour", "bye": "Au revoir"})");
    write("tr", R"({"hello": "Merhaba"})");  // "bye" missing
    write("gr", R"({"hello": "Hallo", "bye": "Tschüss"})");
    write("ru", R"({"hello": "Привет", "bye": "Пока"})");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  void write(const std::string& code, const std::string& content) {
    // Opening the stream truncates an existing file, so a test can replace a table from SetUp. The
    // temporary stream closes at the end of the statement, so the content is on file before a Lang
    // reads it.
    std::ofstream(root_ / "lang" / (code + ".json"), std::ios::binary) << content;
  }

  // what() of the exception the constructor throws, or "" when it loads.
  std::string loadError() {
    try {
      // Built only to see whether the constructor throws. An exception that is not a runtime_error
      // passes through and fails the test.
      Lang lang(root_);
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "";
  }

  std::filesystem::path root_;
};

TEST_F(LangFilesTest, GapsShowEnglishThenTheKeyAndAreReportedOnce) {
  std::vector<std::string> log;
  // The callback keeps a reference to log, which is declared before lang and so outlives it.
  Lang lang(root_, [&log](const std::string& line) { log.push_back(line); });
  lang.select(5);
  EXPECT_EQ(lang.Get("hello"), "Merhaba");
  EXPECT_TRUE(log.empty());

  EXPECT_EQ(lang.Get("bye"), "Bye");
  EXPECT_EQ(lang.Get("bye"), "Bye");
  // Two lookups of the same gap leave one line, which names both the key and the table.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("bye"), std::string::npos) << log[0];
  EXPECT_NE(log[0].find("tr"), std::string::npos) << log[0];

  // Kept as a reference on purpose: the text returned for an unknown key must stay valid while
  // later lookups add 50 more such keys.
  const std::string& unknown = lang.Get("nosuchkey");
  EXPECT_EQ(unknown, "nosuchkey");
  for (int i = 0; i < 50; ++i) {
    lang.Get("other" + std::to_string(i));  // more fallbacks must not move the first
  }
  EXPECT_EQ(unknown, "nosuchkey");
  EXPECT_EQ(lang.Get("nosuchkey"), "nosuchkey");
  // One line for "bye", one for "nosuchkey" although it was looked up twice, and one for each of
  // the 50 other keys: 52.
  EXPECT_EQ(log.size(), 2u + 50u);

  // The same gap in another table is its own report.
  lang.select(1);
  EXPECT_EQ(lang.Get("nosuchkey"), "nosuchkey");
  // The English table lacks "nosuchkey" as well, which adds one line to the 52.
  EXPECT_EQ(log.size(), 3u + 50u);
}

TEST_F(LangFilesTest, BrokenTablesNameTheFileAndTheFault) {
  struct Case {
    const char* name;
    const char* content;  // nullptr: the file is removed
    std::vector<std::string> expected;
  };
  // Only gr.json is damaged and the other five stay as SetUp wrote them, so the error must come
  // from this file. The cases share the folder: the first removes the file and the later ones
  // write it anew.
  const std::vector<Case> cases = {
      {"missing", nullptr, {"gr.json", "cannot be opened"}},
      {"malformed", R"({"hello": "Hallo", })", {"gr.json", "parse error"}},
      {"truncated", R"({"hello": "Hal)", {"gr.json", "parse error"}},
      {"not an object", R"(["Hallo"])", {"gr.json", "not a JSON object"}},
      {"number value", R"({"hello": 5})", {"gr.json", "\"hello\"", "not a text"}},
      {"repeated key", R"({"hello": "Hallo", "hello": "Tag"})",
       {"gr.json", "\"hello\"", "twice"}},
  };
  for (const Case& c : cases) {
    if (c.content == nullptr) {
      std::filesystem::remove(root_ / "lang" / "gr.json");
    } else {
      write("gr", c.content);
    }
    const std::string error = loadError();
    // An empty string means the damaged table was accepted, so there is no message to search.
    ASSERT_FALSE(error.empty()) << c.name;
    for (const std::string& part : c.expected) {
      EXPECT_NE(error.find(part), std::string::npos) << c.name << ": " << error;
    }
  }
}

TEST_F(LangFilesTest, NestedRepeatsAreNotTopLevelRepeats) {
  // Only top-level keys name texts; a value that is an object is refused as
  // "not a text", never as a repeated key.
  write("gr", R"({"hello": {"a": 1}, "bye": {"a": 2}})");
  // Both inner objects use the key "a", so a check that counted keys at all depths would report a
  // repeat here.
  const std::string error = loadError();
  EXPECT_NE(error.find("not a text"), std::string::npos) << error;
}

}  // namespace
}  // namespace bc
