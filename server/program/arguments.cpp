/*
 * Turns the words of the command line into an Arguments value in one pass from left to right, then
 * checks the rules that concern more than one option. An option takes the next word as its value
 * whatever it looks like, and an option given twice keeps the later value. A fault leaves as
 * std::invalid_argument, which main answers with the usage text.
 */
#include "server/program/arguments.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>

namespace server {

const char* const kUsage =
    R"(Usage: plinkoro-server --data-dir DIR [--bind ADDRESS] [--http-port N] [--https-port N]
                       [--cert FILE --key FILE]

  --data-dir DIR          where the scores are kept
  --bind ADDRESS          the address to listen on (127.0.0.1)
  --http-port N           the port for notation downloads (8080; 0 takes a free one)
  --https-port N          the port for scores (8443; 0 takes a free one)
  --cert FILE --key FILE  a certificate and its key; without them DIR/cert.pem is made, for localhost

PLINKORO_SCORE_KEY replaces the signature constant of the build.
)";

namespace {

int parsePort(const std::string& text) {
  uint16_t port = 0;
  const char* end = text.data() + text.size();
  // The 16-bit type sets the range: 65536 overflows and a minus sign does not parse. Text with a
  // tail, such as 80x, stops short of the end and is refused too.
  const auto result = std::from_chars(text.data(), end, port);
  if (result.ec != std::errc() || result.ptr != end) throw std::invalid_argument("not a port: " + text);
  return port;
}

}  // namespace

Arguments parseArguments(const std::vector<std::string>& words) {
  Arguments arguments;
  for (auto word = words.begin(); word != words.end(); ++word) {
    const std::string& option = *word;
    const auto value = [&] {
      // This moves the loop's own iterator, so the loop goes on after the value. The reference in
      // option still names the option itself.
      if (++word == words.end()) throw std::invalid_argument(option + " needs a value");
      return *word;
    };
    if (option == "--help") {
      arguments.help = true;
      return arguments;
    }
    if (option == "--data-dir") {
      arguments.dataFolder = value();
    } else if (option == "--bind") {
      arguments.address = value();
    } else if (option == "--http-port") {
      arguments.httpPort = parsePort(value());
    } else if (option == "--https-port") {
      arguments.httpsPort = parsePort(value());
    } else if (option == "--cert") {
      arguments.certificate.certificate = value();
    } else if (option == "--key") {
      arguments.certificate.key = value();
    } else {
      throw std::invalid_argument("unknown option " + option);
    }
  }
  if (arguments.dataFolder.empty()) throw std::invalid_argument("--data-dir is missing");
  // Differing emptiness means that one of the pair came alone.
  if (arguments.certificate.certificate.empty() != arguments.certificate.key.empty()) {
    throw std::invalid_argument("--cert and --key go together");
  }
  return arguments;
}

}  // namespace server
