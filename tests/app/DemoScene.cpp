/*
 * Builds a small scene that keeps itself busy. install() registers the reset operation, the values
 * shown in the state output and the boot scene. Once the scene runs, the Spawner takes a ball from
 * the pool every half second, the ball moves along z into the Goal's trigger, and the Goal counts
 * it, returns it to the pool and leaves a short-lived Spark. The objects find each other by name,
 * so the names given in the boot scene must match the lookups.
 */
#include "tests/app/DemoScene.h"

#include <string>

#include "platform/Pool.h"
#include "platform/ui/Widgets.h"

namespace bc::demo {

using namespace platform;

namespace {

class Ball : public GameBehaviour {
  BC_COMPONENT(Ball)
 public:
  float speed = 4;

 protected:
  void update() override {
    Vec3 p = gameObject().position();
    p.z += speed * time().deltaTime;
    gameObject().setPosition(p);
  }
};

class Spark : public GameBehaviour {
  BC_COMPONENT(Spark)
 public:
  Task Fade() {
    co_await wait(0.3f);
    engine().destroy(&gameObject());
  }

 protected:
  void start() override { startTask(Fade()); }
};

class Goal : public GameBehaviour {
  BC_COMPONENT(Goal)
 public:
  int score = 0;
  void Reset() { score = 0; }

 protected:
  void onTriggerEnter(Collider& other) override {
    // Anything without a Ball component passes through without scoring or being put into the pool.
    if (!other.gameObject().getComponent<Ball>()) return;
    ++score;
    Pool::giveBack(&other.gameObject());
    GameObject* spark = engine().createObject("Spark");
    spark->setPosition(gameObject().position());
    spark->addComponent<Spark>();
  }
};

class Spawner : public GameBehaviour {
  BC_COMPONENT(Spawner)
 public:
  int spawned = 0;
  Task Loop() {
    for (;;) {
      co_await wait(0.5f);
      // The pool can run dry: at speed 3 a ball needs roughly 3 s to reach the goal, while six
      // takes fall due and only five balls exist. That turn is then skipped and not counted.
      if (GameObject* ball = Pool::take(engine().find("BallPool"))) {
        ball->setPosition({engine().random().range(-3.0f, 3.0f), 0, 0});
        ball->getComponent<Ball>()->speed = engine().random().range(3.0f, 6.0f);
        ++spawned;
      }
    }
  }

 protected:
  void start() override { startTask(Loop()); }
};

}  // namespace

void install(Game& game) {
  game.operations().add<Goal>("Reset", &Goal::Reset);
  game.addStateDescriber([&game](auto& out) {
    GameObject* goal = game.find("Goal");
    // -1 tells a missing object from a real count of 0.
    out.emplace_back("score", std::to_string(goal ? goal->getComponent<Goal>()->score : -1));
    out.emplace_back("sparks", std::to_string(game.findAllWithName("Spark").size()));
    GameObject* sp = game.find("Spawner");
    out.emplace_back("spawned", std::to_string(sp ? sp->getComponent<Spawner>()->spawned : -1));
  });
  game.scenes().add(Game::kBootScene, [](Engine& e) {
    GameObject* pool = e.createObject("BallPool");
    for (int i = 0; i < 5; ++i) {
      GameObject* b = e.createObject("Ball", pool);
      b->addComponent<SphereCollider>()->radius = 0.5f;
      b->addComponent<Ball>();
      b->setActive(false);
    }
    GameObject* goal = e.createObject("Goal");
    goal->setPosition({0, 0, 10});
    auto* box = goal->addComponent<BoxCollider>();
    box->isTrigger = true;
    // Balls start at x from -3 to 3 and move only along z, so a box 10 wide centred on x = 0
    // catches them all.
    box->size = {10, 2, 1};
    goal->addComponent<Goal>();
    e.createObject("Spawner")->addComponent<Spawner>();
    GameObject* canvas = e.createObject("Canvas");
    canvas->addComponent<Canvas>();
    GameObject* reset = e.createObject("Reset", canvas);
    reset->addComponent<RectTransform>();
    reset->addComponent<Image>();
    reset->addComponent<Button>()->onClick.push_back({"Goal", "Goal::Reset", {}});
    reset->addComponent<Text>()->text = "<b>Reset</b>";
  });
}

}  // namespace bc::demo
