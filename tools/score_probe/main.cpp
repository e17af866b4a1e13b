// Loads a score file through the import entry and shows what the engine made of it.

#include <algorithm>
#include <array>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/files.h"
#include "core/io/import_entry.h"
#include "core/score/scores.h"
#include "core/view/manager/abstract_score_manager.h"
#include "tools/score_probe/listings.h"
#include "tools/score_probe/picture.h"

namespace {

using Manager = marlo::AbstractScoreManager;
using Words = std::vector<std::string>;

// Picks a command by the first word, loads the file named by the second, and writes the string
// that the command returns to standard output. load() either leaves the Manager with at least one
// part or throws, so the commands read manager.scores without testing it again. Wrong usage ends
// before the file is touched, while a bad svg option shows up only after loading. A std::exception
// from loading or from a command ends in main as one line on standard error.
constexpr int kNothingLoaded = 1;
constexpr int kWrongUsage = 2;

constexpr const char* kUsage = R"(Usage: score-probe load FILE      only loads
       score-probe notes FILE     the written notes: part, onset in quarter notes, pitch
       score-probe events FILE    the note-ons: ms, part, program, pitch, velocity, duration
       score-probe lily FILE      the first part as notation text
       score-probe svg FILE [--tab | --both] [--part N]
                                  a part drawn as staff, tablature or both
)";

struct Command {
  std::string_view name;
  /// `options` are the words after the file.
  std::string (*result)(Manager& manager, const Words& options);
};

// The lambdas capture nothing, which lets them convert to the plain function pointer in Command.
// std::to_array works out the length, so a new command needs only a row here and its line in
// kUsage.
constexpr auto kCommands = std::to_array<Command>({
    {"load", [](Manager&, const Words&) { return std::string(); }},
    {"notes", [](Manager& manager, const Words&) { return probe::noteListing(*manager.scores); }},
    {"events", [](Manager& manager, const Words&) { return probe::eventListing(*manager.scores); }},
    {"lily", [](Manager& manager, const Words&) { return manager.scores->parts.at(0)->lily(true, false); }},
    {"svg", [](Manager& manager, const Words& options) { return probe::picture(*manager.scores, options); }},
});

void load(Manager& manager, const std::string& path) {
  // The bytes are dropped after this test, as the conversion is given the path. The test gives an
  // empty or unreadable file its own message, apart from the one for a file that holds no song.
  if (read_whole_file(path, 0).empty()) throw std::runtime_error("the file is empty or cannot be read");
  marlo::convertFromFile(manager, path);
  if (!manager.scores || manager.scores->parts.empty()) throw std::runtime_error("no song could be read");
}

}  // namespace

int main(int argc, char** argv) {
  const Words words(argv + 1, argv + argc);
  // The size is tested before words[0] is read, so an empty command line is handled too. A command
  // without a file matches nothing and ends in the usage text.
  const auto* command = std::find_if(kCommands.begin(), kCommands.end(), [&](const Command& candidate) {
    return words.size() >= 2 && candidate.name == words[0];
  });
  if (command == kCommands.end()) {
    std::cerr << kUsage;
    return kWrongUsage;
  }

  // The engine reports errors on both streams, and standard output is for the result alone.
  std::cout.setstate(std::ios::failbit);
  try {
    Manager manager(false);
    load(manager, words[1]);
    // For "svg song --part 2" the options are "--part" and "2"; with no words after the file the
    // range is empty.
    const std::string result = command->result(manager, {words.begin() + 2, words.end()});
    // The failbit set above silences std::cout but not the C stream, so the result has to go out
    // through fwrite.
    std::fwrite(result.data(), 1, result.size(), stdout);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "score-probe: " << words[1] << ": " << error.what() << '\n';
    return kNothingLoaded;
  }
}
