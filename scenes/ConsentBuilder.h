#pragma once

namespace bc {

class Game;
namespace platform {
class GameObject;
}

// The first start's privacy notice and consent screen, laid over the
// language choice on `canvas` (both cover it until answered).
namespace ConsentBuilder {
void build(Game& game, platform::GameObject* canvas);
void registerOperations(Game& game);
}  // namespace ConsentBuilder

}  // namespace bc
