// A new player's growth through clicks on the screen, as the headless scripts
// drive it: buy, upgrade by tap and hold, hire, buy again, restart.
#include <gtest/gtest.h>

#include <string>

#include "platform/Input.h"
#include "tests/support/ScreenClicks.h"
#include "tests/upgrades/UpgradeFarm.h"

namespace bc {
namespace {

using testing::ScreenClicks;
using testing::UpgradeFarm;

// Drives the farm by object path. Each action ends with one frame because clicks are queued as
// input and take effect when the game next steps. The farm is held by reference and must outlive
// the player.
class Player {
 public:
  explicit Player(UpgradeFarm& f) : f_(f) {}
  // This farm has no camera: a building takes its tap directly. Widgets are
  // pressed where a player's finger would land, and only if it would reach them.
  void tap(const std::string& p) {
    f_->tapObject(f_.at(p));
    f_.frame();
  }
  void press(const std::string& p) { act(ScreenClicks::click(f_.game(), p)); }
  void down(const std::string& p) { act(ScreenClicks::down(f_.game(), p)); }
  void up(const std::string& p) { act(ScreenClicks::up(f_.game(), p)); }
  // The path has to name an existing object with a Text on it, because neither lookup is checked.
  std::string text(const std::string& p) { return f_.at(p)->getComponent<platform::Text>()->text; }

 private:
  // Takes the result of queuing the input, which fails when the widget could not be reached. The
  // failure is reported, and the test goes on.
  void act(::testing::AssertionResult queued) {
    EXPECT_TRUE(queued);
    f_.frame();
  }

 private:
  UpgradeFarm& f_;
};

// Row objects below this path count from 1, so Satir1 is row(0) in the farm's helpers.
const std::string kList = "UpgradeCanvas/BuyStationList";
const std::string kPanel = "UpgradeCanvas/UpgradeStationCanvas";

TEST(UpgradePaths, GrowTheFarmByTapsPressesAndHolds) {
  UpgradeFarm f;
  Player p(f);
  f.money(250);

  p.tap("Bolum1/MerkezUpgrades");
  f.run(0.1);
  EXPECT_EQ(p.text(kList + "/Satirlar/Satir1/Fiyat"), "<sprite index=0 tint=1>20");
  EXPECT_FALSE(ScreenClicks::click(f.game(), kList + "/Satirlar/Satir2/SatinAl")) << "hidden: not next";
  // Gives a click that was queued by mistake the frame it would need to take effect, so the next
  // check means something.
  f.frame();
  EXPECT_FALSE(f.station(1).isBought);
  p.press(kList + "/Satirlar/Satir1/SatinAl");
  EXPECT_TRUE(f.station(0).isBought);
  EXPECT_EQ(p.text(kList + "/Satirlar/Satir2/Fiyat"), "<sprite index=0 tint=1>16,000");
  p.press(kList + "/Kapat");
  f.run(0.3);
  EXPECT_FALSE(f.state().panelOpen);

  p.tap("Bolum1/Istasyonlar/Istasyon1");
  f.run(0.15);
  ASSERT_TRUE(f.panel().ready());
  p.press(kPanel + "/UpgSayfa/Bekleme/Buton");  // a tap: one step for 13
  EXPECT_EQ(f.panel().waitTimeSteps, 2);
  p.down(kPanel + "/UpgSayfa/Cesitlilik/Buton");
  // Long enough for the held button to repeat. From the 230 left after the station, the tap above
  // took 13, so 217 remain for steps costing 17, 22, 27 and so on.
  f.run(0.5);
  p.up(kPanel + "/UpgSayfa/Cesitlilik/Buton");
  // The number of repeats depends on timing, so it is remembered here and compared after the
  // restart instead of being written as a constant. A single tap would give 2, so more than 3
  // proves the repeat.
  const int variety = f.panel().varietySteps;
  EXPECT_GT(variety, 3);
  // Sets the money outright, whatever the hold has spent. Hiring the second worker costs 4,000.
  f.money(5000);
  f.frame();  // the button wakes up with the money
  p.press(kPanel + "/UpgSayfa/Hire/Buton");
  EXPECT_EQ(f.station(0).workerCount, 2);
  p.press(kPanel + "/Kapat");
  f.run(0.3);
  EXPECT_FALSE(f.panel().gameObject().activeSelf());

  f.money(20000);
  p.tap("Bolum1/MerkezUpgrades");
  f.run(0.1);
  p.press(kList + "/Satirlar/Satir2/SatinAl");
  EXPECT_TRUE(f.station(1).isBought);
  // 20,000 - 16,000 for the second station. The same 4,000 must come back after the restart.
  EXPECT_DOUBLE_EQ(f.state().money(), 4000);

  f.reload();
  EXPECT_EQ(f.state().openedStationCount, 2);
  EXPECT_DOUBLE_EQ(f.state().money(), 4000);
  EXPECT_TRUE(f.station(0).isBought && f.station(1).isBought);
  EXPECT_EQ(f.station(0).workerCount, 2);
  // One wait-time step of 0.01 off the starting 15 s, read from the station before its panel is
  // opened again.
  EXPECT_FLOAT_EQ(f.station(0).processSeconds, 14.99f);
  p.tap("Bolum1/Istasyonlar/Istasyon1");
  f.run(0.15);
  EXPECT_EQ(f.panel().varietySteps, variety);
  EXPECT_EQ(f.panel().waitTimeSteps, 2);
}

TEST(UpgradePaths, OperationsAreCallableByName) {
  UpgradeFarm f;
  f.money(1000);
  // Runs an operation by its registered name on the object at the path, reports the operation's
  // own error text on failure, and steps one frame so the effect can start.
  auto call = [&](const std::string& path, const std::string& op) {
    std::string error;
    const bool ok = f->operations().invoke(*f.at(path), op, {}, &error);
    EXPECT_TRUE(ok) << path << " " << op << ": " << error;
    f.frame();
  };
  call("Bolum1/MerkezUpgrades", "MerkezUpgrades::Open");
  f.run(0.1);
  call(kList + "/Satirlar/Satir1", "BuyStationCanvas::SatinAlSimdi");
  call("Bolum1/MerkezUpgrades", "MerkezUpgrades::Kapat");
  f.run(0.3);
  call("Bolum1/Istasyonlar/Istasyon1", "SahilEklentiler::UpgradeStation");
  // Set by hand, since the panel is opened here by operation and not by a tap on the station.
  f.state().panelOpen = true;
  // Lets the panel load its counts. Steps bought before that would be refused, and both saved
  // counts below would miss their 2.
  f.run(0.1);
  call(kPanel, "UpgradeStationCanvas::bolgeBeklemeUpgYap");
  call(kPanel, "UpgradeStationCanvas::bolgeCesitlilikUpgYap");
  call(kPanel, "UpgradeStationCanvas::OpenAddonPage");
  call(kPanel, "UpgradeStationCanvas::OpenUpgPage");
  call(kPanel, "UpgradeStationCanvas::KameraDuzelt");
  f.run(0.3);
  // Each count went from 1 to 2 by one step. They are read after the last panel operation and the
  // wait, because steps reach these keys on closing and not on each tap.
  EXPECT_EQ(f.savedInt("BolgeProccessupgkac2"), 2);
  EXPECT_EQ(f.savedInt("BolgeParaartiriciupgkac2"), 2);
  // Station 0 was bought above by operation, so piece 1 has to be open after the walls are set
  // again.
  call("Bolum1/BolgeStartOpener", "BolgeStartOpener::OpenCloseWalls");
  EXPECT_TRUE(f.piece(1)->activeSelf());
}

}  // namespace
}  // namespace bc
