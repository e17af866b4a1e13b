/*
 * Supplies the certificate and key files for TLS on localhost, making both when either is absent.
 * A new P-256 key signs its own certificate, and each is written as PEM to a draft that is then
 * renamed into place. A failed step throws, and the owning pointers free the OpenSSL objects on
 * the way out.
 */
#include "server/certificate.h"

#include <fcntl.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace server {
namespace {

template <typename Object>
using Owned = std::unique_ptr<Object, void (*)(Object*)>;

constexpr int kValidDays = 20 * 365;
constexpr mode_t kOwnerOnly = 0600;
constexpr mode_t kEveryoneReads = 0644;

void require(bool succeeded, const std::string& action = "make a certificate") {
  if (!succeeded) throw std::runtime_error("cannot " + action);
}

void addExtension(X509* certificate, int kind, const char* value) {
  // X509_add_ext stores a copy, so the extension is still freed here.
  const Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, nullptr, kind, value),
                                        X509_EXTENSION_free);
  require(extension && X509_add_ext(certificate, extension.get(), -1) == 1);
}

Owned<X509> selfSigned(EVP_PKEY* key) {
  Owned<X509> owner(X509_new(), X509_free);
  X509* certificate = owner.get();
  require(certificate != nullptr);

  uint64_t serial = 0;
  require(RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial) == 1);
  X509_NAME* name = X509_get_subject_name(certificate);
  const auto* host = reinterpret_cast<const unsigned char*>("localhost");
  // Validity starts a day back, so a client whose clock lags a little still accepts the
  // certificate. The issuer is the subject itself, as self-signing needs.
  require(X509_set_version(certificate, X509_VERSION_3) == 1 &&
          ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), serial) == 1 &&
          X509_time_adj_ex(X509_getm_notBefore(certificate), -1, 0, nullptr) != nullptr &&
          X509_time_adj_ex(X509_getm_notAfter(certificate), kValidDays, 0, nullptr) != nullptr &&
          X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0) == 1 &&
          X509_set_issuer_name(certificate, name) == 1 && X509_set_pubkey(certificate, key) == 1);
  // Modern TLS clients match the host against these names rather than the CN.
  addExtension(certificate, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1,IP:::1");
  addExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
  // Signing comes last because the signature covers the fields set above. The call returns the
  // signature's size, hence the test for more than 0.
  require(X509_sign(certificate, key, EVP_sha256()) > 0);
  return owner;
}

/// The file has its mode from its first byte on, and its name only once it is complete.
template <typename Write>
void writePem(const std::string& path, mode_t mode, Write write) {
  const std::string draft = path + ".new";
  // A draft left by an interrupted run would make O_EXCL fail.
  std::filesystem::remove(draft);
  const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  require(descriptor >= 0, "create " + draft);
  const Owned<BIO> file(BIO_new_fd(descriptor, BIO_CLOSE), BIO_free_all);
  // The data is flushed to disk before the rename, so that after a crash the final name does not
  // stand for a half-written file.
  require(file && write(file.get()) == 1 && fsync(descriptor) == 0, "write " + draft);
  std::filesystem::rename(draft, path);
}

}  // namespace

CertificateFiles localhostCertificate(const std::string& folder) {
  CertificateFiles files{folder + "/cert.pem", folder + "/key.pem"};
  if (std::filesystem::exists(files.certificate) && std::filesystem::exists(files.key)) return files;

  const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
  require(key != nullptr);
  const Owned<X509> certificate = selfSigned(key.get());
  // The key goes first: if a first run stops between the two files, the certificate is missing and
  // the next call makes a new pair.
  writePem(files.key, kOwnerOnly, [&](BIO* file) {
    return PEM_write_bio_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
  writePem(files.certificate, kEveryoneReads,
           [&](BIO* file) { return PEM_write_bio_X509(file, certificate.get()); });
  return files;
}

}  // namespace server
