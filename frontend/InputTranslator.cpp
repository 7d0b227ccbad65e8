/*
 * Translates SDL events into engine actions, collected in pending_ until flush hands them over in
 * the order they arose. A press, the motion after it and the release share the pointer's state,
 * and the distance travelled decides whether the release is also a tap. A tap on an input field
 * starts an edit, during which keys and text change a private copy that is sent as one action on
 * commit. update must run regularly, since it ends edits whose field has gone.
 */
#include "frontend/InputTranslator.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/ui/UiHitTest.h"
#include "platform/ui/Widgets.h"

namespace bc::frontend {

using platform::InputAction;
using platform::Vec2;
using K = InputAction::Kind;

namespace {

// The topmost object hit may be a child of the field, such as its label, so the search climbs
// through the parents. A disabled field is passed over and the climb goes on; null means no usable
// field.
platform::InputField* fieldAt(platform::Engine& engine, Vec2 at) {
  for (platform::GameObject* o = platform::UiHitTest::topmost(engine, at); o; o = o->parent())
    if (auto* f = o->getComponent<platform::InputField>(); f && f->isActiveAndEnabled()) return f;
  return nullptr;
}

// Steps back over UTF-8 continuation bytes (10xxxxxx) so a character is never cut in half: for
// "é", bytes C3 A9, it passes A9, stops at C3 and erases both.
void popLastChar(std::string& s) {
  if (s.empty()) return;
  std::size_t i = s.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xc0) == 0x80) --i;
  s.erase(i);
}

}  // namespace

void InputTranslator::push(InputAction a) {
  // Many motion events arrive per frame; one drag per run of them is enough.
  if (a.kind == K::Drag && !pending_.empty() && pending_.back().kind == K::Drag) {
    // Only the last action is merged into, so a press or release between two drags keeps them
    // apart. Moves of 3 and 4 pixels add up to 7.
    pending_.back().delta = pending_.back().delta + a.delta;
    return;
  }
  if (a.kind == K::Pinch && !pending_.empty() && pending_.back().kind == K::Pinch) {
    // Scales combine by multiplying: two steps of 1.1 make 1.21. The position of the first pinch
    // in the run is kept.
    pending_.back().scale *= a.scale;
    return;
  }
  pending_.push_back(std::move(a));
}

// Grows with the screen: 1920 pixels allow 38.4, while 320 would give 6.4 and so gets the minimum
// of 8.
float InputTranslator::tapSlop(platform::Engine& engine) const {
  return std::max(8.0f, static_cast<float>(engine.screen().width) * 0.02f);
}

void InputTranslator::handle(const SDL_Event& e, platform::Engine& engine, float pixelScale) {
  switch (e.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_MOUSEBUTTONDOWN: {
      if (e.button.button != SDL_BUTTON_LEFT) break;
      const Vec2 p{static_cast<float>(e.button.x) * pixelScale, static_cast<float>(e.button.y) * pixelScale};
      // A press away from the edited field confirms the edit before the press is queued, so the
      // engine gets the text ahead of the click. A press on the same field leaves the edit
      // running.
      if (!pointer_.editingPath.empty()) {
        platform::InputField* f = fieldAt(engine, p);
        if (!f || f->gameObject().path() != pointer_.editingPath) commitEdit();
      }
      mouseDown_ = true;
      downAt_ = p;
      travelled_ = 0;
      pointer_.position = p;
      pointer_.held = true;
      push(InputAction::at(K::PointerDown, p));
      break;
    }
    case SDL_MOUSEMOTION: {
      const Vec2 p{static_cast<float>(e.motion.x) * pixelScale, static_cast<float>(e.motion.y) * pixelScale};
      if (mouseDown_) {
        const Vec2 d = p - pointer_.position;
        // Adds up the path, not the distance from the start: 30 pixels out and back count as 60,
        // so a drag that returns is not taken for a tap.
        travelled_ += d.length();
        InputAction a;
        a.kind = K::Drag;
        a.delta = d;
        push(a);
      }
      pointer_.position = p;
      break;
    }
    case SDL_MOUSEBUTTONUP: {
      if (e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      const Vec2 p{static_cast<float>(e.button.x) * pixelScale, static_cast<float>(e.button.y) * pixelScale};
      // The release may be at a point no motion event reported; that last stretch is sent as a
      // drag before the pointer goes up.
      if (p != pointer_.position) {
        InputAction a;
        a.kind = K::Drag;
        a.delta = p - pointer_.position;
        travelled_ += a.delta.length();
        push(a);
      }
      mouseDown_ = false;
      pointer_.position = p;
      pointer_.held = false;
      push(InputAction::at(K::PointerUp, p));
      if (travelled_ < tapSlop(engine)) {
        push(InputAction::at(K::Tap, p));
        beginEdit(engine, p);
      }
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.y == 0) break;
      InputAction a = InputAction::at(K::Pinch, pointer_.position);
      // SDL reverses the sign for flipped scrolling, so it is turned back here.
      const float notches = static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
      // A power makes opposite turns cancel out: one notch up gives 1.1, one down 1/1.1.
      a.scale = std::pow(1.1f, notches);
      push(a);
      break;
    }
    case SDL_MULTIGESTURE: {
      if (e.mgesture.numFingers != 2 || e.mgesture.dDist == 0) break;
      // SDL gives the gesture's centre as fractions of the window, hence the scaling to screen
      // size.
      InputAction a = InputAction::at(K::Pinch, {e.mgesture.x * static_cast<float>(engine.screen().width),
                                                 e.mgesture.y * static_cast<float>(engine.screen().height)});
      // The floor keeps the scale positive: -0.3 would give 0.1 and becomes 0.5, while 0.1 gives
      // 1.3.
      a.scale = std::max(0.5f, 1 + e.mgesture.dDist * 3);
      push(a);
      break;
    }
    case SDL_KEYDOWN: {
      const SDL_Keycode key = e.key.keysym.sym;
      // An edit swallows all keys, so Escape drops the edit instead of going back. This comes
      // before the repeat check so that a held Backspace goes on deleting.
      if (!pointer_.editingPath.empty()) {
        if (key == SDLK_BACKSPACE) popLastChar(pointer_.editingText);
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) commitEdit();
        if (key == SDLK_ESCAPE) cancelEdit();
        break;
      }
      if (e.key.repeat) break;
      if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        InputAction a;
        a.kind = K::Back;
        a.text = "Escape";
        push(a);
      } else if (const char* name = SDL_GetKeyName(key); name && *name) {
        InputAction a;
        a.kind = K::Key;
        a.text = name;
        push(a);
      }
      break;
    }
    case SDL_TEXTINPUT: {
      if (pointer_.editingPath.empty()) break;
      std::string next = pointer_.editingText + e.text.text;
      // The limit counts UTF-16 units, so an emoji may take two. Input that would exceed it is
      // dropped whole, and a limit of zero or less means none.
      if (editLimit_ <= 0 || platform::InputField::utf16Length(next) <= static_cast<std::size_t>(editLimit_))
        pointer_.editingText = std::move(next);
      break;
    }
    case SDL_WINDOWEVENT: {
      InputAction a;
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: a.kind = K::Focus; a.flag = true; push(a); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: a.kind = K::Focus; a.flag = false; push(a); break;
        case SDL_WINDOWEVENT_MINIMIZED:
          // The flag lets through one pause per change, however many window or app events report
          // it; the restoring events below rely on it too, as a window can be exposed without
          // having been minimised.
          if (!minimised_) {
            minimised_ = true;
            a.kind = K::Pause;
            a.flag = true;
            push(a);
          }
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
          if (minimised_) {
            minimised_ = false;
            a.kind = K::Pause;
            a.flag = false;
            push(a);
          }
          break;
        default: break;
      }
      break;
    }
    case SDL_APP_WILLENTERBACKGROUND:
      if (!minimised_) {
        minimised_ = true;
        InputAction a;
        a.kind = K::Pause;
        a.flag = true;
        push(a);
      }
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      if (minimised_) {
        minimised_ = false;
        InputAction a;
        a.kind = K::Pause;
        a.flag = false;
        push(a);
      }
      break;
    default: break;
  }
}

// Keeps the field's path rather than a pointer, so update can notice when the object is gone.
// Tapping the field already being edited returns early, which preserves the text typed so far.
void InputTranslator::beginEdit(platform::Engine& engine, Vec2 at) {
  platform::InputField* f = fieldAt(engine, at);
  if (!f || !f->interactable) return;
  const std::string path = f->gameObject().path();
  if (path == pointer_.editingPath) return;
  pointer_.editingPath = path;
  pointer_.editingText = f->text();
  editLimit_ = f->characterLimit;
  SDL_StartTextInput();
}

void InputTranslator::commitEdit() {
  if (pointer_.editingPath.empty()) return;
  InputAction a;
  a.kind = K::TypeObject;
  a.path = pointer_.editingPath;
  a.text = pointer_.editingText;
  // Must come before cancelEdit, which clears the path and the text.
  push(a);
  cancelEdit();
}

void InputTranslator::cancelEdit() {
  pointer_.editingPath.clear();
  pointer_.editingText.clear();
  SDL_StopTextInput();
}

void InputTranslator::update(platform::Engine& engine, double seconds) {
  if (!pointer_.editingPath.empty()) {
    platform::GameObject* o = engine.findPath(pointer_.editingPath);
    // The typed text is discarded here, not sent, as there is no active field to receive it.
    if (!o || !o->activeInHierarchy()) cancelEdit();
  }
  // The caret shows for the first 0.55 of each second: at 12.3 it is on, at 12.7 off.
  pointer_.caretVisible = std::fmod(seconds, 1.0) < 0.55;
}

void InputTranslator::flush(platform::Engine& engine) {
  for (auto& a : pending_) engine.input().queue(std::move(a));
  pending_.clear();
}

}  // namespace bc::frontend
