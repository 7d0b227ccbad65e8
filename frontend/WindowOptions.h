#pragma once

#include <string>

#include "core/Game.h"

namespace bc::frontend {

// How the windowed game was asked to start.
struct WindowOptions {
  GameOptions game;
  int width = 540;   // window size in screen coordinates, portrait like a phone
  int height = 960;
  bool fullscreen = false;
  std::string screenshot;  // PNG written after quitAfter seconds of play
  double quitAfter = 0;    // seconds of play (simulated); 0: play until the window is closed
  int maxFps = 0;          // draw at most this many frames a second; 0: the display's rate
  std::string record;      // recorded session file, if any
  bool showcase = false;   // a small farm of every visual kind instead of the game
  std::string frameStats;  // where to write the drawing counters at quit, if anywhere
};

}  // namespace bc::frontend
