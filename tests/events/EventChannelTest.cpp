// The game's event channel: who hears an event, in which order, and what
// happens when handlers come and go while an event is being delivered.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EventChannel.h"
#include "core/GameEvents.h"
#include "tests/core/TestGame.h"

namespace bc::testing {
namespace {

struct Ping {
  int n = 0;
};
struct Pong {
  int n = 0;
};

TEST(EventChannel, DeliversToEachSubscriberOfTheTypeInSubscriptionOrder) {
  EventChannel ch;
  std::vector<std::string> log;
  auto a = ch.subscribe<Ping>([&](const Ping& p) { log.push_back("a" + std::to_string(p.n)); });
  auto other = ch.subscribe<Pong>([&](const Pong& p) { log.push_back("pong" + std::to_string(p.n)); });
  auto b = ch.subscribe<Ping>([&](const Ping& p) { log.push_back("b" + std::to_string(p.n)); });
  auto c = ch.subscribe<Ping>([&](const Ping& p) { log.push_back("c" + std::to_string(p.n)); });
  ch.publish(Ping{1});
  ch.publish(Pong{2});
  ch.publish(Ping{3});
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "c1", "pong2", "a3", "b3", "c3"}));
  EXPECT_EQ(ch.subscriberCount<Ping>(), 3u);
  ch.publish(AnimalSold{});  // a type nobody listens to
  EXPECT_EQ(log.size(), 7u);
}

TEST(EventChannel, AHandlerGoesWithItsHandle) {
  EventChannel ch;
  int heard = 0;
  {
    auto scoped = ch.subscribe<Ping>([&](const Ping&) { ++heard; });
    ch.publish(Ping{});
  }
  ch.publish(Ping{});
  EXPECT_EQ(heard, 1) << "destroyed handle";

  auto first = ch.subscribe<Ping>([&](const Ping&) { heard += 10; });
  EventSubscription moved = std::move(first);
  ch.publish(Ping{});
  EXPECT_EQ(heard, 11) << "a moved handle keeps the handler";
  EXPECT_FALSE(first.active());
  first.reset();  // the moved-from handle holds nothing to take off
  ch.publish(Ping{});
  EXPECT_EQ(heard, 21);

  moved = ch.subscribe<Ping>([&](const Ping&) { heard += 100; });
  ch.publish(Ping{});
  EXPECT_EQ(heard, 121) << "assigning over a handle takes its old handler off";
  moved.reset();
  EXPECT_FALSE(moved.active());
  ch.publish(Ping{});
  EXPECT_EQ(heard, 121);
  EXPECT_EQ(ch.subscriberCount<Ping>(), 0u);
}

TEST(EventChannel, AHandleMayOutliveItsChannel) {
  int heard = 0;
  EventSubscription late;
  {
    EventChannel ch;
    late = ch.subscribe<Ping>([&](const Ping&) { ++heard; });
    ch.publish(Ping{});
  }
  EXPECT_TRUE(late.active());
  late.reset();  // the channel is gone: nothing to do, nothing touched
  EXPECT_EQ(heard, 1);
}

// Three handlers a, b, c subscribed in that order; each case lets one of
// them act during the first delivery, then two events are published.
struct ChurnCase {
  const char* name;
  // Called from handler `who` on the first event it hears.
  char who;
  std::function<void(EventChannel&, std::vector<std::string>&, std::optional<EventSubscription>* handles,
                     std::vector<EventSubscription>& added)>
      act;
  std::vector<std::string> expected;
};

TEST(EventChannel, HandlersMayComeAndGoDuringADelivery) {
  const ChurnCase cases[] = {
      {"a takes b off before its turn", 'a',
       [](EventChannel&, auto&, std::optional<EventSubscription>* h, auto&) { h[1].reset(); },
       {"a1", "c1", "a2", "c2"}},
      {"b takes itself off while it runs", 'b',
       [](EventChannel&, auto&, std::optional<EventSubscription>* h, auto&) { h[1].reset(); },
       {"a1", "b1", "c1", "a2", "c2"}},
      {"c takes a off after a was called", 'c',
       [](EventChannel&, auto&, std::optional<EventSubscription>* h, auto&) { h[0].reset(); },
       {"a1", "b1", "c1", "b2", "c2"}},
      {"a adds d: d hears the next event, after c", 'a',
       [](EventChannel& ch, std::vector<std::string>& log, auto*, std::vector<EventSubscription>& added) {
         added.push_back(ch.subscribe<Ping>([&log](const Ping& p) { log.push_back("d" + std::to_string(p.n)); }));
       },
       {"a1", "b1", "c1", "a2", "b2", "c2", "d2"}},
      {"b publishes an event of its own type: delivered whole before c", 'b',
       [](EventChannel& ch, auto&, auto*, auto&) { ch.publish(Ping{9}); },
       {"a1", "b1", "a9", "b9", "c9", "c1", "a2", "b2", "c2"}},
      {"b adds d, then takes itself and a off", 'b',
       [](EventChannel& ch, std::vector<std::string>& log, std::optional<EventSubscription>* h,
          std::vector<EventSubscription>& added) {
         added.push_back(ch.subscribe<Ping>([&log](const Ping& p) { log.push_back("d" + std::to_string(p.n)); }));
         h[1].reset();
         h[0].reset();
       },
       {"a1", "b1", "c1", "c2", "d2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EventChannel ch;
    std::vector<std::string> log;
    std::optional<EventSubscription> handles[3];
    std::vector<EventSubscription> added;
    bool acted = false;
    for (int i = 0; i < 3; ++i) {
      const char id = static_cast<char>('a' + i);
      handles[i] = ch.subscribe<Ping>([&, id](const Ping& p) {
        log.push_back(std::string(1, id) + std::to_string(p.n));
        if (id == c.who && !acted) {
          acted = true;
          c.act(ch, log, handles, added);
        }
      });
    }
    ch.publish(Ping{1});
    ch.publish(Ping{2});
    EXPECT_EQ(log, c.expected);
  }
}

// A listener as the game's own would be: a behaviour that subscribes when it
// wakes and keeps the handle as a member.
class SaleCounter : public GameBehaviour {
  BC_COMPONENT(SaleCounter)
 public:
  int* sales = nullptr;

 protected:
  void awake() override {
    sub_ = game().events().subscribe<AnimalSold>([this](const AnimalSold&) { ++*sales; });
  }

 private:
  EventSubscription sub_;
};

TEST(EventChannel, ADestroyedBehaviourIsNeverCalledAgain) {
  TestGame tg;
  Game& g = tg.game();
  int sales = 0;
  platform::GameObject* o = g.createObject("Stats");
  o->setActive(false);
  o->addComponent<SaleCounter>()->sales = &sales;
  o->setActive(true);
  g.events().publish(AnimalSold{2, "Chicken", 9});
  EXPECT_EQ(sales, 1);
  g.destroy(o);
  tg.run(0.1);  // the end of the frame removes it
  ASSERT_EQ(g.find("Stats"), nullptr);
  g.events().publish(AnimalSold{2, "Chicken", 9});
  EXPECT_EQ(sales, 1);
  EXPECT_EQ(g.events().subscriberCount<AnimalSold>(), 0u);
}

}  // namespace
}  // namespace bc::testing
