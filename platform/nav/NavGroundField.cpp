/*
 * Paints flat areas and obstacles into one grid layer per distinct floor height, then packs the
 * layers into Recast's compact heightfield. Outlines are filled row by row through rowSpan, areas
 * first and obstacles after them. Packing visits cells in row order and layers from the lowest up,
 * so the spans of a cell lie next to each other in rising height, which the linking step relies
 * on. Links come last, since they refer to a neighbour's spans by their place in its cell. A false
 * result can leave the field partly filled.
 */
#include "platform/nav/NavGroundField.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <RecastAlloc.h>

#include "platform/nav/NavAreaRules.h"

namespace bc::platform {

namespace {

// Heights round to the nearest step, so nearly equal ones share a floor: with steps of 0.1,
// heights of 0.28 and 0.32 above bmin both give 3.
int floorCell(float height, const NavGroundGrid& grid) {
  return static_cast<int>(std::lround((height - grid.bmin[1]) / grid.cellHeight));
}

template <class Fn>
void forEachCell(const std::vector<NavGroundPoint>& outline, const NavGroundGrid& grid, Fn fn) {
  for (int z = 0; z < grid.depth; ++z) {
    int first = 0, last = -1;
    if (!NavGroundField::rowSpan(outline, grid, z, first, last)) continue;
    for (int x = first; x <= last; ++x) fn(x + z * grid.width);
  }
}

// The common case, one ground height: neighbours connect exactly when both
// cells have ground, and each cell holds at most one span.
void connectSingleFloor(const std::vector<unsigned char>& layer, const NavGroundGrid& grid,
                        rcCompactHeightfield& field) {
  const int w = grid.width, d = grid.depth;
  for (int z = 0; z < d; ++z) {
    for (int x = 0; x < w; ++x) {
      const int c = x + z * w;
      if (layer[c] == RC_NULL_AREA) continue;
      unsigned int con = 0;
      for (int dir = 0; dir < 4; ++dir) {
        const int nx = x + rcGetDirOffsetX(dir);
        const int nz = z + rcGetDirOffsetY(dir);
        const bool linked = nx >= 0 && nz >= 0 && nx < w && nz < d && layer[nx + nz * w] != RC_NULL_AREA;
        // Each direction takes 6 bits, holding the place of the linked span within its cell. That
        // is 0 here, as a cell has at most one span.
        con |= static_cast<unsigned int>(linked ? 0 : RC_NOT_CONNECTED) << (dir * 6);
      }
      field.spans[field.cells[c].index].con = con;
    }
  }
}

}  // namespace

// Intersects the line through the row's cell centres with every edge of the outline and keeps the
// smallest and largest x. This is why the outline must be convex: a notch would be filled in.
bool NavGroundField::rowSpan(const std::vector<NavGroundPoint>& outline, const NavGroundGrid& grid, int z, int& first,
                             int& last) {
  const float cz = grid.bmin[2] + (static_cast<float>(z) + 0.5f) * grid.cellSize;
  float lo = 0, hi = 0;
  bool any = false;
  const std::size_t n = outline.size();
  for (std::size_t i = 0; i < n; ++i) {
    const NavGroundPoint& a = outline[i];
    const NavGroundPoint& b = outline[(i + 1) % n];
    // Half-open in z so a vertex on the row line is counted once.
    if ((a.z <= cz) == (b.z <= cz)) continue;
    // The test above leaves only edges whose ends lie on different sides of the line, so the
    // divisor is not zero.
    const float x = a.x + (cz - a.z) * (b.x - a.x) / (b.z - a.z);
    lo = any ? std::min(lo, x) : x;
    hi = any ? std::max(hi, x) : x;
    any = true;
  }
  if (!any) return false;
  // The half cell shifts from cell borders to centres. With bmin 0, cells of 0.4 and crossings at
  // 1.1 and 2.0, first is ceil(2.25) = 3 and last is floor(4.5) = 4, whose centres are 1.4 and
  // 1.8. An outline that slips between two centres gives first > last and no cells.
  first = std::max(0, static_cast<int>(std::ceil((lo - grid.bmin[0]) / grid.cellSize - 0.5f)));
  last = std::min(grid.width - 1, static_cast<int>(std::floor((hi - grid.bmin[0]) / grid.cellSize - 0.5f)));
  return first <= last;
}

bool NavGroundField::build(const std::vector<const NavArea*>& areas, const std::vector<const NavObstacle*>& obstacles,
                           const NavGroundGrid& grid, rcCompactHeightfield& field) {
  const int cells = grid.width * grid.depth;
  if (cells <= 0) return false;

  // One layer of area ids per distinct floor height, lowest first.
  std::vector<int> floors;
  for (const NavArea* a : areas) floors.push_back(floorCell(a->height, grid));
  std::sort(floors.begin(), floors.end());
  floors.erase(std::unique(floors.begin(), floors.end()), floors.end());
  // A span stores its floor in 16 bits, counted up from bmin, so floors outside 0 to 0xffff cannot
  // be represented.
  if (floors.front() < 0 || floors.back() > 0xffff) return false;
  std::vector<std::vector<unsigned char>> layers(floors.size(), std::vector<unsigned char>(cells, RC_NULL_AREA));
  const auto layerOf = [&](float height) {
    return static_cast<std::size_t>(std::lower_bound(floors.begin(), floors.end(), floorCell(height, grid)) -
                                    floors.begin());
  };
  for (const NavArea* a : areas) {
    std::vector<unsigned char>& layer = layers[layerOf(a->height)];
    const unsigned char id = NavAreaRules::areaId(a->kind);
    forEachCell(a->outline, grid, [&](int c) { layer[c] = id; });
  }
  // Obstacles are cut after all areas are painted, so no area can fill a hole again, whatever the
  // order of the layout.
  for (const NavObstacle* o : obstacles) {
    for (std::size_t l = 0; l < floors.size(); ++l) {
      const float y = grid.bmin[1] + static_cast<float>(floors[l]) * grid.cellHeight;
      // Compared at the rounded floor height rather than the area's own; a floor exactly at the
      // bottom or top is covered.
      if (y < o->bottom || y > o->top) continue;
      std::vector<unsigned char>& layer = layers[l];
      forEachCell(o->outline, grid, [&](int c) { layer[c] = RC_NULL_AREA; });
    }
  }

  int spans = 0;
  for (const std::vector<unsigned char>& layer : layers) {
    for (unsigned char id : layer) spans += id != RC_NULL_AREA ? 1 : 0;
  }
  // A compact cell keeps the index of its first span in 24 bits, which limits the number of spans.
  if (spans == 0 || spans >= (1 << 24)) return false;

  field.width = grid.width;
  field.height = grid.depth;
  field.spanCount = spans;
  field.walkableHeight = grid.walkableHeight;
  field.walkableClimb = grid.walkableClimb;
  field.borderSize = 0;
  field.maxDistance = 0;
  field.maxRegions = 0;
  std::copy(grid.bmin, grid.bmin + 3, field.bmin);
  std::copy(grid.bmax, grid.bmax + 3, field.bmax);
  // Leaves headroom above the highest floor: 20 cells of 0.1 add 2 m.
  field.bmax[1] += static_cast<float>(grid.walkableHeight) * grid.cellHeight;
  field.cs = grid.cellSize;
  field.ch = grid.cellHeight;
  field.cells = static_cast<rcCompactCell*>(rcAlloc(sizeof(rcCompactCell) * cells, RC_ALLOC_PERM));
  field.spans = static_cast<rcCompactSpan*>(rcAlloc(sizeof(rcCompactSpan) * spans, RC_ALLOC_PERM));
  field.areas = static_cast<unsigned char*>(rcAlloc(spans, RC_ALLOC_PERM));
  // Arrays that were allocated stay attached to the field, so its owner must release them after a
  // failure too.
  if (!field.cells || !field.spans || !field.areas) return false;
  std::memset(field.cells, 0, sizeof(rcCompactCell) * cells);
  std::memset(field.spans, 0, sizeof(rcCompactSpan) * spans);

  int next = 0;
  for (int c = 0; c < cells; ++c) {
    field.cells[c].index = static_cast<unsigned int>(next);
    int count = 0;
    for (std::size_t l = 0; l < floors.size(); ++l) {
      if (layers[l][c] == RC_NULL_AREA) continue;
      rcCompactSpan& s = field.spans[next];
      s.y = static_cast<unsigned short>(floors[l]);
      // Open above until a higher floor turns up in the same cell. Floors 0 and 30 give the lower
      // span a height of 30; larger gaps stop at 0xff because the field has 8 bits.
      s.h = 0xff;
      if (count > 0) {
        rcCompactSpan& below = field.spans[next - 1];
        below.h = static_cast<unsigned int>(std::min(floors[l] - static_cast<int>(below.y), 0xff));
      }
      field.areas[next] = layers[l][c];
      ++next;
      ++count;
    }
    field.cells[c].count = static_cast<unsigned int>(count);
  }

  // With a single floor every step is 0 and nothing hangs overhead, so climb and headroom need no
  // test.
  if (floors.size() == 1) {
    connectSingleFloor(layers.front(), grid, field);
    return true;
  }
  for (int z = 0; z < grid.depth; ++z) {
    for (int x = 0; x < grid.width; ++x) {
      const rcCompactCell& cell = field.cells[x + z * grid.width];
      const int end = static_cast<int>(cell.index) + static_cast<int>(cell.count);
      for (int i = static_cast<int>(cell.index); i < end; ++i) {
        rcCompactSpan& s = field.spans[i];
        unsigned int con = 0;
        for (int dir = 0; dir < 4; ++dir) {
          int link = RC_NOT_CONNECTED;
          const int nx = x + rcGetDirOffsetX(dir);
          const int nz = z + rcGetDirOffsetY(dir);
          if (nx >= 0 && nz >= 0 && nx < grid.width && nz < grid.depth) {
            const rcCompactCell& ncell = field.cells[nx + nz * grid.width];
            // Place RC_NOT_CONNECTED would read as no link, so spans from there on are not
            // considered.
            const int ncount = std::min(static_cast<int>(ncell.count), RC_NOT_CONNECTED);
            for (int k = 0; k < ncount; ++k) {
              const rcCompactSpan& ns = field.spans[static_cast<int>(ncell.index) + k];
              const int bottom = std::max<int>(s.y, ns.y);
              const int top = std::min<int>(s.y + s.h, ns.y + ns.h);
              // The open space shared by both spans must fit an agent. With headroom 20 and climb
              // 4, open floors at 0 and 3 share 255 - 3 = 252 and link; under a ceiling at 15 they
              // would share only 12 and would not. The lowest fitting span wins.
              if (top - bottom >= grid.walkableHeight && std::abs(int(ns.y) - int(s.y)) <= grid.walkableClimb) {
                link = k;
                break;
              }
            }
          }
          con |= static_cast<unsigned int>(link) << (dir * 6);
        }
        s.con = con;
      }
    }
  }
  return true;
}

}  // namespace bc::platform
