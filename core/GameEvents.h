#pragma once

#include <cstdint>
#include <string>

namespace bc {

// What happens in a game that listeners outside the behaviour concerned
// care about (quests, the task chain, the tutorial, statistics, the UFO).
// Each is published on Game::events() at the moment it happens; a listener
// subscribes instead of editing the behaviour it watches.

// A tap on a station's pen, whether or not its panel could open (a station
// not bought yet, another panel open).
struct StationTapped {
  std::int32_t stationNumber = 0;
};

// A zone handed one of its station's young animals to a visitor; price is
// what the service put on the visitor's bill.
struct AnimalSold {
  std::int32_t stationNumber = 0;
  std::string animalKind;
  double price = 0;
};

// A visitor's bill went into the money balance at a cash desk.
struct VisitorPaid {
  double amount = 0;
  std::int32_t deskNumber = 0;
};

// The veterinary clinic finished a treatment and its earnings went into the
// money balance. stationNumber is the station that sold the treated animal
// (0 when the animal no longer knows its pen).
struct TreatmentPaid {
  std::int32_t stationNumber = 0;
  double amount = 0;
};

// The vending machine's waiting money went into the money balance.
struct VendingCollected {
  double amount = 0;
};

// A visitor who paid was counted as served.
struct VisitorServed {
  std::int32_t deskNumber = 0;
};

// A zone sent away a visitor heading for it (its queues were full);
// stationName is the station's shown name.
struct ZoneTurnedVisitorAway {
  std::int32_t stationNumber = 0;
  std::string stationName;
};

// The veterinary clinic's queue was full and a visitor gave up on it.
struct ClinicTurnedVisitorAway {};

// A panel was shown and took the panel-open flag, or gave it back when it
// closed; name is the panel object's scene name.
struct PanelOpened {
  std::string name;
};
struct PanelClosed {
  std::string name;
};

enum class Purchase {
  Station,
  StationWaitTime,
  StationVariety,
  StationWorker,
  CashDesk,
  CashierTraining,
  FarmIrrigation,
  FarmWarehouse,
  FarmFarmer,
  FarmCarrier,
  FarmStrength,
  ParkingSpaces,
  Advertising,
  ClinicCare,
  ClinicSpeed,
  ClinicQueue,
  ClinicVet,
  Monument,
  MonumentWaitTime,
  MonumentVariety,
};

// Money was spent on something and its effect applied. number is the
// station or desk it was for, 0 for the farm's upgrades.
struct PurchaseMade {
  Purchase what = Purchase::Station;
  double price = 0;
  std::int32_t number = 0;
};

// The day's grand chest was opened and its reward granted; chestsOpened is
// the lifetime count (`gunlukgorevkackereyapildi`) after this one. Mascots
// and guides listen for it.
struct DailyChestOpened {
  std::int32_t chestsOpened = 0;
};

}  // namespace bc
