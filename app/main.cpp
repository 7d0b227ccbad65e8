#include <cstdio>

#include "app/GameVersion.h"

int main() {
  std::printf("Brindlecove %s\n", bc::gameVersion());
  return 0;
}
