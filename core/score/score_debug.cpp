// Descriptions of a part for a developer; loading and playing use none of them.

#include <cctype>

#include "core/base/log.h"
#include "core/elements/beat.h"
#include "core/elements/lily_names.h"
#include "core/score/score.h"

namespace marlo {
namespace {

constexpr uint32_t kUsualResolution = 16;

// Writes one line per tick, such as "96: [voice 1]" followed by the element's LilyPond text, and
// ends with the staff's own tick string.
std::string outlineOf(const Staff& staff) {
  std::string text = "staff " + std::to_string(staff.getID()) + " " + staff.getTuningCapoString() + "\n";
  for (const auto& [tick, entry] : staff.getByTicks()) {
    text += std::to_string(tick) + ":";
    for (const Drawable* element : entry.getDrawables()) {
      if (const Beat* beat = element->as<Beat>()) text += " [voice " + std::to_string(beat->voice) + "]";
      text += ' ';
      text += element->lily(false, false);
    }
    text += '\n';
  }
  return text + staff.toTickString() + "\n";
}

}  // namespace

std::string Score::print_bonus(bool /*staves*/, bool tabs, int /*unused*/) const {
  if (!tabs) return {};
  std::string text = "Tuning: ";
  const std::vector<int>& tuning = getTuning();
  // Goes from the last string of the tuning to the first; without staves `getTuning` supplies the
  // guitar's.
  for (auto string = tuning.rbegin(); string != tuning.rend(); ++string) {
    std::string pitch = midi_to_lily(*string);
    // `toupper` is undefined for a negative `char`, hence the inner cast.
    pitch[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(pitch[0])));
    if (string != tuning.rbegin()) text += ' ';
    text += pitch;
  }
  for (const auto& staff : staves_) {
    // The first staff that has a capo ends the text, whereas `getCapo` reads the first staff
    // alone.
    if (staff->getCapo() != 0) return text + " (capo: " + std::to_string(staff->getCapo()) + ")";
  }
  return text;
}

void Score::debug() const {
  std::string text = "************\n";
  for (const auto& staff : staves_) text += outlineOf(*staff);
  MARLO_INFO(text + "************");
}

void Score::debug_resolution() const {
  for (const auto& staff : staves_) {
    for (const auto& [position, element] : staff->getDrawables()) {
      // An element that needs exactly 16 is left out; one that needs 32 is logged with its tick at
      // the part's resolution.
      if (element->getMinResolution() <= kUsualResolution) continue;
      MARLO_INFO(std::to_string(toTick(position, resolution_)) + " : " + element->lily(false, false) +
                 " => " + std::to_string(element->getMinResolution()));
    }
  }
}

}  // namespace marlo
