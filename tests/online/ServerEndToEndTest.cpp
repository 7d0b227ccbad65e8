// The leaderboard and cloud-save pages against the reference server on
// loopback HTTPS, with a certificate authority made for the test: what the
// fake server of the other tests stands in for, spoken for real.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "platform/CurlWebClient.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "progression/LeaderList.h"
#include "scenes/UpgradeBuilder.h"
#include "tests/online/OnlineGame.h"
#include "tests/server/support/TestCertificates.h"
#include "tests/server/support/TestServer.h"
#include "tests/support/ScriptedGame.h"
#include "tests/support/TempDir.h"

namespace bc {
namespace {

// Two games with separate save prefixes and seeds talk to one server, so what the first uploads is
// all the second can learn of its farm. The first posts a score under a name, buys a station and
// saves to the cloud; the second starts afresh, is refused with a wrong PIN and then loads that
// farm. Both are driven by script through the fixture's helpers: a page is opened and filled in
// before its button is pressed, and closed before the next one is opened.
const std::string kBoard = testing::OnlineGame::kBoard;
const std::string kCloud = testing::OnlineGame::kCloud;
const std::string kRows = kBoard + "/LeaderArea/Liste/Satirlar";

class ServerEndToEnd : public ::testing::Test {
 protected:
  // Members are built in this order: the authority and the server take paths below dir, and the
  // server takes a certificate from ca. They are destroyed in reverse, so the directory goes last.
  testing::TempDir dir{"bc-online-e2e"};
  testing::TestAuthority ca{dir.path / "ca", "Brindlecove Test CA"};
  testing::TestServer server{dir.path / "server", ca.issue("localhost", "DNS:localhost,IP:127.0.0.1")};

  Settings settings() const {
    Settings s;
    s.leaderboardHost = server.host();
    s.leaderboardSecret = testing::kTestSecret;
    s.cloudHost = server.host();
    s.cloudScript = "cloudsave.php";
    // The test's authority is in no system store, so without this file the client could not verify
    // the server's certificate.
    s.caFile = ca.caFile().string();
    return s;
  }
  // A path that finds nothing counts as not shown, and so does an active object below an inactive
  // parent.
  static bool shown(Game& g, const std::string& path) {
    platform::GameObject* o = g.findPath(path);
    return o && o->activeInHierarchy();
  }
  static void startFarm(testing::ScriptedGame& p) {
    p.sh("clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n");
    ASSERT_EQ(p.game().scenes().activeName(), "Bolum1");
    // With a substitute client the test could pass without speaking HTTPS at all.
    ASSERT_NE(dynamic_cast<platform::CurlWebClient*>(&p.game().web()), nullptr);
  }
  // The cloud page is reached from the leaderboard page. Save or load is left to the caller, who
  // can look at the game's state before pressing.
  static void openCloud(testing::ScriptedGame& p, const std::string& id, const std::string& pin) {
    p.sh("tap CanvasPages/Row/Leaders\nrun 0.5\npress " + kBoard + "/Bulut\nrun 0.5\ntype " + kCloud + "/idarea \"" +
         id + "\"\ntype " + kCloud + "/pinarea \"" + pin + "\"\nrun 0.1\n");
  }
};

TEST_F(ServerEndToEnd, TheBoardRanksANonAsciiNameAndTheFarmMovesToASecondInstall) {
  testing::ScriptedGame first("bc-e2e-a", 3, settings(), {});
  startFarm(first);
  first.sh("save.set Reputation text 2500000\nsave.set CRYSTAL int 345\nrestart\nrun 8\n");
  // The 2 seconds leave time for the list fetch that follows the post; an earlier fetch may not
  // hold the new score yet.
  first.sh("tap CanvasPages/Row/Leaders\nrun 0.5\ntype " + kBoard + "/NameArea/Isim \"Çiftçi Ayşe\"\nrun 0.1\npress " +
           kBoard + "/NameArea/Tamam\nrun 2\n");
  // The server took the hash of the raw name and marks the asker's row.
  platform::GameObject* rows = first.game().findPath(kRows);
  ASSERT_EQ(rows->childCount(), 1u);
  auto* list = first.game().findPath(kBoard)->getComponent<LeaderList>();
  EXPECT_EQ(list->yourPosition, 1);
  EXPECT_EQ(rows->child(0)->findChild("ScoreText")->getComponent<platform::Text>()->text, "Çiftçi Ayşe");
  EXPECT_EQ(rows->child(0)->child(4)->getComponent<platform::Text>()->text, "2.5 M");
  first.sh("press " + kBoard + "/Kapat\nrun 1\n");

  const std::string kList = UpgradeBuilder::kList;
  first.sh("tap Farm/MerkezUpgrades\nrun 0.5\npress " + kList + "/Satirlar/Satir1/SatinAl\nrun 0.5\npress " + kList +
           "/Kapat\nrun 5\n");
  ASSERT_TRUE(first.station(0)->isBought);
  openCloud(first, "Ayse_Farm", "K7p2");
  first.sh("press " + kCloud + "/savebtn\nrun 1\n");
  EXPECT_TRUE(shown(first.game(), kCloud + "/Saved"));
  EXPECT_EQ(first.game().save().loadInt(keys::cloudTransferDone), 1);
  first.sh("press " + kCloud + "/Kapat\nrun 1\n");

  testing::ScriptedGame second("bc-e2e-b", 9, settings(), {});
  startFarm(second);
  // A wrong PIN: the server has no such copy, the farm stays as it is.
  openCloud(second, "ayse_farm", "0000");
  // Taken with the page already open and filled in, so that only the refused load could change the
  // bytes.
  const auto before = second.game().save().snapshotBytes();
  second.sh("press " + kCloud + "/loadbtn\nrun 1\n");
  EXPECT_TRUE(shown(second.game(), kCloud + "/wrong"));
  EXPECT_EQ(second.game().save().snapshotBytes(), before);
  second.sh("press " + kCloud + "/Kapat\nrun 1\n");

  // The copy was saved as Ayse_Farm with PIN K7p2. Loading it with the letter case changed in both
  // shows that case does not matter in either.
  openCloud(second, "AYSE_FARM", "k7P2");
  second.sh("press " + kCloud + "/loadbtn\nrun 12\n");
  ASSERT_EQ(second.game().scenes().activeName(), "Bolum1");
  EXPECT_EQ(second.game().state().crystal(), 345);
  EXPECT_TRUE(second.station(0)->isBought);
  EXPECT_EQ(second.game().save().loadText(keys::playerName), "Çiftçi Ayşe");
}

}  // namespace
}  // namespace bc
