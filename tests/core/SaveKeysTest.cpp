// The save-key catalogue must spell every key exactly as earlier versions
// wrote it, or a player's value is silently lost on the next start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/FirstRunDefaults.h"
#include "core/SaveKeys.h"
#include "platform/SaveStore.h"

namespace bc {
namespace {

// The catalogue's name for each new-game key, in the order the first start
// writes them.
std::vector<std::string> firstRunKeysByName() {
  // Position matters: entry i is compared with entry i of the first-start table, so a new key must
  // be put in the same place in both. One inserted too early shifts everything after it and makes
  // a whole run of entries fail. Numbered families appear just with the numbers the first start
  // writes: desk seconds for 1 to 6, but cashier level and daily quest for 1 alone. The five
  // animal lists are named here like ordinary values.
  return {keys::adConsent, keys::farmName, keys::playerId, keys::graphicsResolution, keys::graphicsPreset,
          keys::firstStartDone, keys::tutorialDone, keys::advertisingLevel,
          // seaside leftovers
          keys::seasideCapacity, keys::researchStarted, keys::visitorRateAdUpgrades, keys::seasideCapacityUpgrades,
          keys::sunLoungerUpgrades, keys::lifeguardUpgrades, keys::visitorRateAdMilestoneRow,
          keys::seasideCapacityMilestoneRow, keys::sunLoungerMilestoneRow, keys::lifeguardMilestoneRow,
          // the age and its statistics
          keys::currentAge, keys::openedStationCount, keys::openedMonumentCount, keys::sunLoungerType, keys::totalMoneyEarned,
          keys::issuedTicketCount, keys::entranceFee, keys::drownedVisitorCount, keys::lifeguardSpeed,
          keys::lifeguardBought,
          // permanent upgrades
          keys::permanentSpeedLevel, keys::permanentSpeedPercent, keys::permanentEarningsLevel,
          keys::permanentEarningsPercent, keys::permanentReputationLevel, keys::permanentReputationPercent,
          keys::permanentAdvertisingLevel, keys::permanentAdvertisingPercent, keys::permanentVisitorSpeedLevel,
          keys::permanentVisitorSpeedPercent, keys::permanentWorkerSpeedPercent, keys::permanentWorkerSpeedLevel,
          // balances, boosts and switches
          keys::secondlyCash, keys::reputation, keys::money, keys::crystals, keys::rated, keys::earnBoost,
          keys::speedBoost, keys::lastEarnBoostReward, keys::lastSpeedBoostReward, keys::researchUnlockSeconds,
          keys::researchDoneCount, keys::litterCleanedCount, keys::effectsOff, keys::musicOff, keys::adsHidden,
          keys::notificationsOff, keys::servedVisitorCount, keys::lastFreeParkingSpaces,
          // times and daily quests
          keys::lastRunTime, keys::visitorsMayCome, keys::mineRefillTime, keys::dailyQuest(1),
          keys::dailyQuestDaysDone, keys::dailyQuestsDone, keys::dailyRewardCollected,
          // cash desks and parking
          keys::cashDeskCount, keys::cashierLevel(1), keys::deskSeconds(1), keys::deskSeconds(2),
          keys::deskSeconds(3), keys::deskSeconds(4), keys::deskSeconds(5), keys::deskSeconds(6),
          keys::parkingUpgrades, keys::advertisingUpgrades, keys::parkingSpaces,
          // veterinary clinic
          keys::clinicCareMilestoneRow, keys::clinicSpeedMilestoneRow, keys::clinicMilestoneRow,
          keys::clinicCareLevel, keys::clinicTableCount, keys::clinicVetCount, keys::clinicQueueCapacity,
          keys::clinicTreatmentSeconds, keys::clinicMilestoneEarnings, keys::clinicSpeedLevel,
          keys::clinicMilestoneMultiplier,
          // task chain and counters
          keys::parkingTaskStep, keys::clinicTreatmentsSold, keys::collectiblesPickedUp,
          keys::highestVarietyUpgradeCount, keys::activeTaskKind, keys::completedTaskCount,
          // farm and market
          keys::balesPerTrip, keys::carrierCount, keys::farmNextMilestoneAt, keys::farmMilestoneRow,
          keys::warehouseLevel, keys::irrigationLevel, keys::baleCapacity, keys::baseGrowSeconds, keys::fieldCount,
          keys::farmerCount,
          // animal lists
          keys::bigPenKinds, keys::smallPenKinds, keys::roundPenKinds, keys::wetPenKinds, keys::ownedKinds,
          // offline earnings and mine
          keys::extraOfflineHours, keys::extraOfflineEarning, keys::mineAttempts, keys::mineSilver, keys::mineGold,
          keys::mineCopper, keys::mineIron, keys::mineBronze, keys::mineRuby};
}

// Two lists kept apart are held against each other: the texts the first start uses and the names
// the rest of the game can use. Changing the spelling on one side alone fails here.
TEST(SaveKeys, TheCatalogueSpellsEveryNewGameKeyAsTheFirstStartWritesIt) {
  const auto table = FirstRunDefaults::keys();
  const std::vector<std::string> named = firstRunKeysByName();
  // This must stop the test, because the loop below runs to the size of the table and would read
  // past the end of a shorter list of names.
  ASSERT_EQ(named.size(), table.size()) << "a new-game key was added or dropped without its catalogue name";
  // The index in the message leads to the entry in both lists; index 2, for example, is
  // keys::playerId in the list above. Two swapped entries show up as two failures.
  for (std::size_t i = 0; i < table.size(); ++i) EXPECT_EQ(named[i], table[i].key) << "new-game key " << i;
}

// Keys the first start does not write: each family once (the station and
// monument numbers run past 9, so one case has two digits) and the single
// keys written later by their owners.
TEST(SaveKeys, KeysWrittenLaterKeepTheirTexts) {
  // The key is an owned string because the numbered families build theirs on each call. The text
  // beside it is written out by hand and never built from the same function, or the two could be
  // wrong together.
  struct Case {
    std::string key;
    const char* text;
  };
  // The number goes at the end with no separator or padding, so station 12 gives
  // SatinAlinanBolge12 and station 3 gives BolgeProccess3. The numbers change from row to row, so
  // a family that ignored its argument would be noticed. Unusual spellings such as Proccess are
  // part of the saved key and must stay. Some families differ just by a middle part, like
  // BolgeProccess3 and BolgeProccessupgkac2, and must not be merged.
  const Case cases[] = {
      {keys::stationBought(12), "SatinAlinanBolge12"},
      {keys::stationProcess(3), "BolgeProccess3"},
      {keys::stationVariety(2), "BolgeParaartirici2"},
      {keys::stationUpgradeTotal(4), "GenelUpgradeToplami4"},
      {keys::stationWorkers(5), "Managersayisi5"},
      {keys::stationMilestoneEarnings(6), "BolgeMegaUpgradeEklenenPara6"},
      {keys::stationMilestoneMultiplier(7), "BolgeMegaKazancKacX7"},
      {keys::stationMegaFactor(8), "BolgeKatlanMega8"},
      {keys::stationMilestonesPassed(9), "Milestoneatlandi9"},
      {keys::stationFoodCapacity(2), "MaxBolgeHp2"},
      {keys::stationYoungAnimalCap(3), "BolgeUrunSayisi3"},
      {keys::stationBirthSeconds(4), "MaxDogumSuresi4"},
      {keys::stationAnimalKind(5), "kayitliHayvan5"},
      {keys::stationGemBonusActive(6), "tasozellikkullaniliyor6"},
      {keys::stationGemSpeed(7), "bolgedetashiz7"},
      {keys::stationGemEarnings(8), "bolgedetaskazanc8"},
      {keys::stationGemFood(9), "bolgedetasyem9"},
      {keys::stationGemInUse(10), "kullanilantasnumarasi10"},
      {keys::stationGemStart(11), "timesavedTaslarbolge11"},
      {keys::stationWaitTimeSteps(2), "BolgeProccessupgkac2"},
      {keys::stationVarietySteps(3), "BolgeParaartiriciupgkac3"},
      {keys::stationNextMilestoneAt(4), "AktifMilestoneMegaUpgrade4"},
      {keys::stationMilestoneRow(5), "AktifSatirMilestoneMegaUpgrade5"},
      {keys::stationVarietyMilestoneRow(6), "AktifSatirMilestoneBolgeParaartirici6"},
      {keys::stationWaitTimeMilestoneRow(7), "AktifSatirMilestoneBolgeProccess7"},
      {keys::zoneUnlocked(1), "BolgeUnlocked1"},
      {keys::unlockTimerStarted(2), "StationTimerSetted2"},
      {keys::unlockTimerStart(3), "StationUnlockTimeSave3"},
      {keys::cashierLevel(4), "kasiyerLevel4"},
      {keys::deskSeconds(5), "kasasaniye5"},
      {keys::dailyQuest(4), "GunlukGorev4"},
      {keys::language, "Dilimiz"},
      {keys::renderScale, "ResolutionRenderScale"},
  };
  for (const Case& c : cases) {
    // One side is a std::string, so this compares characters and not addresses.
    EXPECT_EQ(c.key, c.text);
    // A correct spelling is not enough: the text must also be one that the store accepts as a key,
    // whatever number was appended.
    EXPECT_TRUE(platform::SaveStore::isValidKey(c.key)) << c.key;
  }
}

}  // namespace
}  // namespace bc
