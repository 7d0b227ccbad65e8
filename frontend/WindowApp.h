#pragma once

#include <memory>

#include "frontend/WindowOptions.h"

namespace bc::frontend {

// The windowed game: an SDL2 window with an OpenGL 3.3 core context, the
// scene renderer and widget drawer, input turned into actions, sound on
// SDL_mixer. The game runs in fixed 1/60 s steps, as many per drawn frame
// as the real clock asks for, and is drawn once per displayed frame.
class WindowApp {
 public:
  explicit WindowApp(WindowOptions options);
  ~WindowApp();
  WindowApp(const WindowApp&) = delete;
  WindowApp& operator=(const WindowApp&) = delete;

  // Runs until the window closes, the game quits or the play time is up.
  // Returns the process exit code; prints a one-line reason when it cannot
  // start (no display, no OpenGL 3.3).
  int run();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace bc::frontend
