/*
 * Adds a coach to the mesh as boxes and wheel prisms in fixed coordinates, with the ground at y =
 * 0. A colour holds for the shapes after it until the next setColor, so moving a shape can repaint
 * it.
 */
#include "frontend/BusModel.h"

namespace bc::frontend {

void BusModel::build(MeshBuilder& mb) {
  const Rgb paint = Rgb::hex(0xf2b632);
  const Rgb glass = Rgb::hex(0xa9dcef);
  const Rgb tyre = Rgb::hex(0x2b2a2c);
  // Body and roof.
  mb.setColor(paint, 1);
  mb.box({0, 1.55f, 0}, {1.25f, 1.1f, 5.4f});
  mb.setColor(Rgb::hex(0xf4f1ea));
  mb.box({0, 2.72f, 0}, {1.2f, 0.08f, 5.3f});
  // A white band under the windows.
  mb.box({0, 1.55f, 0}, {1.27f, 0.12f, 5.42f});
  // Side windows and the windscreen.
  mb.setColor(glass);
  for (float side : {-1.0f, 1.0f})
    for (int w = 0; w < 5; ++w) mb.box({side * 1.26f, 2.15f, -4.0f + 1.85f * static_cast<float>(w)}, {0.02f, 0.4f, 0.75f});
  mb.box({0, 2.05f, 5.41f}, {1.1f, 0.5f, 0.02f});
  // The door, near the front on the kerb side.
  mb.setColor(Rgb::hex(0x3a3a3e));
  // The door reaches x = -1.29 and the side glass only -1.28, so the door covers the part of the
  // front window it overlaps.
  mb.box({-1.27f, 1.4f, 3.9f}, {0.02f, 0.95f, 0.5f});
  // Bumpers and lights.
  mb.box({0, 0.55f, 5.45f}, {1.2f, 0.12f, 0.06f});
  mb.box({0, 0.55f, -5.45f}, {1.2f, 0.12f, 0.06f});
  mb.setColor(Rgb::hex(0xfff3c4));
  mb.box({0.85f, 0.85f, 5.42f}, {0.18f, 0.1f, 0.03f});
  mb.box({-0.85f, 0.85f, 5.42f}, {0.18f, 0.1f, 0.03f});
  mb.setColor(Rgb::hex(0xd8352a));
  mb.box({0.9f, 0.85f, -5.42f}, {0.15f, 0.1f, 0.03f});
  mb.box({-0.9f, 0.85f, -5.42f}, {0.15f, 0.1f, 0.03f});
  // A wheel's centre height equals its radius, which rests it on the ground. The tyre ends at 1.1
  // + 0.16 = 1.26, where the hub begins.
  for (float z : {-3.6f, 3.4f}) {
    mb.setColor(tyre);
    mb.prismX({1.1f, 0.5f, z}, 0.5f, 0.32f, 12);
    mb.prismX({-1.1f, 0.5f, z}, 0.5f, 0.32f, 12);
    mb.setColor(Rgb::hex(0xc9c9cc));
    mb.prismX({1.27f, 0.5f, z}, 0.22f, 0.02f, 8);
    mb.prismX({-1.27f, 0.5f, z}, 0.22f, 0.02f, 8);
  }
}

}  // namespace bc::frontend
