#include "core/EventChannel.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace bc {

struct EventChannel::Registry {
  struct Entry {
    std::uint64_t id = 0;
    Handler handler;
    bool on = true;
  };
  // One event type's handlers in subscription order. Entries are shared so
  // that a handler which takes itself off while it runs stays alive until it
  // returns; while a delivery runs, removed entries are only switched off and
  // swept out when the last delivery of the type ends, so indices hold.
  struct Topic {
    std::vector<std::shared_ptr<Entry>> entries;
    int delivering = 0;
    bool needsSweep = false;

    void sweep() {
      std::erase_if(entries, [](const std::shared_ptr<Entry>& e) { return !e->on; });
      needsSweep = false;
    }
  };

  // Elements of an unordered_map keep their address when it grows, so a
  // delivery may hold its topic while a handler subscribes to a new type.
  std::unordered_map<std::type_index, Topic> topics;
  std::uint64_t nextId = 1;

  void remove(std::type_index type, std::uint64_t id) {
    auto it = topics.find(type);
    if (it == topics.end()) return;
    Topic& t = it->second;
    for (auto& e : t.entries)
      if (e->id == id) e->on = false;
    if (t.delivering > 0)
      t.needsSweep = true;
    else
      t.sweep();
  }
};

EventChannel::EventChannel() : registry_(std::make_shared<Registry>()) {}

EventChannel::~EventChannel() = default;

EventSubscription EventChannel::add(std::type_index type, Handler handler) {
  Registry& r = *registry_;
  const std::uint64_t id = r.nextId++;
  r.topics[type].entries.push_back(std::make_shared<Registry::Entry>(Registry::Entry{id, std::move(handler), true}));
  return EventSubscription([weak = std::weak_ptr<Registry>(registry_), type, id] {
    if (auto reg = weak.lock()) reg->remove(type, id);
  });
}

void EventChannel::deliver(std::type_index type, const void* event) {
  const std::shared_ptr<Registry> reg = registry_;
  auto it = reg->topics.find(type);
  if (it == reg->topics.end()) return;
  Registry::Topic& t = it->second;
  // Handlers added from here on wait for the next event.
  const std::size_t n = t.entries.size();
  struct Delivery {
    Registry::Topic& t;
    explicit Delivery(Registry::Topic& topic) : t(topic) { ++t.delivering; }
    ~Delivery() {
      if (--t.delivering == 0 && t.needsSweep) t.sweep();
    }
  } delivery(t);
  for (std::size_t i = 0; i < n; ++i) {
    const std::shared_ptr<Registry::Entry> e = t.entries[i];
    if (e->on) e->handler(event);
  }
}

std::size_t EventChannel::count(std::type_index type) const {
  auto it = registry_->topics.find(type);
  if (it == registry_->topics.end()) return 0;
  return static_cast<std::size_t>(
      std::count_if(it->second.entries.begin(), it->second.entries.end(), [](const auto& e) { return e->on; }));
}

}  // namespace bc
