// A game goes online when its settings name a server, and a scripted
// (headless) game sees each reply in the frame after it sent the request.
#include <fstream>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "app/lib/ScriptRunner.h"
#include "core/Game.h"
#include "core/SettingsFile.h"
#include "platform/CurlWebClient.h"
#include "platform/NetworkReachability.h"
#include "tests/server/support/TestCertificates.h"
#include "tests/server/support/TestServer.h"
#include "tests/support/TempDir.h"

namespace bc {
namespace {

using testing::TempDir;

// Asks for the display page that all the requests in these tests use; the scheme is fixed to
// https, so a server's certificate is always involved.
platform::WebRequest boardRequest(const std::string& host) {
  platform::WebRequest r;
  r.url = "https://" + host + "/Quillon/data/display.php?uniqueID=1";
  return r;
}

// Sends the same request from two games to one local TLS server, first with the test authority
// configured and then without it, so the CA file is the setting that decides between success and
// failure.
TEST(WebSetup, AScriptedGameWithAServerInItsSettingsGetsRepliesAtTheNextFrame) {
  TempDir dir("bc-websetup");
  testing::TestAuthority ca(dir.path / "ca", "Brindlecove Test CA");
  testing::TestServer server(dir.path / "server", ca.issue("localhost", "DNS:localhost,IP:127.0.0.1"));

  GameOptions o;
  o.dataDir = dir.path / "game";
  o.settings.leaderboardHost = server.host();
  o.settings.caFile = ca.caFile().string();
  std::ostringstream out;
  ScriptRunner runner(o, out);
  Game& game = runner.game();
  // An assertion rather than an expectation, since the rest of the test means nothing if the game
  // did not pick the curl client.
  ASSERT_NE(dynamic_cast<platform::CurlWebClient*>(&game.web()), nullptr);
  EXPECT_EQ(game.app().reachability(), platform::Reachability::ViaLocalArea);

  std::optional<platform::WebReply> reply;
  // The optional stays empty until the callback runs, so the check after this line shows that send
  // does not answer on the spot.
  game.web().send(boardRequest(server.host()), [&](const platform::WebReply& r) { reply = r; });
  EXPECT_FALSE(reply);
  runner.runSeconds(ScriptRunner::kFrame);
  ASSERT_TRUE(reply);
  EXPECT_TRUE(reply->ok()) << reply->error;
  EXPECT_EQ(reply->body, "");  // an empty board

  // The same settings without a CA file: the test authority is not trusted.
  reply.reset();
  // The second game gets its own data directory, so nothing the first one wrote there can
  // influence it. The host setting carries over in the options.
  TempDir other("bc-websetup");
  o.dataDir = other.path;
  o.settings.caFile.clear();
  ScriptRunner untrusting(o, out);
  untrusting.game().web().send(boardRequest(server.host()), [&](const platform::WebReply& r) { reply = r; });
  untrusting.runSeconds(ScriptRunner::kFrame);
  // A failed connection must still reach the callback, as a reply that is not ok, instead of
  // leaving the caller waiting.
  ASSERT_TRUE(reply);
  EXPECT_FALSE(reply->ok());
}

TEST(WebSetup, WithoutAServerTheGameStaysOffline) {
  TempDir dir("bc-websetup");
  GameOptions o;
  o.dataDir = dir.path;
  std::ostringstream out;
  ScriptRunner runner(o, out);
  EXPECT_EQ(dynamic_cast<platform::CurlWebClient*>(&runner.game().web()), nullptr);
  std::optional<platform::WebReply> reply;
  // The offline client also answers one frame later, so callers need no special path for it. The
  // exact error text tells this answer from a failed connection attempt.
  runner.game().web().send(boardRequest("localhost:1"), [&](const platform::WebReply& r) { reply = r; });
  runner.runSeconds(ScriptRunner::kFrame);
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->error, "offline");
}

// Checks the host classification first, then how a list of hosts turns into a reachability.
TEST(NetworkReachability, LoopbackHostsNeedNoOtherNetwork) {
  struct Case {
    const char* host;
    bool loopback;
  };
  // The accepted forms cover upper case, a port, a subdomain, a trailing dot, other 127.x
  // addresses and IPv6 with or without brackets. The near misses matter as much: "notlocalhost"
  // lacks the dot before the name, and "localhost.example" only begins with it.
  const Case cases[] = {
      {"localhost", true},       {"LOCALHOST:8443", true},  {"scores.localhost", true}, {"127.0.0.1:443", true},
      {"127.9.9.9", true},       {"[::1]:8443", true},      {"::1", true},              {"localhost.", true},
      {"128.0.0.1", false},      {"example.org", false},    {"notlocalhost", false},    {"[::2]:1", false},
      {"localhost.example", false}, {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::NetworkReachability::loopbackHost(c.host), c.loopback) << c.host;
  using platform::Reachability;
  EXPECT_EQ(platform::NetworkReachability::of({}), Reachability::NotReachable);
  // Empty names count as no host at all, the same as an empty list.
  EXPECT_EQ(platform::NetworkReachability::of({"", ""}), Reachability::NotReachable);
  // One loopback host is enough, even when a remote one stands before it.
  EXPECT_EQ(platform::NetworkReachability::of({"scores.example.org", "localhost:9"}), Reachability::ViaLocalArea);
  const Reachability remote = platform::NetworkReachability::of({"scores.example.org"});
  // The answer for a remote host depends on the machine running the test, so it is compared with
  // the interface query and not with a fixed value.
  EXPECT_EQ(remote == Reachability::ViaLocalArea, platform::NetworkReachability::otherInterfaceUp());
}

// One valid limit, a zero and a string: the valid one is taken, while the other two keep their
// defaults and report one problem apiece.
TEST(WebSettings, TheWebLimitsAreNumbersAboveZero) {
  TempDir d;
  const auto file = d.path / "settings.json";
  std::ofstream(file) << R"({"webConnectTimeoutSeconds": 2.5, "webTimeoutSeconds": 0, "webMaxReplyBytes": "big"})";
  const SettingsFile::Result r = SettingsFile::read(file);
  EXPECT_EQ(r.settings.webConnectTimeoutSeconds, 2.5);
  // Compared with a default Settings object, so the test still holds when a default changes.
  EXPECT_EQ(r.settings.webTimeoutSeconds, Settings{}.webTimeoutSeconds);
  EXPECT_EQ(r.settings.webMaxReplyBytes, Settings{}.webMaxReplyBytes);
  ASSERT_EQ(r.problems.size(), 2u);
  // Joined into one text, so the order in which the problems are reported does not matter.
  const std::string both = r.problems[0] + "\n" + r.problems[1];
  EXPECT_NE(both.find("\"webTimeoutSeconds\" must be a number above zero"), std::string::npos) << both;
  EXPECT_NE(both.find("\"webMaxReplyBytes\" must be a number above zero"), std::string::npos) << both;
}

}  // namespace
}  // namespace bc
