/*
 * Runs the server program as a child process and hands out HTTP clients for the two addresses it
 * reports. The constructor waits for the first line the child prints and takes both addresses from
 * it, so the clients can be made only after that line has been read.
 */
#include "tests/support/server/running_server.h"

#include <httplib.h>

#include <csignal>
#include <stdexcept>

#include "core/base/text.h"

namespace test {
namespace {

std::unique_ptr<httplib::Client> patientClient(const std::string& base) {
  // The server may close a connection on which a refused request is still being sent.
  std::signal(SIGPIPE, SIG_IGN);
  auto client = std::make_unique<httplib::Client>(base);
  client->set_read_timeout(std::chrono::minutes(1));
  client->set_url_encode(false);
  client->set_tcp_nodelay(true);
  return client;
}

}  // namespace

std::vector<std::string> RunningServer::command(const std::string& dataFolder,
                                                const std::vector<std::string>& more) {
  // Port 0 asks the system for any free port, so the real ports are known only from what the
  // server prints.
  std::vector<std::string> words = {SERVER_PROGRAM, "--data-dir", dataFolder, "--http-port", "0",
                                    "--https-port", "0"};
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

RunningServer::RunningServer(const std::string& dataFolder, const std::vector<std::string>& more)
    : process(command(dataFolder, more), {{"PLINKORO_SCORE_KEY", kScoreKey}}),
      certificate(dataFolder + "/cert.pem") {
  // The first word is ignored; the second and third are the plain and the encrypted address. A
  // child that ends without printing gives an empty line, which fails the count below.
  const std::vector<std::string> words = split(process.readLine().value_or(""), ' ');
  if (words.size() != 3) throw std::runtime_error("the server did not start");
  httpBase = words[1];
  httpsBase = words[2];
}

std::unique_ptr<httplib::Client> RunningServer::http() const { return patientClient(httpBase); }

std::unique_ptr<httplib::Client> RunningServer::https() const {
  auto client = patientClient(httpsBase);
  client->set_ca_cert_path(certificate);
  return client;
}

}  // namespace test
