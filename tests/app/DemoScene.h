#pragma once

#include "core/Game.h"

namespace bc::demo {

// A small farm-less scene that exercises the engine end to end: balls taken
// from a pool roll towards a goal trigger, the goal scores them and gives
// them back, each goal leaves a spark that destroys itself, and a button
// bound by name resets the score.
void install(Game& game);

}  // namespace bc::demo
