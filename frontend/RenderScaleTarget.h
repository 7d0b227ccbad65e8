#pragma once

#include <memory>

#include "frontend/Gl.h"
#include "frontend/ShaderProgram.h"

namespace bc::frontend {

// The farm drawn at the render scale: an off-screen colour and depth target
// of the scaled size that the scene renders into, then stretched over the
// window with linear filtering before the widgets are drawn at full size.
// A plain textured triangle rather than a framebuffer blit, so the stretch
// is filtered.
class RenderScaleTarget {
 public:
  RenderScaleTarget() = default;
  ~RenderScaleTarget();
  RenderScaleTarget(const RenderScaleTarget&) = delete;
  RenderScaleTarget& operator=(const RenderScaleTarget&) = delete;

  // The scaled size of a window, at least one pixel each way; a scale of 1
  // or more (or not a number) is the window itself.
  static bool scaled(float scale) { return scale > 0.0f && scale < 0.999f; }
  static int scaledSize(int pixels, float scale);

  // Binds a target of width x height for drawing; false (the window stays
  // bound) when one cannot be made.
  bool begin(int width, int height);
  // The target's framebuffer, once begin has made it.
  GLuint framebuffer() const { return fbo_; }
  // Back to the window, drawing the target over its whole area.
  void present(int windowWidth, int windowHeight);

 private:
  bool ensure(int width, int height);
  bool ensureProgram();

  GLuint fbo_ = 0, colour_ = 0, depth_ = 0, vao_ = 0;
  std::unique_ptr<ShaderProgram> program_;
  int width_ = 0, height_ = 0;
  bool failed_ = false;
};

}  // namespace bc::frontend
