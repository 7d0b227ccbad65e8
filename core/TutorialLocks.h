#pragma once

#include <string>

namespace bc {

// What the first-play tutorial holds back while it leads a new player: each
// flag, while set, makes its farm object ignore taps. The tutorial sets them
// all when it starts, lifts the one its current step points at and clears
// them all when it ends. Kept per game (Game::shared), so a farm without a
// tutorial sees them all clear.
struct TutorialLocks {
  bool centralBuilding = false;  // the central building's station list
  bool cashDesks = false;        // the desk manager's office
  bool farmHut = false;          // the barn's tap that sends feed
  bool field = false;            // the wheat field's panel
  bool parking = false;          // the parking building
  bool shop = false;             // the pens' upgrade panels

  // The path of what the tutorial's current step asks the player to tap,
  // empty between steps and once it is over (the autoplay player follows it).
  std::string pointedAt;
  bool running = false;

  void setAll(bool on) { centralBuilding = cashDesks = farmHut = field = parking = shop = on; }
  bool any() const { return centralBuilding || cashDesks || farmHut || field || parking || shop; }
  // A new scene starts with nothing held; its tutorial sets what it needs.
  void clearSceneState() {
    setAll(false);
    pointedAt.clear();
    running = false;
  }
};

}  // namespace bc
