#pragma once

#include <cstdint>
#include <vector>

#include "core/Game.h"
#include "platform/Ref.h"
#include "platform/Task.h"

namespace bc::platform {
class Animator;
class Text;
}  // namespace bc::platform

namespace bc {

class Barn;
class AnimalStation;
class FeedCarrier;

// The barn's shared record: the warehouse stock and the hired crews, read by
// the farm panel, the farmers, the carriers, the stations and the tutorials.
struct BarnShared {
  std::int32_t baleCapacity = 0;      // warehouse capacity, bales
  std::int32_t balesInStock = 0;         // bales in stock now (not saved)
  std::int32_t balesPerTrip = 0;  // bales a carrier may take per trip
  std::int32_t carrierCount = 0;           // carriers hired
  std::int32_t farmerCount = 0;            // farmers hired
  std::int32_t openFieldCount = 0;             // fields open
  platform::Ref<platform::GameObject> tapHint;  // tap hint over the barn
  platform::Ref<platform::GameObject> barnIcon;   // barn icon on the screen edge
  platform::Ref<Barn> currentBarn;            // the barn of the loaded farm
  bool stateDescriberAdded = false;                 // the farm's state describer is installed

  // The barn of the next farm loads the counts and the stock again when it
  // starts; the describer stays installed for the whole game.
  void clearSceneState() {
    const bool describer = stateDescriberAdded;
    *this = {};
    stateDescriberAdded = describer;
  }
};

// The barn: stocks the bales the farmers bring, sends a carrier to the
// hungriest station when tapped, and opens the hired crews and the fields.
class Barn : public GameBehaviour {
  BC_COMPONENT(Barn, "AlisverisSepeti")
 public:
  // The per-trip value is stored without the 10 every carrier has on top.
  static constexpr std::int32_t kPerTripBonus = 10;
  static constexpr std::size_t kPileCount = 90;  // bale piles
  static constexpr std::size_t kCrewSize = 20;   // farmers, carriers

  float baseGrowSeconds = 60;  // base growth time of a wheat plot, seconds
  std::vector<AnimalStation*> stations;          // the stations, in station order
  std::vector<FeedCarrier*> feedCarriers;  // children of carriersRoot
  platform::GameObject* farmersRoot = nullptr;
  platform::GameObject* carriersRoot = nullptr;
  platform::GameObject* fieldsRoot = nullptr;
  platform::GameObject* balePilesRoot = nullptr;
  platform::GameObject* panelCameraPoint = nullptr;
  platform::Animator* barnAnimator = nullptr;
  platform::Text* stockText = nullptr;

  BarnShared& shared() const { return game().shared<BarnShared>(); }

  float growSeconds() const;
  void sendIdleCarrier();
  AnimalStation* hungriestStation();
  // A station has run out of food: prompt the player to tap the barn.
  static void promptBarnTap(Game& game);
  void openFarmers();
  void openCarriers();
  void openFields();
  void showBalePiles();
  void refreshStockText();
  void flyCameraToBarn();

  // Loads the saved farm values into the shared record (the per-trip value
  // with its 10 on top).
  void loadFarmValues();
  // Finds the stations: the ones under "BolgelerTransform" in child order, or
  // every station of the scene in station order when the zone points carry none.
  void collectStations();

 protected:
  void start() override;
  void update() override;
  void onTap() override;

 private:
  platform::Task tapSequence();
  platform::Task flyCameraToBarnSequence();
};

}  // namespace bc
