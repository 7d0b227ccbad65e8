/*
 * Makes a self-signed authority and signs server certificates with its key, leaving PEM files for
 * the server and the client to load. The constructor and issue follow one sequence: build fills in
 * the basic fields, the issuer name is set, extend adds the extensions, and signing comes last
 * because the signature covers all of them. The authority's key is kept in memory and not written
 * out.
 */
#pragma once

// A certificate authority made at test time with OpenSSL, and server
// certificates it issues (good, expired, for another host name).

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace bc::testing {

struct IssuedCertificate {
  std::filesystem::path cert;  // PEM
  std::filesystem::path key;   // PEM, unencrypted
};

class TestAuthority {
 public:
  // Writes DIR/ca.pem, the authority's certificate (the client's CA file).
  TestAuthority(const std::filesystem::path& dir, const std::string& commonName) : dir_(dir) {
    std::filesystem::create_directories(dir_);
    key_ = EVP_EC_gen("P-256");
    cert_ = X509_new();
    build(cert_, key_, commonName, -3600, 30 * 86400);
    // Issuer equal to subject marks a root certificate. The name is copied, so build must have set
    // the subject already.
    X509_set_issuer_name(cert_, X509_get_subject_name(cert_));
    extend(cert_, cert_, NID_basic_constraints, "critical,CA:TRUE");
    extend(cert_, cert_, NID_key_usage, "critical,keyCertSign,cRLSign");
    // Has to be on the authority before issue runs, since the "keyid" extension there is copied
    // from it.
    extend(cert_, cert_, NID_subject_key_identifier, "hash");
    if (!X509_sign(cert_, key_, EVP_sha256())) throw std::runtime_error("cannot sign the test authority");
    writeCert(caFile(), cert_);
  }
  ~TestAuthority() {
    X509_free(cert_);
    EVP_PKEY_free(key_);
  }
  // The class owns raw OpenSSL pointers, and a copy would free them twice.
  TestAuthority(const TestAuthority&) = delete;
  TestAuthority& operator=(const TestAuthority&) = delete;

  std::filesystem::path caFile() const { return dir_ / "ca.pem"; }

  // A server certificate for the names (e.g. "DNS:localhost,IP:127.0.0.1"),
  // valid from notBefore to notAfter seconds from now.
  IssuedCertificate issue(const std::string& name, const std::string& altNames, long notBefore = -3600,
                          long notAfter = 86400) {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* x = X509_new();
    build(x, key, name, notBefore, notAfter);
    X509_set_issuer_name(x, X509_get_subject_name(cert_));
    extend(cert_, x, NID_basic_constraints, "critical,CA:FALSE");
    extend(cert_, x, NID_key_usage, "critical,digitalSignature");
    extend(cert_, x, NID_ext_key_usage, "serverAuth");
    extend(cert_, x, NID_subject_alt_name, altNames);
    extend(cert_, x, NID_authority_key_identifier, "keyid");
    if (!X509_sign(x, key_, EVP_sha256())) throw std::runtime_error("cannot sign a test certificate");
    // The files are named after the certificate, so issuing the same name again from one authority
    // overwrites the earlier pair.
    IssuedCertificate out{dir_ / (name + ".cert.pem"), dir_ / (name + ".key.pem")};
    writeCert(out.cert, x);
    FILE* f = std::fopen(out.key.c_str(), "wb");
    if (!f || !PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr))
      throw std::runtime_error("cannot write a test key");
    std::fclose(f);
    X509_free(x);
    EVP_PKEY_free(key);
    return out;
  }

 private:
  void build(X509* x, EVP_PKEY* key, const std::string& cn, long notBefore, long notAfter) {
    // X.509 versions count from zero: 2 means version 3, the one that allows extensions.
    X509_set_version(x, 2);
    // Incremented before use, so each certificate of one authority has its own serial number, the
    // authority's own being the first.
    ASN1_INTEGER_set(X509_get_serialNumber(x), ++serial_);
    // Both limits are offsets in seconds from now. A negative notAfter, say -60 with notBefore at
    // -3600, gives a certificate that has already expired.
    X509_gmtime_adj(X509_getm_notBefore(x), notBefore);
    X509_gmtime_adj(X509_getm_notAfter(x), notAfter);
    X509_set_pubkey(x, key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(x), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(cn.c_str()), -1, -1, 0);
  }
  static void extend(X509* issuer, X509* subject, int nid, const std::string& value) {
    X509V3_CTX ctx;
    // The context is where "hash" finds the subject's public key and "keyid" the issuer's
    // identifier, so build must have set the key before this.
    X509V3_set_ctx(&ctx, issuer, subject, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value.c_str());
    if (!ext) throw std::runtime_error("cannot make the extension " + value);
    // The certificate takes a copy, so the extension made here is still ours to free.
    X509_add_ext(subject, ext, -1);
    X509_EXTENSION_free(ext);
  }
  static void writeCert(const std::filesystem::path& file, X509* x) {
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f || !PEM_write_X509(f, x)) throw std::runtime_error("cannot write " + file.string());
    std::fclose(f);
  }

  std::filesystem::path dir_;
  EVP_PKEY* key_ = nullptr;
  X509* cert_ = nullptr;
  // Starts from 24 bits of the folder's hash, so authorities in different folders rarely share
  // serials. It reads dir_, which must stay declared above it.
  long serial_ = static_cast<long>(std::hash<std::string>{}(dir_.string()) & 0xFFFFFF);
};

}  // namespace bc::testing
