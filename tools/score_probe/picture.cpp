/*
 * Reads the options from left to right into a display mode and a part index counted from 0, then
 * passes both to the SVG drawing. A later option replaces an earlier one, so "--tab --both" draws
 * both; with no options the first part is drawn as a staff.
 */
#include "tools/score_probe/picture.h"

#include <charconv>
#include <stdexcept>

#include "core/score/scores.h"
#include "tests/support/score_svg/score_svg.h"

namespace probe {
namespace {

size_t partIndex(const std::string& word, size_t parts) {
  size_t number = 0;
  const char* end = word.data() + word.size();
  // The whole word has to be digits: "2x" stops before its end and is refused. An empty word or a
  // number too large for size_t leaves number at 0, which fails the lower bound.
  if (std::from_chars(word.data(), end, number).ptr != end || number < 1 || number > parts) {
    throw std::invalid_argument("--part takes a number from 1 to " + std::to_string(parts));
  }
  return number - 1;
}

}  // namespace

std::string picture(const marlo::Scores& song, const std::vector<std::string>& options) {
  auto display = marlo::DisplayMode::StaffOnly;
  size_t part = 0;
  for (size_t i = 0; i < options.size(); ++i) {
    if (options[i] == "--tab") {
      display = marlo::DisplayMode::TablatureOnly;
    } else if (options[i] == "--both") {
      display = marlo::DisplayMode::StaffAndTablature;
    } else if (options[i] == "--part") {
      // ++i also consumes the number, so the loop doesn't take it for an option. A closing
      // "--part" passes an empty word, which partIndex refuses.
      part = partIndex(++i < options.size() ? options[i] : "", song.parts.size());
    } else {
      throw std::invalid_argument("unknown option " + options[i]);
    }
  }
  return test::scoreSvg(song.parts.at(part), display);
}

}  // namespace probe
