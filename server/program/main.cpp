/*
 * Runs the server from its arguments to its end: it holds back the stop signals, opens the scores,
 * starts one listener for downloads and one for scores, prints their addresses and sleeps until
 * SIGINT or SIGTERM. Leaving serve then takes everything down in reverse order. Wrong arguments
 * exit with 2, other failures with EXIT_FAILURE.
 */
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "server/listener.h"
#include "server/program/arguments.h"

namespace {

constexpr int kWrongUsage = 2;

std::string scoreKey() {
  // A variable that is set but empty counts as unset.
  const char* key = std::getenv("PLINKORO_SCORE_KEY");
  return key != nullptr && *key != '\0' ? key : BUILT_IN_SCORE_KEY;
}

/// The build puts the assets beside the folder of the programs.
std::string sheetFolder() {
  // For a program at /x/bin/server this gives /x/assets/marlorhythm/sheets, whatever the working
  // directory is.
  return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() /
         "assets/marlorhythm/sheets";
}

/// Called before any thread starts, so that every thread leaves these signals to sigwait.
sigset_t holdStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int signal : {SIGINT, SIGTERM}) sigaddset(&signals, signal);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

void serve(const server::Arguments& arguments) {
  const sigset_t stopSignals = holdStopSignals();
  // Writing to a connection that the client has closed would otherwise end the whole process.
  std::signal(SIGPIPE, SIG_IGN);

  std::filesystem::create_directories(arguments.dataFolder);
  // Testing the key is enough, because parseArguments lets the two files come only together.
  const server::CertificateFiles certificate = arguments.certificate.key.empty()
                                                   ? server::localhostCertificate(arguments.dataFolder)
                                                   : arguments.certificate;
  // Declared before the listeners, so that it is destroyed after their threads have been joined.
  server::ScoreService service(arguments.dataFolder + "/scores.sqlite", sheetFolder(), scoreKey());
  const server::Listener downloads(service, {arguments.address, arguments.httpPort});
  const server::Listener scores(service, {arguments.address, arguments.httpsPort}, certificate);

  // Whoever started the server reads the ports from this line.
  const bool isIpv6 = arguments.address.find(':') != std::string::npos;
  const std::string host = isIpv6 ? "[" + arguments.address + "]" : arguments.address;
  // The ports come from the listeners, since an argument of 0 becomes a real port only there.
  // std::endl flushes the line to a waiting reader.
  std::cout << "Serving http://" << host << ':' << downloads.port() << " https://" << host << ':'
            << scores.port() << std::endl;

  int received = 0;
  sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const server::Arguments arguments = server::parseArguments({argv + 1, argv + argc});
    if (arguments.help) {
      std::cout << server::kUsage;
    } else {
      serve(arguments);
    }
    return EXIT_SUCCESS;
  } catch (const std::invalid_argument& error) {
    std::cerr << "plinkoro-server: " << error.what() << "\n\n" << server::kUsage;
    return kWrongUsage;
  } catch (const std::exception& error) {
    std::cerr << "plinkoro-server: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
