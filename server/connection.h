#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>

namespace server {

/// How long a request may take to arrive, counted from the moment its connection is accepted: the TLS
/// handshake, the headers and the body. A worker serves one connection at a time, so without it a client
/// that sends a byte now and then would hold a worker for as long as it likes.
constexpr std::chrono::seconds kRequestArrival{2};

/// However long a connection waited for a worker, its request has this long once a worker takes it up:
/// a TLS handshake needs a round trip or two.
constexpr std::chrono::seconds kArrivalOnceServed{1};

/// Workers that note when each connection was accepted, for BoundedServer to count its time from.
httplib::TaskQueue* newWorkerPool(size_t workers);

/// The library's server (Library is httplib::Server or httplib::SSLServer) on a pool of its own workers.
/// Each connection carries one request, which must arrive in time, since a refused body may
/// lie unread on the connection.
template <class Library>
class BoundedServer final : public Library {
 public:
  /// The arguments are the library's.
  template <class... Arguments>
  explicit BoundedServer(size_t workers, const Arguments&... arguments) : Library(arguments...) {
    this->new_task_queue = [workers] { return newWorkerPool(workers); };
  }

  /// Lets the bound port keep as many connections waiting to be accepted as the system allows: a burst
  /// of players would otherwise wait a second or more for their connections to be retried.
  /// Throws std::runtime_error when the system refuses.
  void widenBacklog();

 private:
  bool process_and_close_socket(socket_t socket) override;
};

using PlainServer = BoundedServer<httplib::Server>;
using TlsServer = BoundedServer<httplib::SSLServer>;

}  // namespace server
