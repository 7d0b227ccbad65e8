// The leaderboard scripts of brindlecove-server, spoken to over HTTPS as the
// game speaks to them.
#include <chrono>
#include <thread>

#include "tests/server/ServerFixture.h"

namespace bc::testing {
namespace {

using LeaderboardServerTest = ServerFixture;

TEST_F(LeaderboardServerTest, PostedScoresComeBackBestFirstWithTheAskersRowMarked) {
  // A name with letters outside ASCII and a short-scale text with a space:
  // escaped on the way, hashed as typed.
  EXPECT_EQ(client->post("41", "Çağrı Öz", "2500000", "2.5 M").status, 200);
  EXPECT_EQ(client->post("42", "Zoë", "1e+15", "1 Qa").status, 200);
  EXPECT_EQ(client->post("43", "Ömer", "12.5", "12").status, 200);

  EXPECT_EQ(client->board("41"), "Zoë;1 Qa;0;Çağrı Öz;2.5 M;9999;Ömer;12;0;");
  EXPECT_EQ(client->board("43"), "Zoë;1 Qa;0;Çağrı Öz;2.5 M;0;Ömer;12;9999;");
  EXPECT_EQ(client->board(), "Zoë;1 Qa;0;Çağrı Öz;2.5 M;0;Ömer;12;0;");
  EXPECT_EQ(client->board("nobody"), client->board());

  // A later post replaces the player's row rather than adding one.
  EXPECT_EQ(client->post("43", "Ömer K", "12.5", "12").status, 200);
  EXPECT_EQ(client->board("43"), "Zoë;1 Qa;0;Çağrı Öz;2.5 M;0;Ömer K;12;9999;");
}

TEST_F(LeaderboardServerTest, RefusesBadPostsAndKeepsTheBoardAsItWas) {
  ASSERT_EQ(client->post("1", "Anna", "100", "100").status, 200);
  const std::string before = client->board("1");
  struct Case {
    const char* what;
    std::string name, score, shortText;
    int status;
    bool hashOfEscapedName = false;
  };
  const Case cases[] = {
      {"separator in the name", "Anna;9999", "5", "5", 400},
      {"markup in the name", "<b>Anna</b>", "5", "5", 400},
      {"markup in the score text", "Anna", "5", "<i>5</i>", 400},
      {"control character", "An\nna", "5", "5", 400},
      {"not UTF-8", "An\xC3", "5", "5", 400},
      {"overlong UTF-8", "A\xC0\xBB", "5", "5", 400},
      {"empty name", "", "5", "5", 400},
      {"score not a number", "Anna", "lots", "5", 400},
      {"score not finite", "Anna", "inf", "5", 400},
      {"negative score", "Anna", "-5", "5", 400},
      {"hash of the escaped name", "Anna B", "5", "5", 403, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto r = c.hashOfEscapedName
                       ? client->postHashed("2", c.name, c.score, c.shortText,
                                            platform::Digest::md5Hex(escapeQuery(c.name) + c.score + c.shortText +
                                                                     kTestSecret))
                       : client->post("2", c.name, c.score, c.shortText);
    EXPECT_EQ(r.status, c.status) << r.body;
    EXPECT_EQ(r.body.rfind("refused", 0), 0u) << r.body;
  }
  EXPECT_EQ(client->post("2", "Anna", "5", "5", "a wrong secret").status, 403);
  EXPECT_EQ(client->get("/Quillon/data/addscore.php?uniqueID=2&name=Anna&score=5").status, 400);
  EXPECT_EQ(client->board("1"), before);
}

TEST_F(LeaderboardServerTest, AScoreRisingFasterThanPlayCanIsRefused) {
  start({"--rate-limit", "0", "--max-rep-per-second", "1000"});
  ASSERT_EQ(client->post("7", "Mira", "5000", "5 K").status, 200);
  const auto jump = client->post("7", "Mira", "1000000000", "1 B");
  EXPECT_EQ(jump.status, 403);
  EXPECT_EQ(jump.body, "refused: implausible score\n");
  EXPECT_EQ(client->board("7"), "Mira;5 K;9999;");
  // The allowance grows with the server's time since the last accepted post.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  EXPECT_EQ(client->post("7", "Mira", "6000", "6 K").status, 200);
  // A lower score (a restored older save) is no rise at all.
  EXPECT_EQ(client->post("7", "Mira", "10", "10").status, 200);
  // Another player's first post is not measured against anyone's.
  EXPECT_EQ(client->post("8", "Olek", "1000000000", "1 B").status, 200);
  EXPECT_EQ(client->board("7"), "Olek;1 B;0;Mira;10;9999;");
}

// Quotes, comment marks and statement separators are data, never SQL.
TEST_F(LeaderboardServerTest, InjectionAttemptsInNamesAndIdsAreStoredAsPlainText) {
  const std::string names[] = {"O'Brien", "x' OR '1'='1", "Bob\") OR 1=1 --", "-- hi", "%27 %3B"};
  int id = 100;
  for (const auto& name : names) EXPECT_EQ(client->post(std::to_string(id++), name, "1", "1").status, 200) << name;
  EXPECT_EQ(client->post("1' OR '1'='1", "Eve", "2", "2").status, 200);
  EXPECT_EQ(client->post("Robert'); DROP TABLE scores;--", "Eve", "3", "3").status, 400);  // ';' in the id
  EXPECT_EQ(client->post("9", "Robert'); DROP TABLE scores;--", "3", "3").status, 400);

  const std::string board = client->board("1' OR '1'='1");
  EXPECT_EQ(board.find("Eve;2;9999;"), 0u) << board;
  for (const auto& name : names) EXPECT_NE(board.find(name + ";1;0;"), std::string::npos) << name;
  EXPECT_EQ(client->post("100", "O'Brien", "1", "1").status, 200);  // the table is still there
}

TEST_F(LeaderboardServerTest, ScoresSurviveARestart) {
  ASSERT_EQ(client->post("5", "Kai", "900", "900").status, 200);
  start();
  EXPECT_EQ(client->board("5"), "Kai;900;9999;");
}

}  // namespace
}  // namespace bc::testing
