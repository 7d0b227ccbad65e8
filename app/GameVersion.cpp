/*
 * Returns the BC_VERSION macro's text, fixed when this is compiled.
 */
#include "app/GameVersion.h"

namespace bc {

const char* gameVersion() { return BC_VERSION; }

}  // namespace bc
