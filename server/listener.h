#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "server/certificate.h"
#include "server/score_service.h"

namespace httplib {
class Server;
}

namespace server {

struct Endpoint {
  std::string address;
  /// 0 takes any free port.
  int port = 0;
};

/// Serves one port on threads of its own for as long as it lives. The service must outlive it.
/// The constructors throw std::runtime_error when the port or the certificate cannot be used.
class Listener {
 public:
  /// Notation downloads, over HTTP.
  Listener(const ScoreService& service, const Endpoint& endpoint);

  /// Uploads and lists, over HTTPS.
  Listener(ScoreService& service, const Endpoint& endpoint, const CertificateFiles& certificate);

  ~Listener();

  int port() const { return port_; }

 private:
  template <class Bounded>
  void start(std::unique_ptr<Bounded> server, const Endpoint& endpoint);

  std::unique_ptr<httplib::Server> http_;
  int port_ = 0;
  std::atomic<bool> ended_ = false;
  std::thread thread_;
};

}  // namespace server
