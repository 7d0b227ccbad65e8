#pragma once

#include <mutex>

namespace httplib {
class Server;
}

namespace bc::server {

class Store;
struct ServerOptions;

// The cloud-save script: a raw POST stores a copy, a raw GET returns it.
// Wrong PINs are counted per identifier; too many lock its downloads.
class CloudSaves {
 public:
  static constexpr const char* kPath = "/BrindlecoveCloud/cloudsave.php";
  CloudSaves(Store& store, const ServerOptions& options) : store_(store), options_(options) {}
  void install(httplib::Server& server);

 private:
  Store& store_;
  const ServerOptions& options_;
  std::mutex guessMutex_;  // a download's lock check, read and count are one step
};

}  // namespace bc::server
