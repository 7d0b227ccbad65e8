#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Game.h"
#include "platform/Animator.h"
#include "platform/NavAgent.h"
#include "platform/Task.h"
#include "platform/Vec.h"

namespace bc {

class Arabam;
class HayvanAi;
class SahilEklentiler;

// A visitor: walks from its vehicle to the start point, draws destinations
// from the open set, is served at zones, pays at a cash desk and goes home.
// Zones, desks, the clinic and vehicles steer it by writing its public
// fields and calling its operations, so those keep the game's own names.
class insan : public GameBehaviour {
  BC_COMPONENT(insan)
 public:
  // ---- movement ----
  platform::NavAgent* _nav = nullptr;
  platform::Vec3 TargetDestination;
  platform::Vec3 _olddestination;
  float timerrota = 0;
  platform::Animator* _myanim = nullptr;

  // ---- visit bookkeeping ----
  double Kacparaborcumvar = 0;
  std::int32_t GezdigimYerler = 0;
  std::int32_t songittigimbolgeNum = -1;
  std::int32_t GidilenBolgeNum = 0;
  std::int32_t kizarsamgiderim = 0;
  bool kizdim = false;
  bool sayimyapildi = false;
  bool forstart = false;
  HayvanAi* myanimal = nullptr;
  std::array<std::int32_t, 4> Hayvanvarsanums{0, 2, 2, 0};
  bool otobustengeldim = false;
  bool reklamdangeldim = false;
  Arabam* _mycar = nullptr;
  platform::GameObject* _insanPool = nullptr;

  // ---- destination flags and timers ----
  bool gezmeyeBasladim = false;
  bool bakmayabasladim = false;
  bool iseBasladim = false;
  bool sirayagirmekistiyorum = false;
  bool sirayagirdim = false;
  bool almakistiyorum = false;
  float geziyorumtimer = 0;
  float timerforNextDest = 0;
  platform::Vec3 _gezmeortasi;
  platform::Vec3 _oldgezmerotasi;
  SahilEklentiler* _bakilanUrunBolgesi = nullptr;
  bool restorangidiyorum = false;
  bool dilekkuyusugidiyorum = false;
  bool dilekkuyusugittim = false;
  float dilektimer = 0;
  bool temizlikgidiyorum = false;
  bool temizligegittim = false;
  bool alisverisbitti = false;
  bool kasayiariyorum = false;
  bool kasayageldim = false;
  std::int32_t hangikasayagidiyorumNUM = 0;
  platform::GameObject* _HedefYazarKasa = nullptr;
  std::int32_t kasaaradimkackere = 0;
  bool cikisagidiyorum = false;
  bool kapidanciktim = false;
  bool hizmetguzeldi = false;
  bool enabledlater = false;

  // ---- reports (complaints panel) ----
  std::int32_t SorunNum = 0;
  std::string dukkanismi;

  // ---- scene points, looked up by name at creation ----
  platform::GameObject* StartObj = nullptr;          // "Start"
  platform::GameObject* CikisObj = nullptr;          // "CikisKapisi"
  platform::GameObject* _bolgetransforms = nullptr;  // "BolgelerTransform"
  platform::GameObject* _restorantransform = nullptr;     // "VetGelinenNokta"
  platform::GameObject* _dilekkuyusutransform = nullptr;  // "HavuzGelinenNokta"
  platform::GameObject* _temizliknoktasi = nullptr;       // "TemizlikGelinenNokta"
  platform::Vec3 _mydilekkuyupos;
  platform::Vec3 _temizliknoktasibeklemealani;

  // ---- template references (set by the template builder) ----
  platform::GameObject* TasimaEli = nullptr;           // hand point the bought animal follows
  platform::GameObject* HayvanTakipNoktasi = nullptr;  // point handed to the selling station
  platform::GameObject* _vucut = nullptr;              // body; its material index is the palette colour
  platform::GameObject* _sapkalar = nullptr;           // at least 23 hats
  platform::GameObject* _ifadeler = nullptr;           // at least 6 expression signs
  platform::GameObject* _paracoinel = nullptr;         // coin in hand at the well
  std::int32_t bodyMaterial = 0;                       // palette index set by the vehicle

  // ---- operations other parts call ----
  void FindNewLocation();
  void KasayaGidiyorum();
  void CikisaGit();
  void ArabayaGit();
  void RestoranGit();
  void TemizlikGit();
  void BolgeGit(int zone);  // Bolge1Git() .. Bolge8Git()
  void BolgeFalser();
  void StartFalser();
  // Shows expression sign i (0 unhappy, 1 happy, 4 talking, 5 angry).
  void showExpression(int i, bool shown);

 protected:
  void awake() override;
  void onEnable() override;
  void start() override;
  void update() override;
  void fixedUpdate() override;

 private:
  platform::Task delayedPathRequest();
  void chooseDestination();
  void browse();
  void leave();
  void wishingWellAndCleaning();
  bool agentMayMove() const;
  void setAnimBool(const char* name, bool v);
  // Whether the scene holds a behaviour of this class (a side attraction).
  bool facilityPresent(const char* typeName) const;
};

}  // namespace bc
