#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Game.h"
#include "platform/Task.h"

namespace bc::platform {
class Animator;
class Button;
class Slider;
class Text;
}  // namespace bc::platform

namespace bc {

class AlisverisSepeti;
struct AlisverisSepetiShared;

// The farm panel: five upgrades (irrigation, warehouse, farmers, carriers,
// strength), their prices, the milestone that opens a new field, and the
// farm's figures.
class AlisverisSepetiUi : public GameBehaviour {
  BC_COMPONENT(AlisverisSepetiUi)
 public:
  enum Satir : std::size_t { Yenileme, Satinal, Farmer, Tasiyici, Guc, kSatirSayisi };
  // Widgets of one upgrade row.
  struct SatirUi {
    platform::Text* title = nullptr;
    platform::Text* subtitle = nullptr;
    platform::Text* step = nullptr;
    platform::Text* price = nullptr;
    platform::Button* button = nullptr;
  };
  static constexpr std::int32_t kYenilemeMax = 1200;
  static constexpr std::int32_t kSatinalMax = 30000;
  static constexpr std::int32_t kEkipMax = 20;
  static constexpr std::int32_t kGucMax = 200;
  static constexpr std::int32_t kYeniTarlaYaziSiniri = 44;  // the reward line goes once this many fields are open

  // Base prices (from the scene) and current prices.
  double sepetyenilemefiyati = 0, sepetyenilemeGuncelfiyat = 0;
  double sepetsatinalfiyati = 0, sepetsatinalGuncelfiyat = 0;
  double farmerfiyat = 0, farmerGuncelfiyat = 0;
  double tasiyicifiyat = 0, tasiyiciGuncelfiyat = 0;
  double tasinabilenMalfiyat = 0, tasinabilenMalGuncelfiyat = 0;
  std::int32_t sepetyenilemeupgsayisi = 1;
  std::int32_t sepetsatinalupgsayisi = 1;
  std::int32_t MilestoneMax = 35;
  std::int32_t AktifMilestoneMegaUpgrade = 1;
  std::int32_t AktifSatirMilestoneMegaUpgrade = 1;

  std::array<SatirUi, kSatirSayisi> satirlar{};
  platform::Text* _titleText = nullptr;
  platform::Text* _subtitleText = nullptr;
  platform::Text* _processText = nullptr;
  platform::Text* _kapasiteText = nullptr;
  platform::Text* _ciftciText = nullptr;
  platform::Text* _tasiyiciText = nullptr;
  platform::Text* _gucText = nullptr;
  platform::Text* _tarlaText = nullptr;
  platform::Text* _milestoneText = nullptr;
  platform::Slider* _sepetyenilemeSlider = nullptr;
  platform::GameObject* _newfieldtext = nullptr;  // carries the reward Text
  AlisverisSepeti* _sepet = nullptr;
  platform::Animator* _anim = nullptr;

  // Button operations.
  void SepetyenilemeUPG();
  void SepetsatinalUPG();
  void FarmerHire();
  void CalisanHire();
  void TekSeferdeTasinanYemek();
  void KameraDuzelt();
  // Writes what the purchases changed and the money balance.
  void Kaydet();
  void MilestoneMegaUpgrade();

  void FiyatlariHesapla();
  double fiyat(Satir s) const;
  bool limitAltinda(Satir s) const;
  // Purchases not yet written by Kaydet.
  bool kaydedilmemis() const { return kaydedilmemis_; }
  std::string milestoneYazisi() const;

 protected:
  void onEnable() override;
  void start() override;
  void update() override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;

 private:
  AlisverisSepetiShared& sh() const;
  void yukle();
  bool ode(Satir s);
  void satinAlindi(Satir s);
  void milestoneGoster();
  void setTexts();
  std::int32_t tarlaObjeSayisi() const;
  platform::Task kapat();
  bool yuklendi_ = false;
  bool kaydedilmemis_ = false;
};

}  // namespace bc
