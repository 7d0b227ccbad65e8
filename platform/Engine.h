#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/AdService.h"
#include "platform/AppServices.h"
#include "platform/AudioDevice.h"
#include "platform/Behaviour.h"
#include "platform/FrameTime.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/InputRouter.h"
#include "platform/Log.h"
#include "platform/OperationRegistry.h"
#include "platform/Physics.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/ScreenSettings.h"
#include "platform/WallClock.h"
#include "platform/WebClient.h"

namespace bc::platform {

class Behaviour;
class Camera;
class NavAgent;
class NavWorld;

// One running game world: its objects, clocks, random engine and services.
// Nothing here is shared between two engines.
class Engine {
 public:
  explicit Engine(std::uint32_t seed = 1);
  virtual ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // ---- objects ----
  GameObject* createObject(std::string name, GameObject* parent = nullptr);
  // Deferred to the end of the frame, with its children.
  void destroy(GameObject* obj);
  void destroy(Component* c);
  // Immediately, for scene unloads and teardown; never call from a hook.
  void destroyImmediate(GameObject* obj);
  void dontDestroyOnLoad(GameObject* obj);
  // By creation id; ids are never reused within an engine. Null once the
  // object is gone, and already from the moment destroy() marks it, as
  // find() does: code holding an id must not act on an object on its way out.
  GameObject* objectById(std::uint64_t id) const;
  // The component with that sequence number on that object, null once it is
  // gone or marked for removal (its own or its object's).
  Component* componentById(std::uint64_t objectId, std::uint64_t sequence) const;
  // Moves on whenever an object or a component is marked for destruction:
  // until it moves, every answer of the two lookups above stands (ids are
  // never reused), so a Ref may keep what it found.
  const std::uint64_t& lookupEpoch() const { return lookupEpoch_; }

  // Active objects only, in listing order.
  GameObject* find(const std::string& name) const;
  std::vector<GameObject*> findAllWithName(const std::string& name) const;
  std::vector<GameObject*> findWithTag(const std::string& tag) const;
  GameObject* findWithTagFirst(const std::string& tag) const;
  template <class F>
  void forEachWithTag(const std::string& tag, F&& f) const {
    auto it = tagIndex_.find(tag);
    if (it == tagIndex_.end()) return;
    for (GameObject* o : it->second)
      if (o->activeInHierarchy()) f(o);
  }
  // "Root/Child/Grandchild", active or not; the root is the first root object
  // of that name in listing order.
  GameObject* findPath(const std::string& path) const;
  // Every object in listing order, active or not.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  std::vector<GameObject*> roots() const;
  std::size_t objectCount() const { return objects_.size(); }
  // Live behaviours of a class in listing order ("@ClassName#i").
  std::vector<Component*> componentsOfType(const std::string& typeName, bool activeOnly = true) const;
  template <class T>
  T* findObjectOfType() const {
    for (Behaviour* b : live_)
      if (auto* t = dynamic_cast<T*>(static_cast<Component*>(b))) return t;
    return findComponentSlow<T>();
  }

  // ---- frame ----
  void step(float dt);
  const FrameTime& time() const { return time_; }
  void setTimeScale(float s) { time_.timeScale = s < 0 ? 0 : s; }
  // The scene's navigation mesh and crowd; scene builders install it after
  // the old scene has been unloaded. Agents follow it after the tasks.
  NavWorld* navWorld() const { return nav_.get(); }
  void setNavWorld(std::unique_ptr<NavWorld> world);
  void registerNavAgent(NavAgent* agent, bool live);
  // Other systems that move things after the tasks.
  void addNavigationStep(std::function<void(float)> step) { navSteps_.push_back(std::move(step)); }
  // Delivered to behaviours' onApplicationPause / onApplicationFocus / onApplicationQuit.
  void notifyPause(bool paused);
  void notifyFocus(bool focused);
  void notifyQuit();

  // Shared records of one kind that live as long as the engine (a game's
  // "process-wide" state), made on first use. A record that also holds what
  // belongs to one scene declares `void clearSceneState()`: it is called when
  // a scene unloads, after the old objects are gone and before the next
  // scene is built.
  template <class T>
  T& shared() {
    auto& slot = shared_[std::type_index(typeid(T))];
    if (!slot.record) {
      slot.record = std::shared_ptr<void>(new T(), [](void* p) { delete static_cast<T*>(p); });
      if constexpr (requires(T& t) { t.clearSceneState(); })
        slot.clearSceneState = [](void* p) { static_cast<T*>(p)->clearSceneState(); };
    }
    return *static_cast<T*>(slot.record.get());
  }

  // ---- services ----
  WallClock& wallClock() { return wallClock_; }
  const WallClock& wallClock() const { return wallClock_; }
  Random& random() { return random_; }
  Log& log() { return log_; }
  Resources& resources() { return resources_; }
  SceneManager& scenes() { return scenes_; }
  const SceneManager& scenes() const { return scenes_; }
  Physics& physics() { return physics_; }
  Input& input() { return input_; }
  OperationRegistry& operations() { return operations_; }
  AppServices& app() { return app_; }
  ScreenSettings& screen() { return screen_; }
  AdService& ads() { return ads_; }
  AudioDevice& audio() { return *audio_; }
  void setAudioDevice(std::unique_ptr<AudioDevice> d) { audio_ = std::move(d); }
  // Web requests; completions are delivered at the start of each frame,
  // before the behaviours' updates. An engine starts offline.
  WebClient& web() { return *web_; }
  void setWebClient(std::unique_ptr<WebClient> c) { web_ = std::move(c); }
  Camera* mainCamera() const;

  // Routes a tap at a screen point: UI first, then the nearest collider.
  // Returns the object that took it, if any.
  GameObject* routeTap(Vec2 screenPoint) { return inputRouter_.routeTap(screenPoint); }
  // Delivers a tap straight to an object (scripts, tests).
  void tapObject(GameObject* obj) { inputRouter_.tapObject(obj); }

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneManager;
  friend class Behaviour;
  void addTaskOwner(Behaviour* b);
  void indexTag(GameObject* o);
  void unindexTag(GameObject* o);
  void indexName(GameObject* o);
  void unindexName(GameObject* o);
  void onLive(Component* c, bool live);
  void flushDestroyed();
  void collectSubtree(GameObject* o, std::vector<GameObject*>& out);
  void finalizeDestroy(const std::vector<GameObject*>& objs);
  // Scene unload: each shared record drops what belonged to the old scene.
  void clearSharedSceneState();
  template <class T>
  T* findComponentSlow() const {
    for (auto& o : objects_)
      if (o->activeInHierarchy())
        if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  using Snapshot = std::vector<Behaviour*>;
  void takeSnapshot();
  void stepNavigation();

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::unordered_map<std::uint64_t, GameObject*> byId_;  // every object still owned, by id
  std::uint64_t nextId_ = 1;
  std::uint64_t lookupEpoch_ = 0;
  std::uint64_t nextSeq_ = 1;
  std::unordered_map<std::string, std::vector<GameObject*>> tagIndex_;
  std::unordered_map<std::string, std::vector<GameObject*>> nameIndex_;
  std::vector<Behaviour*> live_;  // enabled behaviours on active objects, listing order
  // Live components of each class, listing order: "@Class#i", the main
  // camera and "is there a well on this farm" cost one lookup.
  std::unordered_map<std::string, std::vector<Component*>> liveByType_;
  std::vector<Behaviour*> taskOwners_;  // behaviours that may hold tasks, listing order
  std::vector<Behaviour*> taskSnapshot_;
  Snapshot snapshot_;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Component*> pendingComponentDestroy_;
  double fixedAccumulator_ = 0;
  double navAccumulator_ = 0;
  std::vector<std::function<void(float)>> navSteps_;
  std::unique_ptr<NavWorld> nav_;
  struct SharedSlot {
    std::shared_ptr<void> record;
    void (*clearSceneState)(void*) = nullptr;
  };
  std::unordered_map<std::type_index, SharedSlot> shared_;
  std::vector<NavAgent*> navAgents_;  // live agents, listing order

  FrameTime time_;
  WallClock wallClock_;
  Random random_;
  Log log_;
  Resources resources_;
  SceneManager scenes_;
  Physics physics_;
  Input input_;
  InputRouter inputRouter_{*this};
  OperationRegistry operations_;
  AppServices app_;
  ScreenSettings screen_;
  AdService ads_;
  std::unique_ptr<AudioDevice> audio_;
  std::unique_ptr<WebClient> web_;
};

}  // namespace bc::platform
