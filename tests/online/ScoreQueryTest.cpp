// The leaderboard's query texts: what goes on the wire, escaped, and what
// goes into the hash, raw, so that a server checking the hash agrees.
#include <gtest/gtest.h>

#include "progression/ScoreQuery.h"
#include "tests/online/FakeServer.h"

namespace bc {
namespace {

TEST(ScoreQuery, EscapesEveryValueThatWouldBreakTheQuery) {
  struct Case {
    const char* raw;
    const char* sent;
  } cases[] = {
      {"2.5 M", "2.5+M"},              // short-scale text: a space
      {"1e+15", "1e%2B15"},            // a big score: a plus that would read as a space
      {"2,5 M", "2%2C5+M"},            // French separators
      {"Ayşe", "Ay%C5%9Fe"},           // UTF-8 bytes, each escaped
      {"a&score=9e99", "a%26score%3D9e99"},  // a name cannot add a field of its own
      {"x;9999", "x%3B9999"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScoreQuery::escape(c.raw), c.sent) << c.raw;
    EXPECT_EQ(testing::FakeServer::unescape(ScoreQuery::escape(c.raw)), c.raw) << c.raw;
  }
}

TEST(ScoreQuery, ScoreTextIsTheShortestExactDecimal) {
  EXPECT_EQ(ScoreQuery::scoreText(2500000), "2500000");
  EXPECT_EQ(ScoreQuery::scoreText(123.25), "123.25");
  EXPECT_EQ(ScoreQuery::scoreText(1e15), "1e+15");
  EXPECT_EQ(ScoreQuery::scoreText(0), "0");
}

TEST(ScoreQuery, HashIsTakenOverTheRawTextsOfANonAsciiName) {
  ScoreQuery::Score s{"7", "Çiftçi Ayşe", "2500000", "2.5 M"};
  // MD5 of "Çiftçi Ayşe25000002.5 M" and the secret, in UTF-8, worked out apart.
  EXPECT_EQ(ScoreQuery::hash(s, "1234567890123456789012345678901"), "a42553013ca7ae2cd5979b9f36fae5d3");
  const std::string url = ScoreQuery::postUrl("scores.test", s, "1234567890123456789012345678901");
  EXPECT_EQ(url,
            "https://scores.test/Quillon/data/addscore.php?uniqueID=7&name=%C3%87ift%C3%A7i+Ay%C5%9Fe&score=2500000"
            "&scorestring=2.5+M&hash=a42553013ca7ae2cd5979b9f36fae5d3");
  EXPECT_EQ(url.find("1234567890123456789012345678901"), std::string::npos) << "the secret never travels";
}

TEST(ScoreQuery, ReadsOnlyWholeRecordsBeforeTheLastPiece) {
  struct Case {
    const char* body;
    std::size_t rows;
  } cases[] = {
      {"", 0},
      {"Ali;3 M;0;", 1},
      {"Ali;3 M;0;Ayse;2.5 M;9999;", 2},
      {"Ali;3 M;0;Ayse;2.5 M;", 1},  // a trailing partial record
      {"Ali;3 M;0", 0},              // no closing ";": the third field is the last piece
      {"Ali;3 M;0;;", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(ScoreQuery::rows(ScoreQuery::split(c.body)).size(), c.rows) << c.body;
  const auto rows = ScoreQuery::rows(ScoreQuery::split("Ali;3 M;0;Ayse;2.5 M;9999;"));
  EXPECT_EQ(rows[1], (ScoreQuery::Row{"Ayse", "2.5 M", "9999"}));
}

}  // namespace
}  // namespace bc
