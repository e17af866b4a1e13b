/*
 * Keeps requests and Java calls in lists for a test to look at; an answer is queued by reply and
 * reaches its handler only in deliverReplies.
 */
#include "tests/support/engine/fakes.h"

#include <utility>

namespace test {

void FakeHttp::enqueue(engine::HttpRequest request, Handler handler) {
  sent.push_back({std::move(request), true, std::move(handler)});
}

void FakeHttp::sendNow(engine::HttpRequest request, Handler handler) {
  sent.push_back({std::move(request), false, std::move(handler)});
}

void FakeHttp::reply(std::size_t index, int status, std::string body) {
  const engine::HttpResponse response{status, std::move(body), status == 0 ? "no connection" : ""};
  // The handler is copied, because sent may move its entries if a request is added before the
  // delivery.
  replies_.push_back([handler = sent.at(index).handler, response] { handler(response); });
}

void FakeHttp::deliverReplies() {
  // The queue is emptied before the first handler runs, so an answer queued by a handler waits for
  // the next delivery.
  for (const auto& deliver : std::exchange(replies_, {})) deliver();
}

std::optional<std::string> FakeJava::call(const java::Method& method,
                                          const std::vector<java::Argument>& arguments) {
  if (missingMethods.contains(method.name)) return std::nullopt;
  calls.push_back(java::describe(method, arguments));
  return method.name == "GetId" ? deviceId : "";
}

std::vector<std::string> FakeJava::callsOf(const std::string& methodName) const {
  // The bracket keeps "Get" from matching "GetId(a|b)"; for "GetId" the cut below leaves "a|b".
  const std::string opening = methodName + "(";
  std::vector<std::string> found;
  for (const std::string& call : calls) {
    if (call.starts_with(opening))
      found.push_back(call.substr(opening.size(), call.size() - opening.size() - 1));
  }
  return found;
}

}  // namespace test
