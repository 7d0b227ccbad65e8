// The new-game keys and the three boot loaders that read them back.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "core/DateTimeText.h"
#include "core/FirstRunDefaults.h"
#include "core/BootSequence.h"
#include "core/NumberFormat.h"
#include "platform/SaveStore.h"
#include "tests/core/TestGame.h"

namespace bc {
namespace {

using platform::SaveValue;
using testing::TestGame;

// Fills a save with the new-game keys, runs the boot loaders over it and compares the game state
// that results. A typical test calls this helper, overwrites the keys it cares about and then runs
// the loaders, so an overwritten key must be saved after this call and before the load. The money
// tests add a relaunch between saving and loading, to prove that the text in the save carries the
// value. The age table and the guide check are tested on their own, without the new-game keys.
void writeNewGame(TestGame& t) { FirstRunDefaults::write(t->save(), t->random(), t->wallClock().nowUtc()); }

TEST(FirstRunDefaults, WritesTheNewGameValuesWithTheirTypes) {
  TestGame t;
  writeNewGame(t);
  platform::SaveStore& save = t->save();
  // A sample of the keys, not the whole table. Each expected value carries its kind as well: Para
  // is the text 250, while CRYSTAL is the integer 20.
  const std::pair<const char*, SaveValue> expected[] = {
      {"SetUserConsent", SaveValue::ofBool(false)},
      {"PlayerBusinessName", SaveValue::ofText("Farm")},
      {"grafikayar", SaveValue::ofInt(2)},
      {"ilkkezgirisyaptim", SaveValue::ofInt(1)},
      {"reklamyuzdesi", SaveValue::ofFloat(100)},
      {"CanKurtaranHizi", SaveValue::ofFloat(0.1f)},
      {"GirisUcreti", SaveValue::ofText("1")},
      {"PermanentpermanentProccessUpgyuzde", SaveValue::ofFloat(30)},
      {"PermanentpermanentKazancUpgyuzde", SaveValue::ofFloat(50)},
      {"PermanentpermanentAdsUpgyuzde", SaveValue::ofFloat(25)},
      {"PermanentManagerHiziUpglevel", SaveValue::ofInt(0)},
      {"Para", SaveValue::ofText("250")},
      {"Reputation", SaveValue::ofText("100")},
      {"SecondlyCash", SaveValue::ofText("100")},
      {"CRYSTAL", SaveValue::ofInt(20)},
      {"insanlargelebilir", SaveValue::ofBool(false)},
      {"GunlukGorev1", SaveValue::ofText("")},
      {"kasiyerLevel1", SaveValue::ofInt(0)},
      {"kasasaniye1", SaveValue::ofFloat(15)},
      {"kasasaniye6", SaveValue::ofFloat(15)},
      {"parkyerisayisi", SaveValue::ofInt(5)},
      {"Restoran_proccessTime", SaveValue::ofFloat(40)},
      {"RestoranMegaUpgradeEklenenPara", SaveValue::ofText("10")},
      {"EnCokUpgradeYapilanYer", SaveValue::ofInt(1)},
      {"_MakstimerToplananMal", SaveValue::ofFloat(60)},
      {"TarlaSayisi", SaveValue::ofInt(3)},
      {"ExtraOfflineHours", SaveValue::ofInt(8)},
      {"ExtraOfflineEarning", SaveValue::ofInt(50)},
      {"MadenHakki", SaveValue::ofInt(5)},
      {"Maden_yakut", SaveValue::ofInt(0)},
  };
  for (const auto& [key, value] : expected) {
    auto got = save.get(key);
    // The value is dereferenced on the next line, so a missing key has to end the test here.
    ASSERT_TRUE(got.has_value()) << key;
    EXPECT_TRUE(got->sameAs(value)) << key << ": " << got->describe() << " instead of " << value.describe();
  }
  for (const char* tag : {"buyukalanhayvan", "kucukalanhayvan", "yuvarlakalanhayvan", "sulakalanhayvan",
                          "tumhayvanlar"}) {
    // An empty list must really be stored. The emptiness check alone would not tell it from a list
    // that was never written.
    EXPECT_TRUE(save.listExists(tag)) << tag;
    EXPECT_TRUE(save.loadList(tag).empty()) << tag;
  }
  // Keys the first start leaves to their owners.
  for (const char* key : {"Dilimiz", "ResolutionRenderScale", "PlayerName", "SatinAlinanBolge2", "kasiyerLevel2"})
    EXPECT_FALSE(save.exists(key)) << key;
}

TEST(FirstRunDefaults, PlayerIdIsDrawnAndTimesAreNow) {
  TestGame t;
  writeNewGame(t);
  const std::int32_t id = t->save().loadInt("Playerid");
  EXPECT_GE(id, 0);
  // kPlayerIdEnd is exclusive: the largest id that may be drawn is one below it.
  EXPECT_LT(id, FirstRunDefaults::kPlayerIdEnd);
  // The clock is read again after the write and cut to whole seconds, the unit in which
  // secondsFromText returns the saved times. The equality below needs both readings to fall in the
  // same second.
  const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                               t->wallClock().nowUtc().time_since_epoch())
                               .count();
  for (const char* key : {"timesaved", "timeMadenHakkiKaydet"}) {
    auto seconds = secondsFromText(t->save().loadText(key));
    ASSERT_TRUE(seconds.has_value()) << key << " does not read back as a time";
    EXPECT_EQ(*seconds, now) << key;
  }
  // Another seed draws another player.
  TestGame other;
  // The id is drawn while the keys are written, so the new seed has to be set before that.
  other->random().reseed(99);
  writeNewGame(other);
  EXPECT_NE(other->save().loadInt("Playerid"), id);
}

TEST(FirstRunDefaults, WriteMissingFillsGapsAndKeepsWhatIsThere) {
  TestGame t;
  t->save().saveInt("ilkkezgirisyaptim", 1);
  t->save().saveInt("Playerid", 7);
  t->save().saveText("Para", "999");
  t->save().saveList("tumhayvanlar", {"cow"});
  const int written = FirstRunDefaults::writeMissing(t->save(), t->random(), t->wallClock().nowUtc());
  // Three values and one list are already there, and lists count as keys too, so exactly four
  // entries of the table are skipped.
  EXPECT_EQ(written, static_cast<int>(FirstRunDefaults::keys().size()) - 4);
  EXPECT_EQ(t->save().loadInt("Playerid"), 7);
  EXPECT_EQ(t->save().loadText("Para"), "999");
  EXPECT_EQ(t->save().loadList("tumhayvanlar"), std::vector<std::string>{"cow"});
  EXPECT_EQ(t->save().loadInt("KasaSayisi"), 1);
  EXPECT_TRUE(t->save().listExists("buyukalanhayvan"));
  // After the first call no gap is left, so a second one writes nothing and reports 0.
  EXPECT_EQ(FirstRunDefaults::writeMissing(t->save(), t->random(), t->wallClock().nowUtc()), 0);
}

TEST(Loaders, ReadBackWhatTheFirstStartWrote) {
  TestGame t;
  writeNewGame(t);
  BootSequence::runLoaders(t.game());
  const GameState& s = t->state();
  // The saved text 250 comes back from both money() and moneyStore(), while the second store
  // starts at 0.
  EXPECT_EQ(s.money(), 250);
  EXPECT_EQ(s.moneyStore(), 250);
  EXPECT_EQ(s.moneyStore2(), 0);
  EXPECT_EQ(s.crystal(), 20);
  EXPECT_EQ(s.reputation(), 100);
  EXPECT_EQ(s.totalMoneyEarned, 0);
  EXPECT_EQ(s.currentAge, 1);
  EXPECT_EQ(s.cashDeskCount, 1);
  EXPECT_EQ(s.ownedParkingSpaces, 5);
  EXPECT_EQ(s.advertisingLevel, 100);
  EXPECT_EQ(s.highestVarietyUpgradeCount, 1);
  EXPECT_EQ(s.taskChain.activeTaskKind, 1);
  EXPECT_EQ(s.permanentSpeed, 30);
  EXPECT_EQ(s.permanentEarnings, 50);
  EXPECT_EQ(s.permanentAdvertising, 25);
  EXPECT_EQ(s.permanentReputation, 0);
  EXPECT_EQ(s.earningsBoost, 1);
  EXPECT_EQ(s.speedBoost, 1);
  EXPECT_EQ(s.settings.effectsOff, 0);
  EXPECT_EQ(s.language, 0) << "no language is chosen on a first start";
  // consentGiven() tells that an answer was passed to the ad service, and consent() what the
  // answer was. A saved false therefore gives true here and false below.
  EXPECT_TRUE(t->ads().consentGiven());
  EXPECT_FALSE(t->ads().consent()) << "no consent before the player has seen the consent screen";
}

// One saved key and the field that must carry it, with a value no other key
// holds, so a swapped or missed key shows.
struct LoadCase {
  const char* key;
  // The key is passed in when the case runs, so the helpers below bind only the value and its
  // type.
  std::function<void(platform::SaveStore&, const char*)> write;
  // Returns double so that integer, float and double fields fit one table. Every int32 and every
  // float converts to double without loss.
  std::function<double(const GameState&)> field;
  double expected;
};

// The type is part of the case: each helper saves with the call for its own type, and the table
// picks the one the key is stored with, such as text for Para and an integer for CRYSTAL.
std::function<void(platform::SaveStore&, const char*)> savesInt(std::int32_t v) {
  return [v](platform::SaveStore& s, const char* k) { s.saveInt(k, v); };
}
std::function<void(platform::SaveStore&, const char*)> savesFloat(float v) {
  return [v](platform::SaveStore& s, const char* k) { s.saveFloat(k, v); };
}
// The lambda keeps the pointer, not a copy of the characters, so the text must outlive it. The
// string literals in the table do.
std::function<void(platform::SaveStore&, const char*)> savesText(const char* v) {
  return [v](platform::SaveStore& s, const char* k) { s.saveText(k, v); };
}

TEST(Loaders, EveryKeyReachesItsOwnField) {
  // The fractions 102.5, 104.25 and 107.75 are exact in binary, so the results can be compared
  // with plain equality. They also show a loader that cuts text to a whole number.
  const LoadCase cases[] = {
      {"AcilanToplamBolge", savesInt(101), [](auto& s) { return s.openedStationCount; }, 101},
      {"SimdiyeKadarKazanilanPara", savesText("102.5"), [](auto& s) { return s.totalMoneyEarned; }, 102.5},
      {"SimdiyeKadarKesilenBilet", savesInt(103), [](auto& s) { return s.issuedTicketCount; }, 103},
      {"Para", savesText("104.25"), [](auto& s) { return s.moneyStore(); }, 104.25},
      {"CRYSTAL", savesInt(105), [](auto& s) { return s.crystalStore(); }, 105},
      {"HizmetverileninsanSayisi", savesInt(106), [](auto& s) { return s.servedVisitorCount; }, 106},
      {"Reputation", savesText("107.75"), [](auto& s) { return s.reputationStore(); }, 107.75},
      {"Soninsansayisi", savesInt(108), [](auto& s) { return s.lastFreeParkingSpaces; }, 108},
      {"Feedlendi", savesInt(2), [](auto& s) { return s.rated; }, 2},
      {"AktifAge", savesInt(4), [](auto& s) { return s.currentAge; }, 4},
      {"KasaSayisi", savesInt(3), [](auto& s) { return s.cashDeskCount; }, 3},
      {"parkyerisayisi", savesInt(109), [](auto& s) { return s.ownedParkingSpaces; }, 109},
      {"RestoranSatilanYemek", savesInt(110), [](auto& s) { return s.clinicTreatmentsSold; }, 110},
      {"ToplananOtomat", savesInt(111), [](auto& s) { return s.collectiblesPickedUp; }, 111},
      {"EnCokUpgradeYapilanYer", savesInt(112), [](auto& s) { return s.highestVarietyUpgradeCount; }, 112},
      {"Gorevsirasikimde", savesInt(5), [](auto& s) { return s.taskChain.activeTaskKind; }, 5},
      {"Kacgorevtamamlandi", savesInt(113), [](auto& s) { return s.completedTaskCount; }, 113},
      {"reklamyuzdesi", savesFloat(87), [](auto& s) { return s.advertisingLevel; }, 87},
      {"Dilimiz", savesInt(6), [](auto& s) { return s.language; }, 6},
      {"Maden_altin", savesInt(121), [](auto& s) { return s.mineStock.gold; }, 121},
      {"Maden_gumus", savesInt(122), [](auto& s) { return s.mineStock.silver; }, 122},
      {"Maden_yakut", savesInt(123), [](auto& s) { return s.mineStock.ruby; }, 123},
      {"Maden_bronz", savesInt(124), [](auto& s) { return s.mineStock.bronze; }, 124},
      {"Maden_demir", savesInt(125), [](auto& s) { return s.mineStock.iron; }, 125},
      {"Maden_bakir", savesInt(126), [](auto& s) { return s.mineStock.copper; }, 126},
      {"PermanentpermanentProccessUpgyuzde", savesFloat(31), [](auto& s) { return s.permanentSpeed; }, 31},
      {"PermanentpermanentKazancUpgyuzde", savesFloat(52), [](auto& s) { return s.permanentEarnings; }, 52},
      {"PermanentpermanentReputationUpgyuzde", savesFloat(13), [](auto& s) { return s.permanentReputation; }, 13},
      {"PermanentpermanentAdsUpgyuzde", savesFloat(27), [](auto& s) { return s.permanentAdvertising; }, 27},
      {"PermanentpermanentMusteriHiziUpgyuzde", savesFloat(14), [](auto& s) { return s.permanentVisitorSpeed; }, 14},
      {"PermanentManagerHiziUpgyuzde", savesFloat(15), [](auto& s) { return s.permanentWorkerSpeed; }, 15},
      {"Eff", savesInt(1), [](auto& s) { return s.settings.effectsOff; }, 1},
      {"EarnBoosted", savesInt(2), [](auto& s) { return s.earningsBoost; }, 2},
      {"SpeedBoosted", savesInt(10), [](auto& s) { return s.speedBoost; }, 10},
  };
  TestGame t;
  writeNewGame(t);
  // Everything is saved before the single load, over the new-game values. A field that still shows
  // its default, or the number of another row, points to the wrong key.
  for (const LoadCase& c : cases) c.write(t->save(), c.key);
  // No key is saved for this field. It starts at 4 because a fresh 0 would not show whether the
  // load resets it.
  t->state().occupiedParkingSpaces = 4;
  BootSequence::runLoaders(t.game());
  for (const LoadCase& c : cases) EXPECT_EQ(c.field(t->state()), c.expected) << c.key;
  EXPECT_EQ(t->state().occupiedParkingSpaces, 0) << "occupied parking starts empty at every load";
  EXPECT_EQ(t->state().money(), 104.25);
  EXPECT_EQ(t->state().crystal(), 105);
}

// A saved no and a missing key end alike: the service has been given an answer, and the answer is
// no.
TEST(Loaders, ConsentIsPassedOnlyWhenSaved) {
  TestGame t;
  writeNewGame(t);
  t->save().saveBool("SetUserConsent", false);
  BootSequence::runLoaders(t.game());
  EXPECT_TRUE(t->ads().consentGiven());
  EXPECT_FALSE(t->ads().consent());

  TestGame bare;  // a save without the key: the service hears no
  bare->save().saveText("Para", "1");
  BootSequence::runLoaders(bare.game());
  EXPECT_TRUE(bare->ads().consentGiven());
  EXPECT_FALSE(bare->ads().consent());
}

// Each value goes through money, reputation and total earnings, three separate save calls that
// must all keep it exactly.
class MoneyRoundTrip : public ::testing::TestWithParam<double> {};

TEST_P(MoneyRoundTrip, SavedTextLoadsBackExactly) {
  const double value = GetParam();
  TestGame t;
  writeNewGame(t);
  // The whole amount goes into the first store and the second stays 0, so money() after the load
  // must equal the value itself.
  t->balances().setMoneyStores(value, 0);
  t->balances().saveMoney();
  // The load call serves as a setter here: it puts the value in place for the save call that
  // follows.
  t->balances().loadReputation(value);
  t->balances().saveReputation();
  t->state().totalMoneyEarned = value;
  t->balances().saveEarnedMoney();
  // The list has a value on each side of this limit: 999999999999999 is not checked for an
  // exponent, and 1e15 must have one.
  if (value >= 1e15) {
    EXPECT_NE(t->save().loadText("Para").find('e'), std::string::npos) << "scientific from 1e15";
  }

  // Restart before loading, so that the numbers compared below come from the save and not from
  // what was set above.
  t.relaunch();
  BootSequence::runLoaders(t.game());
  EXPECT_EQ(t->state().money(), value);
  EXPECT_EQ(t->state().reputation(), value);
  EXPECT_EQ(t->state().totalMoneyEarned, value);
}

// No value has more than 15 significant digits, which is what the saved text keeps and what a
// double can carry through text and back unchanged. That is why the test may ask for equality,
// even for 1.23456789012345e300.
INSTANTIATE_TEST_SUITE_P(Values, MoneyRoundTrip,
                         ::testing::Values(0.0, 250.0, 0.1, 12345.67, 123456789012345.0, 999999999999999.0, 1e15,
                                           1.5e15, 1e20, 2.5e-7, 1.23456789012345e300));

TEST(MoneyRoundTrip, MoreDigitsThanFifteenAreRoundedNotGarbled) {
  TestGame t;
  writeNewGame(t);
  // A third needs more digits than the text keeps. The 15 saved digits, 333.333333333333, are
  // about 3.3e-13 below the true value, which is inside the tolerance of 1e-12 but would fail an
  // exact comparison.
  const double third = 1000.0 / 3.0;
  t->balances().setMoneyStores(third, 0);
  t->balances().saveMoney();
  EXPECT_EQ(t->save().loadText("Para"), "333.333333333333");
  t.relaunch();
  BootSequence::runLoaders(t.game());
  EXPECT_NEAR(t->state().money(), third, 1e-12);
}

TEST(MoneyRoundTrip, TextThatIsNoNumberLoadsAsZeroAndIsLogged) {
  TestGame t;
  writeNewGame(t);
  // A comma is not a decimal point here. The text is refused as a whole, giving 0 and not 12 or
  // 12.5, and the 0 also differs from the new-game 250.
  t->save().saveText("Para", "12,5");
  BootSequence::runLoaders(t.game());
  EXPECT_EQ(t->state().money(), 0);
  EXPECT_TRUE(t->log().contains("Para")) << "the log names the key";
}

// An empty multiplier means that the table has no entry for the age.
struct AgeCase {
  std::int32_t age;
  std::optional<float> multiplier;
};

class AgeMultiplier : public ::testing::TestWithParam<AgeCase> {};

// Two empty optionals compare equal, so the ages outside the table need no test of their own.
TEST_P(AgeMultiplier, FollowsTheTable) { EXPECT_EQ(GameState::ageMultiplierFor(GetParam().age), GetParam().multiplier); }

// Ages 1 to 7 have a multiplier, and 0 and 8 probe both edges. The smallest int32 is the extreme
// case: even subtracting one from it to form an index would overflow.
INSTANTIATE_TEST_SUITE_P(Table, AgeMultiplier,
                         ::testing::Values(AgeCase{1, 1.0f}, AgeCase{2, 3.0f}, AgeCase{3, 5.0f}, AgeCase{4, 6.0f},
                                           AgeCase{5, 7.0f}, AgeCase{6, 8.0f}, AgeCase{7, 9.0f},
                                           AgeCase{0, std::nullopt}, AgeCase{8, std::nullopt},
                                           AgeCase{-1, std::nullopt},
                                           AgeCase{std::numeric_limits<std::int32_t>::min(), std::nullopt}));

// The first two fields are the input, the last is the guideDone expected from them.
struct GuideCase {
  std::int32_t opened;
  std::int32_t allGuidesDone;
  std::int32_t guideDone;
};

class GuideCheck : public ::testing::TestWithParam<GuideCase> {};

TEST_P(GuideCheck, FarmsWithAStationSkipTheTutorial) {
  const GuideCase& c = GetParam();
  TestGame t;
  // One input comes from the save and the other from the state, so both are set directly and the
  // loaders are not run.
  t->save().saveInt("AllGuidesDone", c.allGuidesDone);
  t->state().openedStationCount = c.opened;
  // A value that is neither 0 nor 1, so a case passes only if the check really writes the field.
  t->state().guideDone = -1;
  BootSequence::guideCheck(t.game());
  EXPECT_EQ(t->state().guideDone, c.guideDone);
}

// Either a finished guide or one opened station is enough to skip the tutorial: (0, 1) and (1, 0)
// both give 1. A count of -1 is not a station and gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, GuideCheck,
                         ::testing::Values(GuideCase{0, 0, 0}, GuideCase{0, 1, 1}, GuideCase{1, 0, 1},
                                           GuideCase{5, 0, 1}, GuideCase{-1, 0, 0}));

}  // namespace
}  // namespace bc
