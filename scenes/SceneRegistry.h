#pragma once

namespace bc {

class Game;

// Registers every scene builder and every named operation of the game.
void registerScenes(Game& game);

}  // namespace bc
