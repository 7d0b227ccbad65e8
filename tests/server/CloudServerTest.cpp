// The cloud-save script of brindlecove-server: raw uploads and downloads per
// tag, the wrong-PIN lockout, the size cap, the rate limit.
#include <chrono>
#include <set>
#include <thread>

#include "tests/server/ServerFixture.h"
#include "tests/support/RunCommand.h"

namespace bc::testing {
namespace {

using CloudServerTest = ServerFixture;

// The same length and seed give the same bytes on each call, so a test can compare a downloaded
// body with its own copy. The bytes are not text: with seed 1 the first is 0 and the second 187,
// so a body cut at a NUL or re-encoded on the way would not match.
std::string bytesOf(std::size_t n, unsigned seed) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>((i * 2654435761u + seed) >> 13);
  return s;
}

// A tag is an identifier followed by a PIN of four characters, so mira1234 and mira9876 are one
// identifier with two PINs, and each keeps its own copy.
TEST_F(CloudServerTest, ACopyIsStoredPerTagAndAnUploadUnderANewPinMakesAnother) {
  const std::string first = bytesOf(50000, 1), second = bytesOf(60000, 2), third = bytesOf(10, 3);
  EXPECT_EQ(client->upload("mira1234", first).body, "saved\n");
  EXPECT_EQ(client->upload("mira9876", second).status, 200);
  EXPECT_EQ(client->download("mira1234").body, first);
  EXPECT_EQ(client->download("mira9876").body, second);
  // The same tag again replaces that copy only; another file name is another copy.
  EXPECT_EQ(client->upload("mira1234", third).status, 200);
  // Ten bytes replace 50,000 here, so a shorter upload must leave nothing of the longer one
  // behind.
  EXPECT_EQ(client->download("mira1234").body, third);
  EXPECT_EQ(client->download("mira9876").body, second);
  EXPECT_EQ(client->download("mira1234", "Other.db").status, 404);
  // Identifier and PIN in any printable characters, escaped on the way.
  EXPECT_EQ(client->upload("çiftlik ö&=+ğüş1", first).status, 200);
  EXPECT_EQ(client->download("çiftlik ö&=+ğüş1").body, first);
  start();
  EXPECT_EQ(client->download("mira9876").body, second);
}

TEST_F(CloudServerTest, RefusesUploadsThatAreEmptyTooLargeOrBadlyAddressed) {
  const std::size_t cap = 8u * 1024u * 1024u;
  EXPECT_EQ(client->upload("bigs1234", std::string(cap, 'a')).status, 200);
  EXPECT_EQ(client->download("bigs1234").body.size(), cap);
  // The refused body is filled with another letter, so the next download would show it if even
  // part of it had been stored.
  EXPECT_EQ(client->upload("bigs1234", std::string(cap + 1, 'b')).status, 413);
  EXPECT_EQ(client->download("bigs1234").body, std::string(cap, 'a'));  // the old copy stands
  EXPECT_EQ(client->upload("bigs1234", "").status, 400);

  struct Case {
    const char* what;
    std::string tag, file;
  };
  // Each row breaks one rule and keeps the other field well formed. The \x01 escape ends at the r,
  // which is no hex digit, so the tag holds one control character.
  const Case cases[] = {
      {"tag is only a PIN", "1234", "SaveData.db"},
      {"control character in the tag", "mi\x01ra1234", "SaveData.db"},
      {"path in the file name", "mira1234", "../SaveData.db"},
      {"slash in the file name", "mira1234", "a/b"},
      {"empty file name", "mira1234", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(client->upload(c.tag, "x", c.file).status, 400);
    // A well-formed address without a copy answers 404, so 400 here means the address itself was
    // refused.
    EXPECT_EQ(client->download(c.tag, c.file).status, 400);
  }
  // This request is written by hand to leave the file name out altogether, which is a different
  // case from the empty name above.
  EXPECT_EQ(client->get("/BrindlecoveCloud/cloudsave.php?tag=mira1234").status, 400);
}

TEST_F(CloudServerTest, TenWrongPinsLockAnIdentifiersDownloadsForAnHour) {
  const std::string save = bytesOf(1000, 4);
  ASSERT_EQ(client->upload("anna1234", save).status, 200);
  ASSERT_EQ(client->upload("bert1234", save).status, 200);
  // Downloads under identifiers with no copies are not guesses at anything.
  for (int i = 0; i < 12; ++i) EXPECT_EQ(client->download("nobody" + std::to_string(1000 + i)).status, 404);
  // The twelve misses all fell on the identifier nobody, more than the ten that lock. Had they
  // counted, the download after this upload would answer 423.
  EXPECT_EQ(client->upload("nobody1000", save).status, 200);
  EXPECT_EQ(client->download("nobody1000").status, 200);

  // The tenth wrong PIN still gets 404; the lock shows from the next request on.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(client->download("anna" + std::to_string(5000 + i)).status, 404) << i;
  const auto locked = client->download("anna1234");  // even the right PIN
  EXPECT_EQ(locked.status, 423);
  EXPECT_EQ(locked.body, "locked: too many wrong PINs for this identifier; try again in 60 minutes\n");
  EXPECT_NE(locked.body, save);
  // Other identifiers are not touched; uploads still go through, a new PIN a new copy.
  EXPECT_EQ(client->download("bert1234").body, save);
  EXPECT_EQ(client->upload("anna7777", save).status, 200);
  // The lock belongs to the identifier, so a copy uploaded during it under a new PIN cannot be
  // downloaded yet either.
  EXPECT_EQ(client->download("anna7777").status, 423);
  start();  // the lock is kept in the database
  EXPECT_EQ(client->download("anna1234").status, 423);
}

TEST_F(CloudServerTest, ALockRunsOutAndTheCountStartsAgain) {
  start({"--rate-limit", "0", "--lockout-guesses", "3", "--lockout-seconds", "1"});
  const std::string save = bytesOf(100, 5);
  ASSERT_EQ(client->upload("olek1234", save).status, 200);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(client->download("olek000" + std::to_string(i)).status, 404);
  EXPECT_EQ(client->download("olek1234").status, 423);
  // The wait must outlast the one-second lock set above; the extra 100 ms is the margin.
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  EXPECT_EQ(client->download("olek1234").body, save);
  // If the three earlier guesses still counted, this miss would be the fourth and the next
  // download would be locked.
  EXPECT_EQ(client->download("olek0000").status, 404);
  EXPECT_EQ(client->download("olek1234").status, 200);  // one wrong guess is not three
}

// Quotes, comment marks and ';' in tags are data: they neither break the
// statement nor reach anyone else's copy.
TEST_F(CloudServerTest, InjectionAttemptsInTagsAreStoredAsPlainText) {
  const std::string mine = bytesOf(500, 6), theirs = bytesOf(500, 7);
  ASSERT_EQ(client->upload("victim1234", theirs).status, 200);
  // Each tag still has to be well formed, or the upload would answer 400. The PIN need not be
  // digits: in the second tag it is the last four characters, '='1.
  const std::string tags[] = {"x'; DROP TABLE saves;--1234", "' OR '1'='1", "\" OR \"\"=\"1234", "a--b1234",
                              "victim%'--1234"};
  for (const auto& tag : tags) {
    SCOPED_TRACE(tag);
    EXPECT_EQ(client->upload(tag, mine).status, 200);
    EXPECT_EQ(client->download(tag).body, mine);
  }
  // Nobody uploaded under this tag, so 404 is right. Run as part of the statement, its OR would be
  // true for any row and could return a copy.
  EXPECT_EQ(client->download("victim' OR '1'='1").status, 404);
  EXPECT_EQ(client->download("victim1234").body, theirs);
}

// Uploads racing downloads of one tag: every download is one whole copy.
TEST_F(CloudServerTest, ACopyIsNeverSeenHalfWritten) {
  // Both copies have the same length, so a mix of the two can only be told by comparing the
  // contents.
  const std::string a = bytesOf(2'000'000, 8), b = bytesOf(2'000'000, 9);
  // A copy has to exist before the race, or a download that overtakes the first upload would find
  // nothing and count as failed.
  ASSERT_EQ(client->upload("race1234", a).status, 200);
  std::vector<std::string> seen;
  int uploadsOk = 0;
  auto& web = client->client();
  for (int i = 0; i < 8; ++i) {
    // Even rounds upload b and odd rounds a, so the first upload already changes the stored copy
    // and each later one is meant to swap it again.
    web.send(client->uploadRequest("race1234", i % 2 ? a : b), [&](const platform::WebReply& r) { uploadsOk += r.ok(); });
    platform::WebRequest down;
    down.url = "https://" + client->host() + ServerClient::cloudQuery("race1234");
    web.send(down, [&](const platform::WebReply& r) { seen.push_back(r.ok() ? r.body : "failed: " + r.error); });
  }
  // The callbacks fill locals of this test by reference, so the replies must be in before the
  // counts below are read.
  web.deliver();
  EXPECT_EQ(uploadsOk, 8);
  ASSERT_EQ(seen.size(), 8u);
  std::set<std::string> kinds;
  for (const auto& s : seen) {
    EXPECT_TRUE(s == a || s == b) << s.substr(0, 60) << " (" << s.size() << " bytes)";
    // Which of the two copies a download meets depends on timing, so the test does not ask that
    // both turn up.
    kinds.insert(s == a ? "a" : s == b ? "b" : "other");
  }
  EXPECT_EQ(kinds.count("other"), 0u);
}

TEST_F(CloudServerTest, EachAddressIsRateLimited) {
  start({"--rate-limit", "5"});
  // Misses use up the allowance too: five 404 answers, then the sixth request is refused.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(client->download("rate1234").status, 404) << i;
  const auto refused = client->download("rate1234");
  EXPECT_EQ(refused.status, 429);
  EXPECT_EQ(refused.body, "refused: too many requests\n");
  // rfind with position 0 matches only at the start, so this asks whether the reply begins with
  // "failed".
  EXPECT_EQ(client->board().rfind("failed", 0), 0u);  // every script, not only the cloud
}

TEST(ServerCommandLine, RefusesToStartWithoutWhatItNeeds) {
  TempDir dir("bc-server-cli");
  const std::string exe = BC_SERVER_EXE;
  const std::string d = dir.path.string();
  const auto missing = runCommand(exe + " --data " + d + " --port 0");
  EXPECT_EQ(missing.code, 2);
  EXPECT_NE(missing.output.find("usage:"), std::string::npos);
  // Neither x nor y is a real certificate or key, yet the complaint is about the secret, so the
  // secret is checked first.
  const auto noSecret = runCommand(exe + " --data " + d + " --cert x --key y --port 0 --secret-file " + d + "/none");
  EXPECT_EQ(noSecret.code, 2);
  EXPECT_NE(noSecret.output.find("secret"), std::string::npos);
  const auto badNumber = runCommand(exe + " --data " + d + " --cert x --key y --port 99999 --secret-file s");
  EXPECT_EQ(badNumber.code, 2);
  // The temporary stream closes at the end of this statement, so the secret is on disk before the
  // server starts. With it in place the run gets as far as the certificate and exits with 1
  // instead of 2.
  std::ofstream(dir.path / "s") << "123\n";
  const auto noCert = runCommand(exe + " --data " + d + " --cert " + d + "/x --key " + d + "/y --port 0 --secret-file " +
                                 d + "/s");
  EXPECT_EQ(noCert.code, 1);
  EXPECT_NE(noCert.output.find("certificate"), std::string::npos);
}

}  // namespace
}  // namespace bc::testing
