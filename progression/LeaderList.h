#pragma once

#include <string>
#include <vector>

#include "core/Game.h"
#include "platform/Task.h"

namespace bc::platform {
class Animator;
class Text;
}  // namespace bc::platform

namespace bc {

// The leaderboard's list: one row per record of the last reply, the leader
// crowned and the player's own row in red, the player's name and reputation
// under it, and the loading sign while a fetch is out. Sits on the
// leaderboard page beside its client (Leaderboard).
class LeaderList : public GameBehaviour {
  BC_COMPONENT(LeaderList, "Scrolllist")
 public:
  static constexpr const char* kRowTemplate = "Leaderboard/ScoreEntry";
  static constexpr float kCloseDelay = 0.25f;
  static constexpr float kRowPitch = 96;
  static constexpr std::uint32_t kOwnRowColour = 0xd32f2fff;
  static constexpr std::uint32_t kLeaderRankColour = 0xffffffffu;

  platform::GameObject* rowContainer = nullptr;
  platform::GameObject* loadingText = nullptr;
  platform::Text* nameLabel = nullptr;       // leaderboardname
  platform::Text* doneLabel = nullptr;       // namebutondone
  platform::Text* cannotChangeLabel = nullptr;  // youcantchange
  platform::Text* titleLabel = nullptr;      // leaderboardtitle
  platform::Text* subtitleLabel = nullptr;   // reputationsubtitle
  platform::Text* myName = nullptr;
  platform::Text* myReputation = nullptr;
  platform::Animator* animator = nullptr;    // bool "close"
  platform::GameObject* cloudPage = nullptr;  // opened by the cloud button, in this page's stead

  // True from a fetch's start until it ends, and before the first one.
  bool loading = true;
  // The player's rank in the last list, 0 when their row is not in it.
  int yourPosition = 0;
  // The crown of the last row built (the leader's).
  platform::GameObject* king = nullptr;

  // Every row again from the reply's pieces.
  void rebuild(const std::vector<std::string>& pieces);
  // The name and short-scale reputation from the save and the balances.
  void showPlayer();
  void Close();
  void OpenCloud();

  static void registerOperations(platform::OperationRegistry& ops);
  // The row the list is built of (Leaderboard/ScoreEntry).
  static void registerTemplate(Game& game);

 protected:
  void awake() override;
  void onEnable() override;
  void update() override;

 private:
  platform::Task closeSequence();
  bool closing_ = false;
};

}  // namespace bc
