#include "core/NameRules.h"

#include <gtest/gtest.h>

namespace bc {
namespace {

struct NameCase {
  const char* name;
  std::size_t cap;
  NameRefusal expected;
};

TEST(NameRules, AcceptsLettersOfEveryLanguageAndRefusesWhatOtherGamesWouldMisread) {
  const NameCase cases[] = {
      {"Ada", 10, NameRefusal::None},
      {"Çiftlik", 10, NameRefusal::None},          // 7 characters in 9 bytes
      {"Ферма", 10, NameRefusal::None},
      {"Öğrenci İş", 10, NameRefusal::None},       // exactly at the cap
      {"Öğrenci İşi", 10, NameRefusal::TooLong},
      {"Ab", 10, NameRefusal::TooShort},
      {"", 10, NameRefusal::TooShort},
      {"Bob;9999", 16, NameRefusal::BadCharacter},  // would pass for the player's own row
      {"<b>Bob</b>", 16, NameRefusal::BadCharacter},
      {"Bob\nSmith", 16, NameRefusal::BadCharacter},
      {"Bob\tSmith", 16, NameRefusal::BadCharacter},
      {"Bob\x7f", 16, NameRefusal::BadCharacter},
      {"Bob\xc2\x85", 16, NameRefusal::BadCharacter},  // NEXT LINE, a C1 control
      {"Bob\xe2\x80\xa8", 16, NameRefusal::BadCharacter},
      {"Bob\xff", 16, NameRefusal::NotText},
      {"Bob\xc3", 16, NameRefusal::NotText},            // cut in the middle of a letter
      {"Bob\xc0\xbb", 16, NameRefusal::NotText},        // an overlong ';'
  };
  for (const auto& c : cases) EXPECT_EQ(NameRules::check(c.name, c.cap), c.expected) << c.name;
}

TEST(NameRules, CountsCharactersNotBytes) {
  EXPECT_EQ(NameRules::characterCount("Çiftlik"), 7u);
  EXPECT_EQ(NameRules::characterCount("Ферма"), 5u);
  EXPECT_EQ(NameRules::characterCount(""), 0u);
}

}  // namespace
}  // namespace bc
