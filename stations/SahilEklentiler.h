#pragma once

#include <cstdint>
#include <string>

#include "core/Game.h"
#include "platform/Task.h"
#include "platform/Vec.h"
#include "platform/WallClock.h"

namespace bc {

class BolgeSc;
class insan;
class HayvanAi;

// An animal station: a pen with a service zone in front of it. It owns the
// numbers of the economy (price, processing time, per-service earnings with
// every multiplier), its food stock and its milestones. Stations are sibling
// objects under one parent, in a fixed order; the first child of each is its
// zone (BolgeSc).
class SahilEklentiler : public GameBehaviour {
  BC_COMPONENT(SahilEklentiler)
 public:
  // ---- identity ----
  std::int32_t NumKac = 0;          // sibling index + 2; the {n} of its save keys
  std::int32_t kacincisirada = 0;   // sibling index

  // ---- scene-set data ----
  bool KucukAlan = false, BuyukAlan = false, YuvarlakAlan = false, SulakAlan = false;
  std::string _baslangicHayvani;
  platform::Vec2 GezilecekAlan{4, 3};  // half-width and half-depth of the stroll area
  double BolgeProccessupgfiyat = 0;
  double BolgeParaartiriciupgfiyat = 0;
  platform::GameObject* _placeholder = nullptr;     // shown before purchase
  platform::GameObject* _stationBody = nullptr;     // shown once bought
  platform::GameObject* _cameraFocus = nullptr;
  platform::GameObject* _yemBirakmaNoktasi = nullptr;  // where feed carriers unload
  platform::GameObject* _urunContainer = nullptr;   // young animals ready for sale
  platform::GameObject* _balyaContainer = nullptr;  // 60 feed-bale objects
  platform::GameObject* _motherArea = nullptr;
  platform::GameObject* _yemYokSign = nullptr;      // no-food sign
  platform::GameObject* _yemGeliyorSign = nullptr;  // food-on-the-way sign
  platform::GameObject* _upgradePanel = nullptr;
  platform::GameObject* _gemPanel = nullptr;
  platform::GameObject* _gorevTracker = nullptr;

  // ---- prices ----
  double SonFiyat = 0;
  double ManagerFiyat = 0;

  // ---- base earnings and time ----
  float baslatildigi_ilkSaniye = 0;
  double kesinkazancdatasi = 0;
  double kazandirdigi_ilkPara = 0;

  // ---- saved state ----
  bool alinmis = false;
  float ProccesSec = 1;
  float Paraartirici = 1;
  std::int32_t genelupgradetoplami = 0;
  std::int32_t Managersayisi = 0;
  double MegaUpgradeEklenenPara = 0;
  std::int32_t Milestoneatlandi = 0;
  std::int32_t MaxHp = 0;
  float MaxDogumSuresi = 0;
  std::int32_t MaxUrunSayisi = 0;
  std::string kayitliHayvan;
  bool tasozellikkullaniliyor = false;
  float tas_hizartisi = 1, tas_kazancartisi = 1, tas_yemartisi = 1;
  platform::WallClock::TimePoint TasstartTime{};

  // ---- running state ----
  std::int32_t Hp = 0;
  std::int32_t UrunSayisi = 0;
  bool isdead = false;
  double UrunKacPara = 0;
  float proccessHesaplayici = 0;
  std::int32_t MegaKazancKacx = 0;
  float yemekyemetimer = 0, randomyemektimer = 0;
  bool yemgeliyorbool = false, BiriBesliyor = false;
  std::string _BolgeName;
  platform::GameObject* _HayvanPool = nullptr;
  platform::GameObject* _manager1 = nullptr;
  platform::GameObject* _manager2 = nullptr;
  platform::GameObject* _manager3 = nullptr;

  // ---- operations ----
  double SonKazandirdigiPara() const;
  float BirislemKacSaniyeSuruyor();
  float GuncelDogumSuresi() const;
  void Cashver();
  // Hands one young animal to the visitor; false when the stock was empty.
  bool UrunuMusteriyeVer(platform::GameObject* followPoint, insan* visitor);
  void YemVer(std::int32_t amount);
  void StartYemVer();
  void OpenStation();
  void GetStart();
  void ManagerAtandi();
  void HayvanDegistir(const std::string& kind);
  void BolgeBeklemeAyarlandi();
  void BolgeCesitlilikAyarlandi(float add);
  void istasyonMegaUpgradeAyarlandi(std::int32_t row);
  void UpgradeStation();
  void DogumStart();
  void OpenObjects();
  void MotherHayvanAyarla();
  void CheckManagerobjs();
  void YemObjs();
  void AnimalKontrolDuzeldim();
  void AnimalKontrolisDead();
  BolgeSc* zone() const;

  // The per-frame eating step; its own operation so tests and the farm
  // share one path.
  void YemekYeHayvan();
  // The gem-stone bonus check that runs once a second while one is active.
  void TasKontrol();
  // Takes the first free animal of the station's pool into the sale
  // container at `at` and activates it; null when the pool is empty.
  HayvanAi* yeniHayvan(platform::Vec3 at);
  // The text of a per-station save key: prefix followed by NumKac.
  std::string key(const char* prefix) const;
  // Seconds since the gem-stone bonus was last checked.
  float tasKontrolTimer = 0;

 protected:
  void awake() override;
  void start() override;
  void update() override;
  void onTap() override;

 private:
  platform::Task tapSequence();
  void computeIdentity();
};

}  // namespace bc
