/*
 * Keeps one off-screen framebuffer with multisampled colour and depth, made on first use and given
 * new storage when the size or sample count changes. begin() binds it for drawing, and resolve()
 * averages its samples into another framebuffer. resolve() belongs after a begin() that returned
 * true, since it relies on the stored size.
 */
#include "frontend/MultisampleTarget.h"

#include <algorithm>

namespace bc::frontend {

MultisampleTarget::~MultisampleTarget() {
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (colour_) glDeleteRenderbuffers(1, &colour_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
}

int MultisampleTarget::samplesFor(int qualityLevel, int maxSamples) {
  if (qualityLevel <= 0) return 0;
  const int n = std::min(8, maxSamples);
  return n >= 2 ? n : 0;
}

bool MultisampleTarget::ensure(int width, int height, int samples) {
  if (fbo_ && width == width_ && height == height_ && samples == samples_) return true;
  if (!fbo_) {
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &colour_);
    glGenRenderbuffers(1, &depth_);
  }
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  GLint previous = 0;
  // Attaching needs the framebuffer bound, so the earlier draw binding is put back afterwards; a
  // failed begin() then leaves the caller drawing where it was.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  // The size is recorded even when the target is incomplete, and a repeat call would then return
  // true. The failed_ flag in begin() prevents that repeat.
  width_ = width;
  height_ = height;
  samples_ = samples;
  return complete;
}

bool MultisampleTarget::begin(int width, int height, int samples) {
  if (samples <= 0 || failed_) return false;
  if (!ensure(width, height, samples)) {
    failed_ = true;  // the farm is drawn without anti-aliasing from now on
    return false;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  return true;
}

void MultisampleTarget::resolve(GLuint framebuffer) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  // Source and destination rectangles match because a multisampled blit may not stretch. Depth is
  // not copied.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace bc::frontend
