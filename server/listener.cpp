#include "server/listener.h"

#include <httplib.h>

#include <iostream>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "server/connection.h"

namespace server {
namespace {

using httplib::Request;
using httplib::Response;
using Handling = httplib::Server::HandlerResponse;

constexpr std::string_view kNotationPath = "/api/v1.2/score/";
constexpr const char* kScorePath = "/rhythm/score";
constexpr size_t kWorkerThreads = 32;

template <typename Answer>
Handling respond(Response& response, Answer answer) {
  Reply reply;
  try {
    reply = answer();
  } catch (const std::exception& error) {
    std::cerr << "plinkoro-server: " << error.what() << '\n';
    reply = refusal(Status::Failed, "the server failed");
  }
  response.status = static_cast<int>(reply.status);
  response.set_content(reply.body, "application/json; charset=utf-8");
  return Handling::Handled;
}

/// The library would send the reply once for every range that a request names.
void ignoreRanges(const Request& request) { const_cast<Request&>(request).ranges.clear(); }

Reply noSuchRequest() { return refusal(Status::NotFound, "no such request"); }

/// The library limits only a declared length; chunked and compressed bodies are measured here.
Reply receiveUpload(ScoreService& service, const Request& request, const httplib::ContentReader& readBody) {
  if (request.is_multipart_form_data()) return refusal(Status::BadRequest, "the body is not a JSON object");
  std::string body;
  const bool complete = readBody([&](const char* bytes, size_t count) {
    body.append(bytes, count);
    return body.size() <= ScoreService::kMaxUploadBytes;
  });
  if (std::max<uint64_t>(body.size(), request.get_header_value<uint64_t>("Content-Length")) >
      ScoreService::kMaxUploadBytes) {
    return refusal(Status::TooLarge, "the body is too large");
  }
  return complete ? service.upload(body) : refusal(Status::BadRequest, "the body is cut short");
}

}  // namespace

// Requests are told apart before the library's routing, which would first read a body of any size.

Listener::Listener(const ScoreService& service, const Endpoint& endpoint) {
  auto server = std::make_unique<PlainServer>(kWorkerThreads);
  server->set_pre_routing_handler([&service](const Request& request, Response& response) {
    ignoreRanges(request);
    if (request.method != "GET" || !request.path.starts_with(kNotationPath))
      return respond(response, noSuchRequest);
    return respond(response, [&] { return service.notation(request.path.substr(kNotationPath.size())); });
  });
  start(std::move(server), endpoint);
}

Listener::Listener(ScoreService& service, const Endpoint& endpoint, const CertificateFiles& certificate) {
  auto server =
      std::make_unique<TlsServer>(kWorkerThreads, certificate.certificate.c_str(), certificate.key.c_str());
  if (!server->is_valid()) {
    throw std::runtime_error("cannot use the certificate " + certificate.certificate + " with " +
                             certificate.key);
  }
  // The game never resumes a TLS session, and making the tickets is a good part of a request's cost.
  SSL_CTX_set_num_tickets(server->ssl_context(), 0);
  server->set_pre_routing_handler([&service](const Request& request, Response& response) {
    ignoreRanges(request);
    if (request.path == kScorePath && request.method == "POST") return Handling::Unhandled;
    if (request.path != kScorePath || request.method != "GET") return respond(response, noSuchRequest);
    return respond(response, [&] {
      return service.list(request.get_param_value("song_id"), request.get_param_value("device_id"));
    });
  });
  server->Post(kScorePath,
               [&service](const Request& request, Response& response, const httplib::ContentReader& body) {
                 respond(response, [&] { return receiveUpload(service, request, body); });
               });
  start(std::move(server), endpoint);
}

Listener::~Listener() {
  // The library ignores a stop that comes before its loop runs.
  while (!http_->is_running() && !ended_) std::this_thread::yield();
  http_->stop();
  thread_.join();
}

template <class Bounded>
void Listener::start(std::unique_ptr<Bounded> server, const Endpoint& endpoint) {
  server->set_payload_max_length(ScoreService::kMaxUploadBytes);
  server->set_tcp_nodelay(true);
  // The library's own options would let a second server share the port unnoticed.
  server->set_socket_options([](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });

  port_ = endpoint.port == 0 ? server->bind_to_any_port(endpoint.address) : endpoint.port;
  if (port_ < 0 || (endpoint.port != 0 && !server->bind_to_port(endpoint.address, port_))) {
    throw std::runtime_error("cannot listen on " + endpoint.address + " port " +
                             std::to_string(endpoint.port));
  }
  server->widenBacklog();
  http_ = std::move(server);
  thread_ = std::thread([this] {
    http_->listen_after_bind();
    ended_ = true;
  });
}

}  // namespace server
