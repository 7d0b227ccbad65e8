#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/ScreenAim.h"

namespace bc::testing {

// Queues a player's input on an object at the point the screen aim picks,
// as the window would send it; fails when a click there would not reach the
// object, so a test cannot press what a player could not.
class ScreenClicks {
 public:
  using Kind = platform::InputAction::Kind;

  // What the window sends for a click: down, up and the tap.
  static ::testing::AssertionResult click(platform::Engine& e, const std::string& path) {
    return queue(e, path, {Kind::PointerDown, Kind::PointerUp, Kind::Tap});
  }
  static ::testing::AssertionResult down(platform::Engine& e, const std::string& path) {
    return queue(e, path, {Kind::PointerDown});
  }
  static ::testing::AssertionResult up(platform::Engine& e, const std::string& path) {
    return queue(e, path, {Kind::PointerUp});
  }

 private:
  static ::testing::AssertionResult queue(platform::Engine& e, const std::string& path,
                                          std::initializer_list<Kind> kinds) {
    platform::GameObject* o = e.findPath(path);
    if (!o) return ::testing::AssertionFailure() << "no object " << path;
    const platform::ScreenAim aim = platform::ScreenAim::at(e, *o);
    if (!aim.reaches()) return ::testing::AssertionFailure() << path << ": " << aim.describe();
    for (Kind k : kinds) e.input().queue(platform::InputAction::at(k, aim.point));
    return ::testing::AssertionSuccess();
  }
};

}  // namespace bc::testing
