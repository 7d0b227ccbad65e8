#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bc::server {

struct ServerOptions {
  std::string dataDir;
  std::string certFile;
  std::string keyFile;
  std::string secretFile;
  std::string host = "0.0.0.0";
  int port = 0;  // 0: any free port (printed on start)
  // Requests per address per minute; 0 switches the limit off.
  int requestsPerMinute = 120;
  // The fastest believable rise of a player's reputation, per second of
  // server time since that player's last accepted post. Two hours of the
  // autoplay player gained 82 420 (about 11 a second); this leaves room for
  // the speed boost, later farms and reputation upgrades.
  double maxReputationPerSecond = 1000.0;
  int lockoutGuesses = 10;
  int lockoutSeconds = 3600;
  std::size_t maxUploadBytes = 8u * 1024u * 1024u;
  int rowsShown = 100;
};

struct ParsedOptions {
  std::optional<ServerOptions> options;
  std::string error;  // why the command line was refused (empty with options)
  bool help = false;
};

ParsedOptions parseOptions(const std::vector<std::string>& args);
const char* usageText();

}  // namespace bc::server
