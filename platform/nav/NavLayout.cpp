/*
 * Collects the areas and obstacles of a layout and judges whether an outline can be used.
 * Rectangles become four-corner polygons, and each add method returns the layout so that calls can
 * be chained. Adding keeps call order and does not test the outline; usableOutline is a separate
 * step.
 */
#include "platform/nav/NavLayout.h"

#include <cmath>
#include <utility>

namespace bc::platform {

namespace {

std::vector<NavGroundPoint> rectOutline(float minX, float minZ, float maxX, float maxZ) {
  return {{minX, minZ}, {maxX, minZ}, {maxX, maxZ}, {minX, maxZ}};
}

}  // namespace

NavLayout& NavLayout::addRect(NavAreaKind kind, float minX, float minZ, float maxX, float maxZ, float height) {
  return addPolygon(kind, rectOutline(minX, minZ, maxX, maxZ), height);
}

NavLayout& NavLayout::addPolygon(NavAreaKind kind, std::vector<NavGroundPoint> outline, float height) {
  areas.push_back(NavArea{kind, std::move(outline), height});
  return *this;
}

NavLayout& NavLayout::addObstacleRect(float minX, float minZ, float maxX, float maxZ) {
  return addObstaclePolygon(rectOutline(minX, minZ, maxX, maxZ));
}

NavLayout& NavLayout::addObstaclePolygon(std::vector<NavGroundPoint> outline) {
  obstacles.push_back(NavObstacle{std::move(outline)});
  return *this;
}

// Accepts convex outlines in either winding, since the corners' signs are only compared with each
// other.
bool NavLayout::usableOutline(const std::vector<NavGroundPoint>& outline) {
  const std::size_t n = outline.size();
  if (n < 3) return false;
  for (const NavGroundPoint& p : outline) {
    if (!std::isfinite(p.x) || !std::isfinite(p.z)) return false;
  }
  int sign = 0;
  double twiceArea = 0;
  double turning = 0;  // a star turns the same way at every corner but twice around
  for (std::size_t i = 0; i < n; ++i) {
    const NavGroundPoint& a = outline[i];
    const NavGroundPoint& b = outline[(i + 1) % n];
    const NavGroundPoint& c = outline[(i + 2) % n];
    twiceArea += double(a.x) * b.z - double(b.x) * a.z;
    const double turn = (double(b.x) - a.x) * (double(c.z) - b.z) - (double(b.z) - a.z) * (double(c.x) - b.x);
    const double dot = (double(b.x) - a.x) * (double(c.x) - b.x) + (double(b.z) - a.z) * (double(c.z) - b.z);
    turning += std::atan2(turn, dot);
    if (std::abs(turn) < 1e-9) continue;  // collinear corner: harmless
    const int s = turn > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  constexpr double kFullTurn = 6.283185307179586;
  // A square turns 4 x 90 = 360 degrees and passes, while a five-pointed star turns 5 x 144 = 720
  // and fails. An axis-aligned square with a doubled corner also fails: the zero-length edge hides
  // that turn, leaving 270.
  return sign != 0 && std::abs(twiceArea) > 1e-6 && std::abs(std::abs(turning) - kFullTurn) < 1e-3;
}

}  // namespace bc::platform
