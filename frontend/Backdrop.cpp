/*
 * Paints a sky gradient, a sun, three drifting clouds and three layers of hills into the rectangle
 * from a to b. It works back to front, so later shapes cover earlier ones. Nothing is kept between
 * calls: the clouds' places follow from seconds and the rectangle, and alpha fades the whole
 * picture.
 */
#include "frontend/Backdrop.h"

#include <cmath>

namespace bc::frontend {

namespace {
ImU32 rgb(int r, int g, int b, float a) { return IM_COL32(r, g, b, static_cast<int>(a * 255)); }
}  // namespace

void Backdrop::draw(ImDrawList* dl, ImVec2 a, ImVec2 b, double seconds, float alpha) {
  const float w = b.x - a.x, h = b.y - a.y;
  // The gradient can stop at 72% of the height because the farthest hills are filled from 60% or
  // higher down to the bottom.
  dl->AddRectFilledMultiColor(a, ImVec2(b.x, a.y + h * 0.72f), rgb(126, 196, 236, alpha), rgb(126, 196, 236, alpha),
                              rgb(214, 238, 244, alpha), rgb(214, 238, 244, alpha));
  const ImVec2 sun(a.x + w * 0.78f, a.y + h * 0.16f);
  dl->AddCircleFilled(sun, w * 0.12f, rgb(255, 236, 170, 0.25f * alpha), 32);
  dl->AddCircleFilled(sun, w * 0.09f, rgb(255, 236, 170, alpha), 32);
  // Slow clouds.
  const auto drift = static_cast<float>(std::fmod(seconds * 6.0, static_cast<double>(w) + 400.0));
  for (int i = 0; i < 3; ++i) {
    // x runs from 200 left of the rectangle to 200 right of it, then wraps round.
    const float x = a.x + std::fmod(drift + static_cast<float>(i) * w * 0.45f, w + 400) - 200;
    const float y = a.y + h * (0.09f + 0.07f * static_cast<float>(i));
    const float r = w * (0.05f + 0.015f * static_cast<float>(i % 2));
    for (int k = 0; k < 3; ++k)
      dl->AddCircleFilled(ImVec2(x + static_cast<float>(k) * r * 0.9f, y - (k == 1 ? r * 0.35f : 0)), r,
                          rgb(255, 255, 255, 0.85f * alpha), 20);
  }
  // Rolling hills: three layers of faceted ridges.
  const ImU32 hills[] = {rgb(150, 200, 110, alpha), rgb(122, 184, 86, alpha), rgb(98, 164, 70, alpha)};
  for (int layer = 0; layer < 3; ++layer) {
    const float baseY = a.y + h * (0.6f + 0.09f * static_cast<float>(layer));
    constexpr int kSteps = 9;
    // Within a layer the height depends on the index alone, so ridge(i + 1) of one quad meets
    // ridge(i) of the next without a gap.
    auto ridge = [&](int j) {
      return baseY - h * 0.04f * (1 + std::sin(static_cast<float>(j) * 1.7f + static_cast<float>(layer) * 2.1f));
    };
    for (int i = 0; i < kSteps; ++i) {
      const float x0 = a.x + w * static_cast<float>(i) / kSteps, x1 = a.x + w * static_cast<float>(i + 1) / kSteps;
      const ImVec2 quad[] = {ImVec2(x0, ridge(i)), ImVec2(x1, ridge(i + 1)), ImVec2(x1, b.y), ImVec2(x0, b.y)};
      dl->AddConvexPolyFilled(quad, 4, hills[layer]);
    }
  }
}

}  // namespace bc::frontend
