/*
 * Serves each accepted connection on a worker thread, with one request per connection and limits
 * on how long it may take. The pool notes the time of acceptance and hands it to the worker
 * through a thread-local variable, from which process_and_close_socket works out the deadline. The
 * socket is then made non-blocking, and a plain or a TLS stream carries the library's reads and
 * writes, waiting in poll when the socket is not ready. Reads stop at the request's deadline,
 * while writes have only a limit for each wait.
 */
#include "server/connection.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

/// When the connection that this worker serves was accepted.
thread_local Clock::time_point acceptedAt;

class WorkerPool final : public httplib::ThreadPool {
 public:
  using ThreadPool::ThreadPool;

  /// Called as soon as a connection is accepted; it may wait a while for a worker.
  void enqueue(std::function<void()> job) override {
    // The time is taken in the thread that enqueues, but stored by the worker just before the job,
    // which reads it on that same worker thread.
    ThreadPool::enqueue([job = std::move(job), accepted = Clock::now()] {
      acceptedAt = accepted;
      job();
    });
  }
};

struct Limits {
  /// For the whole request to arrive.
  Clock::time_point deadline;
  /// For each wait to read or to write.
  Clock::duration read;
  Clock::duration write;
};

Clock::duration duration(time_t seconds, time_t microseconds) {
  return std::chrono::seconds(seconds) + std::chrono::microseconds(microseconds);
}

/// Waits until the socket is ready for `events` (or has failed), or until `until` has passed.
bool await(int socket, short events, Clock::time_point until) {
  for (;;) {
    // Rounded up, since 0.3 ms cut down to 0 would end the wait too early.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now()).count();
    if (left <= 0) return false;
    pollfd watched{socket, events, 0};
    const int ready = poll(&watched, 1, static_cast<int>(std::min<int64_t>(left, INT_MAX)));
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

bool wouldBlock() { return errno == EAGAIN || errno == EWOULDBLOCK; }

int clampedSize(size_t size) { return static_cast<int>(std::min<size_t>(size, INT_MAX)); }

void nameAddress(int socket, bool peer, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if ((peer ? getpeername(socket, generic, &length) : getsockname(socket, generic, &length)) != 0) return;
  char host[NI_MAXHOST];
  char service[NI_MAXSERV];
  if (getnameinfo(generic, length, host, sizeof host, service, sizeof service,
                  NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
    ip = host;
    port = std::atoi(service);
  }
}

/// A connection whose reads end at the request's deadline.
class TimedStream : public httplib::Stream {
 public:
  TimedStream(int socket, const Limits& limits) : socket_(socket), limits_(limits) {}

  bool is_writable() const override { return await(socket_, POLLOUT, writeLimit()); }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    nameAddress(socket_, true, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    nameAddress(socket_, false, ip, port);
  }
  socket_t socket() const override { return socket_; }

 protected:
  // With 0.5 s to the deadline and a read timeout of 5 s, the wait ends after 0.5 s.
  Clock::time_point readLimit() const { return std::min(limits_.deadline, Clock::now() + limits_.read); }
  Clock::time_point writeLimit() const { return Clock::now() + limits_.write; }

  const int socket_;

 private:
  const Limits limits_;
};

class PlainStream final : public TimedStream {
 public:
  using TimedStream::TimedStream;

  bool is_readable() const override { return await(socket_, POLLIN, readLimit()); }

  ssize_t read(char* bytes, size_t size) override {
    for (;;) {
      const ssize_t got = recv(socket_, bytes, size, 0);
      if (got >= 0) return got;
      // An interrupted call is repeated at once; only an empty socket is waited for.
      if (errno != EINTR && (!wouldBlock() || !await(socket_, POLLIN, readLimit()))) return -1;
    }
  }

  /// Sends everything, as a blocking socket would.
  ssize_t write(const char* bytes, size_t size) override {
    size_t sent = 0;
    while (sent < size) {
      // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE,
      // which would end the process by default.
      const ssize_t wrote = send(socket_, bytes + sent, size - sent, MSG_NOSIGNAL);
      if (wrote >= 0) {
        sent += static_cast<size_t>(wrote);
      } else if (errno != EINTR && (!wouldBlock() || !await(socket_, POLLOUT, writeLimit()))) {
        return -1;
      }
    }
    return static_cast<ssize_t>(size);
  }
};

class TlsStream final : public TimedStream {
 public:
  TlsStream(SSL* ssl, int socket, const Limits& limits) : TimedStream(socket, limits), ssl_(ssl) {}

  bool handshake() {
    for (;;) {
      // SSL_get_error also looks at the thread's error queue, so an old entry there could be taken
      // for a failure of this call.
      ERR_clear_error();
      const int result = SSL_accept(ssl_);
      if (result == 1) return true;
      if (!awaitTls(result, readLimit())) return false;
    }
  }

  // Bytes that OpenSSL has already decrypted no longer show up in poll.
  bool is_readable() const override { return SSL_pending(ssl_) > 0 || await(socket_, POLLIN, readLimit()); }

  ssize_t read(char* bytes, size_t size) override {
    for (;;) {
      ERR_clear_error();
      const int got = SSL_read(ssl_, bytes, clampedSize(size));
      if (got > 0) return got;
      if (SSL_get_error(ssl_, got) == SSL_ERROR_ZERO_RETURN) return 0;
      if (!awaitTls(got, readLimit())) return -1;
    }
  }

  ssize_t write(const char* bytes, size_t size) override {
    size_t sent = 0;
    while (sent < size) {
      ERR_clear_error();
      // After a wait the call repeats with the same pointer and length, as OpenSSL by default
      // requires of a retried write.
      const int wrote = SSL_write(ssl_, bytes + sent, clampedSize(size - sent));
      if (wrote > 0) {
        sent += static_cast<size_t>(wrote);
      } else if (!awaitTls(wrote, writeLimit())) {
        return -1;
      }
    }
    return static_cast<ssize_t>(size);
  }

  /// Whether the connection may still be closed with a notice.
  bool closable() const { return !broken_ && SSL_is_init_finished(ssl_) == 1; }

 private:
  /// Waits for what the last call of OpenSSL, which gave `result`, needs of the socket.
  bool awaitTls(int result, Clock::time_point until) {
    const int error = SSL_get_error(ssl_, result);
    if (error == SSL_ERROR_WANT_READ) return await(socket_, POLLIN, until);
    if (error == SSL_ERROR_WANT_WRITE) return await(socket_, POLLOUT, until);
    // OpenSSL forbids SSL_shutdown after these two errors. A wait that merely ran out leaves the
    // flag alone.
    broken_ = error == SSL_ERROR_SYSCALL || error == SSL_ERROR_SSL;
    return false;
  }

  SSL* const ssl_;
  bool broken_ = false;
};

}  // namespace

httplib::TaskQueue* newWorkerPool(size_t workers) { return new WorkerPool(workers); }

template <class Library>
void BoundedServer<Library>::widenBacklog() {
  // Listening again changes only the backlog, and the system lowers a larger one to its own maximum.
  if (::listen(this->svr_sock_, std::numeric_limits<int>::max()) != 0)
    throw std::runtime_error(std::string("cannot widen the backlog: ") + std::strerror(errno));
}

template <class Library>
bool BoundedServer<Library>::process_and_close_socket(socket_t socket) {
  // A connection taken up at once has 2 s from its acceptance. After 5 s in the queue that moment
  // has passed, so the request gets 1 s from now instead.
  const Limits limits{std::max(acceptedAt + kRequestArrival, Clock::now() + kArrivalOnceServed),
                      duration(this->read_timeout_sec_, this->read_timeout_usec_),
                      duration(this->write_timeout_sec_, this->write_timeout_usec_)};
  // Non-blocking calls return at once, so the waiting happens in await, where the limits apply.
  fcntl(socket, F_SETFL, fcntl(socket, F_GETFL) | O_NONBLOCK);
  bool closed = false;
  bool answered = false;
  if constexpr (std::is_same_v<Library, httplib::SSLServer>) {
    const std::unique_ptr<SSL, decltype(&SSL_free)> ssl(SSL_new(this->ssl_context()), SSL_free);
    if (ssl && SSL_set_fd(ssl.get(), socket) == 1) {
      TlsStream stream(ssl.get(), socket, limits);
      answered = stream.handshake() &&
                 this->process_request(stream, true, closed,
                                       [&](httplib::Request& request) { request.ssl = ssl.get(); });
      // Called once, this sends the closing notice without waiting for the peer's. It has to come
      // before the socket is shut down.
      if (stream.closable()) SSL_shutdown(ssl.get());
    }
    ERR_clear_error();
  } else {
    PlainStream stream(socket, limits);
    answered = this->process_request(stream, true, closed, [](httplib::Request&) {});
  }
  shutdown(socket, SHUT_RDWR);
  // SSL_set_fd leaves the socket to its caller, so it is closed here for both kinds of server.
  close(socket);
  return answered;
}

// The template's members are defined here rather than in the header, so the two servers in use
// must be instantiated here for other code to link.
template class BoundedServer<httplib::Server>;
template class BoundedServer<httplib::SSLServer>;

}  // namespace server
