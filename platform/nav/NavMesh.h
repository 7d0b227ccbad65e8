#pragma once

#include <memory>

class dtNavMesh;

namespace bc::platform {

// What one mesh build did, for load-time logs and the benchmarks.
struct NavBuildReport {
  double milliseconds = 0;
  int polygons = 0;
  int vertices = 0;
  int gridWidth = 0;  // cells along x
  int gridDepth = 0;  // cells along z
  int skippedShapes = 0;  // outlines with too few points, or not convex
  bool built = false;     // false: nothing walkable, or Recast gave up
};

// A built navigation mesh. An empty one (nothing walkable) still answers
// queries: it simply finds nothing.
class NavMesh {
 public:
  NavMesh();
  NavMesh(dtNavMesh* mesh, const NavBuildReport& report);
  ~NavMesh();
  NavMesh(NavMesh&&) noexcept;
  NavMesh& operator=(NavMesh&&) noexcept;
  NavMesh(const NavMesh&) = delete;
  NavMesh& operator=(const NavMesh&) = delete;

  dtNavMesh* get() const { return mesh_.get(); }
  const NavBuildReport& report() const { return report_; }

 private:
  struct Free {
    void operator()(dtNavMesh* mesh) const;
  };
  std::unique_ptr<dtNavMesh, Free> mesh_;
  NavBuildReport report_;
};

}  // namespace bc::platform
