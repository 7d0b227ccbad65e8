// Killing the game during the move to the next age, at many moments from
// the press of the button to the new farm: every boot after the kill finds
// either the whole old farm or the whole new one, never a first-run game.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/lib/CrashingRunner.h"
#include "tests/support/TempDir.h"

namespace bc {
namespace {

std::vector<nlohmann::json> jsonLines(const std::string& text) {
  std::vector<nlohmann::json> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);)
    if (!l.empty() && l[0] == '{') out.push_back(nlohmann::json::parse(l));
  return out;
}

const char* const kSetup =
    "clock 2026-12-22T10:00:00Z\nrun 5\ncall @LanguageChooseStart Eng\nrun 3\n"
    "save.set CRYSTAL int 77\nsave.set PermanentpermanentKazancUpglevel int 3\n"
    "save.set ResolutionRenderScale float 0.75\nsave.set KasaSayisi int 3\nsave.set SatinAlinanBolge2 int 1\n"
    "save.set HizmetverileninsanSayisi int 3000\nsave.set AcilanToplamBolge int 8\nsave.set AcilanToplamEser int 1\nrestart\nrun 7\n"
    "tap CanvasPages/Row/Ages\nrun 1\npress AgesCanvas/AgeGecisUi/Gec\n";
const char* const kAfter =
    "\ncrash\nrun 8\nscene\nsave.get AktifAge\nsave.get CRYSTAL\nsave.get PermanentpermanentKazancUpglevel\n"
    "save.get ResolutionRenderScale\nsave.get KasaSayisi\nsave.get SatinAlinanBolge2\n"
    "save.get HizmetverileninsanSayisi\nsave.get Para\n";

TEST(AgeCrash, AKillAtAnyMomentOfTheMoveLeavesTheOldFarmOrTheNewOneWhole) {
  int oldFarms = 0, newFarms = 0;
  // From the frame of the press to well after the new farm opened, in
  // steps of a few frames: every step of the move is hit several times.
  for (int frames = 0; frames <= 240; frames += 7) {
    SCOPED_TRACE("killed " + std::to_string(frames) + " frames after the press");
    testing::TempDir d("bc-agecrash");
    std::ostringstream out;
    GameOptions o;
    o.skipTutorial = true;  // not about the first-play tutorial
    o.ratingAnswered = true;  // nor about the rating prompt
    o.dataDir = d.path;
    o.seed = 5;
    CrashingRunner runner(o, out);
    const std::string script =
        std::string(kSetup) + "run " + std::to_string(frames / 60.0) + kAfter;
    runner.run(ScriptRunner::parse(script, "t"), "t");
    const auto got = jsonLines(out.str());
    ASSERT_EQ(got.size(), 9u) << out.str();
    const auto value = [&](int i) { return got[static_cast<std::size_t>(i)]["value"]; };
    const int age = value(1).get<int>();
    EXPECT_EQ(got[0]["scene"], "Bolum" + std::to_string(age)) << "the boot opened the saved age";
    EXPECT_EQ(value(2), 77) << "never a first-run game's 20 crystals";
    EXPECT_EQ(value(3), 3) << "permanent levels kept";
    EXPECT_FLOAT_EQ(value(4).get<float>(), 0.75f);
    if (age == 1) {
      ++oldFarms;
      EXPECT_EQ(value(5), 3);
      EXPECT_EQ(value(6), 1) << "the old farm's station is still bought";
      EXPECT_GE(value(7).get<int>(), 3000);
    } else {
      ASSERT_EQ(age, 2) << out.str();
      ++newFarms;
      EXPECT_EQ(value(5), 1);
      EXPECT_EQ(got[6]["exists"], false) << "no station of the old farm";
      EXPECT_EQ(value(7), 0);
      EXPECT_EQ(value(8), "1000");
    }
  }
  std::cout << "kills: " << oldFarms + newFarms << ", old farm whole: " << oldFarms << ", new farm whole: " << newFarms
            << "\n";
  EXPECT_GT(oldFarms, 0);
  EXPECT_GT(newFarms, 0);
}

}  // namespace
}  // namespace bc
