#pragma once

namespace bc::platform {

// Screen and quality settings as the game sets them; the window applies them.
struct ScreenSettings {
  int width = 1080;       // window size in pixels
  int height = 1920;
  bool fullScreen = false;
  bool neverSleep = false;
  int qualityLevel = 2;   // 0 low, 1 medium, 2 high
  int vSyncCount = 1;
  float renderScale = 1.0f;
  // Size of the widgets: the canvas is laid out in reference units divided
  // by it, so at 1.5 every widget is half as large again and the ones
  // anchored to an edge stay on that edge.
  float uiScale = 1.0f;
  // No camera glide, no panel bounce, no flying effects.
  bool reduceMotion = false;
  int resolutionWidth = 1080;   // requested render resolution
  int resolutionHeight = 1920;

  void setResolution(int w, int h, bool full) {
    resolutionWidth = w;
    resolutionHeight = h;
    fullScreen = full;
  }
  float aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
};

}  // namespace bc::platform
