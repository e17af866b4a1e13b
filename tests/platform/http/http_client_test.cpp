/*
 * Runs the HTTP client against a real server in the same process. Requests go out through a queue
 * or, when urgent, past it; replies are collected only when the test thread asks for them, so the
 * reply list needs no lock. One route holds its answer until released, which lets tests fix the
 * order of events without guessing at delays. The remaining tests cover failures, proxies,
 * shutdown and certificates.
 */
#include "platform/engine/services/http_client.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <csignal>
#include <future>
#include <thread>

#include "server/certificate.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// A real server on a free loopback port. "/held" answers only after `release`.
class LocalServer {
 public:
  explicit LocalServer(std::unique_ptr<httplib::Server> server) : server_(std::move(server)) {
    using httplib::Request, httplib::Response;
    // A client that gives up closes its connection; without this, the server's next write to it
    // could end the whole test program.
    std::signal(SIGPIPE, SIG_IGN);
    server_->set_keep_alive_max_count(1);
    server_->Get("/say", [](const Request& in, Response& out) { out.body = in.get_param_value("text"); });
    // One byte more than the limit of 100'000 that the fixture gives its client.
    server_->Get("/large", [](const Request&, Response& out) { out.body.assign(100'001, 'x'); });
    server_->Get("/escape", [](const Request&, Response& out) { out.set_redirect("file:///etc/passwd"); });
    server_->Post("/echo", [](const Request& in, Response& out) {
      out.status = 201;
      out.body = in.get_header_value("Content-Type") + " " + in.body;
    });
    server_->Get("/held", [this](const Request&, Response& out) {
      // A promise can be set only once, so each server can take a single request for this route.
      held.set_value();
      released_.wait();
      out.body = "held";
    });
    // Binding before the thread starts makes the port known here; the loop below then waits until
    // the server accepts requests.
    port = std::to_string(server_->bind_to_any_port("127.0.0.1"));
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(1ms);
  }

  ~LocalServer() {
    // Must come before stop and join, or a handler still waiting in "/held" would keep the thread
    // from ending.
    release();
    server_->stop();
    thread_.join();
  }

  // Replacing the promise abandons its shared state, which wakes every waiter. wait() does not
  // throw for this, and calling release again is harmless.
  void release() { gate_ = {}; }

  std::string port;
  std::promise<void> held;

 private:
  std::promise<void> gate_;
  // Taken from gate_, so it must be declared after it.
  std::shared_future<void> released_ = gate_.get_future();
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
};

class HttpClientTest : public testing::Test {
 protected:
  HttpRequest get(const std::string& path) const {
    HttpRequest request;
    request.url = "http://127.0.0.1:" + local.port + path;
    return request;
  }

  HttpClient::Handler keep() {
    // Remembers the thread that made the handler, and fails if the reply is delivered on another
    // one.
    return [this, caller = std::this_thread::get_id()](const HttpResponse& response) {
      EXPECT_EQ(std::this_thread::get_id(), caller);
      replies.push_back(response);
    };
  }

  // Counts all replies since the test began, not just new ones, and waits without a time limit.
  void awaitReplies(std::size_t count) {
    while (replies.size() < count) {
      std::this_thread::sleep_for(1ms);
      client->deliverReplies();
    }
  }

  // Use it only with no other request under way, or the last reply may belong to that one.
  HttpResponse fetch(const HttpRequest& request) {
    client->enqueue(request, keep());
    awaitReplies(replies.size() + 1);
    return replies.back();
  }

  LocalServer local{std::make_unique<httplib::Server>()};
  // Declared after the server, so the client is destroyed first.
  std::unique_ptr<HttpClient> client = makeNetworkClient({1h, 1h, 100'000});
  std::vector<HttpResponse> replies;
};

TEST_F(HttpClientTest, CarriesHeadersBodiesAndStatusesByteForByte) {
  // Holds characters with a meaning in URLs, a two-byte letter and a zero byte, hence the explicit
  // length of 13.
  const std::string awkward("a&b=c d+é\0/#", 13);
  EXPECT_EQ(fetch(get("/say?text=" + percentEncoded(awkward))).body, awkward);
  // An error status is still a reply, unlike the failures with status 0.
  EXPECT_EQ(fetch(get("/nothing")).status, 404);

  HttpRequest post = get("/echo");
  post.method = HttpRequest::Method::Post;
  post.headers = {"Content-Type: text/x-score"};
  post.body = awkward;
  const HttpResponse reply = fetch(post);
  EXPECT_EQ(reply.status, 201);
  EXPECT_EQ(reply.body, "text/x-score " + awkward);
}

TEST_F(HttpClientTest, TheQueueKeepsItsOrderWhileAnUrgentRequestOvertakesIt) {
  client->enqueue(get("/held"), keep());
  client->enqueue(get("/say?text=second"), keep());
  // Waits until the server is working on the first request, so the queue is known to be busy when
  // the urgent one is sent.
  local.held.get_future().wait();
  client->sendNow(get("/say?text=urgent"), keep());
  // The gate is still closed, so this first reply can only be the urgent one.
  awaitReplies(1);
  local.release();
  awaitReplies(3);
  const auto body = [](const char* text) { return testing::Field(&HttpResponse::body, text); };
  EXPECT_THAT(replies, ElementsAre(body("urgent"), body("held"), body("second")));
}

TEST_F(HttpClientTest, FailuresHaveNoStatusAndDoNotBlockTheQueue) {
  HttpRequest file;
  file.url = "file:///etc/passwd";
  // A body over the limit, a redirect to a local file, a local file asked for directly, and an
  // empty URL. Even the large body must not be handed over in part.
  for (const HttpRequest& request : {get("/large"), get("/escape"), file, HttpRequest()}) {
    const HttpResponse reply = fetch(request);
    EXPECT_EQ(reply.status, 0) << request.url;
    EXPECT_EQ(reply.body, "");
    EXPECT_NE(reply.error, "");
  }
  EXPECT_EQ(fetch(get("/say")).status, 200);

  // The second limit is now 50 ms, and "/held" is not released before the client gives up.
  client = makeNetworkClient({1h, 50ms, 100'000});
  EXPECT_THAT(fetch(get("/held")).error, testing::HasSubstr("Timeout"));
}

TEST_F(HttpClientTest, UsesTheUsersProxyExceptForThisMachine) {
  // Names some other host, so the variable itself does not exempt the loopback address; the client
  // must do that on its own.
  setenv("no_proxy", "elsewhere.invalid", 1);
  setenv("http_proxy", "http://127.0.0.1:1", 1);
  EXPECT_EQ(fetch(get("/say")).status, 200);

  // Now the test server plays the proxy. The .invalid name never resolves, and the server has no
  // route for it, so its 404 shows that the request went there.
  setenv("http_proxy", get("").url.c_str(), 1);
  HttpRequest faraway;
  faraway.url = "http://scores.invalid/";
  EXPECT_EQ(fetch(faraway).status, 404) << "only the proxy can have answered";
  // Later tests in this process would otherwise inherit the proxy.
  unsetenv("http_proxy");
}

TEST_F(HttpClientTest, EndsWithoutWaitingForASlowServer) {
  client->enqueue(get("/held"), keep());
  client->enqueue(get("/say"), keep());
  local.held.get_future().wait();
  // One request is held and one is queued. The gate opens only when the server is destroyed, so a
  // client that waited here would hang.
  client.reset();
  EXPECT_THAT(replies, testing::IsEmpty());
}

TEST_F(HttpClientTest, TrustsOnlyAKnownCertificateForTheRightName) {
  const test::TempFolder own;
  const test::TempFolder other;
  const server::CertificateFiles files = server::localhostCertificate(own.path());
  const LocalServer secure(
      std::make_unique<httplib::SSLServer>(files.certificate.c_str(), files.key.c_str()));
  const auto outcome = [&](const std::string& host, const std::string& caFile) {
    HttpRequest request;
    request.url = "https://" + host + ":" + secure.port + "/say?text=secret";
    request.caFile = caFile;
    const HttpResponse reply = fetch(request);
    // A success has an empty error and a failure an empty body, so one string describes either.
    return reply.body + reply.error;
  };
  EXPECT_EQ(outcome("localhost", files.certificate), "secret");
  EXPECT_THAT(outcome("localhost", ""), testing::HasSubstr("certificate"));
  // Made for the same host name but in another folder, so the name fits and only the certificate
  // differs.
  EXPECT_THAT(outcome("localhost", server::localhostCertificate(other.path()).certificate),
              testing::HasSubstr("certificate"));
  // The certificate is the known one here, but it was made for localhost and not for this name.
  EXPECT_THAT(outcome("impostor.localhost", files.certificate), testing::HasSubstr("certificate"));
}

}  // namespace
}  // namespace engine
