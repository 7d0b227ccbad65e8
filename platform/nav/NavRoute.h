#pragma once

#include <vector>

#include <DetourNavMesh.h>

#include "platform/nav/NavVec3.h"

namespace bc::platform {

// A planned route. While the crowd follows it, `polys` holds only the part not
// yet handed to the crowd's corridor; otherwise it holds all that is left.
struct NavRoute {
  std::vector<dtPolyRef> polys;
  NavVec3 end;
  bool active = false;

  void clear() {
    polys.clear();
    active = false;
  }
};

}  // namespace bc::platform
