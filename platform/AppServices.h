#pragma once

#include <string>
#include <vector>

namespace bc::platform {

class Log;

enum class Reachability { NotReachable, ViaCarrier, ViaLocalArea };

// What the game asks of the application around it.
class AppServices {
 public:
  explicit AppServices(Log& log) : log_(log) {}

  std::string version = "0.0.0";
  bool paused() const { return paused_; }
  bool focused() const { return focused_; }
  void setPaused(bool p) { paused_ = p; }
  void setFocused(bool f) { focused_ = f; }

  // Quit is a request: the front end or runner ends the loop after the frame.
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  Reachability reachability() const { return reachability_; }
  void setReachability(Reachability r) { reachability_ = r; }

  // Opens an address in the user's browser without a shell. Only http,
  // https and mailto addresses are opened; the launch is skipped (only
  // recorded) when launching is off, as in tests and headless runs.
  bool openUrl(const std::string& url);
  void setLaunchEnabled(bool on) { launchEnabled_ = on; }
  const std::vector<std::string>& openedUrls() const { return opened_; }

 private:
  Log& log_;
  bool paused_ = false;
  bool focused_ = true;
  bool quitRequested_ = false;
  bool launchEnabled_ = false;
  Reachability reachability_ = Reachability::ViaLocalArea;
  std::vector<std::string> opened_;
};

}  // namespace bc::platform
