// The HTTPS client against the reference server on loopback, with a
// certificate authority made for the test.
#include "platform/CurlWebClient.h"

#include <chrono>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "tests/server/support/TestCertificates.h"
#include "tests/server/support/TestServer.h"
#include "tests/support/TempDir.h"
#include "tests/web/SilentListener.h"

namespace bc::platform {
namespace {

using testing::IssuedCertificate;
using testing::TempDir;
using testing::TestAuthority;
using testing::TestServer;
using Clock = std::chrono::steady_clock;

// Leaves the request's timeout and reply cap unset, so the client's own limits apply unless a test
// fills them in.
WebRequest get(std::string url) {
  WebRequest r;
  r.url = std::move(url);
  return r;
}

class CurlWebClientTest : public ::testing::Test {
 protected:
  // The order of these three members matters: the authority writes under the directory, and the
  // certificate is issued by the authority.
  TempDir dir{"bc-web"};
  TestAuthority ca{dir.path / "ca", "Brindlecove Test CA"};
  IssuedCertificate good = ca.issue("localhost", "DNS:localhost,IP:127.0.0.1");

  // The client trusts the test's authority through caFile. With waitForReplies set, deliver()
  // blocks until the replies are in, which lets a test count on one frame.
  CurlWebOptions options(double timeout = 5) {
    CurlWebOptions o;
    o.caFile = ca.caFile().string();
    o.connectTimeoutSeconds = timeout;
    o.timeoutSeconds = timeout;
    o.waitForReplies = true;
    return o;
  }

  // One request and one frame boundary: headless, the reply is always there.
  static WebReply exchange(CurlWebClient& client, WebRequest request) {
    // The callback holds references to these locals, so it must run before this function returns.
    // That holds only for a client that waits for replies; do not use this helper with
    // waitForReplies off.
    std::optional<WebReply> got;
    int calls = 0;
    client.send(std::move(request), [&](const WebReply& r) {
      got = r;
      ++calls;
    });
    EXPECT_FALSE(got) << "a completion ran inside send()";
    client.deliver();
    EXPECT_EQ(calls, 1) << "the frame after send() did not see the reply";
    EXPECT_EQ(client.pending(), 0);
    // Falls back to an empty reply, so a missing completion shows as a failed check and not as a
    // read of an empty optional.
    return got.value_or(WebReply{});
  }

  // The tag picks the save, and uploads and downloads share this address. A tag nobody has
  // uploaded gives a 404.
  static std::string cloudUrl(const TestServer& s, const std::string& tag) {
    return "https://" + s.host() + "/BrindlecoveCloud/cloudsave.php?webfilename=SaveData.db&tag=" + tag;
  }
  static WebRequest upload(const TestServer& s, const std::string& tag, std::string bytes) {
    WebRequest r;
    r.url = cloudUrl(s, tag);
    r.method = "POST";
    r.body = std::move(bytes);
    r.contentType = "application/octet-stream";
    return r;
  }
};

TEST_F(CurlWebClientTest, UploadsAndDownloadsRawBytesFromATrustedServer) {
  TestServer server(dir.path / "server", good);
  CurlWebClient client(options());
  std::string save(300000, '\0');
  // 7919 is odd, so the low byte runs through all 256 values: 0, 239, 222 and so on. The zero at
  // the very start would cut the save short if it were handled as a C string.
  for (std::size_t i = 0; i < save.size(); ++i) save[i] = static_cast<char>((i * 7919) & 0xFF);

  const WebReply up = exchange(client, upload(server, "farm1234", save));
  EXPECT_TRUE(up.ok()) << up.error << " " << up.status;
  const WebReply down = exchange(client, get(cloudUrl(server, "farm1234")));
  ASSERT_TRUE(down.ok()) << down.error;
  EXPECT_EQ(down.body, save);

  // A refusal arrives as a reply with its status, not as a transport error.
  const WebReply missing = exchange(client, get(cloudUrl(server, "nobody99")));
  // A status above 0 shows that the server did answer, although ok() is false.
  EXPECT_EQ(missing.status, 404);
  EXPECT_FALSE(missing.ok());
}

// Every way a server can fail to be the one we trust ends in an error, in time.
TEST_F(CurlWebClientTest, RefusesServersItCannotTrustWithinTheTimeout) {
  // This authority issues a certificate with the right names and dates; the client simply has not
  // been told to trust it.
  TestAuthority other{dir.path / "other", "Some Other CA"};
  struct Case {
    const char* what;
    IssuedCertificate cert;
  };
  // Each row spoils one thing and keeps the rest valid. The last certificate ran from seven days
  // ago to one day ago, given as offsets in seconds.
  const Case cases[] = {
      {"wrong host name", ca.issue("elsewhere", "DNS:elsewhere.example")},
      {"another authority", other.issue("localhost", "DNS:localhost,IP:127.0.0.1")},
      {"expired", ca.issue("stale", "DNS:localhost,IP:127.0.0.1", -7 * 86400, -86400)},
  };
  const double timeout = 5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestServer server(dir.path / c.what, c.cert);
    CurlWebClient client(options(timeout));
    const auto start = Clock::now();
    const WebReply r = exchange(client, get(cloudUrl(server, "farm1234")));
    const double took = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_FALSE(r.ok());
    // Status 0 means no HTTP reply was accepted at all, and so there is no body either.
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(r.body.empty());
    // Finishing under the limit shows a refusal and not a timeout that happened to fail as well.
    EXPECT_LT(took, timeout) << r.error;
    // Refused for the certificate, not for some other trouble with the server.
    EXPECT_NE(r.error.find("certificate"), std::string::npos) << r.error;
  }
}

TEST_F(CurlWebClientTest, AServerThatNeverAnswersTimesOut) {
  testing::SilentListener silent;
  CurlWebOptions o = options(30);
  CurlWebClient client(o);
  WebRequest r = get("https://127.0.0.1:" + std::to_string(silent.port()) + "/Quillon/data/display.php");
  // One second against the client's 30 makes it plain from the elapsed time which limit was used.
  r.timeoutSeconds = 1;  // the request's own limit wins over the client's
  const auto start = Clock::now();
  const WebReply reply = exchange(client, r);
  const double took = std::chrono::duration<double>(Clock::now() - start).count();
  // The connection was made, so the wait was for an answer and not for a closed port.
  EXPECT_TRUE(silent.connected());
  EXPECT_EQ(reply.status, 0);
  // Leaves out the first letter to match both Timeout and timeout.
  EXPECT_NE(reply.error.find("imeout"), std::string::npos) << reply.error;
  // The lower bound leaves a little slack for the timer; the upper one stays well below the
  // client's 30 seconds.
  EXPECT_GE(took, 0.9);
  EXPECT_LT(took, 10.0);
}

TEST_F(CurlWebClientTest, AReplyOverItsCapFailsAndKeepsNothing) {
  TestServer server(dir.path / "server", good);
  CurlWebClient client(options());
  const std::string save(200000, 'x');
  ASSERT_TRUE(exchange(client, upload(server, "farm1234", save)).ok());

  WebRequest capped = get(cloudUrl(server, "farm1234"));
  // Half the size of the 200000 byte save. The part that arrived before the cap must not be handed
  // over as a body.
  capped.maxReplyBytes = 100000;
  const WebReply r = exchange(client, capped);
  EXPECT_FALSE(r.ok());
  EXPECT_TRUE(r.body.empty());
  EXPECT_NE(r.error.find("larger than 100000"), std::string::npos) << r.error;

  // The client's own cap applies when the request sets none; exactly the cap passes.
  CurlWebOptions o = options();
  // The cap is inclusive: 200000 bytes pass at a cap of 200000 and fail at 199999.
  o.maxReplyBytes = save.size();
  CurlWebClient exact(o);
  EXPECT_EQ(exchange(exact, get(cloudUrl(server, "farm1234"))).body, save);
  o.maxReplyBytes = save.size() - 1;
  CurlWebClient under(o);
  EXPECT_FALSE(exchange(under, get(cloudUrl(server, "farm1234"))).ok());
}

TEST_F(CurlWebClientTest, SendsOnlyHttpsAndRefusesTheRestBeforeConnecting) {
  // Listens only to show whether a connection was attempted.
  testing::SilentListener listener;
  const std::string port = std::to_string(listener.port());
  struct Case {
    std::string url;
    bool sendable;
  };
  // The scheme may be in either case, but it must be present and be https, the host must not be
  // empty, and a raw space is refused.
  const Case cases[] = {
      {"https://localhost:" + port + "/a?b=c", true},
      {"HTTPS://localhost:" + port + "/", true},
      {"http://127.0.0.1:" + port + "/Quillon/data/display.php", false},
      {"ftp://127.0.0.1:" + port + "/x", false},
      {"file:///etc/passwd", false},
      {"https:///no-host", false},
      {"https://", false},
      {"https://localhost:" + port + "/a b", false},
      {"localhost:" + port + "/", false},
  };
  for (const Case& c : cases) EXPECT_EQ(CurlWebClient::sendable(c.url), c.sendable) << c.url;

  CurlWebClient client(options(2));
  for (const Case& c : cases) {
    // The sendable rows would connect to the listener and spoil the check after the loop.
    if (c.sendable) continue;
    SCOPED_TRACE(c.url);
    WebRequest r = get(c.url);
    // A refused address still completes through deliver(), like any other request, with status and
    // error in the reply.
    const WebReply reply = exchange(client, r);
    EXPECT_NE(reply.error.find("only https"), std::string::npos) << reply.error;
  }
  EXPECT_FALSE(listener.connected()) << "a refused address reached the network";

  // The address is a sendable one, so the method alone is the reason for this refusal, and the
  // error names it.
  WebRequest put = get("https://localhost:" + port + "/");
  put.method = "PUT";
  EXPECT_NE(exchange(client, put).error.find("PUT"), std::string::npos);
  EXPECT_FALSE(listener.connected());
}

TEST_F(CurlWebClientTest, DeliversAtTheFrameBoundaryInTheOrderSent) {
  TestServer server(dir.path / "server", good);
  CurlWebClient client(options());
  // Stores the save that the downloads below expect to get back.
  ASSERT_TRUE(exchange(client, upload(server, "farm1234", "first")).ok());
  // The requests run side by side; their completions still come in the order sent.
  std::vector<std::string> order;
  // The slowest request goes first on purpose. The refused one after it needs no network, so
  // delivering in order of completion would put it ahead of this upload.
  client.send(upload(server, "other123", std::string(500000, 'y')), [&](const WebReply& r) { order.push_back("up " + r.body); });
  client.send(get("http://localhost/"), [&](const WebReply&) { order.push_back("refused"); });
  client.send(get(cloudUrl(server, "farm1234")), [&](const WebReply& r) { order.push_back("down " + r.body); });
  // The refused request counts as pending too, until its completion has been delivered.
  EXPECT_EQ(client.pending(), 3);
  EXPECT_TRUE(order.empty());
  client.deliver();
  EXPECT_EQ(order, (std::vector<std::string>{"up saved\n", "refused", "down first"}));
  EXPECT_EQ(client.pending(), 0);

  // A request sent from a callback waits for the next frame.
  client.send(get(cloudUrl(server, "farm1234")), [&](const WebReply&) {
    // Sent while deliver() is running. It must be left for the next call, which is why one request
    // is still pending after the first.
    client.send(get(cloudUrl(server, "farm1234")), [&](const WebReply& r) { order.push_back("again " + r.body); });
  });
  client.deliver();
  EXPECT_EQ(client.pending(), 1);
  client.deliver();
  EXPECT_EQ(order.back(), "again first");
}

TEST_F(CurlWebClientTest, InAWindowDeliveryNeverWaitsForTheNetwork) {
  testing::SilentListener silent;
  CurlWebOptions o = options(3);
  // The setting for a game with a window, where a frame must not stall on a slow server.
  o.waitForReplies = false;
  CurlWebClient client(o);
  bool done = false;
  client.send(get("https://127.0.0.1:" + std::to_string(silent.port()) + "/"),
              [&](const WebReply&) { done = true; });
  const auto start = Clock::now();
  client.deliver();
  // The bound is well under the 3 second timeout, so a deliver() that waited for the reply would
  // fail here.
  EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 1.0);
  EXPECT_FALSE(done);
  EXPECT_EQ(client.pending(), 1);
  // The timeout still ends it; later frames deliver the error.
  for (int i = 0; i < 200 && !done; ++i) {
    // 200 rounds of 50 ms allow about 10 seconds, enough for the 3 second timeout to end the
    // request.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    client.deliver();
  }
  EXPECT_TRUE(done);
}

TEST_F(CurlWebClientTest, ClosingWithRequestsInFlightDropsThemQuietly) {
  testing::SilentListener silent;
  bool called = false;
  {
    // The inner block destroys the client while its request is still open, since the listener
    // never answers. The flag lives outside the block so it can be read afterwards: the destructor
    // must drop the callback, not run it.
    CurlWebClient client(options(30));
    client.send(get("https://127.0.0.1:" + std::to_string(silent.port()) + "/"),
                [&](const WebReply&) { called = true; });
  }
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace bc::platform
