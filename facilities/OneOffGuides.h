#pragma once

#include <array>

#include "core/Game.h"
#include "platform/Vec.h"

namespace bc {

class Barn;
class MineEntrance;

// The guides a player meets once, after the first-play tutorial: the
// feeding guide the first time the barn sends goods, the mine once 30
// visitors were served, and the first gem found there, used on a pen. Each
// text covers the farm and is opened through the panel owner, so the farm
// refuses taps while it is up; the camera still flies to what the text
// speaks of. A farm whose player confirmed the feeding guide in an earlier
// run has none of them.
class OneOffGuides : public GameBehaviour {
  BC_COMPONENT(OneOffGuides, "TekliGuides")
 public:
  static constexpr float kCameraRate = 4;
  static constexpr float kArrived = 0.5f;
  enum Text { Feeding, Mine, AfterDig, AfterStone, kTexts };

  // ---- from the scene ----
  platform::GameObject* guidePanel = nullptr;  // the shade over the farm
  std::array<platform::GameObject*, kTexts> texts{};
  // On the pen panel's add-on tab, the gems tab, the ruby, the confirmation
  // and the panel's close button, in the order the player meets them.
  std::array<platform::GameObject*, 5> stoneHands{};
  platform::GameObject* mineCloseHand = nullptr;
  platform::GameObject* cowAreaPointer = nullptr;  // over the pen the gem is for; moved there
  Barn* barn = nullptr;
  MineEntrance* mine = nullptr;
  std::size_t cowStation = 0;  // the cow pen among the barn's stations
  // Where the camera stands, from what it shows.
  platform::Vec3 carrierView{0, 55, -55};
  platform::Vec3 mineView{0, 60, -60};
  platform::Vec3 cowAreaView{0, 65, -65};

  // ---- state ----
  bool feedingConfirmed = false;  // tiklandi
  bool mineShown = false;         // tiklandi2
  bool stoneGiven = false;        // madenverildi
  bool cowAreaShown = false;      // inekgosterildi

  static void registerOperations(platform::OperationRegistry& ops);
  // Whether a farm starting now has the guides.
  static bool due(Game& game);

  // The texts' buttons, by the names the scene binds.
  void feedingRead();     // YemGuideGosterildi
  void mineRead();        // MadenilkYaziTamamlandi
  void afterDigRead();    // MadenKullanildi
  void afterStoneRead();  // TasKullanildi

  // The pen the gem guide points at (null until chosen).
  platform::GameObject* cowArea() const { return cowArea_; }
  bool guideOpen() const { return guideOpen_; }

 protected:
  void start() override;
  void update() override;

 private:
  void openGuide(int text);  // text -1: the shade alone, while the camera flies
  void closeGuide();
  bool otherPanelOpen();
  void cameraOn(bool on);
  bool flyToward(platform::Vec3 point);  // true once there
  platform::GameObject* carrier() const;
  platform::GameObject* chooseCowArea() const;
  void showStoneHand(int shown);  // -1 hides all

  bool guideOpen_ = false;
  bool mineFlight_ = false;
  bool cowFlight_ = false;
  platform::GameObject* cowArea_ = nullptr;
};

}  // namespace bc
