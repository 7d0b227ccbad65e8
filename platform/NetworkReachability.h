#pragma once

#include <string>
#include <vector>

#include "platform/AppServices.h"

namespace bc::platform {

// Whether the servers the game talks to can be reached, without sending
// anything: a host on this machine (localhost, 127.x, ::1) is always
// reachable, so a community or test server on loopback works on a machine
// with no other network; any other host needs a network interface that is up
// with an address that is not loopback. Hosts may carry a port ("h:8443",
// "[::1]:8443"). No host at all: NotReachable.
class NetworkReachability {
 public:
  static Reachability of(const std::vector<std::string>& hosts);
  static bool loopbackHost(const std::string& hostAndPort);
  static bool otherInterfaceUp();
};

}  // namespace bc::platform
