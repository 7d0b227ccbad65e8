/*
 * Judges reachability from host names and the local interface list, without sending anything or
 * resolving names. of looks for a loopback host first, and only when there is none does it ask
 * otherInterfaceUp. loopbackHost strips the port, lowercases the rest and tries it as a name, then
 * as an IPv4 and an IPv6 literal.
 */
#include "platform/NetworkReachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace bc::platform {

namespace {

std::string hostPart(const std::string& hostAndPort) {
  if (!hostAndPort.empty() && hostAndPort.front() == '[') {
    // For "[::1]:8443" the bracket closes at index 4, so three characters from index 1 give "::1".
    // An unclosed bracket returns the text unchanged.
    const auto close = hostAndPort.find(']');
    return close == std::string::npos ? hostAndPort : hostAndPort.substr(1, close - 1);
  }
  const auto colon = hostAndPort.find(':');
  // More than one colon: a bare IPv6 address, not host:port.
  if (colon != std::string::npos && hostAndPort.find(':', colon + 1) == std::string::npos)
    return hostAndPort.substr(0, colon);
  return hostAndPort;
}

std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

}  // namespace

bool NetworkReachability::loopbackHost(const std::string& hostAndPort) {
  std::string host = lower(hostPart(hostAndPort));
  if (!host.empty() && host.back() == '.') host.pop_back();
  // ".localhost" is 10 characters, so the size test demands a label before it.
  if (host == "localhost" || (host.size() > 10 && host.ends_with(".localhost"))) return true;
  in_addr v4{};
  // In host byte order the first octet is the top byte, so all of 127.x.x.x matches.
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  in6_addr v6{};
  if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
  return false;
}

bool NetworkReachability::otherInterfaceUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
    // ifa_addr can be null for an interface without an address.
    if (!i->ifa_addr || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_UP) || !(i->ifa_flags & IFF_RUNNING))
      continue;
    if (i->ifa_addr->sa_family == AF_INET) up = true;
    if (i->ifa_addr->sa_family == AF_INET6) {
      const auto* a = reinterpret_cast<const sockaddr_in6*>(i->ifa_addr);
      // A link-local IPv6 address alone does not count as a network.
      if (!IN6_IS_ADDR_LINKLOCAL(&a->sin6_addr)) up = true;
    }
  }
  freeifaddrs(list);
  return up;
}

Reachability NetworkReachability::of(const std::vector<std::string>& hosts) {
  bool any = false;
  for (const auto& h : hosts) {
    if (h.empty()) continue;
    any = true;
    if (loopbackHost(h)) return Reachability::ViaLocalArea;
  }
  if (!any) return Reachability::NotReachable;
  return otherInterfaceUp() ? Reachability::ViaLocalArea : Reachability::NotReachable;
}

}  // namespace bc::platform
