#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/services/device.h"
#include "platform/engine/services/http_client.h"
#include "platform/java/runtime.h"

namespace test {

/// A network on which requests wait until the test answers them, in any order or never.
class FakeHttp : public engine::HttpClient {
 public:
  struct Exchange {
    engine::HttpRequest request;
    bool queued;
    Handler handler;
  };

  void enqueue(engine::HttpRequest request, Handler handler) override;
  void sendNow(engine::HttpRequest request, Handler handler) override;
  void deliverReplies() override;

  /// Answers `sent[index]` in the next frame. Status 0 is a failed connection.
  void reply(std::size_t index, int status, std::string body = "");

  /// Every request so far, answered or not.
  std::vector<Exchange> sent;

 private:
  std::deque<std::function<void()>> replies_;
};

struct FakeDevice : engine::Device {
  void vibrate(float seconds) override { vibrations.push_back(seconds); }
  void openUrl(const std::string& url) override { openedUrls.push_back(url); }
  void copyToClipboard(const std::string& text) override { clipboard = text; }

  std::vector<float> vibrations;
  std::vector<std::string> openedUrls;
  std::string clipboard;
};

/// A Java side that notes its calls.
struct FakeJava : java::Runtime {
  std::optional<std::string> call(const java::Method& method,
                                  const std::vector<java::Argument>& arguments) override;

  /// The arguments of each call of the method, joined by "|".
  std::vector<std::string> callsOf(const std::string& methodName) const;

  std::vector<std::string> calls;  ///< "name(first|second)"
  std::set<std::string> missingMethods;
  std::string deviceId = "test-device";
};

}  // namespace test
