/*
 * Measures how far each span lies from the edge of a chosen set of areas, then removes or relabels
 * those that are too near. Both public methods share one distance search and differ in which areas
 * count as inside and in what happens to the band. Distances are finished before any area changes,
 * so spans changed in a pass do not become new edges within it.
 */
#include "platform/nav/NavEdgeErosion.h"

#include <vector>

#include "platform/nav/NavAreaRules.h"

namespace bc::platform {

namespace {

// Chamfer distance (2 per straight step, 3 per diagonal one) from the nearest
// edge of the cells `inside` accepts, for cells nearer than `cells`; 0xff
// elsewhere.
template <class Inside>
std::vector<unsigned char> edgeDistance(const rcCompactHeightfield& field, int cells, Inside inside) {
  struct Entry {
    int span;
    int cell;
  };
  const int limit = cells * 2;
  const int w = field.width;
  std::vector<unsigned char> dist(static_cast<std::size_t>(field.spanCount), 0xff);
  // One bucket per distance, emptied in rising order. Entries go only into buckets d + 2 and d +
  // 3, so a bucket never grows while it is being read and a distance is final once its turn comes.
  std::vector<std::vector<Entry>> buckets(static_cast<std::size_t>(limit) + 1);
  // The span across `dir` from span `i` in cell `c`, if it is inside; -1 otherwise.
  const auto step = [&](int i, int c, int dir, int& nc) {
    const int con = rcGetCon(field.spans[i], dir);
    if (con == RC_NOT_CONNECTED) return -1;
    nc = c + rcGetDirOffsetX(dir) + rcGetDirOffsetY(dir) * w;
    const int n = static_cast<int>(field.cells[nc].index) + con;
    return inside(field.areas[n]) ? n : -1;
  };
  for (int c = 0; c < w * field.height; ++c) {
    const rcCompactCell& cell = field.cells[c];
    const int end = static_cast<int>(cell.index) + static_cast<int>(cell.count);
    for (int i = static_cast<int>(cell.index); i < end; ++i) {
      if (!inside(field.areas[i])) continue;
      for (int dir = 0; dir < 4; ++dir) {
        int nc;
        // A missing link and a neighbour outside the set both make an edge, so the border of the
        // grid counts as one.
        if (step(i, c, dir, nc) < 0) {
          dist[i] = 0;
          buckets[0].push_back({i, c});
          break;
        }
      }
    }
  }
  for (int d = 0; d < limit; ++d) {
    for (std::size_t k = 0; k < buckets[d].size(); ++k) {
      const Entry e = buckets[d][k];
      if (dist[e.span] != d) continue;  // reached more cheaply since
      for (int dir = 0; dir < 4; ++dir) {
        int nc;
        const int n = step(e.span, e.cell, dir, nc);
        if (n < 0) continue;
        if (d + 2 < dist[n] && d + 2 <= limit) {
          dist[n] = static_cast<unsigned char>(d + 2);
          buckets[d + 2].push_back({n, nc});
        }
        // A direction followed by the next one reaches a diagonal, so the four directions cover
        // all four diagonals. The cell between must be inside as well.
        int dc;
        const int diagonal = step(n, nc, (dir + 1) & 3, dc);
        if (diagonal >= 0 && d + 3 < dist[diagonal] && d + 3 <= limit) {
          dist[diagonal] = static_cast<unsigned char>(d + 3);
          buckets[d + 3].push_back({diagonal, dc});
        }
      }
    }
  }
  return dist;
}

}  // namespace

void NavEdgeErosion::shrinkWalkable(rcCompactHeightfield& field, int cells) {
  if (cells <= 0) return;
  const auto dist = edgeDistance(field, cells, [](unsigned char a) { return a != RC_NULL_AREA; });
  for (int i = 0; i < field.spanCount; ++i) {
    if (dist[i] < cells * 2) field.areas[i] = RC_NULL_AREA;
  }
}

void NavEdgeErosion::markCarMargins(rcCompactHeightfield& field, int cells) {
  if (cells <= 0) return;
  const auto dist = edgeDistance(field, cells, [](unsigned char a) { return NavAreaRules::carArea(a); });
  for (int i = 0; i < field.spanCount; ++i) {
    // With cells = 3, distances from the edge run 0, 2, 4, 6 and those below 6 become margin: a
    // long road 10 cells wide keeps cells 3 to 6 for cars.
    if (dist[i] < cells * 2) field.areas[i] = NavAreaRules::marginId(field.areas[i]);
  }
}

}  // namespace bc::platform
