#pragma once

namespace bc {

class Game;

// The farm's rating prompt and its opener, and the social follow prompt in
// the main screen's empty social slot. Built after the main screen.
namespace PromptsBuilder {
void build(Game& game);
void registerOperations(Game& game);
}  // namespace PromptsBuilder

}  // namespace bc
