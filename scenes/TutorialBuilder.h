#pragma once

#include <nlohmann/json.hpp>

namespace bc {

class Game;

// The first-play tutorial's objects: the assistant's guide panel with its
// five texts, the pointers over the central building and the field, the
// hands on the buttons each step asks for, and the camera's stage points
// from the farm layout. Built after the main screen, whose bars it hides.
namespace TutorialBuilder {
void build(Game& game, const nlohmann::json& farm);
void registerOperations(Game& game);
}  // namespace TutorialBuilder

}  // namespace bc
