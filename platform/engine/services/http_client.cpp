/*
 * Carries HTTP requests on one worker thread with libcurl and hands the replies to whichever
 * thread asks for them. A transfer moves through three lists, from waiting to running to finished,
 * and its handler runs when the finished list is delivered. Queued requests run one at a time in
 * their order, while those sent at once go beside them. The mutex guards the waiting and finished
 * lists; the running list is the worker's until it has been joined. Transfers are spliced between
 * lists and not copied, since libcurl keeps pointers into them.
 */
#include "platform/engine/services/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/log/log.h"

namespace engine {
namespace {

constexpr long kMostRedirects = 5;
constexpr int kIdleMilliseconds = 60'000;

bool isOnThisMachine(const std::string& address) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  char* text = nullptr;
  // An address that cannot be parsed counts as remote, so its proxy settings stay as they are.
  if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK ||
      curl_url_get(url.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) {
    return false;
  }
  const std::string host = text;
  curl_free(text);
  // The leading dot keeps a name such as "notlocalhost" from matching, and libcurl returns an IPv6
  // host with its brackets.
  return host == "localhost" || host.ends_with(".localhost") || host == "127.0.0.1" || host == "[::1]";
}

/// One request on its way.
class Transfer {
 public:
  Transfer(HttpRequest request, HttpClient::Handler handler, bool queued)
      : queued(queued), request_(std::move(request)), handler_(std::move(handler)) {}

  /// Null when libcurl has no memory left.
  CURL* prepare(const HttpLimits& limits) {
    easy_.reset(curl_easy_init());
    if (!easy_) return nullptr;
    mostBytes_ = limits.replyBytes;
    // Appending returns the head of the list, so ownership is released and taken back each time;
    // the first append starts from null and makes the list.
    for (const std::string& line : request_.headers)
      headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    set(CURLOPT_URL, request_.url.c_str());
    // A proxy from the environment cannot reach the player's own score server.
    if (isOnThisMachine(request_.url)) set(CURLOPT_PROXY, "");
    set(CURLOPT_HTTPHEADER, headers_.get());
    // libcurl does not copy these post fields, so the request must stay in place until the
    // transfer ends. Only the other branch follows redirects; the answer to a post is handed over
    // as it came.
    if (request_.method == HttpRequest::Method::Post) {
      set(CURLOPT_POSTFIELDS, request_.body.data());
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    } else {
      set(CURLOPT_FOLLOWLOCATION, 1L);
      set(CURLOPT_MAXREDIRS, kMostRedirects);
    }
    set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTime.count()));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTime.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    // Leaves a slow name lookup behind instead of waiting for it.
    set(CURLOPT_QUICK_EXIT, 1L);
    secure();
    return easy_.get();
  }

  CURL* handle() const { return easy_.get(); }

  // Needs the handle to be out of the multi handle already, since it is destroyed here. A failure
  // leaves status 0, an error text and no partial body.
  void finish(CURLcode result) {
    long status = 0;
    if (result == CURLE_OK) {
      curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    } else {
      response_.body.clear();
      // The write error is how libcurl reports that receive refused a block.
      response_.error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
    }
    response_.status = static_cast<int>(status);
    easy_.reset();
  }

  void deliver() const {
    // Status 0 means that no reply came through, so the error text is logged in its place.
    const std::string outcome = response_.status != 0 ? std::to_string(response_.status) : response_.error;
    logging::info("http", (request_.tag.empty() ? request_.url : request_.tag) + ": " + outcome);
    if (handler_) handler_(response_);
  }

  const bool queued;

 private:
  // The libcurl call is variadic and converts nothing, so callers must pass the exact type an
  // option expects, which is why the numbers are written as long.
  template <class Value>
  void set(CURLoption option, Value value) {
    curl_easy_setopt(easy_.get(), option, value);
  }

  // A request that starts with "http:" may be redirected to either protocol, any other only to
  // https. Without a CA file of its own, a request uses libcurl's default certificates.
  void secure() {
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!request_.caFile.empty()) set(CURLOPT_CAINFO, request_.caFile.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, request_.url.starts_with("http:") ? "http,https" : "https");
  }

  static std::size_t receive(char* bytes, std::size_t /*one*/, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    // Returning less than was offered makes libcurl abort. With a limit of 1000 and 900 held, 100
    // more bytes pass and 101 do not. The subtraction cannot wrap, because the body never grows
    // past the limit.
    if (count > self.mostBytes_ - self.response_.body.size()) return 0;
    self.response_.body.append(bytes, count);
    return count;
  }

  HttpRequest request_;
  HttpClient::Handler handler_;
  HttpResponse response_;
  std::size_t mostBytes_ = 0;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
  // Declared after the headers, so it is destroyed before them: the handle still points to that
  // list.
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{nullptr, curl_easy_cleanup};
};

/// One thread carries all transfers side by side, so it can drop them the moment it is told to stop.
class NetworkClient final : public HttpClient {
 public:
  explicit NetworkClient(HttpLimits limits) : limits_(limits) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    // Started last, because the worker uses the multi handle straight away.
    worker_ = std::jthread([this](const std::stop_token& stop) { work(stop); });
  }

  ~NetworkClient() override {
    // The order matters: the wake-up ends a poll that could last a minute, and after the join no
    // other thread uses the handles. They leave the multi handle before they are destroyed, and
    // the multi handle goes after them. Requests still under way end without a call to their
    // handlers.
    worker_.request_stop();
    curl_multi_wakeup(multi_);
    worker_.join();
    for (const Transfer& transfer : running_) curl_multi_remove_handle(multi_, transfer.handle());
    running_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  void enqueue(HttpRequest request, Handler handler) override {
    add(std::move(request), std::move(handler), true);
  }
  void sendNow(HttpRequest request, Handler handler) override {
    add(std::move(request), std::move(handler), false);
  }

  void deliverReplies() override {
    std::unique_lock lock(mutex_);
    // Takes the list under the lock but calls the handlers after releasing it, so a handler can
    // send another request without a deadlock.
    const Transfers replies = std::exchange(finished_, {});
    lock.unlock();
    for (const Transfer& transfer : replies) transfer.deliver();
  }

 private:
  using Transfers = std::list<Transfer>;

  void add(HttpRequest request, Handler handler, bool queued) {
    const std::lock_guard lock(mutex_);
    waiting_.emplace_back(std::move(request), std::move(handler), queued);
    // If the worker is not polling at this moment, its next poll returns at once, so the new
    // request does not wait out the idle time.
    curl_multi_wakeup(multi_);
  }

  void work(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      startWaiting();
      int active = 0;
      curl_multi_perform(multi_, &active);
      // Skips the wait after a transfer has finished, because that may let the next queued request
      // start.
      if (!collectFinished()) curl_multi_poll(multi_, nullptr, 0, kIdleMilliseconds, nullptr);
    }
  }

  void startWaiting() {
    const std::lock_guard lock(mutex_);
    const auto isQueued = [](const Transfer& transfer) { return transfer.queued; };
    for (auto next = waiting_.begin(); next != waiting_.end();) {
      // Steps on before the splice, which moves this element into another list and would take the
      // loop with it.
      const auto transfer = next++;
      // A queued request started earlier in this loop is already in the running list and holds
      // back the next. With A and B queued and C sent at once, A and C start and B waits.
      if (transfer->queued && std::any_of(running_.begin(), running_.end(), isQueued)) continue;
      // A null handle from prepare is refused here as well, so both failures take the same path
      // and still reach the handler as a reply.
      const bool started = curl_multi_add_handle(multi_, transfer->prepare(limits_)) == CURLM_OK;
      if (!started) transfer->finish(CURLE_FAILED_INIT);
      Transfers& stage = started ? running_ : finished_;
      stage.splice(stage.end(), waiting_, transfer);
    }
  }

  bool collectFinished() {
    bool any = false;
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      // Copied first, since removing the handle makes the message invalid.
      const CURLcode result = message->data.result;
      const auto transfer = std::find_if(running_.begin(), running_.end(), [&](const Transfer& each) {
        return each.handle() == message->easy_handle;
      });
      curl_multi_remove_handle(multi_, transfer->handle());
      transfer->finish(result);
      // Held only for the splice; matching and finishing touch nothing that other threads use.
      const std::lock_guard lock(mutex_);
      finished_.splice(finished_.end(), running_, transfer);
      any = true;
    }
    return any;
  }

  const HttpLimits limits_;
  CURLM* multi_ = nullptr;
  Transfers running_;  ///< the worker's own
  std::mutex mutex_;   ///< guards the two lists below
  Transfers waiting_;
  Transfers finished_;
  std::jthread worker_;
};

}  // namespace

std::unique_ptr<HttpClient> makeNetworkClient(HttpLimits limits) {
  return std::make_unique<NetworkClient>(limits);
}

std::string percentEncoded(std::string_view text) {
  // A length of 0 would make libcurl measure the text itself, and a view need not end in a null
  // byte.
  if (text.empty()) return "";
  // The result belongs to libcurl and must go back through its own free function. As an example,
  // "a b&c" becomes "a%20b%26c".
  const std::unique_ptr<char, decltype(&curl_free)> encoded(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return encoded ? encoded.get() : "";
}

}  // namespace engine
