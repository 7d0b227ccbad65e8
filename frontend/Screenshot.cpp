/*
 * Reads the back buffer into memory, turns its rows over and writes them as an RGB PNG.
 */
#include "frontend/Screenshot.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <stb_image_write.h>

#include "frontend/Gl.h"

namespace bc::frontend {

// Must run before the buffer swap, which leaves the back buffer's contents undefined.
bool Screenshot::save(const std::string& file, int w, int h, std::string* error) {
  if (w <= 0 || h <= 0) {
    if (error) *error = "nothing drawn yet";
    return false;
  }
  const auto row = static_cast<std::size_t>(w) * 3;
  std::vector<std::uint8_t> pixels(row * static_cast<std::size_t>(h));
  // The default alignment of 4 would start the rows of a 5-pixel-wide picture 16 bytes apart
  // instead of 15 and overrun the vector.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL rows start at the bottom; PNG rows at the top.
  std::vector<std::uint8_t> flipped(pixels.size());
  for (int y = 0; y < h; ++y)
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(h - 1 - y)), row,
                flipped.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
  if (!stbi_write_png(file.c_str(), w, h, 3, flipped.data(), static_cast<int>(row))) {
    if (error) *error = "cannot write " + file;
    return false;
  }
  return true;
}

}  // namespace bc::frontend
