/*
 * Decodes PNG files into plain pixel rows and encodes pixels back to PNG, with its own inflate,
 * CRC-32 and Adler-32. Reading walks the chunks, joins the IDAT bodies into one zlib stream,
 * inflates it, compares the checksum and then undoes the row filters from the top row down. Faults
 * on the way are thrown as exceptions, which the reader turns into an empty image and a message.
 * Writing goes the other way without compressing: RGB rows, stored blocks, a single IDAT chunk.
 */
#include "PngImage.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace bc::testing {

namespace {

// Indexed by length symbol minus 257, together with kLenExtra. Symbol 266 gives index 9: base 13
// plus one extra bit, so a length of 13 or 14.
constexpr std::array<int, 29> kLenBase = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLenExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistBase = {1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistExtra = {0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a dynamic block sends the lengths of its code-length code. Entries the block
// leaves off the end stay 0, meaning unused.
constexpr std::array<int, 19> kOrder = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
constexpr std::array<std::uint8_t, 8> kSig = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Works bit by bit from the low end. The mask 0u - (c & 1u) is all ones when the low bit is set
// and zero otherwise, so the polynomial is applied without a branch.
std::uint32_t crc32(const std::uint8_t* p, std::size_t n) {
  std::uint32_t c = 0xffffffffu;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
  }
  return ~c;
}

std::uint32_t be32(const std::uint8_t* p) {
  return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
         (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

// Inflate (RFC 1951), written for reading: stored, fixed and dynamic blocks.
class Inflater {
 public:
  // Keeps a reference to the input, which must outlive the inflater. start is the first byte after
  // the zlib header.
  Inflater(const std::vector<std::uint8_t>& in, std::size_t start) : in_(in), pos_(start) {}

  std::vector<std::uint8_t> run() {
    bool last = false;
    while (!last) {
      last = bits(1) != 0;
      const int type = bits(2);
      if (type == 0)
        stored();
      else if (type == 1)
        fixed();
      else if (type == 2)
        dynamic();
      else
        throw std::runtime_error("bad deflate block type");
    }
    // Moves the output away, so an inflater is good for one run.
    return std::move(out_);
  }
  // Meaningful after run(). bits() fetches a byte only when it needs one, so fewer than 8 bits are
  // left over, and pos_ is the first byte after the deflate data, where the Adler-32 begins.
  std::size_t endByte() const { return pos_; }

 private:
  struct Huffman {
    std::array<int, 16> count{};
    std::vector<int> symbol;
  };

  // Takes n bits, lowest bit first. With n = 0 it returns 0 and reads nothing, which the codes
  // without extra bits rely on. Requests here reach 13 bits at most, so the 32-bit buffer cannot
  // overflow.
  int bits(int n) {
    while (bitCount_ < n) {
      if (pos_ >= in_.size()) throw std::runtime_error("deflate stream ends early");
      bitBuf_ |= static_cast<std::uint32_t>(in_[pos_++]) << bitCount_;
      bitCount_ += 8;
    }
    const int v = static_cast<int>(bitBuf_ & ((1u << n) - 1));
    bitBuf_ >>= n;
    bitCount_ -= n;
    return v;
  }

  // Builds a canonical code: count holds the number of codes of each length, symbol the symbols
  // sorted by length and then by value. Lengths {2, 1, 0, 2} give one code of length 1 and two of
  // length 2, and symbol starts 1, 0, 3.
  static Huffman build(const int* lengths, int n) {
    Huffman h;
    h.symbol.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) ++h.count[static_cast<std::size_t>(lengths[i])];
    // Unused symbols must not take up places: with count[0] cleared, offs[1] stays 0.
    h.count[0] = 0;
    std::array<int, 16> offs{};
    for (int len = 1; len < 16; ++len) offs[static_cast<std::size_t>(len)] = offs[static_cast<std::size_t>(len - 1)] + h.count[static_cast<std::size_t>(len - 1)];
    for (int i = 0; i < n; ++i)
      if (lengths[i] != 0) h.symbol[static_cast<std::size_t>(offs[static_cast<std::size_t>(lengths[i])]++)] = i;
    return h;
  }

  // Reads one bit at a time and compares with the first code of that length. For lengths {2, 1, 0,
  // 2}, bit 0 gives symbol 1. Bits 1, 0 pass length 1, then code is 2, first is 2 and index is 1,
  // so symbol[1] = 0 is returned.
  int decode(const Huffman& h) {
    int code = 0, first = 0, index = 0;
    for (int len = 1; len < 16; ++len) {
      code |= bits(1);
      const int count = h.count[static_cast<std::size_t>(len)];
      if (code - count < first) return h.symbol[static_cast<std::size_t>(index + (code - first))];
      index += count;
      first += count;
      first <<= 1;
      code <<= 1;
    }
    throw std::runtime_error("bad Huffman code");
  }

  void stored() {
    // A stored block starts on a byte boundary. The buffer holds less than a byte here, so
    // clearing it drops just the padding bits.
    bitBuf_ = 0;
    bitCount_ = 0;
    if (pos_ + 4 > in_.size()) throw std::runtime_error("stored block ends early");
    const unsigned len = in_[pos_] | (in_[pos_ + 1] << 8u);
    const unsigned nlen = in_[pos_ + 2] | (in_[pos_ + 3] << 8u);
    if ((len ^ 0xffffu) != nlen) throw std::runtime_error("stored block length check fails");
    pos_ += 4;
    if (pos_ + len > in_.size()) throw std::runtime_error("stored block ends early");
    out_.insert(out_.end(), in_.begin() + static_cast<std::ptrdiff_t>(pos_),
                in_.begin() + static_cast<std::ptrdiff_t>(pos_ + len));
    pos_ += len;
  }

  void codes(const Huffman& lit, const Huffman& dist) {
    for (;;) {
      const int sym = decode(lit);
      if (sym < 256) {
        out_.push_back(static_cast<std::uint8_t>(sym));
      } else if (sym == 256) {
        return;
      } else {
        const int li = sym - 257;
        // The fixed code also defines symbols 286 and 287, which have no length. They give 29 and
        // 30 here and are refused.
        if (li >= 29) throw std::runtime_error("bad length code");
        const int len = kLenBase[static_cast<std::size_t>(li)] + bits(kLenExtra[static_cast<std::size_t>(li)]);
        const int di = decode(dist);
        if (di >= 30) throw std::runtime_error("bad distance code");
        const auto d = static_cast<std::size_t>(kDistBase[static_cast<std::size_t>(di)] + bits(kDistExtra[static_cast<std::size_t>(di)]));
        if (d > out_.size()) throw std::runtime_error("distance reaches before the start");
        // Copies byte by byte because source and target may overlap: d = 1 and len = 5 repeats the
        // last byte five times. The index is worked out again as out_ grows, so the source moves
        // along with it.
        for (int i = 0; i < len; ++i) out_.push_back(out_[out_.size() - d]);
      }
    }
  }

  void fixed() {
    std::array<int, 288> l{};
    for (int i = 0; i < 288; ++i) l[static_cast<std::size_t>(i)] = i < 144 ? 8 : i < 256 ? 9 : i < 280 ? 7 : 8;
    std::array<int, 30> d{};
    d.fill(5);
    codes(build(l.data(), 288), build(d.data(), 30));
  }

  void dynamic() {
    // The three counts must be read in this order, as each one takes its bits from the stream.
    const int nlen = bits(5) + 257, ndist = bits(5) + 1, ncode = bits(4) + 4;
    std::array<int, 19> cl{};
    for (int i = 0; i < ncode; ++i) cl[static_cast<std::size_t>(kOrder[static_cast<std::size_t>(i)])] = bits(3);
    const Huffman lencode = build(cl.data(), 19);
    // Literal and distance lengths form one list, since a repeat may run across the border between
    // them. It is split at nlen only when the two codes are built.
    std::vector<int> lengths(static_cast<std::size_t>(nlen + ndist));
    for (int i = 0; i < nlen + ndist;) {
      const int sym = decode(lencode);
      if (sym < 16) {
        lengths[static_cast<std::size_t>(i++)] = sym;
        continue;
      }
      int value = 0, repeat = 0;
      // Symbol 16 repeats the previous length 3 to 6 times, 17 writes 3 to 10 zeros, and 18 writes
      // 11 to 138 zeros.
      if (sym == 16) {
        if (i == 0) throw std::runtime_error("repeat with no previous length");
        value = lengths[static_cast<std::size_t>(i - 1)];
        repeat = 3 + bits(2);
      } else if (sym == 17) {
        repeat = 3 + bits(3);
      } else {
        repeat = 11 + bits(7);
      }
      if (i + repeat > nlen + ndist) throw std::runtime_error("too many lengths");
      while (repeat--) lengths[static_cast<std::size_t>(i++)] = value;
    }
    codes(build(lengths.data(), nlen), build(lengths.data() + nlen, ndist));
  }

  const std::vector<std::uint8_t>& in_;
  std::size_t pos_;
  std::uint32_t bitBuf_ = 0;
  int bitCount_ = 0;
  std::vector<std::uint8_t> out_;
};

// Picks the neighbour nearest to a + b - c, with ties going to a, then b. For 50, 60 and 52 the
// estimate is 58, the distances are 8, 2 and 6, and the result is 60.
int paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

}  // namespace

PngImage PngImage::read(const std::filesystem::path& file, std::string* error) {
  try {
    std::ifstream f(file, std::ios::binary);
    if (!f) throw std::runtime_error("cannot open " + file.string());
    const std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    if (data.size() < 8 || !std::equal(kSig.begin(), kSig.end(), data.begin())) throw std::runtime_error("not a PNG");
    PngImage img;
    std::vector<std::uint8_t> z;
    bool ended = false;
    // A chunk takes 12 bytes besides its body: length, type and CRC, 4 each. The loop stops at
    // IEND, so bytes after that are ignored.
    for (std::size_t p = 8; p + 12 <= data.size() && !ended;) {
      const std::uint32_t len = be32(&data[p]);
      if (p + 12 + len > data.size()) throw std::runtime_error("chunk runs past the end");
      const std::string type(reinterpret_cast<const char*>(&data[p + 4]), 4);
      // The CRC covers the type and the body but not the length field, hence len + 4. Chunks of
      // other types are checked too and then skipped.
      if (crc32(&data[p + 4], len + 4) != be32(&data[p + 8 + len])) throw std::runtime_error("bad CRC in " + type);
      const std::uint8_t* body = &data[p + 8];
      if (type == "IHDR") {
        img.width = static_cast<int>(be32(body));
        img.height = static_cast<int>(be32(body + 4));
        if (body[8] != 8 || (body[9] != 2 && body[9] != 6) || body[12] != 0)
          throw std::runtime_error("only 8-bit RGB or RGBA, not interlaced");
        img.channels = body[9] == 2 ? 3 : 4;
      } else if (type == "IDAT") {
        // The bodies are joined before inflating because the stream may be cut between chunks at
        // an arbitrary byte.
        z.insert(z.end(), body, body + len);
      } else if (type == "IEND") {
        ended = true;
      }
      p += 12 + len;
    }
    // Six bytes are the two of the zlib header plus the four of the Adler-32.
    if (!ended || img.width <= 0 || img.height <= 0 || z.size() < 6) throw std::runtime_error("incomplete PNG");
    if ((z[0] & 0x0f) != 8 || ((z[0] << 8) | z[1]) % 31 != 0) throw std::runtime_error("bad zlib header");
    Inflater inf(z, 2);
    const std::vector<std::uint8_t> raw = inf.run();
    const std::size_t end = inf.endByte();
    if (end + 4 > z.size()) throw std::runtime_error("no Adler-32");
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t v : raw) {
      // Reducing after each addition keeps both sums below 65521, so they fit the two 16-bit
      // halves of the checksum.
      a = (a + v) % 65521;
      b = (b + a) % 65521;
    }
    if (((b << 16) | a) != be32(&z[end])) throw std::runtime_error("bad Adler-32");
    const auto stride = static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.channels);
    // Each row carries a filter byte in front. A 2 by 2 RGB image has a stride of 6, so 14 raw
    // bytes become 12 pixel bytes.
    if (raw.size() != (stride + 1) * static_cast<std::size_t>(img.height)) throw std::runtime_error("wrong data size");
    img.pixels.resize(stride * static_cast<std::size_t>(img.height));
    const auto bpp = static_cast<std::size_t>(img.channels);
    for (std::size_t y = 0; y < static_cast<std::size_t>(img.height); ++y) {
      const std::uint8_t filter = raw[y * (stride + 1)];
      const std::uint8_t* in = &raw[y * (stride + 1) + 1];
      std::uint8_t* out = &img.pixels[y * stride];
      const std::uint8_t* up = y > 0 ? out - stride : nullptr;
      for (std::size_t x = 0; x < stride; ++x) {
        // The neighbours come from the output, already unfiltered, so rows must run downwards and
        // bytes left to right. Those outside the image count as 0.
        const int left = x >= bpp ? out[x - bpp] : 0, above = up ? up[x] : 0, corner = up && x >= bpp ? up[x - bpp] : 0;
        int v = in[x];
        switch (filter) {
          case 0: break;
          case 1: v += left; break;
          case 2: v += above; break;
          case 3: v += (left + above) / 2; break;
          case 4: v += paeth(left, above, corner); break;
          default: throw std::runtime_error("bad row filter");
        }
        // Filter sums wrap at 256: 250 + 10 is stored as 4. The average above is taken in int
        // first, so 200 and 100 give 150.
        out[x] = static_cast<std::uint8_t>(v);
      }
    }
    return img;
  } catch (const std::exception& e) {
    if (error) *error = e.what();
    return {};
  }
}

bool PngImage::write(const std::filesystem::path& file) const {
  if (width <= 0 || height <= 0 || (channels != 3 && channels != 4)) return false;
  std::vector<std::uint8_t> raw;
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // no row filter
    for (int x = 0; x < width; ++x) {
      // rgb() leaves out alpha, so an RGBA image is written as RGB.
      const std::uint32_t c = rgb(x, y);
      raw.insert(raw.end(), {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                             static_cast<std::uint8_t>(c)});
    }
  }
  std::vector<std::uint8_t> z = {0x78, 0x01};
  for (std::size_t p = 0; p < raw.size() || p == 0;) {
    // A stored block has a 16-bit length, so 70000 raw bytes become blocks of 65535 and 4465, the
    // second one flagged as last. The length is followed by its complement, which stored()
    // compares when reading.
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - p);
    const bool last = p + n == raw.size();
    z.insert(z.end(), {static_cast<std::uint8_t>(last ? 1 : 0), static_cast<std::uint8_t>(n),
                       static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(~n),
                       static_cast<std::uint8_t>(~n >> 8)});
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(p), raw.begin() + static_cast<std::ptrdiff_t>(p + n));
    p += n;
    if (last) break;
  }
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t v : raw) {
    a = (a + v) % 65521;
    b = (b + a) % 65521;
  }
  auto put32 = [](std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.insert(out.end(), {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                           static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
  };
  put32(z, (b << 16) | a);
  std::vector<std::uint8_t> out(kSig.begin(), kSig.end());
  // Joins type and body first because the CRC runs over both, while the length counts the body
  // alone.
  auto chunk = [&](const char* type, const std::vector<std::uint8_t>& body) {
    put32(out, static_cast<std::uint32_t>(body.size()));
    std::vector<std::uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), body.begin(), body.end());
    out.insert(out.end(), typed.begin(), typed.end());
    put32(out, crc32(typed.data(), typed.size()));
  };
  std::vector<std::uint8_t> header;
  put32(header, static_cast<std::uint32_t>(width));
  put32(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});
  chunk("IHDR", header);
  chunk("IDAT", z);
  chunk("IEND", {});
  std::ofstream f(file, std::ios::binary);
  f.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(f);
}

// The point must lie inside the image. In a 10 pixel wide RGB image, (2, 1) starts at byte (10 +
// 2) * 3 = 36.
std::uint32_t PngImage::rgb(int x, int y) const {
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
                        static_cast<std::size_t>(channels);
  return (static_cast<std::uint32_t>(pixels[i]) << 16) | (static_cast<std::uint32_t>(pixels[i + 1]) << 8) | pixels[i + 2];
}

}  // namespace bc::testing
