/*
 * Holds the members that need Detour's complete mesh type, so the header can manage the mesh
 * through a unique_ptr to a forward-declared class.
 */
#include "platform/nav/NavMesh.h"

#include <DetourNavMesh.h>

namespace bc::platform {

void NavMesh::Free::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }

NavMesh::NavMesh() = default;

NavMesh::NavMesh(dtNavMesh* mesh, const NavBuildReport& report) : mesh_(mesh), report_(report) {}

NavMesh::~NavMesh() = default;
NavMesh::NavMesh(NavMesh&&) noexcept = default;
NavMesh& NavMesh::operator=(NavMesh&&) noexcept = default;

}  // namespace bc::platform
