/*
 * Polls on a timer that resets before the conditions are tested, so a failed check waits another
 * full 100 seconds.
 */
#include "ui/RatingPromptOpener.h"

#include "ui/RatingPrompt.h"

namespace bc {

void RatingPromptOpener::update() {
  const GameState& s = game().state();
  if (s.rated > 0) {
    setEnabled(false);
    return;
  }
  timer += time().deltaTime;
  if (timer < kCheckSeconds) return;
  timer = 0;
  if (s.servedVisitorCount > kServedBeforeAsking && !game().panels().anyOpen() && prompt) prompt->show();
}

}  // namespace bc
