#pragma once

#include <cstdint>
#include <vector>

#include "core/Game.h"
#include "platform/Task.h"

namespace bc::platform {
class Animator;
class Text;
}  // namespace bc::platform

namespace bc {

class AlisverisSepeti;
class SahilEklentiler;
class TasiyiciCiftlik;

// The barn's shared record: the warehouse stock and the hired crews, read by
// the farm panel, the farmers, the carriers, the stations and the tutorials.
struct AlisverisSepetiShared {
  std::int32_t MaxToplanabilenMal = 0;      // warehouse capacity, bales
  std::int32_t AktifToplnanMal = 0;         // bales in stock now (not saved)
  std::int32_t TekSeferdeTasinanYemek = 0;  // bales a carrier may take per trip
  std::int32_t CalisanSayisi = 0;           // carriers hired
  std::int32_t FarmerSayisi = 0;            // farmers hired
  std::int32_t TarlaSayisi = 0;             // fields open
  platform::GameObject* _showpress = nullptr;  // tap hint over the barn
  platform::GameObject* _barnicon = nullptr;   // barn icon on the screen edge
  AlisverisSepeti* sepet = nullptr;            // the barn of the loaded farm
  bool durumYaziliyor = false;                 // the farm's state describer is installed
};

// The barn: stocks the bales the farmers bring, sends a carrier to the
// hungriest station when tapped, and opens the hired crews and the fields.
class AlisverisSepeti : public GameBehaviour {
  BC_COMPONENT(AlisverisSepeti)
 public:
  // The per-trip value is stored without the 10 every carrier has on top.
  static constexpr std::int32_t kTemelTasima = 10;
  static constexpr std::size_t kYiginSayisi = 90;  // bale piles
  static constexpr std::size_t kEkipSayisi = 20;   // farmers, carriers

  float _Makstimer = 60;  // base growth time of a wheat plot, seconds
  std::vector<SahilEklentiler*> gos;          // the stations, in station order
  std::vector<TasiyiciCiftlik*> tasiyicilar;  // children of _tasiyiciOpener
  platform::GameObject* _farmersOpener = nullptr;
  platform::GameObject* _tasiyiciOpener = nullptr;
  platform::GameObject* _tarlaOpener = nullptr;
  platform::GameObject* _elimizdekimallar = nullptr;
  platform::GameObject* _cameraNoktasi = nullptr;
  platform::Animator* _animKulube = nullptr;
  platform::Text* kalansepet = nullptr;

  AlisverisSepetiShared& shared() const { return game().shared<AlisverisSepetiShared>(); }

  float MakstimerNow() const;
  void MusaitiGonder();
  SahilEklentiler* HedefBolge();
  // A station has run out of food: prompt the player to tap the barn.
  static void TiklamakGerek(Game& game);
  void OpenFarmers();
  void OpenTasiyici();
  void OpenTarla();
  void OpenElimizdekiMallar();
  void Gettext();
  void BurayiGoster();

  // Loads the saved farm values into the shared record (the per-trip value
  // with its 10 on top).
  void Yukle();
  // Finds the stations: the ones under "BolgelerTransform" in child order, or
  // every station of the scene in station order when the zone points carry none.
  void IstasyonlariTopla();

 protected:
  void start() override;
  void update() override;
  void onTap() override;
  void onDestroy() override;

 private:
  platform::Task tapSequence();
  platform::Task burayiGosterSequence();
};

}  // namespace bc
