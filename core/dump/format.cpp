/*
 * Turns each packed record into one line of text whose label and number pairs all end in a space,
 * as in "packednote:value:0 octave:4 ".
 */
#include "core/dump/format.h"

namespace marlo {
namespace {

std::string item(const std::string& label, int value) { return label + ":" + std::to_string(value) + " "; }

}  // namespace

std::string to_string(const PackedDuration& duration) {
  return "packedduration:" + item("base", duration.base) + item("dots", duration.dots) +
         item("has_times", duration.has_times);
}

std::string to_string(const PackedNote& note) {
  return "packednote:" + item("value", note.value) + item("octave", note.octave);
}

}  // namespace marlo
