// The leaderboard page, played through the screen against a server that
// checks the score's hash: naming, posting, the list with the player's own
// row, other players' names drawn as typed, failures and no network.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "progression/LeaderList.h"
#include "progression/Leaderboard.h"
#include "progression/ScoreQuery.h"
#include "tests/online/OnlineGame.h"

namespace bc {
namespace {

using testing::FakeServer;
using testing::OnlineGame;

const std::string kBoard = OnlineGame::kBoard;
const std::string kName = kBoard + "/NameArea/Isim";
const std::string kDone = kBoard + "/NameArea/Tamam";
const std::string kRows = kBoard + "/LeaderArea/Liste/Satirlar";

class LeaderboardPage : public ::testing::Test {
 protected:
  std::shared_ptr<FakeServer> server = std::make_shared<FakeServer>();
  OnlineGame play{"bc-leaders", server};

  void SetUp() override {
    server->board = {{"11", "<color=#ff0000>Boss</color>", "9.1 M", 9100000},
                     {"12", "Mehmet", "1.2 M", 1200000}};
    play.startFarm();
    // A farm that has earned some reputation, as the next start finds it.
    play.play.sh("save.set Reputation text 2500000\nrestart\nrun 8\n");
    ASSERT_EQ(play.game().scenes().activeName(), "Bolum1");
  }
  LeaderList& list() { return *play.at(kBoard)->getComponent<LeaderList>(); }
  platform::Text* rowText(std::size_t row, const char* child) {
    return play.at(kRows)->child(row)->findChild(child)->getComponent<platform::Text>();
  }
  platform::Button& done() { return *play.at(kDone)->getComponent<platform::Button>(); }
};

TEST_F(LeaderboardPage, NamesThePlayerPostsTheHashedScoreAndListsTheirRowAmongOthers) {
  play.play.sh("tap CanvasPages/Row/Leaders\nrun 0.5\n");
  ASSERT_TRUE(play.shown(kBoard + "/NameArea"));
  EXPECT_FALSE(play.shown(kBoard + "/LeaderArea"));
  EXPECT_TRUE(server->log.empty()) << "nothing is sent before the player has a name";

  // Names the other players' lists could not draw safely are refused, and
  // the player is told why; a short one only keeps the button off.
  struct Bad {
    const char* name;
    bool told;
  } bad[] = {{"Ay;9999", true}, {"<b>Ay</b>", true}, {"Ay\x01se", true}, {"Ay", false}};
  for (const Bad& b : bad) {
    play.play.sh(std::string("type ") + kName + " \"" + b.name + "\"\nrun 0.1\n");
    EXPECT_FALSE(done().interactable) << b.name;
    EXPECT_EQ(play.at(kBoard + "/NameArea/Uyari")->getComponent<platform::Text>()->text.empty(), !b.told) << b.name;
    play.play.sh("press " + kDone + "\nrun 0.2\n");
    EXPECT_FALSE(play.game().save().exists(keys::playerName)) << b.name;
  }

  play.play.sh("type " + kName + " \"Ayşe Yılmaz\"\nrun 0.1\n");
  ASSERT_TRUE(done().interactable);
  play.play.sh("press " + kDone + "\nrun 0.2\n");
  EXPECT_EQ(play.game().save().loadText(keys::playerName), "Ayşe Yılmaz");
  EXPECT_EQ(play.game().save().loadInt(keys::playerNamed), 1);
  EXPECT_FALSE(play.shown(kBoard + "/NameArea"));
  ASSERT_TRUE(play.shown(kBoard + "/LeaderArea"));

  const auto posts = server->sentTo("/addscore.php");
  ASSERT_EQ(posts.size(), 1u);
  const std::string& url = posts[0].request.url;
  EXPECT_EQ(posts[0].reply.status, 200) << "the server agrees with the hash: " << url;
  EXPECT_NE(url.find("&name=Ay%C5%9Fe+Y%C4%B1lmaz&"), std::string::npos) << url;
  EXPECT_NE(url.find("&scorestring=2.5+M&"), std::string::npos) << url;
  const std::string id = std::to_string(play.game().save().loadInt(keys::playerId));
  EXPECT_NE(url.find("?uniqueID=" + id + "&"), std::string::npos) << url;
  EXPECT_EQ(url.find(server->secret), std::string::npos);

  // The list asked for straight away predates the post; the one 1.5 s later has it.
  play.play.sh("run 2\n");
  const auto fetches = server->sentTo("/display.php");
  ASSERT_EQ(fetches.size(), 2u);
  EXPECT_NE(fetches[1].request.url.find("display.php?uniqueID=" + id), std::string::npos);
  ASSERT_EQ(play.at(kRows)->childCount(), 3u);
  EXPECT_EQ(list().yourPosition, 2);
  EXPECT_FALSE(list().loading);

  // The leader: crowned, its name exactly as the server sent it and drawn so.
  platform::Text* leader = rowText(0, "ScoreText");
  EXPECT_EQ(leader->text, "<color=#ff0000>Boss</color>");
  EXPECT_FALSE(leader->richText);
  const auto runs = platform::RichText::runs(leader->text, leader->richText);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, "<color=#ff0000>Boss</color>");
  EXPECT_EQ(runs[0].color, 0u) << "no colour from another player's name";
  EXPECT_TRUE(play.at(kRows)->child(0)->child(1)->child(0)->activeSelf()) << "the leader's crown";
  EXPECT_FALSE(play.at(kRows)->child(1)->child(1)->child(0)->activeSelf());

  // The player's own row, in red, rank 2.
  EXPECT_EQ(rowText(1, "ScoreText")->text, "Ayşe Yılmaz");
  EXPECT_EQ(rowText(1, "ScoreText")->color, LeaderList::kOwnRowColour);
  EXPECT_EQ(play.at(kRows)->child(1)->child(1)->child(1)->getComponent<platform::Text>()->text, "2");
  EXPECT_EQ(rowText(1, "Reputation")->text, "2.5 M");
  EXPECT_NE(rowText(2, "ScoreText")->color, LeaderList::kOwnRowColour);

  play.play.sh("press " + kBoard + "/Kapat\nrun 1\n");
  EXPECT_FALSE(play.shown(kBoard));
  EXPECT_FALSE(play.game().state().panelOpen);
}

TEST_F(LeaderboardPage, AFailedFetchKeepsTheListAFailedPostIsLoggedAndOfflineSendsNothing) {
  play.play.sh("tap CanvasPages/Row/Leaders\nrun 0.5\ntype " + kName + " Ayse\nrun 0.1\npress " + kDone +
               "\nrun 2\npress " + kBoard + "/Kapat\nrun 1\n");
  ASSERT_EQ(play.at(kRows)->childCount(), 3u);

  // The server fails both: the rows stay, the post's failure is in the log.
  auto fail = [](const platform::WebRequest&) { return FakeServer::reply(500, "<html>oops</html>"); };
  server->override["/display.php"] = fail;
  server->override["/addscore.php"] = fail;
  play.game().log().clear();
  play.play.sh("run 30\ntap CanvasPages/Row/Leaders\nrun 0.5\n");
  EXPECT_EQ(play.at(kRows)->childCount(), 3u);
  EXPECT_EQ(list().yourPosition, 2);
  bool logged = false;
  for (const std::string& l : play.game().log().lines())
    logged = logged || l == std::string(Leaderboard::kPostFailed) + "HTTP 500";
  EXPECT_TRUE(logged);
  play.play.sh("press " + kBoard + "/Kapat\nrun 1\n");

  // No network: the notice, and not one request.
  const std::size_t sent = server->log.size();
  play.game().app().setReachability(platform::Reachability::NotReachable);
  play.play.sh("tap CanvasPages/Row/Leaders\nrun 2\n");
  EXPECT_TRUE(play.shown(kBoard + "/LeaderArea/Liste/NoConnection"));
  EXPECT_EQ(server->log.size(), sent);
  play.play.sh("press " + kBoard + "/Kapat\nrun 1\n");
  play.game().app().setReachability(platform::Reachability::ViaLocalArea);
  play.play.sh("tap CanvasPages/Row/Leaders\nrun 2\n");
  EXPECT_FALSE(play.shown(kBoard + "/LeaderArea/Liste/NoConnection"));
  EXPECT_GT(server->log.size(), sent);
  play.play.sh("press " + kBoard + "/Kapat\nrun 1\n");
}

}  // namespace
}  // namespace bc
