#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Game.h"
#include "platform/Animator.h"
#include "platform/Task.h"
#include "platform/ui/Widgets.h"

namespace bc {

// The desks panel: buys the next cash desk and shows how fast all desks
// serve together. Its training rows (KasiyerUpgradeUi) sit beside it in the
// scrolling content, row n at sibling position n.
class KasiyerSatinalUi : public GameBehaviour {
  BC_COMPONENT(KasiyerSatinalUi)
 public:
  double satinalstartprice = 0;
  double satinalGuncelprice = 0;
  std::array<platform::GameObject*, 5> kasiyerlerUi{};
  std::array<platform::GameObject*, 5> kasiyerlerBolge{};
  std::array<float, 7> kasatotalseconds{};  // entry n: desk n's service time; 0 and 6 stay 0
  platform::GameObject* _satinalmadanonce = nullptr;
  platform::RectTransform* _parentim = nullptr;
  platform::GameObject* _kasiyerUiAlan = nullptr;
  platform::Animator* _anim = nullptr;
  platform::Text* headertitle = nullptr;
  platform::Text* headersubtitle = nullptr;
  platform::Text* _titlesatinal = nullptr;
  platform::Text* _subtitlesatinal = nullptr;
  platform::Text* _hiretext = nullptr;
  platform::Text* _cashiercount = nullptr;
  platform::Text* _totalproccess = nullptr;
  platform::Text* _satinalprice = nullptr;
  platform::Button* _satinalbtn = nullptr;
  float timer = 0;

  void Kasalariac();
  void KasaAl();
  void GetText();
  void KameraDuzelt();

  // Visitors per minute over all desks.
  float Kapasite() const;
  // Two decimals with the chosen language's separator.
  static std::string ikiBasamak(Game& game, float v);

 protected:
  void start() override;
  void update() override;

 private:
  platform::Task closing();
  double fiyat() const;
};

}  // namespace bc
