#pragma once

#include <string>

namespace bc {

// What the player's settings file (settings.json in the config folder) says:
// the servers the online features talk to and their shared secrets. Nothing
// here is built into the game; every value defaults to empty, which leaves
// the feature that needs it switched off.
struct Settings {
  std::string leaderboardHost;    // host of the leaderboard scripts, e.g. "scores.example.org"
  std::string leaderboardSecret;  // the shared secret appended to the score hash
  std::string cloudHost;          // host of the cloud save folder
  std::string cloudScript;        // the save package's web script on that host
  std::string caFile;             // PEM bundle of trusted CAs; empty: the system's

  // Web limits (numbers in the file; each must be above zero).
  double webConnectTimeoutSeconds = 10;  // to reach the server and finish the TLS handshake
  double webTimeoutSeconds = 30;         // a whole request, reply included
  double webMaxReplyBytes = 16.0 * 1024 * 1024;  // a reply past this is cut off and fails
};

}  // namespace bc
