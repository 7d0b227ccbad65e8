/*
 * Plays the part of a finger for scripts: it finds objects by path, works out where on the screen
 * they can be hit, and queues the same input actions a window would send, stepping the game so
 * that they take effect. Actions on an object first go through a check that the point really
 * reaches it, and a failed check throws ScriptError. A press can be held across calls, and pan()
 * drags the map until its target can be reached.
 */
#include "app/lib/ScriptPointer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/lib/ScriptRunner.h"
#include "core/Game.h"
#include "platform/Camera.h"
#include "platform/Collider.h"
#include "platform/ScreenAim.h"
#include "platform/ui/UiHitTest.h"
#include "platform/ui/Widgets.h"

namespace bc {

using platform::GameObject;
using platform::InputAction;
using platform::ScreenAim;
using platform::Vec2;
using platform::Vec3;

namespace {

using K = InputAction::Kind;

// All the actions are queued before the single step, so they belong to the same frame. Callers
// that need events in separate frames call this once for each.
void frame(Game& game, std::initializer_list<InputAction> actions) {
  for (const auto& a : actions) game.input().queue(a);
  game.step(ScriptRunner::kFrame);
}

// Stops early once the game has asked to quit, so fewer than n frames may run.
void frames(Game& game, int n) {
  for (int i = 0; i < n && !game.app().quitRequested(); ++i) game.step(ScriptRunner::kFrame);
}

std::string pointText(Vec2 p) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", static_cast<double>(p.x), static_cast<double>(p.y));
  return buf;
}

// Walks the path from offset start and follows every child of a matching name, so twins are all
// collected. For "Farm/Barn/Door" it starts at 5, takes "Barn", goes on at 10, takes "Door" and
// then passes 15, beyond the length of 14, which marks the end. Empty parts are skipped, so a
// trailing slash changes nothing. A destroyed object is left out with all below it.
void collect(GameObject* o, const std::string& path, std::size_t start, std::vector<GameObject*>& out) {
  if (o->destroyed()) return;
  if (start > path.size()) {
    out.push_back(o);
    return;
  }
  const std::size_t slash = path.find('/', start);
  const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
  const std::size_t next = slash == std::string::npos ? path.size() + 1 : slash + 1;
  if (part.empty()) return collect(o, path, next, out);
  for (GameObject* c : o->children())
    if (c->name() == part) collect(c, path, next, out);
}

// Gives the details that tell twins apart when they share a path, such as "(child 2: A, B,
// inactive)". RectTransform is left out of the list of components.
std::string describeCandidate(const GameObject& o) {
  std::string kinds;
  for (const auto& c : o.components()) {
    const std::string t = c->typeName();
    if (t == "RectTransform") continue;
    kinds += (kinds.empty() ? "" : ", ") + t;
  }
  return o.path() + " (child " + std::to_string(o.siblingIndex()) + (kinds.empty() ? "" : ": " + kinds) +
         (o.activeInHierarchy() ? "" : ", inactive") + ")";
}

// An object's own position need not be the middle of what can be hit, so the centre of a collider
// is preferred.
Vec3 aimCentre(GameObject& target) {
  if (auto* col = target.getComponentInChildren<platform::Collider>()) return col->worldCenter();
  return target.position();
}

}  // namespace

GameObject* ScriptPointer::findPath(Game& game, const std::string& path, const std::string& where) {
  const std::size_t slash = path.find('/');
  const std::string head = path.substr(0, slash);
  std::vector<GameObject*> all;
  // Without a slash the start offset lies past the end, so collect() takes the root itself.
  for (GameObject* r : game.roots())
    if (r->name() == head) collect(r, path, slash == std::string::npos ? path.size() + 1 : slash + 1, all);
  // A script means what is on the farm now: an inactive twin of an active
  // object is no ambiguity.
  std::vector<GameObject*> active;
  for (GameObject* o : all)
    if (o->activeInHierarchy()) active.push_back(o);
  // Inactive objects count only when no active one matches. One active and two inactive twins give
  // the active one; two inactive twins alone are still ambiguous and throw. No match at all gives
  // null, which the caller must handle.
  const std::vector<GameObject*>& pick = active.empty() ? all : active;
  if (pick.empty()) return nullptr;
  if (pick.size() > 1) {
    std::string names;
    for (GameObject* o : pick) names += "\n  " + describeCandidate(*o);
    throw ScriptError(where, "'" + path + "' names " + std::to_string(pick.size()) + " objects:" + names);
  }
  return pick.front();
}

// Returns the screen point at which the target can be hit. Tapping, pressing, releasing and typing
// share this check, and verb serves only the error text.
Vec2 ScriptPointer::aimOrThrow(Game& game, GameObject& target, const std::string& verb, const std::string& where) {
  const ScreenAim aim = ScreenAim::at(game, target);
  if (!aim.reaches())
    throw ScriptError(where, "cannot " + verb + " '" + target.path() + "': " + aim.describe() +
                                 (aim.outcome == ScreenAim::Outcome::Covered ? " at " + pointText(aim.point) : ""));
  return aim.point;
}

// Reports the same aim as aimOrThrow but does not throw when the target is out of reach, so a
// script can ask first.
nlohmann::ordered_json ScriptPointer::aimJson(Game& game, GameObject& target) {
  const ScreenAim aim = ScreenAim::at(game, target);
  return {{"path", target.path()},
          {"point", {std::lround(aim.point.x), std::lround(aim.point.y)}},
          {"reaches", aim.reaches()},
          {"why", aim.describe()}};
}

void ScriptPointer::clickAt(Game& game, Vec2 p) {
  // What the window sends for a click that did not travel: the press in one
  // frame, the release and the tap in the next, as no finger is quicker. The
  // press matters: the camera sees it and counts taps again after a drag
  // before the tap arrives.
  frame(game, {InputAction::at(K::PointerDown, p)});
  frame(game, {InputAction::at(K::PointerUp, p), InputAction::at(K::Tap, p)});
}

void ScriptPointer::tap(Game& game, GameObject& target, const std::string& where) {
  clickAt(game, aimOrThrow(game, target, "tap", where));
}

// Sends the same click as tap(); only the wording of the error differs.
void ScriptPointer::press(Game& game, GameObject& target, const std::string& where) {
  clickAt(game, aimOrThrow(game, target, "press", where));
}

void ScriptPointer::down(Game& game, GameObject& target, const std::string& where) {
  if (heldId_) throw ScriptError(where, "the pointer is already down on '" + heldPath_ + "'");
  // Aiming may throw, so it comes before the held state is set; after a failure the pointer still
  // counts as up.
  const Vec2 p = aimOrThrow(game, target, "press", where);
  heldId_ = target.id();
  heldPath_ = target.path();
  heldAt_ = p;
  frame(game, {InputAction::at(K::PointerDown, p)});
}

void ScriptPointer::up(Game& game, GameObject& target, const std::string& where) {
  if (heldId_ && heldId_ != target.id())
    throw ScriptError(where, "the pointer is down on '" + heldPath_ + "', not '" + target.path() + "'");
  // A held pointer is released where it went down, even if the target has moved or been covered
  // since. Without a held press, the release is aimed afresh.
  const Vec2 p = heldId_ ? heldAt_ : aimOrThrow(game, target, "release over", where);
  heldId_ = 0;
  frame(game, {InputAction::at(K::PointerUp, p)});
}

void ScriptPointer::type(Game& game, GameObject& field, const std::string& text, const std::string& where) {
  // The point itself is not needed, because the text is addressed by path. The call is there to
  // refuse a field that a player could not reach.
  aimOrThrow(game, field, "type into", where);
  // What the window sends when an edit is committed.
  InputAction a;
  a.kind = K::TypeObject;
  a.path = field.path();
  a.text = text;
  frame(game, {a});
}

void ScriptPointer::click(Game& game, Vec2 reference) {
  // Reference units of the canvas as laid out, UI scale included.
  const float ui = game.screen().uiScale > 0 ? game.screen().uiScale : 1.0f;
  // One factor based on the width serves both axes. With a window twice the reference width and a
  // UI scale of 1.5, k is 3 and (100, 50) becomes (300, 150).
  const float k = static_cast<float>(game.screen().width) / platform::Canvas::kReferenceWidth * ui;
  clickAt(game, {reference.x * k, reference.y * k});
}

void ScriptPointer::dragStroke(Game& game, Vec2 from, Vec2 delta) {
  constexpr int kMoveFrames = 12;
  frame(game, {InputAction::at(K::PointerDown, from)});
  // The drag is spread evenly over the frames: a delta of 240 pixels moves 20 in each of the 12.
  for (int i = 0; i < kMoveFrames; ++i) {
    InputAction a;
    a.kind = K::Drag;
    a.delta = delta * (1.0f / kMoveFrames);
    frame(game, {a});
  }
  // Held still, the camera settles with the ground under the finger, so the
  // release leaves little glide.
  frames(game, 30);
  frame(game, {InputAction::at(K::PointerUp, from + delta)});
}

void ScriptPointer::pan(Game& game, GameObject& target, const std::string& where) {
  if (!target.activeInHierarchy()) throw ScriptError(where, "cannot pan to '" + target.path() + "': not shown");
  if (target.getComponent<platform::RectTransform>())
    throw ScriptError(where, "cannot pan to '" + target.path() + "': a widget does not move with the camera");
  const float w = static_cast<float>(game.screen().width), h = static_cast<float>(game.screen().height);
  const Vec2 centre{w / 2, h / 2};
  constexpr int kMaxStrokes = 12;
  // The last pass only checks where the final stroke led, so at most 12 strokes are made.
  for (int stroke = 0; stroke <= kMaxStrokes; ++stroke) {
    // Fetched anew on each pass, since the strokes step the game and the main camera may have
    // changed.
    platform::Camera* cam = game.mainCamera();
    if (!cam) throw ScriptError(where, "cannot pan: the scene has no camera");
    const Vec3 s = cam->worldToScreenPoint(aimCentre(target));
    // The middle reaches 30% of the screen to each side of the centre: with a width of 1080, x
    // must lie between 216 and 864. Being reachable is not enough, so a target near the edge is
    // still brought in.
    const bool inMiddle = s.z > 0 && std::abs(s.x - centre.x) < w * 0.3f && std::abs(s.y - centre.y) < h * 0.3f;
    const ScreenAim aim = ScreenAim::at(game, target);
    if (aim.reaches() && inMiddle) return;
    if (s.z <= 0) throw ScriptError(where, "cannot pan to '" + target.path() + "': it is behind the camera");
    if (stroke == kMaxStrokes) break;
    // The ground under the finger follows the finger: drag from where the
    // object should be toward where it is, a stroke at a time.
    Vec2 d{centre.x - s.x, centre.y - s.y};
    // Shortens the stroke to 35% of the screen on either axis, keeping its direction. On a 1080 by
    // 1920 screen, a target at (1540, 960) gives d = (-1000, 0), fit = 0.378 and a stroke of 378
    // pixels to the left. The 1e-3 avoids dividing by zero when one axis already fits.
    const float fit = std::min({1.0f, w * 0.35f / std::max(1e-3f, std::abs(d.x)),
                                h * 0.35f / std::max(1e-3f, std::abs(d.y))});
    d = d * fit;
    // Tried in order, the stroke centred on the screen first. Both its start and its end must be
    // free of widgets, as a press on a widget would not drag the map.
    const Vec2 starts[] = {centre - d * 0.5f, centre, centre - d, {centre.x, h * 0.4f}, {centre.x, h * 0.6f}};
    const Vec2* from = nullptr;
    for (const Vec2& p : starts)
      if (!platform::UiHitTest::topmost(game, p) && !platform::UiHitTest::topmost(game, p + d)) {
        from = &p;
        break;
      }
    if (!from) throw ScriptError(where, "cannot pan: widgets cover the places a drag would start");
    const Vec3 before = cam->gameObject().position();
    dragStroke(game, *from, d);
    frames(game, 90);  // the glide ends and taps are ready again
    // Without this test, a camera that is blocked or at the edge of the map would use up all the
    // strokes before failing, and with a less helpful message.
    if ((cam->gameObject().position() - before).length() < 0.05f)
      throw ScriptError(where, "cannot pan to '" + target.path() +
                                   "': the camera does not move (a panel is open, or the map ends there)");
  }
  throw ScriptError(where, "cannot pan to '" + target.path() + "': still " + ScreenAim::at(game, target).describe() +
                               " after " + std::to_string(kMaxStrokes) + " drags");
}

}  // namespace bc
