/*
 * Draws the scene into a smaller texture and then stretches it over the window. begin() builds the
 * shader and the target when needed and binds the framebuffer; after the scene is drawn, present()
 * returns to the window and paints the texture across it. A failure in either step is remembered,
 * so later calls to begin() return false at once. present() needs a begin() that returned true,
 * because it uses the program and texture made there.
 */
#include "frontend/RenderScaleTarget.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bc::frontend {

namespace {

// The corners come from gl_VertexID, so no vertex buffer is needed. Vertices 0, 1 and 2 give uv
// (0,0), (2,0) and (0,2), placed at (-1,-1), (3,-1) and (-1,3); the part inside the window has uv
// from 0 to 1.
constexpr const char* kVertex = R"(#version 330 core
out vec2 uv;
void main() {
  // One triangle that covers the screen.
  vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  uv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragment = R"(#version 330 core
in vec2 uv;
uniform sampler2D scene;
out vec4 colour;
void main() { colour = vec4(texture(scene, uv).rgb, 1.0); })";

}  // namespace

RenderScaleTarget::~RenderScaleTarget() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (colour_) glDeleteTextures(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

int RenderScaleTarget::scaledSize(int pixels, float scale) {
  if (!scaled(scale)) return pixels;
  // Rounds to the nearest pixel: 1921 at 0.5 gives 961, while 3 at 0.1 rounds to 0 and is raised
  // to 1.
  return std::max(1, static_cast<int>(std::lround(static_cast<double>(pixels) * scale)));
}

bool RenderScaleTarget::ensureProgram() {
  if (program_) return true;
  try {
    program_ = std::make_unique<ShaderProgram>(kVertex, kFragment);
  } catch (const std::runtime_error&) {
    return false;  // the window then draws the farm at full size
  }
  // It holds no attributes, but a core profile refuses to draw without a vertex array bound.
  glGenVertexArrays(1, &vao_);
  return true;
}

bool RenderScaleTarget::ensure(int width, int height) {
  if (fbo_ && width == width_ && height == height_) return true;
  if (!fbo_) {
    glGenFramebuffers(1, &fbo_);
    glGenTextures(1, &colour_);
    glGenRenderbuffers(1, &depth_);
  }
  glBindTexture(GL_TEXTURE_2D, colour_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter expects mipmaps, and without them the texture would be incomplete
  // and could not be sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Clamping stops linear filtering from mixing the opposite edge into the border pixels.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  width_ = width;
  height_ = height;
  return complete;
}

bool RenderScaleTarget::begin(int width, int height) {
  if (failed_) return false;
  if (!ensureProgram() || !ensure(width, height)) {
    failed_ = true;  // the window draws at full size from now on
    return false;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  return true;
}

void RenderScaleTarget::present(int windowWidth, int windowHeight) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, windowWidth, windowHeight);
  // Depth testing could reject the triangle and blending would mix in the window's old content.
  // Both are left off on return.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  program_->use();
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, colour_);
  glUniform1i(program_->location("scene"), 0);
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  glUseProgram(0);
}

}  // namespace bc::frontend
