/*
 * Starts the real score server as a child process on a temporary folder and checks it from
 * outside, over HTTPS for scores and plain HTTP for song sheets. Most tests build a body with
 * signedUpload(), send it with upload() or post() and compare what list() then returns.
 * RawConnection goes below HTTP, to hold connections open or half finished. Tests of restarts
 * replace the server while the folder, and so its stored data, stays the same.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "assets/songs/catalogue_rows.h"
#include "core/base/files.h"
#include "core/base/md5.h"
#include "tests/support/server/running_server.h"
#include "tests/support/temp_folder.h"

namespace {

using nlohmann::json;
using test::RunningServer;

// No HTTP status is negative, so a request that got no reply fails a comparison instead of being
// dereferenced.
constexpr int kNoAnswer = -1;
const std::string kScoreId(songs::kCatalogue[0].scoreId);
const std::string kSong = songs::songKey(kScoreId, songs::kCatalogue[0].track);
const std::string kOtherSong = songs::songKey(songs::kCatalogue[1].scoreId, songs::kCatalogue[1].track);

int statusOf(const httplib::Result& result) { return result ? result->status : kNoAnswer; }

// The key covers only the device, the server's score key and the score. The name and the song can
// therefore change without making the key wrong.
json signedUpload(const std::string& device, const std::string& name, int64_t score,
                  const std::string& song = kSong) {
  return {{"key", md5(device + RunningServer::kScoreKey + std::to_string(score))},
          {"score", score},
          {"device_id", device},
          {"username", name},
          {"song_id", song}};
}

// The key is still the one for device "ann" and score 900 unless it is the member replaced.
// Changing the score to 901 thus breaks the signature, while changing the username leaves it
// valid.
std::string uploadWith(const std::string& member, const json& value) {
  json upload = signedUpload("ann", "Mallory", 900);
  upload[member] = value;
  return upload.dump();
}

/// A loopback connection that sends only what it is told, as no well-behaved client would.
class RawConnection {
 public:
  /// Starts to connect to the port of a base such as http://127.0.0.1:8080, without waiting.
  explicit RawConnection(const std::string& base)
      : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The last colon is the one to look for, since the scheme is followed by a colon too.
    address.sin_port = htons(static_cast<uint16_t>(std::stoi(base.substr(base.rfind(':') + 1))));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  }
  // Leaves -1 behind so that the descriptor is closed only once. A vector needs this move when it
  // grows, as copying is ruled out.
  RawConnection(RawConnection&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;
  RawConnection& operator=(RawConnection&&) = delete;
  ~RawConnection() {
    if (socket_ >= 0) close(socket_);
  }

  /// Whether the handshake is complete by `until`.
  bool connected(std::chrono::steady_clock::time_point until) const {
    // Rounding up avoids giving up a fraction of a millisecond early. A deadline already past
    // becomes 0, which still checks once, whereas a negative timeout would make poll() wait
    // without end.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    pollfd watched{socket_, POLLOUT, 0};
    // A socket also becomes writable when its connection fails, so the pending error has to be
    // read to tell the two apart.
    int error = -1;
    socklen_t length = sizeof error;
    return poll(&watched, 1, static_cast<int>(std::max<int64_t>(wait.count(), 0))) == 1 &&
           getsockopt(socket_, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
  }

  // The flag turns a write to a closed connection into an error instead of a SIGPIPE that would
  // end the test program. The error is ignored here, since closedByServer() finds out about the
  // end.
  void send(const std::string& bytes) const { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  /// Whether the server has closed its end; what it sent before is read and dropped.
  bool closedByServer() {
    char bytes[4096];
    // Reads until nothing is waiting, which means the connection is still open, or until the end
    // or an error such as a reset, which both count as closed. The result is remembered, so later
    // calls do not read again.
    while (!closed_) {
      const ssize_t got = recv(socket_, bytes, sizeof bytes, MSG_DONTWAIT);
      if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
      closed_ = got <= 0;
    }
    return true;
  }

 private:
  int socket_;
  bool closed_ = false;
};

class Server : public testing::Test {
 protected:
  int post(const std::string& body) {
    return statusOf(server->https()->Post("/rhythm/score", body, "application/json"));
  }
  int upload(const json& fields) { return post(fields.dump()); }

  // A failed request is recorded as a failure and gives a null value, so the calling test goes on.
  // An ASSERT could not be used in a function that returns a value.
  json list(const std::string& device, const std::string& song = kSong) {
    const auto result =
        server->https()->Get("/rhythm/score", httplib::Params{{"song_id", song}, {"device_id", device}}, {});
    EXPECT_EQ(statusOf(result), 200);
    return result ? json::parse(result->body) : json();
  }

  // Declared before the server, so the folder exists when the process starts and is removed only
  // after the server object is gone.
  test::TempFolder folder;
  // Optional so that a test can call emplace(), which destroys the running server before it starts
  // the next one.
  std::optional<RunningServer> server{std::in_place, folder.path()};
};

// Annie's 300 replaces Ann's 100, but Bob's second 300 does not rename him and his 5 is ignored.
// Bob reached 300 first and so stays ahead of Annie. Positions count from 0, and Dan, who played
// only the other song, has none here.
TEST_F(Server, RanksOneBestPerSongAndDevice) {
  for (const json& fields :
       {signedUpload("ann", "Ann", 100), signedUpload("bob", "Bob", 300), signedUpload("cat", "Cat", 200),
        signedUpload("ann", "Annie", 300), signedUpload("bob", "Again", 300), signedUpload("bob", "Lower", 5),
        signedUpload("dan", "Dan", 999, kOtherSong)}) {
    EXPECT_EQ(upload(fields), 200);
  }
  EXPECT_EQ(list("ann"), json::parse(R"({"players_count": 3, "position": 1, "objects": [
      {"username": "Bob", "score": 300}, {"username": "Annie", "score": 300}, {"username": "Cat", "score": 200}]})"));
  EXPECT_EQ(list("bob")["position"], 0);
  EXPECT_FALSE(list("dan").contains("position"));
}

TEST_F(Server, CountsPlayersBeyondTheRowsThatItSends) {
  for (int score = 0; score < 12; ++score) {
    const std::string device = "device" + std::to_string(score);
    upload(signedUpload(device, device, score));
  }
  // The lowest of twelve scores ranks last, at position 11, although only ten rows are sent.
  const json answer = list("device0");
  EXPECT_EQ(answer["objects"].size(), 10U);
  EXPECT_EQ(answer["players_count"], 12);
  EXPECT_EQ(answer["position"], 11);
}

TEST_F(Server, RefusesBadUploadsAndChangesNothing) {
  upload(signedUpload("ann", "Ann", 100));
  const json before = list("ann");
  const std::string sql = "'); DROP TABLE best; --";
  const std::string path = "../../../etc/passwd";
  // A body that is well formed but whose key does not match gives 403, and a malformed or
  // out-of-range field gives 400. The scores -1 and 2^31 and the long device id are signed
  // correctly, so it is the value itself that is refused; 2^31 is one more than a signed 32-bit
  // integer holds. The last body is refused for its size alone, with 413.
  const std::pair<std::string, int> cases[] = {
      {uploadWith("key", std::string(32, '0')), 403},
      {uploadWith("key", sql), 403},
      {uploadWith("key", path), 403},
      {uploadWith("score", 901), 403},
      {uploadWith("device_id", "bob"), 403},
      {"", 400},
      {R"({"key": )", 400},
      {std::string(2000, '[') + std::string(2000, ']'), 400},
      {uploadWith("username", nullptr), 400},
      {uploadWith("score", sql), 400},
      {uploadWith("score", path), 400},
      {uploadWith("score", 900.5), 400},
      {signedUpload("ann", "Ann", -1).dump(), 400},
      {signedUpload("ann", "Ann", int64_t{1} << 31).dump(), 400},
      {uploadWith("song_id", kSong + sql), 400},
      {uploadWith("song_id", path), 400},
      {uploadWith("username", "Ann  :  1\nBob"), 400},
      {uploadWith("username", std::string(1000, 'n')), 400},
      {uploadWith("username", ""), 400},
      {uploadWith("username", "   "), 400},
      {signedUpload(std::string(1000, 'd'), "Ann", 900).dump(), 400},
      {uploadWith("padding", std::string(5'000'000, ' ')), 413},
  };
  // The message is cut to 200 characters, as one of the bodies is five million long.
  for (const auto& [body, status] : cases) EXPECT_EQ(post(body), status) << body.substr(0, 200);

  // Half a million blanks shrink to very little when compressed, so a 413 here shows that the
  // limit applies to the unpacked size.
  const auto compressing = server->https();
  compressing->set_compress(true);
  EXPECT_EQ(statusOf(compressing->Post("/rhythm/score", uploadWith("padding", std::string(500'000, ' ')),
                                       "text/plain")),
            413);
  EXPECT_EQ(statusOf(server->http()->Post("/rhythm/score", "", "application/json")), 404);
  EXPECT_EQ(statusOf(server->https()->Get("/rhythm/score?song_id=%27%20OR%201%3D1--")), 400);
  // Equality with the earlier list shows that none of the refused requests left a trace.
  EXPECT_EQ(list("ann"), before);
}

TEST_F(Server, ListsOnlyNamesThatShowSomethingOnOneLine) {
  // Names made only of blank or invisible characters are refused, and so are line separators and
  // control characters anywhere in a name. An invisible character beside visible letters is
  // accepted, as the last entry shows.
  const std::pair<std::string, int> names[] = {
      {"\u00A0", 400},
      {"\u3000", 400},
      {"\u200B", 400},
      {"\u2060", 400},
      {"\u3164", 400},
      {"\uFEFF", 400},
      {"\u115F\u1160\uFFA0", 400},
      {"\u2800", 400},
      {" \u00AD\u200D\uFE0F\U000E0041\U000E007F ", 400},
      {"Ada\u2028Lovelace", 400},
      {"Ada\u2029", 400},
      {"Ada\u0085Lovelace", 400},
      {"\u009BAda", 400},
      {"Ada\tLovelace", 400},
      {"Ada\u00A0Lovelace", 200},
      {"Ada Lovelace", 200},
      {"Zoë", 200},
      {"李雷", 200},
      {"\u200BAda\u3164", 200},
  };
  std::vector<std::string> stored;
  int device = 0;
  for (const auto& [name, status] : names) {
    // Each name comes from a device of its own, so no accepted name replaces another. The five
    // accepted ones fit in the ten rows of a reply.
    EXPECT_EQ(upload(signedUpload(std::to_string(++device), name, 100)), status)
        << testing::PrintToString(name);
    if (status == 200) stored.push_back(name);
  }
  // A name that is not UTF-8 makes no JSON text.
  for (const std::string name : {"\xFF", "Ada\xE2\x80", "\xC0\x8A", "\\ud800", "Ada\\udc00"}) {
    // The JSON library refuses to write invalid UTF-8, so a valid body is made first and the three
    // characters "@" with its quotes are swapped for the raw name. The key stays right because it
    // does not cover the name.
    std::string body = signedUpload("ann", "@", 100).dump();
    body.replace(body.find("\"@\""), 3, '"' + name + '"');
    EXPECT_EQ(post(body), 400) << testing::PrintToString(name);
  }

  const json rows = list("")["objects"];
  std::vector<std::string> listed;
  for (const json& row : rows) listed.push_back(row["username"]);
  // Names must come back exactly as sent, with invisible characters kept. Their order is not
  // checked.
  EXPECT_THAT(listed, testing::UnorderedElementsAreArray(stored));
}

TEST_F(Server, TakesQuotesSqlAndPathsAsPlainText) {
  int score = 0;
  for (const std::string device :
       {"\"Zoë\" \\ o'Hara", "x'; DELETE FROM best; --", "../../key.pem", "a&b=c %41", ""}) {
    // An empty device id is still a device, but a name needs more than blanks.
    const std::string name = device.empty() ? " Nemo " : device;
    // The score rises with each upload, so the newest device always leads: its row is first, its
    // position is 0 and the number of players equals its score.
    ASSERT_EQ(upload(signedUpload(device, name, ++score)), 200) << name;
    const json answer = list(device);
    EXPECT_EQ(answer["objects"][0]["username"], name);
    EXPECT_EQ(answer["position"], 0);
    EXPECT_EQ(answer["players_count"], score);
  }
}

TEST_F(Server, ServesNothingButKnownScores) {
  // The first id has the right form but belongs to no song. Those built on a real id check that an
  // extra slash, folder or zero byte is not quietly dropped to find the sheet.
  for (const std::string& id : {std::string(24, '0'), kScoreId + "/", "../sheets/" + kScoreId,
                                kScoreId + "%00", std::string("..%2f..%2f..%2fbuild.ninja"), std::string()}) {
    EXPECT_EQ(statusOf(server->http()->Get("/api/v1.2/score/" + id)), 404) << id;
  }
}

TEST_F(Server, SendsAReplyOnceHoweverManyRangesAreAskedFor) {
  // Three overlapping ranges each ask for the whole body. The answer must be a plain 200 with one
  // copy, not a partial reply that repeats it.
  const auto reply = server->https()->Get("/rhythm/score?song_id=" + kSong, {{"Range", "bytes=0-,0-,0-"}});
  ASSERT_EQ(statusOf(reply), 200);
  EXPECT_EQ(json::parse(reply->body), list(""));
}

// More slow clients than the server has workers: each sends the start of a request, then a byte now and then.
TEST_F(Server, ClosesRequestsThatArriveTooSlowlyAndServesOthersMeanwhile) {
  constexpr int kSlowClients = 40;
  constexpr auto kPatience = std::chrono::seconds(20);
  // Neither start can be finished by the bytes that follow: the letters only lengthen the X-Slow
  // header, which never reaches its blank line, and the TLS record waits for the rest of its
  // announced length.
  const struct {
    std::string base;
    std::string start;
    std::function<httplib::Result()> normalRequest;
    int status;
  } cases[] = {
      {server->httpBase, "GET /api/v1.2/score/" + std::string(24, '0') + " HTTP/1.1\r\nHost: a\r\nX-Slow: ",
       [&] { return server->http()->Get("/api/v1.2/score/" + std::string(24, '0')); }, 404},
      // A TLS handshake record that announces 512 bytes.
      {server->httpsBase, std::string("\x16\x03\x01\x02\x00", 5),
       [&] { return server->https()->Get("/rhythm/score?song_id=" + kSong); }, 200},
  };
  for (const auto& [base, start, normalRequest, status] : cases) {
    std::vector<RawConnection> slow;
    for (int client = 0; client < kSlowClients; ++client) {
      // Waits for the handshake, because a send on a socket that is still connecting would be
      // lost.
      ASSERT_TRUE(slow.emplace_back(base).connected(std::chrono::steady_clock::now() + kPatience)) << base;
      slow.back().send(start);
    }
    // Runs on a thread of its own, so the ordinary request competes with the slow ones while the
    // loop below keeps feeding them.
    auto answer = std::async(std::launch::async, normalRequest);
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    auto open = slow.size();
    bool answered = false;
    while ((open > 0 || !answered) && std::chrono::steady_clock::now() < giveUp) {
      answered = answer.wait_for(std::chrono::milliseconds(200)) == std::future_status::ready;
      // The count has a side effect on purpose: each round sends one more byte to every client and
      // drains what the server sent back.
      open = std::count_if(slow.begin(), slow.end(), [](RawConnection& client) {
        client.send("a");
        return !client.closedByServer();
      });
    }
    EXPECT_EQ(open, 0U) << base;
    EXPECT_TRUE(answered) << base;
    // Must come before get(), which blocks: if the request is still unanswered, closing the slow
    // connections lets the server reach it.
    slow.clear();
    EXPECT_EQ(statusOf(answer.get()), status) << base;
  }
}

// The server is stopped, so the system alone keeps the connections waiting. Those that it turns away
// are retried after a second and turned away again, so within two seconds they are still waiting.
TEST_F(Server, KeepsABurstOfConnectionsWaitingWhileItIsBusy) {
  constexpr int kBurst = 64;
  server->process.signal(SIGSTOP);
  for (const std::string& base : {server->httpBase, server->httpsBase}) {
    std::vector<RawConnection> burst;
    // Every connection is started before any is checked, so they all arrive together.
    for (int client = 0; client < kBurst; ++client) burst.emplace_back(base);
    // One deadline serves the whole burst, so the checks take two seconds at most, not two for
    // each connection.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    EXPECT_EQ(std::count_if(burst.begin(), burst.end(),
                            [&](const RawConnection& client) { return client.connected(until); }),
              kBurst)
        << base;
  }
  // The process must run again before list() can be answered, which also shows that it survived
  // the burst.
  server->process.signal(SIGCONT);
  EXPECT_EQ(list("")["players_count"], 0);
}

TEST_F(Server, LosesNoAcknowledgedScoreWhenKilled) {
  constexpr int kDevices = 6;
  // Each counter is raised by its own thread while the main thread reads them all, hence the
  // atomics. It goes up only after a reply of 200.
  std::array<std::atomic<int>, kDevices> acknowledged{};
  std::atomic<int> sending = kDevices;
  {
    // The threads are joined at the end of this block. They stop only when an upload fails, so the
    // kill has to happen inside it.
    std::vector<std::jthread> devices;
    for (int device = 0; device < kDevices; ++device) {
      devices.emplace_back([&, device] {
        const std::string name = std::to_string(device);
        while (upload(signedUpload(name, name, acknowledged[device] + 1)) == 200) ++acknowledged[device];
        --sending;
      });
    }
    // Waits until every device has five scores acknowledged, and gives up early if a thread has
    // stopped because an upload failed.
    while (sending == kDevices && *std::min_element(acknowledged.begin(), acknowledged.end()) < 5) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(sending, kDevices);
    server->process.signal(SIGKILL);
  }

  // Safe only after the threads have been joined, since they use the same server object.
  server.emplace(folder.path());
  const json rows = list("")["objects"];
  ASSERT_EQ(rows.size(), kDevices);
  // A stored score may exceed the acknowledged one, as the server can save an upload and be killed
  // before its reply arrives. With 7 acknowledged, 7 or 8 is right and 6 is a loss.
  for (const json& row : rows)
    EXPECT_GE(row["score"], acknowledged.at(std::stoi(row["username"].get<std::string>())).load());
}

TEST_F(Server, KeepsItsCertificateAndHidesTheKey) {
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(folder / "key.pem").permissions(),
            perms::owner_read | perms::owner_write);
  const std::string certificate = read_whole_file(server->certificate);
  // A polite stop must end with status 0, and a restart on the same folder must reuse the
  // certificate instead of making a new one.
  server->process.signal(SIGTERM);
  EXPECT_EQ(server->process.wait(), 0);
  server.emplace(folder.path());
  EXPECT_EQ(read_whole_file(server->certificate), certificate);

  const test::TempFolder other;
  server.emplace(other.path(),
                 std::vector<std::string>{"--cert", folder / "cert.pem", "--key", folder / "key.pem"});
  // This server was given the certificate of the first folder, so the path kept here is changed to
  // match before list() connects.
  server->certificate = folder / "cert.pem";
  EXPECT_EQ(list("")["players_count"], 0);
  EXPECT_FALSE(std::filesystem::exists(other / "cert.pem"));
}

TEST_F(Server, EndsWithAnErrorWhenItCannotStart) {
  const std::string takenPort = server->httpsBase.substr(server->httpsBase.rfind(':') + 1);
  // Status 1 stands for a start that fails on what it finds, such as a port in use, a missing file
  // or a data folder that is a file. Status 2 stands for arguments that are wrong in themselves: a
  // certificate without its key, a port above 65535 or an option without its value.
  const std::pair<std::vector<std::string>, int> cases[] = {
      {{"--https-port", takenPort}, 1},
      {{"--cert", folder / "missing", "--key", folder / "key.pem"}, 1},
      {{"--data-dir", folder / "cert.pem"}, 1},
      {{"--cert", folder / "cert.pem"}, 2},
      {{"--http-port", "65536"}, 2},
      {{"--bind"}, 2},
  };
  for (const auto& [arguments, status] : cases) {
    EXPECT_EQ(test::ChildProcess(RunningServer::command(folder.path(), arguments)).wait(), status)
        << arguments[0];
  }
}

}  // namespace
