#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bc::platform {
class Button;
class GameObject;
}  // namespace bc::platform

namespace bc {

class AutoplayPlayer;

// What the autoplay player does on the first farm, one decision at a time:
// it reads the farm as a player sees it (object names, which pens are
// built, which buttons are lit, what the price labels say) and acts only
// by clicking through AutoplayClicker.
class AutoplayVisits {
 public:
  // How far ahead the player saves for the next station: when its price is
  // within this many minutes of income, upgrades wait.
  static constexpr double kSavingMinutes = 8;
  // The purchase list is looked at this often even when nothing is due.
  static constexpr double kListEverySeconds = 60;
  // A hungry pen sends the player to the barn, at most this often.
  static constexpr double kFeedEverySeconds = 5;

  explicit AutoplayVisits(AutoplayPlayer& player) : p_(player) {}

  // The first steps of a new player: the language, then the first station.
  void chooseLanguage();
  // One decision: feed a starving pen, buy a station, or visit the next
  // panel of the round (each bought station, the desks, the farm panel, the
  // parking building, a look around by dragging).
  void turn();

  int boughtStations() const;

 private:
  void feedIfStarving();
  bool aPenIsHungry() const;
  void visitList();
  void visitStation(int number);
  void visitDesks();
  void visitFarm();
  void visitParking();
  void lookAround();

  // A tap on a farm object with no panel open and the camera at rest; true
  // when `panel` is up afterwards (checked: it must be, when the tap landed).
  bool openBy(const std::string& building, const std::string& panel);
  void closeWith(const std::string& closeButton);
  // Clicks every lit purchase button under `panel` that the savings allow,
  // holding every other visit; `skip` are buttons that are not purchases.
  void buyWhatIsLit(platform::GameObject& panel, const std::vector<std::string>& skip);
  bool affordable(platform::GameObject& button, double& price) const;
  double reserve() const;
  platform::GameObject* shown(const std::string& path) const;

  AutoplayPlayer& p_;
  int round_ = 0;
  int visits_ = 0;
  std::optional<double> nextStationPrice_;
  double lastListVisit_ = -1e9;
  double lastFeed_ = -1e9;
};

}  // namespace bc
