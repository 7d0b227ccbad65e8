/*
 * Builds the HTTPS client and the reachability check from the game's settings, or returns false
 * and changes nothing when both hosts are empty.
 */
#include "app/lib/WebSetup.h"

#include <memory>

#include "core/Game.h"
#include "platform/CurlWebClient.h"
#include "platform/NetworkReachability.h"

namespace bc {

bool WebSetup::install(Game& game) {
  const Settings& s = game.settings();
  if (s.leaderboardHost.empty() && s.cloudHost.empty()) return false;
  platform::CurlWebOptions o;
  o.caFile = s.caFile;
  o.connectTimeoutSeconds = s.webConnectTimeoutSeconds;
  o.timeoutSeconds = s.webTimeoutSeconds;
  o.maxReplyBytes = static_cast<std::size_t>(s.webMaxReplyBytes);
  o.waitForReplies = game.options().headless;
  o.userAgent = std::string("Brindlecove/") + BC_VERSION;
  game.setWebClient(std::make_unique<platform::CurlWebClient>(std::move(o)));
  // One of the two hosts may be empty here, since a single name is enough to get past the test
  // above.
  game.app().setReachability(platform::NetworkReachability::of({s.leaderboardHost, s.cloudHost}));
  return true;
}

}  // namespace bc
