#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bc::testing {

// A PNG file read back for checks: 8-bit RGB or RGBA, not interlaced. Every
// chunk's CRC, the zlib stream's Adler-32 and the image size are checked,
// so a file that reads is a file any viewer would show.
struct PngImage {
  int width = 0, height = 0, channels = 0;
  std::vector<std::uint8_t> pixels;  // rows top to bottom

  // Empty image and a reason on failure.
  static PngImage read(const std::filesystem::path& file, std::string* error);
  // Writes the image as 8-bit RGB, uncompressed (stored deflate blocks): big
  // but plain, for pictures a test keeps for people to look at.
  bool write(const std::filesystem::path& file) const;
  std::uint32_t rgb(int x, int y) const;  // 0xRRGGBB
};

}  // namespace bc::testing
