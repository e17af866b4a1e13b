/*
 * Turns the program's arguments into a CommandLine, reading them from left to right, so the last
 * of a repeated option wins. An option that takes a value also consumes the argument after it, and
 * the value is checked as it is read. Asking for help does not stop the reading: a wrong option
 * after it still throws. The environment is consulted at the end, for a data folder that was not
 * given.
 */
#include "platform/desktop/command_line.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace desktop {

const char* const kUsage = R"(Usage: plinkoro [OPTION]...

  --data-dir DIR         keep progress in DIR (default: $XDG_DATA_HOME/plinkoro,
                         or ~/.local/share/plinkoro)
  --window WIDTHxHEIGHT  open a window of this size (default: portrait, fitted to the screen)
  --verbose              write the whole log, not only warnings
  --help                 show this text

Play with D, F, J and K, the mouse or a touch screen. Escape goes back.

PLINKORO_HTTP_BASE, PLINKORO_HTTPS_BASE, PLINKORO_CA_FILE and PLINKORO_SCORE_KEY
choose another score server than the build's.
)";

namespace {

constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;

// The number has to fill the whole text: "800" passes, while "800px" leaves `end` short of the
// text's end. Empty, signed with a plus or overflowing text fails in from_chars.
std::optional<int> parseSide(std::string_view text) {
  int side = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  const bool whole = error == std::errc() && end == text.data() + text.size();
  if (!whole || side < kShortestSide || side > kLongestSide) return std::nullopt;
  return side;
}

// Splits at the first x. For "800x600x2" the second part is "600x2", which parseSide refuses.
engine::Size parseSize(std::string_view text) {
  if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    if (width && height) return {*width, *height};
  }
  throw std::invalid_argument("--window takes WIDTHxHEIGHT, each from " + std::to_string(kShortestSide) +
                              " to " + std::to_string(kLongestSide));
}

std::string defaultDataFolder() {
  // The XDG rules say to ignore a relative path.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
    return std::string(data) + "/plinkoro";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/plinkoro";
  throw std::invalid_argument("there is no home folder; choose one for the progress with --data-dir");
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string& option = *next++;
    // Moves `next` past the value, so that the loop does not take it for an option.
    const auto value = [&] {
      if (next == arguments.end() || next->empty()) throw std::invalid_argument(option + " needs a value");
      return *next++;
    };
    if (option == "--help" || option == "-h") {
      line.help = true;
    } else if (option == "--verbose") {
      line.verbose = true;
    } else if (option == "--data-dir") {
      line.dataFolder = value();
    } else if (option == "--window") {
      line.window = parseSize(value());
    } else {
      throw std::invalid_argument("unknown option " + option);
    }
  }
  // Waits until the loop is over, because defaultDataFolder throws without a home folder, which
  // must not hinder help or a given folder.
  if (line.dataFolder.empty() && !line.help) line.dataFolder = defaultDataFolder();
  return line;
}

}  // namespace desktop
