// Counts in a damaged or hand-edited save: whatever 32-bit value a key holds,
// the farm loads it into the range play can reach and plays on. Under the
// sanitizer preset these runs are where an overflow would stop the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/lib/ScriptRunner.h"
#include "tests/support/TempDir.h"

namespace bc {
namespace {

std::vector<nlohmann::json> jsonLines(const std::string& text) {
  std::vector<nlohmann::json> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(nlohmann::json::parse(l));
  return out;
}

constexpr const char* kCountKeys[] = {
    "Managersayisi2", "GenelUpgradeToplami2", "Milestoneatlandi2", "MaxBolgeHp2", "BolgeUrunSayisi2",
    "AktifMilestoneMegaUpgrade2", "AktifSatirMilestoneMegaUpgrade2", "BolgeProccessupgkac2",
    "BolgeParaartiriciupgkac2", "AktifSatirMilestoneBolgeParaartirici2", "SimdiyeKadarKesilenBilet",
    "HizmetverileninsanSayisi", "CRYSTAL", "KasaSayisi", "parkyerisayisi", "Soninsansayisi", "AcilanToplamBolge",
    "RestoranSatilanYemek", "ToplananOtomat", "EnCokUpgradeYapilanYer", "Kacgorevtamamlandi", "Maden_altin",
    "TekSeferdeTasinanYemek", "TarlaCalisanSayisi", "TarlaFarmerSayisi", "TarlaSayisi", "MaxToplanabilenMal",
    "AktifMilestoneMegaUpgradeTarla", "AktifSatirMilestoneMegaUpgradeTarla", "sepetsatinalupgsayisi",
    "sepetyenilemeupgsayisi", "kasiyerLevel1", "EarnBoosted", "SpeedBoosted",
};

TEST(SavedCounts, AnyValueLoadsIntoItsRangeAndTheFarmPlaysOn) {
  const std::int64_t values[] = {1'000'000'000, INT32_MAX, INT32_MIN, -1};
  for (const std::int64_t v : values) {
    testing::TempDir d;
    std::ostringstream out;
    GameOptions o;
    o.skipTutorial = true;  // not about the first-play tutorial
    o.ratingAnswered = true;  // nor about the rating prompt
    o.dataDir = d.path;
    ScriptRunner r(o, out);
    std::string script =
        "clock 2026-12-22T10:00:00Z\nsave.set Dilimiz int 1\nboot\nrun 5\ncall @SahilEklentiler OpenStation\nrun 1\n"
        "save.set Para text \"1e12\"\n";
    for (const char* key : kCountKeys) script += "save.set " + std::string(key) + " int " + std::to_string(v) + "\n";
    // Then play: visitors arrive and pay, and the panel's prices and the
    // station's milestone arithmetic all work on the loaded counts.
    script +=
        "restart\nrun 20\nstate\ncall @SahilEklentiler UpgradeStation\nrun 1\n"
        "call @UpgradeStationCanvas bolgeCesitlilikUpgYap\ncall @UpgradeStationCanvas bolgeBeklemeUpgYap\n"
        "call @UpgradeStationCanvas KameraDuzelt\nrun 1\ncall @SahilEklentiler ManagerAtandi\n"
        "call @SahilEklentiler YemVer 1e300\ncall @SahilEklentiler istasyonMegaUpgradeAyarlandi 1e300\n"
        "call @SahilEklentiler istasyonMegaUpgradeAyarlandi -1e300\ncall @SahilEklentiler BolgeCesitlilikAyarlandi nan\n"
        "run 20\nstate\nhash\n";
    r.run(ScriptRunner::parse(script, "t"), "t");

    const auto got = jsonLines(out.str());
    ASSERT_EQ(got.size(), 3u) << v;
    const auto& s = got[0];
    auto within = [&](const char* field, std::int64_t lo, std::int64_t hi) {
      const std::int64_t loaded = std::clamp<std::int64_t>(v, lo, hi);
      const auto shown = s[field].get<std::int64_t>();
      EXPECT_GE(shown, loaded) << field << " from " << v;
      EXPECT_LE(shown, loaded + 200) << field << " from " << v << " (only play adds to it)";
    };
    within("SimdiyeKadarKesilenBilet", 0, 1'000'000'000);
    within("HizmetverileninsanSayisi", 0, 1'000'000'000);
    within("Crystal", 0, 1'000'000'000);
    EXPECT_EQ(s["KasaSayisi"], std::clamp<std::int64_t>(v, 1, 5)) << v;
    EXPECT_EQ(s["parkyerisayisi"], std::clamp<std::int64_t>(v, 0, 100'000)) << v;
    // Boot loads the boosts into 1..10 (LoadersTest); a boost saved without a
    // start of its own (no EarnTimerPUS, a speed boost from an earlier run)
    // has ended by the time the farm plays.
    EXPECT_EQ(s["KazancBooster"], 1) << v;
    EXPECT_EQ(s["BoosterProccess"], 1) << v;
    ASSERT_FALSE(s["stations"].empty()) << v;
    const auto& st = s["stations"][0];
    EXPECT_EQ(st["Managersayisi"], std::clamp<std::int64_t>(v, 0, 3)) << v;
    EXPECT_EQ(st["Milestoneatlandi"], std::clamp<std::int64_t>(v, 0, 100'000)) << v;
    EXPECT_EQ(st["MaxHp"], std::clamp<std::int64_t>(v, 0, 2'000'000)) << v;

    const auto& after = got[1]["stations"][0];
    EXPECT_TRUE(std::isfinite(after["SonKazandirdigiPara"].get<double>())) << v;
    EXPECT_LE(after["Milestoneatlandi"].get<std::int64_t>(), 100'000 + 10) << v << ": a huge argument is one step";
  }
}

}  // namespace
}  // namespace bc
