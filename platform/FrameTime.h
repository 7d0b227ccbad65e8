#pragma once

#include <cstdint>

namespace bc::platform {

// Game time as the behaviours see it during one frame.
struct FrameTime {
  float deltaTime = 0;           // scaled seconds of this frame (fixedDeltaTime inside a fixed step)
  float unscaledDeltaTime = 0;   // real seconds of this frame
  float timeScale = 1;
  double time = 0;               // scaled seconds since the game started
  double unscaledTime = 0;       // real seconds since the game started
  float fixedDeltaTime = 0.02f;  // 50 Hz fixed step
  // The crowd moves in steps of its own, 30 a second whatever the frame rate:
  // avoidance and pushing need no more, and they are most of a busy frame.
  float navigationDeltaTime = 1.0f / 30.0f;
  std::int64_t frameCount = 0;
};

}  // namespace bc::platform
