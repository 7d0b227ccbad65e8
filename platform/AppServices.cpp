#include "platform/AppServices.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>

#include "platform/Log.h"

extern char** environ;

namespace bc::platform {

namespace {
bool safeAddress(const std::string& url) {
  auto starts = [&](const char* p) { return url.rfind(p, 0) == 0; };
  if (!(starts("https://") || starts("http://") || starts("mailto:"))) return false;
  for (unsigned char c : url)
    if (c < 0x21 || c == 0x7f) return false;  // no spaces or control characters
  return true;
}
}  // namespace

bool AppServices::openUrl(const std::string& url) {
  if (!safeAddress(url)) {
    log_.info("open address refused: " + url);
    return false;
  }
  opened_.push_back(url);
  if (!launchEnabled_) return true;
  // The address is one argument of xdg-open; no shell ever sees it.
  pid_t pid = 0;
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ);
  if (rc != 0) {
    log_.info("could not open address: " + url);
    return false;
  }
  return true;
}

}  // namespace bc::platform
