#include "platform/ui/Canvas.h"

#include "platform/Engine.h"

namespace bc::platform {

float Canvas::scale() const {
  const auto& s = engine().screen();
  return s.width > 0 ? static_cast<float>(s.width) / kReferenceWidth : 1.0f;
}

Rect Canvas::canvasRect() const {
  const auto& s = engine().screen();
  const float h = s.width > 0 ? static_cast<float>(s.height) / scale() : kReferenceHeight;
  return {0, 0, kReferenceWidth, h};
}

Vec2 Canvas::screenToCanvas(Vec2 screen) const {
  const float k = scale();
  return {screen.x / k, (static_cast<float>(engine().screen().height) - screen.y) / k};
}

Vec2 Canvas::canvasToScreen(Vec2 c) const {
  const float k = scale();
  return {c.x * k, static_cast<float>(engine().screen().height) - c.y * k};
}

}  // namespace bc::platform
