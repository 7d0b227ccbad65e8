/*
 * Hashes a byte string through OpenSSL's EVP interface and spells the result in lower-case hex,
 * with one helper serving both algorithms.
 */
#include "platform/Digest.h"

#include <openssl/evp.h>

#include <memory>

namespace bc::platform {

namespace {
std::string hexDigest(const EVP_MD* md, std::string_view data) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  // Failure at any stage gives an empty string, which no successful digest can be.
  if (!ctx || EVP_DigestInit_ex(ctx.get(), md, nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), data.data(), data.size()) != 1 || EVP_DigestFinal_ex(ctx.get(), out, &len) != 1)
    return {};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string s;
  s.reserve(len * 2);
  for (unsigned int i = 0; i < len; ++i) {
    // High four bits first: byte 0x3f becomes "3f".
    s += kHex[out[i] >> 4];
    s += kHex[out[i] & 15];
  }
  return s;
}
}  // namespace

std::string Digest::md5Hex(std::string_view data) { return hexDigest(EVP_md5(), data); }
std::string Digest::sha256Hex(std::string_view data) { return hexDigest(EVP_sha256(), data); }

}  // namespace bc::platform
