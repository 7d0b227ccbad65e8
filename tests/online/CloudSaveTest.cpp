// The cloud-save page, played through the screen: a farm saved from one
// install and restored on another (its own data folder), and the uploads
// and downloads that must not count as done or touch the local save.
#include <gtest/gtest.h>

#include "core/SaveKeys.h"
#include "platform/SaveFiles.h"
#include "platform/SaveStore.h"
#include "platform/ui/Widgets.h"
#include "progression/CloudRestore.h"
#include "progression/CloudSavePanel.h"
#include "scenes/UpgradeBuilder.h"
#include "tests/online/OnlineGame.h"
#include "tests/support/TempDir.h"

namespace bc {
namespace {

using testing::FakeServer;
using testing::OnlineGame;

const std::string kBoard = OnlineGame::kBoard;
const std::string kCloud = OnlineGame::kCloud;
const std::string kList = UpgradeBuilder::kList;

// From the main screen to the cloud page, and the identifier and PIN typed.
void openCloud(OnlineGame& g, const std::string& id, const std::string& pin) {
  // Typing comes after the page has had half a second to open, and the last short run lets the
  // page take in both entries before a caller looks at its buttons.
  g.play.sh("tap CanvasPages/Row/Leaders\nrun 0.5\npress " + kBoard + "/Bulut\nrun 0.5\ntype " + kCloud +
            "/idarea \"" + id + "\"\ntype " + kCloud + "/pinarea \"" + pin + "\"\nrun 0.1\n");
  ASSERT_TRUE(g.shown(kCloud));
}

// The widget must exist and carry a button, as the result is dereferenced at once.
platform::Button& button(OnlineGame& g, const char* name) {
  return *g.at(kCloud + "/" + name)->getComponent<platform::Button>();
}

// The save as raw bytes, so two moments can be compared without listing keys.
std::vector<std::uint8_t> saveBytes(OnlineGame& g) { return g.game().save().snapshotBytes(); }

// Follows one farm through upload, read-back, download and restore, with the fake server as the
// only thing the two installs share.
TEST(CloudSave, AFarmSavedOnOneInstallPlaysOnAfterTheDownloadOnAnother) {
  auto server = std::make_shared<FakeServer>();
  OnlineGame first("bc-cloud-a", server);
  first.startFarm();
  // Crystals from a reward of the past, then the first station bought.
  first.play.sh("save.set CRYSTAL int 345\nrestart\nrun 8\n");
  // Buying the station gives the farm something visible to recognise on the other install, where a
  // new farm does not have it.
  first.play.sh("tap Farm/MerkezUpgrades\nrun 0.5\npress " + kList + "/Satirlar/Satir1/SatinAl\nrun 0.5\npress " +
                kList + "/Kapat\nrun 20\n");
  ASSERT_TRUE(first.play.station(0)->isBought);
  const std::int32_t crystals = first.game().state().crystal();
  // The amount is the one planted above, so the purchase cost no crystals and the number can be
  // compared again after the restore.
  ASSERT_EQ(crystals, 345);

  openCloud(first, "Farmer_Joe", "AB12");
  // Lowered as soon as the entry is valid, so "Farmer_Joe" and "farmer_joe" are one copy.
  EXPECT_EQ(first.at(kCloud + "/idarea")->getComponent<platform::InputField>()->text(), "farmer_joe");
  ASSERT_TRUE(button(first, "savebtn").interactable);
  first.play.sh("press " + kCloud + "/savebtn\nrun 0.5\n");
  EXPECT_TRUE(first.shown(kCloud + "/Saved"));
  EXPECT_FALSE(first.shown(kCloud + "/wrong"));
  // The server files the copy under the identifier and PIN joined together, both lowered:
  // Farmer_Joe and AB12 become farmer_joeab12.
  ASSERT_EQ(server->saves.count("farmer_joeab12"), 1u);
  const auto uploads = server->sentTo("/BrindlecoveCloud/save.php");
  ASSERT_EQ(uploads.size(), 2u) << "the upload and its read-back";
  EXPECT_EQ(uploads[0].request.method, "POST");
  EXPECT_EQ(uploads[0].request.url,
            "https://cloud.test/BrindlecoveCloud/save.php?webfilename=SaveData.db&tag=farmer_joeab12");
  // The identifier and the done mark are written to the local save only after the upload request;
  // the read-back above is what confirms it.
  EXPECT_EQ(first.game().save().loadText(keys::cloudId), "farmer_joe");
  EXPECT_EQ(first.game().save().loadInt(keys::cloudTransferDone), 1);
  first.play.sh("press " + kCloud + "/Kapat\nrun 1\n");
  EXPECT_FALSE(first.game().state().panelOpen);

  // A second install, a new farm of its own, fetches it.
  OnlineGame second("bc-cloud-b", server, 9);
  second.startFarm();
  ASSERT_FALSE(second.play.station(0)->isBought);
  // Remembered so that the replaced farm can be found again among the backups.
  const std::int32_t ownId = second.game().save().loadInt(keys::playerId);
  // Typed with the opposite case in both fields, which must still lead to the same copy.
  openCloud(second, "FARMER_JOE", "ab12");
  second.play.sh("press " + kCloud + "/loadbtn\nrun 0.5\n");
  EXPECT_EQ(second.game().scenes().activeName(), CloudRestore::kScene) << "the farm makes way for the restore";
  // Long enough for the restore scene to finish and hand back to the farm.
  second.play.sh("run 12\n");
  ASSERT_EQ(second.game().scenes().activeName(), "Bolum1");
  EXPECT_EQ(second.game().state().crystal(), crystals);
  EXPECT_TRUE(second.play.station(0)->isBought);
  // Nothing of the farm the download replaced saved its money into the new file.
  {
    // The uploaded bytes are opened as a save of their own, in a separate folder, to learn what
    // the money was at upload time.
    testing::TempDir look("bc-cloud-copy");
    const std::string& copy = server->saves.at("farmer_joeab12");
    std::vector<std::uint8_t> bytes(copy.begin(), copy.end());
    ASSERT_TRUE(platform::SaveFiles::writeFileDurably(look.path / "SaveData.db", bytes, nullptr));
    platform::SaveStoreOptions o;
    o.dataDir = look.path;
    const std::string uploaded = platform::SaveStore(std::move(o)).loadText(keys::money);
    // A guard for the comparison below: if the copy held a new farm's 250, equal values would
    // prove nothing.
    EXPECT_NE(uploaded, "250") << "the new farm's own money would not tell";
    EXPECT_EQ(second.game().save().loadText(keys::money), uploaded);
  }
  EXPECT_EQ(second.game().save().loadText(keys::cloudId), "farmer_joe");
  EXPECT_EQ(second.game().save().loadInt(keys::cloudTransferDone), 1);
  // The farm the download replaced is kept among the backups.
  EXPECT_NE(second.game().save().loadInt(keys::playerId), ownId);
  bool kept = false;
  // A backup is copied out under the file name the store opens, so looking into it leaves the
  // original alone.
  for (const auto& f : std::filesystem::directory_iterator(second.game().save().backupFolder())) {
    testing::TempDir look("bc-cloud-backup");
    std::filesystem::copy_file(f.path(), look.path / "SaveData.db");
    platform::SaveStoreOptions o;
    o.dataDir = look.path;
    // Once a match is found the short circuit skips opening further stores.
    kept = kept || platform::SaveStore(std::move(o)).loadInt(keys::playerId) == ownId;
  }
  EXPECT_TRUE(kept) << "no backup holds the replaced farm";
  EXPECT_FALSE(second.game().state().panelOpen);
  // And plays on: the player feeds the restored pen from the barn when it
  // starves, and visitors are served there and pay.
  const double money = second.game().state().money();
  const std::int32_t served = second.game().state().servedVisitorCount;
  // Four simulated minutes in steps of one second, so that a starving pen is noticed soon after it
  // happens.
  for (int s = 0; s < 240; ++s) {
    second.play.sh("run 1\n");
    // Food already on the way means the basket has been tapped for this shortage, and a second
    // order is not placed.
    if (AnimalStation* st = second.play.station(0); st->isStarving && !st->foodOnTheWay)
      second.play.sh("pan Farm/AlisverisSepeti\ntap Farm/AlisverisSepeti\nrun 0.5\n");
  }
  EXPECT_GT(second.game().state().money(), money);
  EXPECT_GT(second.game().state().servedVisitorCount, served);

  // Playing on must not change the restored crystals either.
  EXPECT_EQ(second.game().state().crystal(), crystals);
}

// A save of this program in every respect but one key's type.
std::string saveWithCrystalsAsText() {
  // Declared before the store, so it is destroyed after it and the folder outlives the open save.
  testing::TempDir dir("bc-cloud-odd");
  platform::SaveStoreOptions o;
  o.dataDir = dir.path;
  platform::SaveStore s(std::move(o));
  s.saveInt(keys::firstStartDone, 1);
  // The first test sets the crystals as an int. Here the file itself is well formed and only this
  // value has the wrong type, so a check of the file format alone would let it through.
  s.saveText(keys::crystals, "lots");
  const auto bytes = s.snapshotBytes();
  return std::string(bytes.begin(), bytes.end());
}

// Each bad reply is tried on the same install, so the save also has to stay intact from one
// refusal to the next.
TEST(CloudSave, ADownloadThatIsNotWhollyASaveIsRefusedAndTheLocalSaveStaysByteForByte) {
  auto server = std::make_shared<FakeServer>();
  OnlineGame donor("bc-cloud-donor", server);
  donor.startFarm();
  const auto good = saveBytes(donor);
  // Makes sure half of the save is still a sizeable piece of a real file and not just a few bytes.
  ASSERT_GT(good.size(), 1000u);
  const std::string whole(good.begin(), good.end());

  // Four of the five replies come with status 200, so the refusal has to rest on the body and not
  // on the status.
  struct Case {
    const char* what;
    int status;
    std::string body;
  } cases[] = {
      {"an HTML error page", 200, "<html><body>502 Bad Gateway</body></html>"},
      {"an empty body", 200, ""},
      {"a truncated save", 200, whole.substr(0, whole.size() / 2)},
      {"a save with a key of the wrong type", 200, saveWithCrystalsAsText()},
      {"no copy under that tag", 404, "not found"},
  };
  OnlineGame play("bc-cloud-refuse", server);
  play.startFarm();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    server->override["/BrindlecoveCloud/"] = [&c](const platform::WebRequest&) {
      return FakeServer::reply(c.status, c.body);
    };
    openCloud(play, "joe", "1234");
    // Taken after the page is open and filled in, so that anything written by getting there is not
    // blamed on the download.
    const auto before = saveBytes(play);
    play.play.sh("press " + kCloud + "/loadbtn\nrun 0.2\n");
    EXPECT_TRUE(play.shown(kCloud + "/wrong"));
    EXPECT_FALSE(play.shown(kCloud + "/loading"));
    // Equal bytes rule out even a harmless-looking write, such as storing the identifier.
    EXPECT_EQ(saveBytes(play), before);
    EXPECT_FALSE(play.game().save().exists(keys::cloudTransferDone));
    // Two more seconds show that no restore starts late, after the error has already been shown.
    play.play.sh("run 2\n");
    EXPECT_EQ(play.game().scenes().activeName(), "Bolum1");
    play.play.sh("press " + kCloud + "/Kapat\nrun 1\n");
    EXPECT_FALSE(play.game().state().panelOpen);
  }
}

TEST(CloudSave, AnUploadCountsOnlyWhenTheCopyReadBackIsTheOneSent) {
  auto server = std::make_shared<FakeServer>();
  OnlineGame play("bc-cloud-up", server);
  play.startFarm();
  using Fault = std::function<std::optional<platform::WebReply>(const platform::WebRequest&)>;
  // Replaces the answer to the POST only. An empty result lets the fake server handle the request
  // in its usual way.
  auto onUpload = [](platform::WebReply r) -> Fault {
    return [r](const platform::WebRequest& q) { return q.method == "POST" ? std::optional(r) : std::nullopt; };
  };
  // The copy is stored; the read-back brings something else.
  auto onReadBack = [&](std::function<std::string(std::string)> change) -> Fault {
    // The change function is captured by value because it is a parameter that is gone by the time
    // the fault runs; the server is reached by reference.
    return [&, change](const platform::WebRequest& q) -> std::optional<platform::WebReply> {
      if (q.method == "POST") return std::nullopt;
      // The first entry is the copy just uploaded, since the saves are cleared before each case.
      return FakeServer::reply(200, change(server->saves.begin()->second));
    };
  };
  struct Case {
    const char* what;
    Fault fault;
  } cases[] = {
      {"the upload refused", onUpload(FakeServer::reply(500, ""))},
      {"no reply at all", onUpload(FakeServer::reply(0, "", "timed out"))},
      {"a read-back cut short", onReadBack([](std::string s) { return s.substr(0, s.size() / 2); })},
      {"a read-back of another copy", onReadBack([](std::string s) {
         // Flips bits in one byte and keeps the length, so comparing sizes would not be enough to
         // notice.
         s[s.size() / 2] ^= 0x5a;
         return s;
       })},
      {"an HTML page read back", onReadBack([](std::string) { return std::string("<html>gone</html>"); })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Leaves no copy from the case before, which a read-back could otherwise pick up.
    server->saves.clear();
    server->fault = c.fault;
    openCloud(play, "joe", "1234");
    const std::size_t sent = server->log.size();
    play.play.sh("press " + kCloud + "/savebtn\nrun 0.5\n");
    // Shows that a request really went out, so the error on screen comes from the reply and not
    // from a refused entry.
    EXPECT_GT(server->log.size(), sent);
    EXPECT_TRUE(play.shown(kCloud + "/wrong"));
    EXPECT_FALSE(play.shown(kCloud + "/Saved"));
    // The cases share one install, so a single wrongly accepted upload would leave this key behind
    // for the later ones too.
    EXPECT_FALSE(play.game().save().exists(keys::cloudTransferDone));
    // The identifier is the player's either way.
    EXPECT_EQ(play.game().save().loadText(keys::cloudId), "joe");
    play.play.sh("press " + kCloud + "/Kapat\nrun 1\n");
  }
  // With the server well again the same page saves.
  server->fault = nullptr;
  // Runs last because success sets the done mark that the cases above require to be absent.
  openCloud(play, "joe", "1234");
  play.play.sh("press " + kCloud + "/savebtn\nrun 0.5\n");
  EXPECT_TRUE(play.shown(kCloud + "/Saved"));
  EXPECT_EQ(play.game().save().loadInt(keys::cloudTransferDone), 1);
  play.play.sh("press " + kCloud + "/Kapat\nrun 1\n");
}

TEST(CloudSave, OnlyAnIdentifierWithAFourCharacterPinOpensTheButtons) {
  auto server = std::make_shared<FakeServer>();
  OnlineGame play("bc-cloud-pin", server);
  play.startFarm();
  // The last PIN is four characters but six bytes in UTF-8, so the length has to be counted in
  // characters.
  struct Case {
    const char* id;
    const char* pin;
    bool open;
  } cases[] = {{"joe", "123", false}, {"joe", "12345", false}, {"", "1234", false}, {"joe", "1234", true},
               {"joe", "çğ12", true}};
  for (const Case& c : cases) {
    openCloud(play, c.id, c.pin);
    EXPECT_EQ(button(play, "savebtn").interactable, c.open) << c.id << "/" << c.pin;
    EXPECT_EQ(button(play, "loadbtn").interactable, c.open) << c.id << "/" << c.pin;
    // Save is pressed even when the button is closed, to show that a closed button also sends
    // nothing.
    play.play.sh("press " + kCloud + "/savebtn\nrun 0.3\npress " + kCloud + "/Kapat\nrun 1\n");
    EXPECT_EQ(server->saves.size(), c.open ? 1u : 0u) << c.id << "/" << c.pin;
    // Cleared so that the expected count of 0 or 1 belongs to the current case alone.
    server->saves.clear();
  }
}

}  // namespace
}  // namespace bc
