/*
 * Maintains the shared destination codes and publishes them as a copy. awake() adds 0, 1 and, by
 * age, 11, which refresh() leaves alone; refresh() decides 2 to 10 anew and then replaces the
 * copy, so a change to codeSet shows in openCodes only from that point.
 */
#include "visitors/OpenDestinationTracker.h"

#include <algorithm>

namespace bc {

void OpenDestinationTracker::addCode(std::vector<std::int32_t>& set, std::int32_t code) {
  if (std::find(set.begin(), set.end(), code) == set.end()) set.push_back(code);
}

void OpenDestinationTracker::removeCode(std::vector<std::int32_t>& set, std::int32_t code) {
  set.erase(std::remove(set.begin(), set.end(), code), set.end());
}

void OpenDestinationTracker::awake() {
  auto& sh = game().shared<OpenDestinationSet>();
  addCode(sh.codeSet, 0);
  addCode(sh.codeSet, 1);
  if (game().state().currentAge > 3) addCode(sh.codeSet, 11);
  // Visitors may draw before the first refresh, so the copy exists at once.
  sh.openCodes = sh.codeSet;
}

void OpenDestinationTracker::refresh() {
  auto& sh = game().shared<OpenDestinationSet>();
  if (clinicHasRoom && clinicHasRoom())
    addCode(sh.codeSet, 2);
  else
    removeCode(sh.codeSet, 2);
  const std::int32_t opened = game().state().openedStationCount;
  for (std::int32_t k = 1; k <= 8; ++k) {
    // Station k has code k + 2: with 3 opened, codes 3 to 5 are in and 6 to 10 are taken out.
    if (opened >= k)
      addCode(sh.codeSet, k + 2);
    else
      removeCode(sh.codeSet, k + 2);
  }
  sh.openCodes = sh.codeSet;
}

void OpenDestinationTracker::update() {
  timer += time().deltaTime;
  if (timer > 3) {
    refresh();
    timer = 0;
  }
}

}  // namespace bc
