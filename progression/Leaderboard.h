#pragma once

#include <string>
#include <vector>

#include "core/Game.h"
#include "platform/Task.h"

namespace bc {

class LeaderList;

// The leaderboard's client, on the leaderboard page: posts the player's
// reputation with its hash and fetches the ranked list from the server
// named in the settings file. Until the player has a name the page shows
// the name prompt instead of the list; with no network (or no server
// configured) it shows the no-connection notice and sends nothing.
class Leaderboard : public GameBehaviour {
  BC_COMPONENT(Leaderboard, "HSController")
 public:
  static constexpr float kRefetchDelay = 1.5f;
  static constexpr const char* kPostFailed = "There was an error posting the high score: ";

  platform::GameObject* noConnection = nullptr;  // _NoConnection
  platform::GameObject* nameArea = nullptr;      // _namearea
  platform::GameObject* leaderArea = nullptr;    // _leaderarea
  LeaderList* list = nullptr;                    // _scrolist
  // Set in the scene: the fetch when the page is shown is skipped.
  bool skipFetch = false;                        // pearlreseticin

  // The last reply, split at ";"; what the list is built from.
  std::vector<std::string> onlineHighscore;

  // The name prompt has just saved a name.
  void Startla();
  void post();
  void fetch();

 protected:
  void onEnable() override;

 private:
  bool reachable() const;
  void refresh();
  platform::Task fetchLater();
  bool started_ = false;
};

}  // namespace bc
