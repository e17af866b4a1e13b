#pragma once

#include <string>
#include <vector>

#include "server/certificate.h"

namespace server {

extern const char* const kUsage;

struct Arguments {
  bool help = false;
  std::string dataFolder;
  std::string address = "127.0.0.1";
  int httpPort = 8080;
  int httpsPort = 8443;
  /// Both empty when the server is to use its own.
  CertificateFiles certificate;
};

/// Throws std::invalid_argument, saying what is wrong.
Arguments parseArguments(const std::vector<std::string>& words);

}  // namespace server
