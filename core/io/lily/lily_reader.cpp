/*
 * Offers three ways into one parse of notation text: the whole song set up, its parts as they were
 * read, or the first part alone. All of them end in read, which makes a new budget for each call,
 * so nothing spent on one text counts against the next.
 */
#include "core/io/lily/lily_reader.h"

#include "core/base/log_repeats.h"
#include "core/io/lily/parser.h"

namespace marlo {
namespace {

std::shared_ptr<Scores> read(const std::string& text, const std::string& name, bool setUp,
                             uint32_t resolution) {
  const LogRepeats repeats;
  ReadingBudget budget;
  return Parser(text, name, setUp, resolution, budget).parse();
}

}  // namespace

std::shared_ptr<Scores> convert_from_lily(const std::string& text, const std::string& name,
                                          uint32_t resolution) {
  return read(text, name, true, resolution);
}

std::vector<std::shared_ptr<Score>> convert_from_lily_to_vec(const std::string& text, const std::string& name,
                                                             uint32_t resolution) {
  // The parts outlive the temporary song pointer through the copied shared pointers.
  return read(text, name, false, resolution)->parts;
}

std::shared_ptr<Score> convert_from_single_lily(const std::string& text, const std::string& name) {
  const std::vector<std::shared_ptr<Score>> parts = convert_from_lily_to_vec(text, name, 0);
  return parts.empty() ? std::make_shared<Score>() : parts.front();
}

}  // namespace marlo
