#include "platform/Engine.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/NavAgent.h"
#include "platform/nav/NavWorld.h"

namespace bc::platform {

namespace {
bool listingLess(const Component* a, const Component* b) {
  const auto ia = a->gameObject().id(), ib = b->gameObject().id();
  return ia != ib ? ia < ib : a->sequence() < b->sequence();
}
bool idLess(const GameObject* a, const GameObject* b) { return a->id() < b->id(); }

// Lists of live components stay in listing order, so every walk over them
// visits objects as the scene lists them.
template <class T>
void listInsert(std::vector<T*>& v, T* x) {
  auto pos = std::lower_bound(v.begin(), v.end(), x, [](T* a, T* b) { return listingLess(a, b); });
  if (pos == v.end() || *pos != x) v.insert(pos, x);
}
template <class T>
void listErase(std::vector<T*>& v, T* x) {
  auto pos = std::lower_bound(v.begin(), v.end(), x, [](T* a, T* b) { return listingLess(a, b); });
  if (pos != v.end() && *pos == x) v.erase(pos);
}
}  // namespace

Engine::Engine(std::uint32_t seed)
    : random_(seed), scenes_(*this), app_(log_), audio_(std::make_unique<NullAudioDevice>()),
      web_(std::make_unique<OfflineWebClient>()) {}

Engine::~Engine() {
  // Tear down in reverse creation order without running game hooks that
  // could reach half-destroyed neighbours: only onDestroy is skipped here.
  live_.clear();
  byId_.clear();
  ++lookupEpoch_;
  for (auto it = objects_.rbegin(); it != objects_.rend(); ++it)
    for (auto& c : (*it)->components_) {
      c->destroyed_ = true;
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) b->stopAllTasks();
    }
  objects_.clear();
}

// ---------------------------------------------------------------- objects

GameObject* Engine::createObject(std::string name, GameObject* parent) {
  auto obj = std::unique_ptr<GameObject>(new GameObject(*this, nextId_++, std::move(name)));
  GameObject* raw = obj.get();
  objects_.push_back(std::move(obj));
  byId_.emplace(raw->id_, raw);
  indexTag(raw);
  indexName(raw);
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(raw);
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
  }
  return raw;
}

namespace {
// The indexes keep their objects in creation order, so a lookup lists them
// in listing order without sorting.
using Index = std::unordered_map<std::string, std::vector<GameObject*>>;
void indexInsert(Index& index, const std::string& key, GameObject* o) {
  auto& v = index[key];
  v.insert(std::upper_bound(v.begin(), v.end(), o, idLess), o);
}
void indexErase(Index& index, const std::string& key, GameObject* o) {
  auto it = index.find(key);
  if (it == index.end()) return;
  auto& v = it->second;
  auto p = std::lower_bound(v.begin(), v.end(), o, idLess);
  if (p != v.end() && *p == o) v.erase(p);
}
}  // namespace

void Engine::indexTag(GameObject* o) { indexInsert(tagIndex_, o->tag_, o); }
void Engine::unindexTag(GameObject* o) { indexErase(tagIndex_, o->tag_, o); }
void Engine::indexName(GameObject* o) { indexInsert(nameIndex_, o->name_, o); }
void Engine::unindexName(GameObject* o) { indexErase(nameIndex_, o->name_, o); }

void Engine::addTaskOwner(Behaviour* b) { listInsert(taskOwners_, b); }

void Engine::onLive(Component* c, bool live) {
  auto& ofType = liveByType_[c->typeName()];
  if (live) listInsert(ofType, c);
  else listErase(ofType, c);
  auto* b = dynamic_cast<Behaviour*>(c);
  if (!b) return;
  if (!live && b->hasTasks_) {
    // Its tasks end with it; drop it from the owners.
    listErase(taskOwners_, b);
    b->hasTasks_ = false;
  }
  if (live) listInsert(live_, b);
  else listErase(live_, b);
}

void Engine::collectSubtree(GameObject* o, std::vector<GameObject*>& out) {
  out.push_back(o);
  for (GameObject* c : o->children_) collectSubtree(c, out);
}

void Engine::destroy(GameObject* obj) {
  if (!obj || obj->pendingDestroy_) return;
  std::vector<GameObject*> sub;
  collectSubtree(obj, sub);
  for (GameObject* o : sub) o->pendingDestroy_ = true;
  ++lookupEpoch_;
  pendingDestroy_.push_back(obj);
}

void Engine::destroy(Component* c) {
  if (!c || c->destroyed_) return;
  c->removalPending_ = true;
  ++lookupEpoch_;
  pendingComponentDestroy_.push_back(c);
}

void Engine::dontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  if (obj->parent_) obj->setParent(nullptr, true);
  obj->persistent_ = true;
}

void Engine::finalizeDestroy(const std::vector<GameObject*>& roots) {
  std::vector<GameObject*> all;
  for (GameObject* r : roots) collectSubtree(r, all);
  for (GameObject* o : all) o->pendingDestroy_ = true;
  ++lookupEpoch_;
  // Hooks first, children after parents, while every object still exists.
  for (GameObject* o : all) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->destroyed_) continue;
      if (c->live_) {
        c->live_ = false;
        onLive(c, false);
        if (auto* b = dynamic_cast<Behaviour*>(c)) b->stopAllTasks();
        c->onDisable();
      }
      const bool wasAwake = c->awoken_;
      c->destroyed_ = true;
      if (auto* b = dynamic_cast<Behaviour*>(c)) b->stopAllTasks();
      if (wasAwake) c->onDestroy();
    }
  }
  // Free exactly this batch: objects marked for the end of the frame
  // elsewhere in the tree stay until their own turn.
  std::sort(all.begin(), all.end());
  all.erase(std::unique(all.begin(), all.end()), all.end());
  auto inBatch = [&all](GameObject* o) { return std::binary_search(all.begin(), all.end(), o); };
  for (GameObject* r : roots)
    if (r->parent_ && !inBatch(r->parent_)) {
      auto& sib = r->parent_->children_;
      sib.erase(std::remove(sib.begin(), sib.end(), r), sib.end());
      r->parent_ = nullptr;
    }
  for (GameObject* o : all) {
    unindexTag(o);
    unindexName(o);
    byId_.erase(o->id_);
  }
  // Removals asked for components of this batch have nothing left to do.
  std::erase_if(pendingComponentDestroy_, [&](Component* c) { return inBatch(c->owner_); });
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [&](auto& o) { return inBatch(o.get()); }),
                 objects_.end());
}

void Engine::clearSharedSceneState() {
  for (auto& [type, slot] : shared_)
    if (slot.clearSceneState) slot.clearSceneState(slot.record.get());
}

void Engine::destroyImmediate(GameObject* obj) {
  if (!obj) return;
  pendingDestroy_.erase(std::remove(pendingDestroy_.begin(), pendingDestroy_.end(), obj), pendingDestroy_.end());
  // Objects marked earlier for deferred destruction are collected here too
  // when they sit below obj; others keep waiting for the end of the frame,
  // still marked.
  std::vector<GameObject*> keep;
  for (GameObject* p : pendingDestroy_) {
    bool below = false;
    for (GameObject* q = p; q; q = q->parent_) below |= q == obj;
    if (!below) keep.push_back(p);
  }
  pendingDestroy_ = keep;
  finalizeDestroy({obj});
}

void Engine::flushDestroyed() {
  // Component removals, then objects; onDestroy may ask for more.
  for (int guard = 0; guard < 16 && (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()); ++guard) {
    auto comps = std::move(pendingComponentDestroy_);
    pendingComponentDestroy_.clear();
    for (Component* c : comps) {
      if (c->destroyed_) continue;
      if (c->live_) {
        c->live_ = false;
        onLive(c, false);
        if (auto* b = dynamic_cast<Behaviour*>(c)) b->stopAllTasks();
        c->onDisable();
      }
      c->destroyed_ = true;
      if (c->awoken_) c->onDestroy();
      auto& list = c->owner_->components_;
      list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
    }
    auto objs = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    if (!objs.empty()) finalizeDestroy(objs);
  }
}

GameObject* Engine::find(const std::string& name) const {
  auto it = nameIndex_.find(name);
  if (it == nameIndex_.end()) return nullptr;
  for (GameObject* o : it->second)
    if (o->activeInHierarchy_ && !o->pendingDestroy_) return o;
  return nullptr;
}

std::vector<GameObject*> Engine::findAllWithName(const std::string& name) const {
  std::vector<GameObject*> out;
  auto it = nameIndex_.find(name);
  if (it != nameIndex_.end())
    for (GameObject* o : it->second)
      if (o->activeInHierarchy_ && !o->pendingDestroy_) out.push_back(o);
  return out;
}

std::vector<GameObject*> Engine::findWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  forEachWithTag(tag, [&](GameObject* o) { out.push_back(o); });
  return out;
}

GameObject* Engine::findWithTagFirst(const std::string& tag) const {
  auto it = tagIndex_.find(tag);
  if (it == tagIndex_.end()) return nullptr;
  for (GameObject* o : it->second)
    if (o->activeInHierarchy_) return o;
  return nullptr;
}

GameObject* Engine::objectById(std::uint64_t id) const {
  auto it = byId_.find(id);
  return it == byId_.end() || it->second->pendingDestroy_ ? nullptr : it->second;
}

Component* Engine::componentById(std::uint64_t objectId, std::uint64_t sequence) const {
  GameObject* o = objectById(objectId);
  if (!o) return nullptr;
  // An object's components are kept in the order they were added, which is
  // their sequence order.
  auto& list = o->components_;
  auto it = std::lower_bound(list.begin(), list.end(), sequence,
                             [](const std::unique_ptr<Component>& c, std::uint64_t s) { return c->seq_ < s; });
  if (it == list.end() || (*it)->seq_ != sequence) return nullptr;
  Component* c = it->get();
  return c->destroyed_ || c->removalPending_ ? nullptr : c;
}

std::vector<GameObject*> Engine::roots() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->parent_ && !o->pendingDestroy_) out.push_back(o.get());
  return out;
}

GameObject* Engine::findPath(const std::string& path) const {
  const std::size_t slash = path.find('/');
  const std::string head = path.substr(0, slash);
  auto it = nameIndex_.find(head);
  if (it == nameIndex_.end()) return nullptr;
  for (GameObject* o : it->second) {
    if (o->parent_ || o->pendingDestroy_) continue;
    if (slash == std::string::npos) return o;
    if (GameObject* found = o->findPath(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

std::vector<Component*> Engine::componentsOfType(const std::string& typeName, bool activeOnly) const {
  if (activeOnly) {
    auto it = liveByType_.find(typeName);
    return it == liveByType_.end() ? std::vector<Component*>{} : it->second;
  }
  std::vector<Component*> out;
  for (auto& o : objects_)
    for (auto& c : o->components_)
      if (!c->destroyed_ && typeName == c->typeName()) out.push_back(c.get());
  return out;
}

Camera* Engine::mainCamera() const {
  auto it = liveByType_.find(Camera::kTypeName);
  if (it == liveByType_.end() || it->second.empty()) return nullptr;
  for (Component* c : it->second)
    if (c->gameObject().tag_ == "MainCamera") return static_cast<Camera*>(c);
  return static_cast<Camera*>(it->second.front());
}

// ---------------------------------------------------------------- navigation

void Engine::setNavWorld(std::unique_ptr<NavWorld> world) {
  nav_ = std::move(world);
  for (auto& o : objects_)
    for (auto& c : o->components_)
      if (auto* a = dynamic_cast<NavAgent*>(c.get()); a && !c->destroyed_) a->attach(nav_.get());
}

// The crowd steps at its own fixed rate, at most a few steps a frame like the
// physics. Between steps each agent's object is carried on along its crowd
// velocity for the time since the last step, so motion is as smooth as the
// frame rate and the object is exactly where the crowd has it on a step.
void Engine::stepNavigation() {
  const float step = time_.navigationDeltaTime;
  navAccumulator_ += time_.deltaTime;
  int steps = 0;
  while (navAccumulator_ + 1e-7 >= step && steps < 8) {
    nav_->step(step);
    navAccumulator_ -= step;
    ++steps;
  }
  if (steps == 8) navAccumulator_ = 0;
  const float ahead = static_cast<float>(std::max(0.0, navAccumulator_));
  for (NavAgent* a : navAgents_) a->syncFromCrowd(ahead);
}

void Engine::registerNavAgent(NavAgent* agent, bool live) {
  if (live) listInsert(navAgents_, agent);
  else listErase(navAgents_, agent);
}

// ---------------------------------------------------------------- application

void Engine::notifyPause(bool paused) {
  app_.setPaused(paused);
  auto targets = live_;
  for (Behaviour* b : targets)
    if (b->live_) b->onApplicationPause(paused);
}

void Engine::notifyFocus(bool focused) {
  app_.setFocused(focused);
  auto targets = live_;
  for (Behaviour* b : targets)
    if (b->live_) b->onApplicationFocus(focused);
}

void Engine::notifyQuit() {
  auto targets = live_;
  for (Behaviour* b : targets)
    if (b->live_) b->onApplicationQuit();
}

// ---------------------------------------------------------------- frame

void Engine::takeSnapshot() { snapshot_.assign(live_.begin(), live_.end()); }

void Engine::step(float dt) {
  if (dt < 0) dt = 0;
  time_.unscaledDeltaTime = dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += dt;
  ++time_.frameCount;
  wallClock_.advance(dt);

  // Behaviours made during this frame wait for the next one.
  takeSnapshot();
  const Snapshot& frame = snapshot_;

  inputRouter_.applyQueued();
  web_->deliver();

  // Fixed steps at 50 Hz, at most a few per frame so a stall cannot snowball.
  fixedAccumulator_ += time_.deltaTime;
  const float frameDelta = time_.deltaTime;
  int steps = 0;
  while (fixedAccumulator_ + 1e-7 >= time_.fixedDeltaTime && steps < 8) {
    time_.deltaTime = time_.fixedDeltaTime;
    for (Behaviour* b : frame)
      if ((b->hooks_ & Behaviour::kHookFixed) && b->live_ && b->started_) b->fixedUpdate();
    physics_.fixedStep();
    fixedAccumulator_ -= time_.fixedDeltaTime;
    ++steps;
  }
  if (steps == 8) fixedAccumulator_ = 0;
  time_.deltaTime = frameDelta;

  for (Behaviour* b : frame)
    if (b->live_ && !b->started_) {
      b->started_ = true;
      b->start();
    }
  for (Behaviour* b : frame)
    if ((b->hooks_ & Behaviour::kHookUpdate) && b->live_ && b->started_) b->update();
  // Tasks started during this frame have just run up to their first wait
  // and are not due before the next frame.
  taskSnapshot_.assign(taskOwners_.begin(), taskOwners_.end());
  for (Behaviour* b : taskSnapshot_)
    if (b->live_) b->resumeDueTasks(time_);
  taskOwners_.erase(std::remove_if(taskOwners_.begin(), taskOwners_.end(),
                                   [](Behaviour* b) {
                                     if (!b->tasks_.empty()) return false;
                                     b->hasTasks_ = false;
                                     return true;
                                   }),
                    taskOwners_.end());
  if (nav_) stepNavigation();
  for (auto& nav : navSteps_) nav(time_.deltaTime);
  for (Behaviour* b : frame)
    if ((b->hooks_ & Behaviour::kHookLate) && b->live_ && b->started_) b->lateUpdate();

  flushDestroyed();
  scenes_.endOfFrame();
  flushDestroyed();
}

}  // namespace bc::platform
