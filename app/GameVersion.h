#pragma once

namespace bc {

// The version shown on the boot screen and reported by --version.
const char* gameVersion();

}  // namespace bc
