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
  const int limit = cells * 2;
  std::vector<unsigned char> dist(static_cast<std::size_t>(field.spanCount), 0xff);
  std::vector<std::vector<int>> buckets(static_cast<std::size_t>(limit) + 1);
  const auto neighbour = [&](int x, int z, const rcCompactSpan& s, int dir, int& nx, int& nz) {
    const int con = rcGetCon(s, dir);
    if (con == RC_NOT_CONNECTED) return -1;
    nx = x + rcGetDirOffsetX(dir);
    nz = z + rcGetDirOffsetY(dir);
    const int n = static_cast<int>(field.cells[nx + nz * field.width].index) + con;
    return inside(field.areas[n]) ? n : -1;
  };
  std::vector<int> cellOf(static_cast<std::size_t>(field.spanCount));
  for (int z = 0; z < field.height; ++z) {
    for (int x = 0; x < field.width; ++x) {
      const rcCompactCell& cell = field.cells[x + z * field.width];
      const int end = static_cast<int>(cell.index) + static_cast<int>(cell.count);
      for (int i = static_cast<int>(cell.index); i < end; ++i) {
        cellOf[i] = x + z * field.width;
        if (!inside(field.areas[i])) continue;
        for (int dir = 0; dir < 4; ++dir) {
          int nx, nz;
          if (neighbour(x, z, field.spans[i], dir, nx, nz) < 0) {
            dist[i] = 0;
            buckets[0].push_back(static_cast<int>(i));
            break;
          }
        }
      }
    }
  }
  for (int d = 0; d < limit; ++d) {
    for (std::size_t k = 0; k < buckets[d].size(); ++k) {
      const int i = buckets[d][k];
      if (dist[i] != d) continue;  // reached more cheaply since
      const int x = cellOf[i] % field.width, z = cellOf[i] / field.width;
      for (int dir = 0; dir < 4; ++dir) {
        int nx, nz;
        const int n = neighbour(x, z, field.spans[i], dir, nx, nz);
        if (n < 0) continue;
        if (d + 2 < dist[n] && d + 2 <= limit) {
          dist[n] = static_cast<unsigned char>(d + 2);
          buckets[d + 2].push_back(n);
        }
        int dx, dz;
        const int diagonal = neighbour(nx, nz, field.spans[n], (dir + 1) & 3, dx, dz);
        if (diagonal >= 0 && d + 3 < dist[diagonal] && d + 3 <= limit) {
          dist[diagonal] = static_cast<unsigned char>(d + 3);
          buckets[d + 3].push_back(diagonal);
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
    if (dist[i] < cells * 2) field.areas[i] = NavAreaRules::marginId(field.areas[i]);
  }
}

}  // namespace bc::platform
