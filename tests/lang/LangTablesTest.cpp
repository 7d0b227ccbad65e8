// Checks on the shipped tables themselves: same keys everywhere, nothing
// empty, the texts that must read exactly as agreed, and real translations.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

// The order matters: AgreedTextsReadExactly matches position i here with column i of its rows. A
// new language needs a column there and an entry in the list of allowed copies.
const std::array<std::string, 6> kCodes = {"en", "sp", "fr", "tr", "gr", "ru"};

// ordered_json keeps the keys in file order, which the key order test depends on; plain json would
// sort them. A file that cannot be opened is reported by the check and then makes parse() throw on
// the empty content.
nlohmann::ordered_json readTable(const std::string& code) {
  const std::filesystem::path file =
      std::filesystem::path(BC_SOURCE_ASSET_DIR) / "lang" / (code + ".json");
  std::ifstream in(file, std::ios::binary);
  EXPECT_TRUE(in) << file;
  std::stringstream content;
  content << in.rdbuf();
  return nlohmann::ordered_json::parse(content.str());
}

std::vector<std::string> keysOf(const nlohmann::ordered_json& table) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : table.items()) {
    keys.push_back(key);
  }
  return keys;
}

class LangTablesTest : public ::testing::Test {
 protected:
  // Reads the files once for the whole suite. The tests share the parsed tables, so none of them
  // may change a table.
  static void SetUpTestSuite() {
    for (const std::string& code : kCodes) {
      tables_[code] = readTable(code);
    }
  }
  static std::map<std::string, nlohmann::ordered_json> tables_;
};

std::map<std::string, nlohmann::ordered_json> LangTablesTest::tables_;

TEST_F(LangTablesTest, EveryTableHasTheEnglishKeysInTheSameOrder) {
  const std::vector<std::string> english = keysOf(tables_["en"]);
  // Adding or removing a text means changing this number and the same count in LangTest.cpp, along
  // with all six files.
  EXPECT_EQ(english.size(), 402u);
  EXPECT_EQ(std::set<std::string>(english.begin(), english.end()).size(), english.size());
  for (const std::string& code : kCodes) {
    // Comparing the lists as vectors catches a missing key, an extra key and a key in another
    // place alike.
    EXPECT_EQ(keysOf(tables_[code]), english) << code;
  }
}

TEST_F(LangTablesTest, EveryTextIsNonEmptyText) {
  for (const std::string& code : kCodes) {
    for (const auto& [key, value] : tables_[code].items()) {
      // Stops the test here, because get<std::string>() below would throw on a value of another
      // type.
      ASSERT_TRUE(value.is_string()) << code << " " << key;
      const std::string text = value.get<std::string>();
      EXPECT_FALSE(text.empty()) << code << " " << key;
      // The first character that is not blank must be at position 0. " Cow" gives 1 and a text of
      // blanks alone gives npos, so both fail.
      EXPECT_EQ(text.find_first_not_of(" \t\n"), 0u) << code << " " << key;
      EXPECT_NE(text.back(), ' ') << code << " " << key;
    }
  }
}

TEST_F(LangTablesTest, AgreedTextsReadExactly) {
  struct Row {
    const char* key;
    std::array<const char*, 6> texts;  // en, sp, fr, tr, gr, ru
  };
  // The comparison is exact down to case, punctuation and kind of space: the French clown title
  // has a no-break space before its exclamation mark, written as an escape because it looks like a
  // plain space in an editor.
  const std::vector<Row> rows = {
      {"offlinetitle",
       {"WELCOME BOSS!", "¡BIENVENIDO JEFE!", "BIENVENU PATRON!", "HOŞGELDİN PATRON!",
        "WILKOMMEN BOSS!", "С ВОЗВРАЩЕНИЕМ, БОСС!"}},
      {"infoboxeklendi", {"Earned", "Ganado", "C'est Gagné", "Kazanıldı", "gewonnen", "Заработано"}},
      {"infoboxhizmet",
       {"+1 Sales", "+1 Ventas", "+1 Ventes", "+1 Satış yapıldı", "+1 Verkäufe", "+1 продажа"}},
      {"infoboxgorevtamamlandi",
       {"A quest completed.", "Se ha completado una tarea.", "Une tâche est accomplie.",
        "Bir görev tamamlandı.", "Eine Aufgabe ist abgeschlossen.", "Задание выполнено."}},
      {"rewardadstitle2",
       {"CALL A CLOWN ARMY!", "¡LLAME A UN EJÉRCITO DE PAYASO!", "APPELEZ UNE ARMÉE DE CLOWN\u00A0!",
        "PALYAÇO ORDUSU", "RUFEN SIE EINE CLOWN-ARMEE AN!", "ЗОВИТЕ АРМИЮ КЛОУНОВ!"}},
      {"kazanc",
       {"EARN 2x FOR 5 MINUTES", "DINERO 2X POR 5 MINUTOS", "2X ARGENT PENDANT 5 MINUTES",
        "X2 KAZANÇ 5 DAKİKA", "X2 GELD FÜR 5 MINUTEN", "ДОХОД X2 НА 5 МИНУТ"}},
      {"satisiyap", {"to be sold", "para venderse", "à vendre", "satışı yap.", "zu verkaufen", "на продажу"}},
      {"minute", {"m", "m", "m", "dk", "m", "м"}},
      {"saniyekisaltma", {"sec", "s", "sec", "sn", "sec", "с"}},
      {"merkeztitle", {"FARM", "GRANJA", "CULTIVER", "ÇİFTLİK", "BAUERNHOF", "ФЕРМА"}},
      {"high", {"HIGH", "SÚPER", "SUPER", "SÜPER", "SUPER", "ВЫСОКОЕ"}},
      {"done", {"OKAY!", "OK!", "D'ACCORD!", "TAMAM!", "FERTIG!", "ХОРОШО!"}},
      {"madenbirhakkazan",
       {"+1 PICKAXE", "+1 PICO", "+1 PIOCHE", "+1 KAZI HAKKI", "+1 SPITZHACKE", "+1 КИРКА"}},
      {"cow", {"Cow", "Vaca", "Vache", "İnek", "Kuh", "Корова"}},
      {"goatc",
       {"Mountain goat", "Cabra de Montaña", "Chèvre de Montagne", "Dağ Keçisi", "Bergziege", "Горный козёл"}},
      {"malayan", {"Malayan", "Tapir", "Tapir", "Tapir", "Tapir", "Малайский тапир"}},
  };
  for (const Row& row : rows) {
    for (std::size_t i = 0; i < kCodes.size(); ++i) {
      // value() returns "<missing>" for an absent key, so the failure message says what is wrong.
      // The [] operator would add a null entry to the shared table instead.
      EXPECT_EQ(tables_[kCodes[i]].value(row.key, std::string("<missing>")), row.texts[i])
          << kCodes[i] << " " << row.key;
    }
  }
  // These texts are agreed for English alone, so they stand outside the rows. The key is spelled
  // "shunk" while its text reads "Skunk"; the lookup needs the key as it is.
  EXPECT_EQ(tables_["en"]["shunk"], "Skunk");
  EXPECT_EQ(tables_["en"]["exchange1title"], "15 MINUTES OF MONEY!");
  EXPECT_EQ(tables_["en"]["instaSubtitle"], "And Earn 50 Crystals");
  EXPECT_EQ(tables_["en"]["Cankurtaransub"], "Required conditions for this barn are not met.");
}

// Texts are compared whole and byte for byte. "saniyekisaltma" is "sec" in English, French and
// German, so it is listed for those two, but Spanish has "s" and needs no entry. Russian needs
// none at all: even its "м" for "minute" is a Cyrillic letter and differs from the Latin "m".
// English is left out, as it would be compared with itself.
TEST_F(LangTablesTest, OtherLanguagesAreTranslationsNotCopies) {
  // Words that really are spelled the same as in English (units, animal
  // names, a few cognates). Every other text must differ from English.
  const std::map<std::string, std::set<std::string>> sameAsEnglish = {
      {"sp", {"no", "minute", "saatshort", "alpaca", "armadillo", "iguana", "koala"}},
      {"fr",
       {"bronz", "NotificationText", "saniyekisaltma", "minute", "saatshort", "crocodile",
        "bison", "koala", "lion", "pangolin"}},
      {"tr", {"armadillo", "flamingo", "koala", "pangolin", "zebra"}},
      {"gr",
       {"bronz", "altin", "saniyekisaltma", "minute", "bison", "flamingo", "giraffe", "gorilla",
        "koala", "leopard", "otter", "tiger", "wolf", "zebra"}},
      {"ru", {}},
  };
  const auto& english = tables_["en"];
  for (const auto& [code, allowed] : sameAsEnglish) {
    for (const auto& [key, value] : tables_[code].items()) {
      // A listed key is skipped, not required to match, so an entry may stay when its text is
      // later translated differently.
      if (allowed.count(key) == 0) {
        EXPECT_NE(value, english[key]) << code << " " << key << " is a copy of English";
      }
    }
  }
}

}  // namespace
