/*
 * Turns a layout into a Detour mesh in one pass: unusable shapes are dropped, a cell grid is
 * sized, the ground field is filled and eroded, and Recast's regions, contours and polygons are
 * packed for Detour. The steps hand their work on through cfg_, grid_ and chf_, so run has to keep
 * their order. A step that fails gives a null pointer, which build replaces with an empty mesh
 * while the report keeps built false.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <vector>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "platform/nav/NavAreaRules.h"
#include "platform/nav/NavEdgeErosion.h"
#include "platform/nav/NavGroundField.h"

namespace bc::platform {

namespace {

// Recast objects come from Recast's own allocator, so each one has to go back through its matching
// free function and not through delete.
struct CompactFree {
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContoursFree {
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshFree {
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};

// An empty mesh still answers queries (finding nothing), so the rest of the
// layer never has to special-case a layout without walkable areas.
dtNavMesh* emptyMesh() {
  dtNavMesh* mesh = dtAllocNavMesh();
  if (!mesh) return nullptr;
  // Initialising from parameters alone gives a mesh with room for one tile but no tile in it, so a
  // lookup meets no polygon.
  dtNavMeshParams params{};
  params.tileWidth = 1;
  params.tileHeight = 1;
  params.maxTiles = 1;
  params.maxPolys = 1;
  if (dtStatusFailed(mesh->init(&params))) {
    dtFreeNavMesh(mesh);
    return nullptr;
  }
  return mesh;
}

class Build {
 public:
  Build(const NavLayout& layout, const NavBuildSettings& settings) : layout_(layout), s_(settings) {}

  dtNavMesh* run(NavBuildReport& report) {
    // The pointers refer into layout_ and keep declaration order, which decides the kind where
    // areas overlap.
    std::vector<const NavArea*> areas;
    for (const NavArea& a : layout_.areas) {
      // The height is checked separately because usableOutline sees only the outline; an infinite
      // or NaN height would spoil the vertical bounds in configure.
      if (NavLayout::usableOutline(a.outline) && std::isfinite(a.height)) {
        areas.push_back(&a);
      } else {
        ++report.skippedShapes;
      }
    }
    std::vector<const NavObstacle*> obstacles;
    for (const NavObstacle& o : layout_.obstacles) {
      // The default bounds are infinite and must pass, so only an inverted range is refused. A
      // bottom equal to the top is accepted.
      if (NavLayout::usableOutline(o.outline) && !(o.bottom > o.top)) {
        obstacles.push_back(&o);
      } else {
        ++report.skippedShapes;
      }
    }
    if (areas.empty()) return nullptr;

    if (!configure(areas, report)) return nullptr;
    chf_.reset(rcAllocCompactHeightfield());
    if (!chf_ || !NavGroundField::build(areas, obstacles, grid_, *chf_)) return nullptr;
    // Car margins first: they are measured from the cut-outs and the areas
    // cars may not use, before the walkable ground shrinks for everyone.
    NavEdgeErosion::markCarMargins(*chf_, static_cast<int>(std::ceil(s_.car.radius / cfg_.cs)));
    NavEdgeErosion::shrinkWalkable(*chf_, cfg_.walkableRadius);
    if (!partition()) return nullptr;
    return finish(report);
  }

 private:
  bool configure(const std::vector<const NavArea*>& areas, NavBuildReport& report) {
    // The bounds start inverted so that the first point sets both ends. The loop runs at least
    // once, because run has already returned for an empty list.
    float minX = std::numeric_limits<float>::max(), minZ = minX, minY = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxZ = maxX, maxY = maxX;
    for (const NavArea* a : areas) {
      for (const NavGroundPoint& p : a->outline) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
      }
      minY = std::min(minY, a->height);
      maxY = std::max(maxY, a->height);
    }
    cfg_ = rcConfig{};
    cfg_.cs = s_.cellSize;
    cfg_.ch = s_.cellHeight;
    // Clearance and radius round up and climb rounds down, so each errs on the strict side. With
    // cells 0.2 high, a clearance of 1.9 becomes 10 cells and a climb of 0.5 becomes 2.
    cfg_.walkableHeight = static_cast<int>(std::ceil(s_.clearance / cfg_.ch));
    cfg_.walkableClimb = static_cast<int>(std::floor(s_.climb / cfg_.ch));
    cfg_.walkableRadius = static_cast<int>(std::ceil(s_.person.radius / cfg_.cs));
    cfg_.maxEdgeLen = static_cast<int>(s_.maxEdgeLength / cfg_.cs);
    cfg_.maxSimplificationError = s_.maxSimplificationError;
    // The settings give region sizes as edge lengths, while Recast wants an area in cells: a size
    // of 2 with cells of 0.25 is 8 cells along an edge, so 64.
    cfg_.minRegionArea = static_cast<int>(std::lround(std::pow(s_.minRegionSize / cfg_.cs, 2.0f)));
    cfg_.mergeRegionArea = static_cast<int>(std::lround(std::pow(s_.mergeRegionSize / cfg_.cs, 2.0f)));
    // Six is the most vertices per polygon Detour accepts; dtCreateNavMeshData refuses a larger
    // value.
    cfg_.maxVertsPerPoly = 6;
    // One extra cell on each side keeps the areas off the grid's border. A layout 10 wide with
    // cells of 0.25 becomes 42 cells wide instead of 40.
    const float pad = cfg_.cs;
    cfg_.bmin[0] = minX - pad;
    cfg_.bmin[2] = minZ - pad;
    cfg_.bmax[0] = maxX + pad;
    cfg_.bmax[2] = maxZ + pad;
    // Floors sit on whole cells above the base, the lowest exactly on one.
    cfg_.bmin[1] = minY - 10.0f * cfg_.ch;
    cfg_.bmax[1] = maxY + s_.clearance + 1.0f;
    // Recast's height is the cell count along z, not a vertical size, which is why it is stored as
    // depth below.
    rcCalcGridSize(cfg_.bmin, cfg_.bmax, cfg_.cs, &cfg_.width, &cfg_.height);
    report.gridWidth = cfg_.width;
    report.gridDepth = cfg_.height;

    std::copy(cfg_.bmin, cfg_.bmin + 3, grid_.bmin);
    std::copy(cfg_.bmax, cfg_.bmax + 3, grid_.bmax);
    grid_.cellSize = cfg_.cs;
    grid_.cellHeight = cfg_.ch;
    grid_.width = cfg_.width;
    grid_.depth = cfg_.height;
    grid_.walkableHeight = cfg_.walkableHeight;
    grid_.walkableClimb = cfg_.walkableClimb;
    // The compact heightfield indexes its spans with 24 bits, so the cell count must stay below
    // 16777216: 4096 by 4096 is refused, 4095 by 4096 passes. The product is widened first so it
    // cannot overflow an int.
    return cfg_.width > 0 && cfg_.height > 0 && cfg_.walkableHeight >= 3 &&
           static_cast<long long>(cfg_.width) * cfg_.height < (1 << 24);
  }

  bool partition() {
    switch (s_.partition) {
      case NavPartition::Watershed:
        // Only the watershed method needs the distance field, and it must exist before the regions
        // are grown. The border size is 0 in all three methods because the mesh is a single tile.
        return rcBuildDistanceField(&ctx_, *chf_) &&
               rcBuildRegions(&ctx_, *chf_, 0, cfg_.minRegionArea, cfg_.mergeRegionArea);
      case NavPartition::Monotone:
        return rcBuildRegionsMonotone(&ctx_, *chf_, 0, cfg_.minRegionArea, cfg_.mergeRegionArea);
      case NavPartition::Layers:
        return rcBuildLayerRegions(&ctx_, *chf_, 0, cfg_.minRegionArea);
    }
    return false;
  }

  dtNavMesh* finish(NavBuildReport& report) {
    std::unique_ptr<rcContourSet, ContoursFree> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx_, *chf_, cfg_.maxSimplificationError, cfg_.maxEdgeLen, *cset)) return nullptr;
    std::unique_ptr<rcPolyMesh, PolyMeshFree> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx_, *cset, cfg_.maxVertsPerPoly, *pmesh)) return nullptr;
    // Erosion can leave no polygons at all. Vertex indices are 16 bits wide with 0xffff reserved
    // as the null mark, so larger meshes stop here.
    if (pmesh->npolys == 0 || pmesh->nverts >= 0xffff) return nullptr;
    // Recast leaves the flags to the caller, and Detour's default filter rejects a polygon that
    // has no flag bit set.
    for (int i = 0; i < pmesh->npolys; ++i) pmesh->flags[i] = NavAreaRules::polyFlags(pmesh->areas[i]);

    dtNavMeshCreateParams params{};
    // These pointers borrow pmesh's arrays, so pmesh has to live until dtCreateNavMeshData has
    // copied them into its own buffer.
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    // Areas are flat, so the polygons themselves give the heights: Detour
    // triangulates them when no detail mesh is given.
    params.walkableHeight = s_.clearance;
    params.walkableRadius = s_.person.radius;
    params.walkableClimb = s_.climb;
    std::copy(pmesh->bmin, pmesh->bmin + 3, params.bmin);
    std::copy(pmesh->bmax, pmesh->bmax + 3, params.bmax);
    params.cs = cfg_.cs;
    params.ch = cfg_.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;
    dtNavMesh* mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA a successful init passes ownership of the buffer to the mesh; before
    // that it has to be freed here.
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
      dtFree(data);
      dtFreeNavMesh(mesh);
      return nullptr;
    }
    report.polygons = pmesh->npolys;
    report.vertices = pmesh->nverts;
    return mesh;
  }

  // Both are references, so the layout and the settings must outlive the run.
  const NavLayout& layout_;
  const NavBuildSettings& s_;
  rcContext ctx_{false};
  rcConfig cfg_{};
  NavGroundGrid grid_;
  std::unique_ptr<rcCompactHeightfield, CompactFree> chf_;
};

}  // namespace

NavMesh NavMeshBuilder::build(const NavLayout& layout, const NavBuildSettings& settings) {
  const auto start = std::chrono::steady_clock::now();
  NavBuildReport report;
  dtNavMesh* mesh = Build(layout, settings).run(report);
  report.built = mesh != nullptr;
  if (!mesh) mesh = emptyMesh();
  // The time includes making the empty fallback mesh.
  report.milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  return NavMesh(mesh, report);
}

}  // namespace bc::platform
