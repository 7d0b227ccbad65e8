#pragma once

#include <mutex>
#include <string>

namespace httplib {
class Server;
}

namespace bc::server {

class Store;
struct ServerOptions;

// The two leaderboard scripts: the score post and the list.
class Leaderboard {
 public:
  Leaderboard(Store& store, const ServerOptions& options, std::string secret);
  void install(httplib::Server& server);

 private:
  Store& store_;
  const ServerOptions& options_;
  std::string secret_;
  std::mutex postMutex_;  // a player's check and store happen as one step
};

}  // namespace bc::server
