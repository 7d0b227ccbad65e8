/*
 * Holds the table of a new game's starting values and turns its rows into calls on the save store.
 * A row names a key and a kind, and writeOne picks the store call and the value field from that
 * kind. The full write and the fill-in of missing keys both go through it, so the two give a key
 * the same kind of value. The clock time and the random source come from the caller; rows that
 * depend on them hold no value and are resolved only when written.
 */
#include "core/FirstRunDefaults.h"

#include <array>
#include <string>
#include <vector>

#include "core/DateTimeText.h"
#include "platform/Random.h"
#include "platform/SaveStore.h"

namespace bc {

namespace {

using K = FirstRunDefaults::Key;
using Kind = FirstRunDefaults::Kind;

// These helpers fill Key by position (key, kind, i, f, b, text), so a change in the order of Key's
// members must be carried into all of them. Each sets only the field its kind reads:
// I("KasaSayisi", 1) gives Kind::Int with i = 1 and leaves the others at zero, false or empty.
constexpr K I(std::string_view key, std::int32_t v) { return K{key, Kind::Int, v, 0, false, {}}; }
constexpr K F(std::string_view key, float v) { return K{key, Kind::Float, 0, v, false, {}}; }
constexpr K B(std::string_view key, bool v) { return K{key, Kind::Bool, 0, 0, v, {}}; }
// Key and text are views, not copies. The rows pass string literals, which live as long as the
// program.
constexpr K T(std::string_view key, std::string_view v) { return K{key, Kind::Text, 0, 0, false, v}; }
constexpr K L(std::string_view tag) { return K{tag, Kind::List, 0, 0, false, {}}; }
constexpr K Now(std::string_view key) { return K{key, Kind::NowUtc, 0, 0, false, {}}; }
constexpr K Id(std::string_view key) { return K{key, Kind::PlayerId, 0, 0, false, {}}; }

// The array's size is deduced, so a row can be added without touching a count. Row order is write
// order. The helper chosen fixes the stored form: Para starts as the text "250", while CRYSTAL
// starts as the integer 20.
constexpr auto kKeys = std::to_array<K>({
    // settings and identity
    B("SetUserConsent", false), T("PlayerBusinessName", "Farm"), Id("Playerid"), I("grafikresolution", 1),
    I("grafikayar", 2), I("ilkkezgirisyaptim", 1), I("AllGuidesDone", 0), F("reklamyuzdesi", 100),
    // seaside leftovers kept in the file format
    I("Sahilkapasitesi", 20), B("ArastirmaBasladi", false), I("insangelmehiziReklamupgkac", 1),
    I("Sahilkapasiteupgkac", 1), I("KonforSezlongTipiupgkac", 0), I("CanKurtaranupgkac", 0),
    I("insangelmehiziReklamSatiraktifmilestone", 1), I("SahilkapasiteSatiraktifmilestone", 1),
    I("KonforSezlongTipiSatiraktifmilestone", 1), I("CanKurtaranSatiraktifmilestone", 1),
    // the age and its statistics
    I("AktifAge", 1), I("AcilanToplamBolge", 0), I("AcilanToplamEser", 0), I("Sezlongtipi", 1), T("SimdiyeKadarKazanilanPara", "0"),
    I("SimdiyeKadarKesilenBilet", 0), T("GirisUcreti", "1"), I("BogulaninsanSayisi", 0), F("CanKurtaranHizi", 0.1f),
    B("CanKurtaranAlindimi", false),
    // permanent upgrades
    I("PermanentpermanentProccessUpglevel", 0), F("PermanentpermanentProccessUpgyuzde", 30),
    I("PermanentpermanentKazancUpglevel", 0), F("PermanentpermanentKazancUpgyuzde", 50),
    I("PermanentpermanentReputationUpglevel", 0), F("PermanentpermanentReputationUpgyuzde", 0),
    I("PermanentpermanentAdsUpglevel", 0), F("PermanentpermanentAdsUpgyuzde", 25),
    I("PermanentpermanentMusteriHiziUpglevel", 0), F("PermanentpermanentMusteriHiziUpgyuzde", 0),
    F("PermanentManagerHiziUpgyuzde", 0), I("PermanentManagerHiziUpglevel", 0),
    // balances, boosts and switches
    T("SecondlyCash", "100"), T("Reputation", "100"), T("Para", "250"), I("CRYSTAL", 20), I("Feedlendi", 0),
    I("EarnBoosted", 1), I("SpeedBoosted", 1), I("EarnerLastOdulint", 1), I("SpeedLastOdulint", 1),
    I("ArastirmaAcilmasiKacsn", 25), I("yapilantoplamarastirma", 0), I("TemizlenmisCopSayisi", 0), I("Eff", 0),
    I("Music", 0), I("Adsclose", 0), I("notifcationClose", 0), I("HizmetverileninsanSayisi", 0),
    I("Soninsansayisi", 0),
    // times and daily quests
    Now("timesaved"), B("insanlargelebilir", false), Now("timeMadenHakkiKaydet"), T("GunlukGorev1", ""),
    I("gunlukgorevkackereyapildi", 0), B("gunlukgorevtamamlandi", false), B("gunlukgorevtoplandi", false),
    // cash desks and parking
    I("KasaSayisi", 1), I("kasiyerLevel1", 0), F("kasasaniye1", 15), F("kasasaniye2", 15), F("kasasaniye3", 15),
    F("kasasaniye4", 15), F("kasasaniye5", 15), F("kasasaniye6", 15), I("parkupgkac", 1), I("adsupgkac", 1),
    I("parkyerisayisi", 5),
    // veterinary clinic
    I("AktifSatirMilestoneCesitlilikRestoran", 1), I("AktifSatirMilestoneProccessRestoran", 1),
    I("AktifSatirMilestoneMegaUpgradeRestoran", 1), I("Restoran_Cesitlilik", 0), I("Restoran_MasaSayisi", 1),
    I("Restoran_CalisanSayisi", 1), I("Restoran_SiraSayisi", 1), F("Restoran_proccessTime", 40),
    T("RestoranMegaUpgradeEklenenPara", "10"), I("Restoran_Proccess", 0), I("RestoranMegaKazancKacX", 1),
    // task chain and counters
    I("otoparkgorevsayisi", 1), I("RestoranSatilanYemek", 0), I("ToplananOtomat", 0), I("EnCokUpgradeYapilanYer", 1),
    I("Gorevsirasikimde", 1), I("Kacgorevtamamlandi", 0),
    // farm and market
    I("TekSeferdeTasinanYemek", 10), I("TarlaCalisanSayisi", 1), I("AktifMilestoneMegaUpgradeTarla", 1),
    I("AktifSatirMilestoneMegaUpgradeTarla", 1), I("sepetsatinalupgsayisi", 1), I("sepetyenilemeupgsayisi", 1),
    I("MaxToplanabilenMal", 100), F("_MakstimerToplananMal", 60), I("TarlaSayisi", 3), I("TarlaFarmerSayisi", 1),
    // animal lists
    L("buyukalanhayvan"), L("kucukalanhayvan"), L("yuvarlakalanhayvan"), L("sulakalanhayvan"), L("tumhayvanlar"),
    // offline earnings
    I("ExtraOfflineHours", 8), I("ExtraOfflineEarning", 50),
    // mine
    I("MadenHakki", 5), I("Maden_gumus", 0), I("Maden_altin", 0), I("Maden_bakir", 0), I("Maden_demir", 0),
    I("Maden_bronz", 0), I("Maden_yakut", 0),
});

}  // namespace

// The span points into the constant table, so it stays valid for the whole run and copies nothing.
std::span<const FirstRunDefaults::Key> FirstRunDefaults::keys() { return kKeys; }

// Writes one row without asking whether its key is already there; writeMissing makes that check
// before it calls.
void FirstRunDefaults::writeOne(platform::SaveStore& save, const Key& k, platform::Random& random,
                                platform::WallClock::TimePoint now) {
  const std::string key(k.key);
  // There is no default case, so a Kind added later writes nothing until it gets its own line
  // here.
  switch (k.kind) {
    case Kind::Int: save.saveInt(key, k.i); break;
    case Kind::Float: save.saveFloat(key, k.f); break;
    case Kind::Bool: save.saveBool(key, k.b); break;
    case Kind::Text: save.saveText(key, std::string(k.text)); break;
    // The list is written even though it has no elements.
    case Kind::List: save.saveList(key, {}); break;
    // The caller's time is used rather than a fresh reading, so timesaved and timeMadenHakkiKaydet
    // get the same text in one full write.
    case Kind::NowUtc: save.saveText(key, utcToText(now)); break;
    // A number is drawn only when this row is written, so a save that already has its Playerid
    // keeps it and uses up no draw in writeMissing.
    case Kind::PlayerId: save.saveInt(key, random.range(0, kPlayerIdEnd)); break;
  }
}

void FirstRunDefaults::write(platform::SaveStore& save, platform::Random& random,
                             platform::WallClock::TimePoint now) {
  // Covers the whole table unconditionally, including keys that already have a value; filling gaps
  // in a game in progress is the job of writeMissing.
  for (const Key& k : kKeys) writeOne(save, k, random, now);
}

int FirstRunDefaults::writeMissing(platform::SaveStore& save, platform::Random& random,
                                   platform::WallClock::TimePoint now) {
  int written = 0;
  for (const Key& k : kKeys) {
    const std::string key(k.key);
    // Lists have a presence check of their own, to match the separate saveList call that writes
    // them.
    const bool present = k.kind == Kind::List ? save.listExists(key) : save.exists(key);
    // Presence alone decides: a key that holds 0 or empty text counts as there and keeps its
    // value. With only Para and Music absent, the loop writes "250" and 0 and the result is 2.
    if (present) continue;
    writeOne(save, k, random, now);
    ++written;
  }
  return written;
}

}  // namespace bc
