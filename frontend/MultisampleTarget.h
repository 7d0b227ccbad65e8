#pragma once

#include "frontend/Gl.h"

namespace bc::frontend {

// The farm's anti-aliasing: the scene is drawn into a multisampled colour
// and depth target and resolved into the window (or the render-scale
// target) before the widgets, which smooth their own edges. Kept off the
// window itself so the graphics preset can turn it off without reopening
// the window, and so the widgets are not drawn multisampled.
class MultisampleTarget {
 public:
  MultisampleTarget() = default;
  ~MultisampleTarget();
  MultisampleTarget(const MultisampleTarget&) = delete;
  MultisampleTarget& operator=(const MultisampleTarget&) = delete;

  // Samples for a quality level (0 low, 1 medium, 2 high) on a driver
  // offering `maxSamples`: none at low, where the multisampled target costs
  // about a third of the frame on a software rasteriser; otherwise as many
  // as the driver offers up to 8. Fewer than 2 is none.
  static int samplesFor(int qualityLevel, int maxSamples);

  // Binds a target of width x height with `samples` samples for drawing;
  // false (nothing bound changes) when samples is 0 or one cannot be made.
  bool begin(int width, int height, int samples);
  // Resolves the picture into `framebuffer` (0: the window) and binds it.
  void resolve(GLuint framebuffer);

 private:
  bool ensure(int width, int height, int samples);

  GLuint fbo_ = 0, colour_ = 0, depth_ = 0;
  int width_ = 0, height_ = 0, samples_ = 0;
  bool failed_ = false;
};

}  // namespace bc::frontend
