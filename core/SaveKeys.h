#pragma once

#include <cstdint>
#include <string>

// Every key of the save file, by what it holds. The texts are the file format:
// saves written by earlier versions must keep loading, so a text here never
// changes, however odd it reads. Code names a key through this catalogue, never
// by a string of its own, so a misspelt key does not compile.
//
// Each line says the value's type and what it holds; docs/GLOSSARY.md lists
// the same keys with the classes that read and write them. The new-game value
// of a key, when it has one, is in FirstRunDefaults.
namespace bc::keys {

// ---------------------------------------------------------------- settings and identity

inline constexpr char adConsent[] = "SetUserConsent";             // bool: consent to personalised advertising
inline constexpr char farmName[] = "PlayerBusinessName";          // text: the farm's name shown at the entrance
inline constexpr char playerId[] = "Playerid";                    // int: player number, drawn on the first start
inline constexpr char graphicsResolution[] = "grafikresolution";  // int: 15 low, 12 medium, 1 high
inline constexpr char graphicsPreset[] = "grafikayar";            // int: quality preset, 1 low, 2 medium, 3 high
inline constexpr char firstStartDone[] = "ilkkezgirisyaptim";     // int: present once the new-game keys are written
inline constexpr char tutorialDone[] = "AllGuidesDone";           // int: 1 once the first-play tutorial is finished
inline constexpr char feedGuideConfirmed[] = "tiklandiYemGuide";  // bool: present once the feeding guide was confirmed
inline constexpr char secondZoneHintDone[] = "ikincibolumguide";  // int: present (1) once the second-zone hint was dismissed
inline constexpr char advertisingLevel[] = "reklamyuzdesi";       // float: advertising level, 100 on a new farm
inline constexpr char language[] = "Dilimiz";                     // int: chosen language code; absent until chosen
inline constexpr char renderScale[] = "ResolutionRenderScale";    // float: render scale, 1 when first written
inline constexpr char musicOff[] = "Music";                       // int: 1 when the music is switched off
inline constexpr char effectsOff[] = "Eff";                       // int: 1 when the sound effects are switched off
inline constexpr char notificationsOff[] = "notifcationClose";    // int: 1 when notifications are switched off
inline constexpr char adsHidden[] = "Adsclose";                   // int: not 0 hides the reward offers
inline constexpr char rated[] = "Feedlendi";                      // int: state of the rating prompt
inline constexpr char playerName[] = "PlayerName";                // text: the player's name; absent until named
inline constexpr char farmNamed[] = "businessisimyazildimi";      // int: present once the farm was named
inline constexpr char playerNamed[] = "isimyazildimi";            // int: 1 once the player was named
inline constexpr char privacyAccepted[] = "PrivacyPolicyAccepted";  // bool: the privacy notice was accepted
inline constexpr char socialFollowAnswered[] = "instagramtamamlandi";  // int: present once the follow prompt was answered
inline constexpr char cloudId[] = "Cloudidvariable";              // text: the player's cloud-save identifier
inline constexpr char cloudTransferDone[] = "AutoCloudSaveOpened";  // int: 1 after a cloud upload or download succeeded

// Desktop settings of the settings menu.
inline constexpr char uiScale[] = "ArayuzOlcegi";                 // float: size of the widgets, 0.75 to 2; absent is 1
inline constexpr char reduceMotion[] = "HareketiAzalt";           // int: 1 when camera glide, panel bounce and flying coins are off

// ---------------------------------------------------------------- seaside keys no code reads

// Written with the new-game keys only; they are part of the file format.

// int: beach capacity
inline constexpr char seasideCapacity[] = "Sahilkapasitesi";
// bool: research has started
inline constexpr char researchStarted[] = "ArastirmaBasladi";
// int: visitor-rate advertising upgrades
inline constexpr char visitorRateAdUpgrades[] = "insangelmehiziReklamupgkac";
// int: beach capacity upgrades
inline constexpr char seasideCapacityUpgrades[] = "Sahilkapasiteupgkac";
// int: sun-lounger comfort upgrades
inline constexpr char sunLoungerUpgrades[] = "KonforSezlongTipiupgkac";
// int: lifeguard upgrades
inline constexpr char lifeguardUpgrades[] = "CanKurtaranupgkac";
// int: milestone row of the visitor-rate upgrade
inline constexpr char visitorRateAdMilestoneRow[] = "insangelmehiziReklamSatiraktifmilestone";
// int: milestone row of the capacity upgrade
inline constexpr char seasideCapacityMilestoneRow[] = "SahilkapasiteSatiraktifmilestone";
// int: milestone row of the comfort upgrade
inline constexpr char sunLoungerMilestoneRow[] = "KonforSezlongTipiSatiraktifmilestone";
// int: milestone row of the lifeguard upgrade
inline constexpr char lifeguardMilestoneRow[] = "CanKurtaranSatiraktifmilestone";
// int: sun-lounger type
inline constexpr char sunLoungerType[] = "Sezlongtipi";
// text: entrance fee
inline constexpr char entranceFee[] = "GirisUcreti";
// int: visitors drowned
inline constexpr char drownedVisitorCount[] = "BogulaninsanSayisi";
// float: lifeguard speed
inline constexpr char lifeguardSpeed[] = "CanKurtaranHizi";
// bool: a lifeguard was bought
inline constexpr char lifeguardBought[] = "CanKurtaranAlindimi";
// int: seconds until research opens
inline constexpr char researchUnlockSeconds[] = "ArastirmaAcilmasiKacsn";
// int: research done
inline constexpr char researchDoneCount[] = "yapilantoplamarastirma";
// int: litter picked up
inline constexpr char litterCleanedCount[] = "TemizlenmisCopSayisi";

// ---------------------------------------------------------------- the age and its statistics

inline constexpr char currentAge[] = "AktifAge";                          // int: current age, 1 to 7
inline constexpr char openedStationCount[] = "AcilanToplamBolge";         // int: stations bought in this age
inline constexpr char openedMonumentCount[] = "AcilanToplamEser";         // int: monuments open in this age
inline constexpr char totalMoneyEarned[] = "SimdiyeKadarKazanilanPara";   // text: money earned in this age, decimal
inline constexpr char issuedTicketCount[] = "SimdiyeKadarKesilenBilet";   // int: tickets issued in this age
inline constexpr char servedVisitorCount[] = "HizmetverileninsanSayisi";  // int: visitors served in this age
inline constexpr char lastFreeParkingSpaces[] = "Soninsansayisi";         // int: free parking spaces as last counted
inline constexpr char visitorsMayCome[] = "insanlargelebilir";            // bool: true from the second start on
// int: written as 1 by the age transition, never read
inline constexpr char ageUpdateMarker[] = "YeniGuncelleme23082021";
// Written by the age transition only; part of the file format.
// float: seconds between arrivals of the old arrival code
inline constexpr char oldArrivalSeconds[] = "insangelmesaniyesi";
// float: seconds of the old shop-basket timer
inline constexpr char oldBasketSeconds[] = "_MakstimerAlisveriSepeti";
// int: size of the old shop basket
inline constexpr char oldBasketSize[] = "MaksAlisverisSepeti";
// float: seconds between drownings of the old seaside code
inline constexpr char oldDrowningSeconds[] = "SonBogulmalar";

// ---------------------------------------------------------------- permanent upgrades

// "Permanent" + the upgrade's variable + "level" or "yuzde".

// int: level of the speed upgrade
inline constexpr char permanentSpeedLevel[] = "PermanentpermanentProccessUpglevel";
// float: speed bonus in percent
inline constexpr char permanentSpeedPercent[] = "PermanentpermanentProccessUpgyuzde";
// int: level of the earnings upgrade
inline constexpr char permanentEarningsLevel[] = "PermanentpermanentKazancUpglevel";
// float: earnings bonus in percent
inline constexpr char permanentEarningsPercent[] = "PermanentpermanentKazancUpgyuzde";
// int: level of the reputation upgrade
inline constexpr char permanentReputationLevel[] = "PermanentpermanentReputationUpglevel";
// float: reputation bonus in percent
inline constexpr char permanentReputationPercent[] = "PermanentpermanentReputationUpgyuzde";
// int: level of the advertising upgrade
inline constexpr char permanentAdvertisingLevel[] = "PermanentpermanentAdsUpglevel";
// float: advertising bonus in percent
inline constexpr char permanentAdvertisingPercent[] = "PermanentpermanentAdsUpgyuzde";
// int: level of the visitor-speed upgrade
inline constexpr char permanentVisitorSpeedLevel[] = "PermanentpermanentMusteriHiziUpglevel";
// float: visitor-speed bonus in percent
inline constexpr char permanentVisitorSpeedPercent[] = "PermanentpermanentMusteriHiziUpgyuzde";
// float: worker-speed bonus in percent
inline constexpr char permanentWorkerSpeedPercent[] = "PermanentManagerHiziUpgyuzde";
// int: level of the worker-speed upgrade
inline constexpr char permanentWorkerSpeedLevel[] = "PermanentManagerHiziUpglevel";
// int: crystal price of the next level of each upgrade; absent until first priced
inline constexpr char permanentSpeedPrice[] = "PermanentpermanentProccessUpgCRYSTALprice";
inline constexpr char permanentEarningsPrice[] = "PermanentpermanentKazancUpgCRYSTALprice";
inline constexpr char permanentReputationPrice[] = "PermanentpermanentReputationUpgCRYSTALprice";
inline constexpr char permanentAdvertisingPrice[] = "PermanentpermanentAdsUpgCRYSTALprice";
inline constexpr char permanentVisitorSpeedPrice[] = "PermanentpermanentMusteriHiziUpgCRYSTALprice";
inline constexpr char permanentWorkerSpeedPrice[] = "PermanentManagerHiziUpgCRYSTALprice";

// ---------------------------------------------------------------- statistics

// string: the farm's figures over play time (money earned, visitors served,
// reputation), per minute lately and per hour before; kept across ages
inline constexpr char statisticsHistory[] = "IstatistikGecmisi";

// ---------------------------------------------------------------- balances and boosts

// text: a tenth of all stations' per-service earnings
inline constexpr char secondlyCash[] = "SecondlyCash";
// text: reputation balance, decimal
inline constexpr char reputation[] = "Reputation";
// text: money balance, decimal
inline constexpr char money[] = "Para";
// int: crystal balance
inline constexpr char crystals[] = "CRYSTAL";
// int: earn-boost multiplier in force
inline constexpr char earnBoost[] = "EarnBoosted";
// int: speed-boost term in force
inline constexpr char speedBoost[] = "SpeedBoosted";
// int: earn-boost multiplier last granted
inline constexpr char lastEarnBoostReward[] = "EarnerLastOdulint";
// int: speed-boost term last granted
inline constexpr char lastSpeedBoostReward[] = "SpeedLastOdulint";
// text: UTC time the earn boost started
inline constexpr char earnBoostStart[] = "EarnTimerPUS";
// text: UTC time the speed boost started (not read back: a restart ends it)
inline constexpr char speedBoostStart[] = "SpeedTimerPUS";

// ---------------------------------------------------------------- times and daily quests

// text: UTC time the game last saw itself run
inline constexpr char lastRunTime[] = "timesaved";
// text: UTC time the mine attempts were refilled
inline constexpr char mineRefillTime[] = "timeMadenHakkiKaydet";
// int: days on which all quests were done
inline constexpr char dailyQuestDaysDone[] = "gunlukgorevkackereyapildi";
// bool: today's quests are all done
inline constexpr char dailyQuestsDone[] = "gunlukgorevtamamlandi";
// bool: today's big reward is collected
inline constexpr char dailyRewardCollected[] = "gunlukgorevtoplandi";

// text: daily quest of slot n (1 to 4)
inline std::string dailyQuest(std::int32_t n) { return "GunlukGorev" + std::to_string(n); }
// text: UTC time the day's quests were made
inline constexpr char dailyQuestTime[] = "GunlukGorevSaat";
// int: progress of the clinic quest
inline constexpr char dailyQuestVetProgress[] = "GunlukSatilanveteriner";
// int: progress of daily quest n (1 to 4)
inline std::string dailyQuestProgress(std::int32_t n) { return "GunlukSatilan" + std::to_string(n); }
// bool: reward of daily quest n (1 to 5) collected
inline std::string miniQuestCollected(std::int32_t n) { return "miniGorevCollected" + std::to_string(n); }

// ---------------------------------------------------------------- cash desks and parking

inline constexpr char cashDeskCount[] = "KasaSayisi";       // int: cash desks owned
inline constexpr char parkingUpgrades[] = "parkupgkac";     // int: parking upgrades bought
inline constexpr char advertisingUpgrades[] = "adsupgkac";  // int: advertising upgrades bought
inline constexpr char parkingSpaces[] = "parkyerisayisi";   // int: parking spaces owned

// int: cashier level of desk n
inline std::string cashierLevel(std::int32_t n) { return "kasiyerLevel" + std::to_string(n); }
// float: seconds one payment takes at desk n, before bonuses
inline std::string deskSeconds(std::int32_t n) { return "kasasaniye" + std::to_string(n); }

// ---------------------------------------------------------------- veterinary clinic

// int: row of the care milestone table reached
inline constexpr char clinicCareMilestoneRow[] = "AktifSatirMilestoneCesitlilikRestoran";
// int: row of the vet-speed milestone table reached
inline constexpr char clinicSpeedMilestoneRow[] = "AktifSatirMilestoneProccessRestoran";
// int: row of the mega-upgrade table reached
inline constexpr char clinicMilestoneRow[] = "AktifSatirMilestoneMegaUpgradeRestoran";
// int: care level (the earnings line)
inline constexpr char clinicCareLevel[] = "Restoran_Cesitlilik";
// int: written, never read
inline constexpr char clinicTableCount[] = "Restoran_MasaSayisi";
// int: vets employed
inline constexpr char clinicVetCount[] = "Restoran_CalisanSayisi";
// int: queue capacity
inline constexpr char clinicQueueCapacity[] = "Restoran_SiraSayisi";
// float: base treatment seconds
inline constexpr char clinicTreatmentSeconds[] = "Restoran_proccessTime";
// text: flat milestone earnings
inline constexpr char clinicMilestoneEarnings[] = "RestoranMegaUpgradeEklenenPara";
// int: vet-speed level
inline constexpr char clinicSpeedLevel[] = "Restoran_Proccess";
// int: milestone multiplier
inline constexpr char clinicMilestoneMultiplier[] = "RestoranMegaKazancKacX";
// int: treatments sold
inline constexpr char clinicTreatmentsSold[] = "RestoranSatilanYemek";

// ---------------------------------------------------------------- task chain and counters

inline constexpr char parkingTaskStep[] = "otoparkgorevsayisi";                 // int: step of the parking task
inline constexpr char collectiblesPickedUp[] = "ToplananOtomat";                // int: collectibles picked up
inline constexpr char highestVarietyUpgradeCount[] = "EnCokUpgradeYapilanYer";  // int: most variety upgrades anywhere
inline constexpr char activeTaskKind[] = "Gorevsirasikimde";                    // int: active task of the chain
inline constexpr char completedTaskCount[] = "Kacgorevtamamlandi";              // int: tasks completed

// text: title of the n-th last completed task (1 to 4)
inline std::string oldTaskTitle(std::int32_t n) { return "oldquesttitle" + std::to_string(n); }
// text: subtitle of the n-th last completed task (1 to 4)
inline std::string oldTaskSubtitle(std::int32_t n) { return "oldquestsubtitle" + std::to_string(n); }

// ---------------------------------------------------------------- farm and market

// int: bales per trip, less the fixed bonus
inline constexpr char balesPerTrip[] = "TekSeferdeTasinanYemek";
// int: feed carriers hired
inline constexpr char carrierCount[] = "TarlaCalisanSayisi";
// int: farm milestone threshold
inline constexpr char farmNextMilestoneAt[] = "AktifMilestoneMegaUpgradeTarla";
// int: farm milestone row
inline constexpr char farmMilestoneRow[] = "AktifSatirMilestoneMegaUpgradeTarla";
// int: warehouse upgrades
inline constexpr char warehouseLevel[] = "sepetsatinalupgsayisi";
// int: irrigation upgrades
inline constexpr char irrigationLevel[] = "sepetyenilemeupgsayisi";
// int: barn capacity in bales
inline constexpr char baleCapacity[] = "MaxToplanabilenMal";
// float: base growth seconds of a plot
inline constexpr char baseGrowSeconds[] = "_MakstimerToplananMal";
// int: fields open
inline constexpr char fieldCount[] = "TarlaSayisi";
// int: farmers hired
inline constexpr char farmerCount[] = "TarlaFarmerSayisi";

// ---------------------------------------------------------------- animal lists (text lists, by tag)

inline constexpr char bigPenKinds[] = "buyukalanhayvan";       // kinds owned for big pens
inline constexpr char smallPenKinds[] = "kucukalanhayvan";     // kinds owned for small pens
inline constexpr char roundPenKinds[] = "yuvarlakalanhayvan";  // kinds owned for round pens
inline constexpr char wetPenKinds[] = "sulakalanhayvan";       // kinds owned for wet pens
inline constexpr char ownedKinds[] = "tumhayvanlar";           // every kind owned, in the order first added

// ---------------------------------------------------------------- offline earnings and mine

inline constexpr char extraOfflineHours[] = "ExtraOfflineHours";      // int: hours added to the offline limit
inline constexpr char extraOfflineEarning[] = "ExtraOfflineEarning";  // int: percent added to offline earnings
inline constexpr char mineAttempts[] = "MadenHakki";                  // int: mine attempts left
inline constexpr char mineSilver[] = "Maden_gumus";                   // int: silver stones held
inline constexpr char mineGold[] = "Maden_altin";                     // int: gold stones held
inline constexpr char mineCopper[] = "Maden_bakir";                   // int: copper stones held
inline constexpr char mineIron[] = "Maden_demir";                     // int: iron stones held
inline constexpr char mineBronze[] = "Maden_bronz";                   // int: bronze stones held
inline constexpr char mineRuby[] = "Maden_yakut";                     // int: rubies held
inline constexpr char mineHintTaps[] = "madenguidekackere";           // int: taps made on the mine's action button, for its hints

// ---------------------------------------------------------------- per station number n
// Stations and monuments share these; n is the station (or monument) number.
// All are written when the station is bought.

// int: 1 once station n is bought; its presence is the test for a bought station
inline std::string stationBought(std::int32_t n) { return "SatinAlinanBolge" + std::to_string(n); }
// float: base processing seconds of one service
inline std::string stationProcess(std::int32_t n) { return "BolgeProccess" + std::to_string(n); }
// float: variety factor of the earnings
inline std::string stationVariety(std::int32_t n) { return "BolgeParaartirici" + std::to_string(n); }
// int: upgrades made at the station
inline std::string stationUpgradeTotal(std::int32_t n) { return "GenelUpgradeToplami" + std::to_string(n); }
// int: workers hired, 1 to 3
inline std::string stationWorkers(std::int32_t n) { return "Managersayisi" + std::to_string(n); }
// text: flat per-service earnings added by milestones, decimal
inline std::string stationMilestoneEarnings(std::int32_t n) {
  return "BolgeMegaUpgradeEklenenPara" + std::to_string(n);
}
// int: 2 x the milestone row reached
inline std::string stationMilestoneMultiplier(std::int32_t n) { return "BolgeMegaKazancKacX" + std::to_string(n); }
// float: written as 1, never read
inline std::string stationMegaFactor(std::int32_t n) { return "BolgeKatlanMega" + std::to_string(n); }
// int: milestones passed
inline std::string stationMilestonesPassed(std::int32_t n) { return "Milestoneatlandi" + std::to_string(n); }
// int: food capacity of the pen
inline std::string stationFoodCapacity(std::int32_t n) { return "MaxBolgeHp" + std::to_string(n); }
// int: most young animals kept for sale
inline std::string stationYoungAnimalCap(std::int32_t n) { return "BolgeUrunSayisi" + std::to_string(n); }
// float: base seconds per birth
inline std::string stationBirthSeconds(std::int32_t n) { return "MaxDogumSuresi" + std::to_string(n); }
// text: the animal kind kept at the station
inline std::string stationAnimalKind(std::int32_t n) { return "kayitliHayvan" + std::to_string(n); }
// bool: a gem-stone bonus is running
inline std::string stationGemBonusActive(std::int32_t n) { return "tasozellikkullaniliyor" + std::to_string(n); }
// float: gem-stone speed term
inline std::string stationGemSpeed(std::int32_t n) { return "bolgedetashiz" + std::to_string(n); }
// float: gem-stone earnings factor
inline std::string stationGemEarnings(std::int32_t n) { return "bolgedetaskazanc" + std::to_string(n); }
// float: gem-stone food-capacity factor
inline std::string stationGemFood(std::int32_t n) { return "bolgedetasyem" + std::to_string(n); }
// int: gem stone in use, 6 = none
inline std::string stationGemInUse(std::int32_t n) { return "kullanilantasnumarasi" + std::to_string(n); }
// text: UTC time the gem-stone bonus started
inline std::string stationGemStart(std::int32_t n) { return "timesavedTaslarbolge" + std::to_string(n); }

// The upgrade panel's counts of station n.

// int: wait-time upgrades bought
inline std::string stationWaitTimeSteps(std::int32_t n) { return "BolgeProccessupgkac" + std::to_string(n); }
// int: variety upgrades bought
inline std::string stationVarietySteps(std::int32_t n) { return "BolgeParaartiriciupgkac" + std::to_string(n); }
// int: upgrade total at which the next milestone falls
inline std::string stationNextMilestoneAt(std::int32_t n) { return "AktifMilestoneMegaUpgrade" + std::to_string(n); }
// int: milestone row reached
inline std::string stationMilestoneRow(std::int32_t n) { return "AktifSatirMilestoneMegaUpgrade" + std::to_string(n); }
// int: a term of both step prices
inline std::string stationVarietyMilestoneRow(std::int32_t n) {
  return "AktifSatirMilestoneBolgeParaartirici" + std::to_string(n);
}
// int: written as 1, never read
inline std::string stationWaitTimeMilestoneRow(std::int32_t n) {
  return "AktifSatirMilestoneBolgeProccess" + std::to_string(n);
}

// ---------------------------------------------------------------- per monument key number n
// A monument's keys carry its key number (Monument::keyNumber, the monument's
// ordinal + 100), never a station number. It also keeps the station keys
// SatinAlinanBolge, BolgeUnlocked, GenelUpgradeToplami, BolgeMegaKazancKacX,
// BolgeMegaUpgradeEklenenPara and AktifSatirMilestoneMegaUpgrade under it.

// float: seconds a guided group waits at the monument
inline std::string monumentWaitSeconds(std::int32_t n) { return "BolgeManagerBeklemeSuresi" + std::to_string(n); }
// int: variety level of the monument
inline std::string monumentVariety(std::int32_t n) { return "BolgeCesitlilik" + std::to_string(n); }
// int: wait steps counted on the monument's panel (1 when opened)
inline std::string monumentWaitSteps(std::int32_t n) { return "bolgeBeklemeupgkac" + std::to_string(n); }
// int: variety steps counted on the monument's panel (1 when opened)
inline std::string monumentVarietySteps(std::int32_t n) { return "bolgeCesitlilikupgkac" + std::to_string(n); }
// int: written as 1 when opened, never read
inline std::string monumentWaitMilestoneRow(std::int32_t n) {
  return "AktifSatirMilestonebolgeBekleme" + std::to_string(n);
}
// int: written as 1 when opened, never read
inline std::string monumentVarietyMilestoneRow(std::int32_t n) {
  return "AktifSatirMilestonebolgeCesitlilik" + std::to_string(n);
}

// Unlocking the zone of station (or monument) n.

// int: present once the zone is unlocked
inline std::string zoneUnlocked(std::int32_t n) { return "BolgeUnlocked" + std::to_string(n); }
// int: present once the unlock timer was started
inline std::string unlockTimerStarted(std::int32_t n) { return "StationTimerSetted" + std::to_string(n); }
// text: local time (with its offset) the unlock timer started
inline std::string unlockTimerStart(std::int32_t n) { return "StationUnlockTimeSave" + std::to_string(n); }

}  // namespace bc::keys
