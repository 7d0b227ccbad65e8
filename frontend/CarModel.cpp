/*
 * Adds a small car to the mesh from boxes, tapered boxes and wheel prisms, standing on y = 0. Each
 * setColor applies to the shapes that follow it, so the order of calls matters.
 */
#include "frontend/CarModel.h"

namespace bc::frontend {

void CarModel::build(MeshBuilder& mb) {
  const Rgb glass = Rgb::hex(0xa9dcef);
  const Rgb tyre = Rgb::hex(0x2b2a2c);
  const Rgb paint = Rgb::hex(0xe0523f);
  mb.setColor(paint, 1);
  mb.box({0, 0.62f, 0}, {0.9f, 0.3f, 2.0f});
  mb.taperedBox({0, 1.18f, -0.25f}, {0.84f, 0.26f, 1.05f}, {0.7f, 0.26f, 0.8f});
  mb.setColor(glass);
  // Slightly wider than the cabin but lower and shorter, so the glass shows at the sides and
  // leaves painted edges around it.
  mb.taperedBox({0, 1.2f, -0.25f}, {0.86f, 0.2f, 0.98f}, {0.72f, 0.2f, 0.74f});
  mb.setColor(paint.scaled(0.95f), 0.9f);
  // The cabin ends at 1.18 + 0.26 = 1.44; this slab spans 1.42 to 1.48 and caps it.
  mb.box({0, 1.45f, -0.25f}, {0.7f, 0.03f, 0.8f});
  mb.setColor(Rgb::hex(0x3a3a3e));
  mb.box({0, 0.42f, 2.0f}, {0.85f, 0.1f, 0.06f});
  mb.box({0, 0.42f, -2.0f}, {0.85f, 0.1f, 0.06f});
  mb.setColor(Rgb::hex(0xfff3c4));
  mb.box({0.6f, 0.7f, 2.0f}, {0.15f, 0.08f, 0.03f});
  mb.box({-0.6f, 0.7f, 2.0f}, {0.15f, 0.08f, 0.03f});
  mb.setColor(Rgb::hex(0xd8352a));
  mb.box({0.62f, 0.7f, -2.0f}, {0.14f, 0.07f, 0.03f});
  mb.box({-0.62f, 0.7f, -2.0f}, {0.14f, 0.07f, 0.03f});
  for (float z : {-1.25f, 1.25f}) {
    mb.setColor(tyre);
    mb.prismX({0.82f, 0.36f, z}, 0.36f, 0.28f, 10);
    mb.prismX({-0.82f, 0.36f, z}, 0.36f, 0.28f, 10);
    mb.setColor(Rgb::hex(0xc9c9cc));
    mb.prismX({0.97f, 0.36f, z}, 0.16f, 0.02f, 8);
    mb.prismX({-0.97f, 0.36f, z}, 0.16f, 0.02f, 8);
  }
}

}  // namespace bc::frontend
