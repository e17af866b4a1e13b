#pragma once

#include <string>

namespace server {

struct CertificateFiles {
  std::string certificate;
  std::string key;
};

/// The folder's cert.pem and key.pem. When one is missing, a self-signed pair for localhost is made first,
/// the key readable by its owner only. Throws std::runtime_error when that fails.
CertificateFiles localhostCertificate(const std::string& folder);

}  // namespace server
