#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpRequest {
  enum class Method { Get, Post };

  Method method = Method::Get;
  std::string url;
  std::vector<std::string> headers;  ///< whole lines: "Name: value"
  std::string body;
  std::string tag;     ///< names the request in the log
  std::string caFile;  ///< the certificates to trust; empty for the system's
};

struct HttpResponse {
  int status = 0;  ///< 0 when no whole reply came
  std::string body;
  std::string error;  ///< why not
};

/// Every request gets one call of its handler, on the main thread in a later frame, unless the program
/// ends first. The handler may outlive the screen that sent it: capture a weak pointer.
class HttpClient {
 public:
  using Handler = std::function<void(const HttpResponse& response)>;

  virtual ~HttpClient() = default;

  /// Queued requests go out one at a time, in order.
  virtual void enqueue(HttpRequest request, Handler handler) = 0;

  /// Goes out at once, whatever the queue is waiting for.
  virtual void sendNow(HttpRequest request, Handler handler) = 0;

  /// Calls the handlers of the replies that have come. The engine does this every frame.
  virtual void deliverReplies() = 0;
};

struct HttpLimits {
  std::chrono::milliseconds connectTime{10'000};
  std::chrono::milliseconds totalTime{30'000};
  std::size_t replyBytes = 8 << 20;
};

/// The real client. It always verifies certificates, and destroying it waits for no server.
std::unique_ptr<HttpClient> makeNetworkClient(HttpLimits limits = {});

/// `text` made safe as one value of a URL's query or one segment of its path.
std::string percentEncoded(std::string_view text);

}  // namespace engine
