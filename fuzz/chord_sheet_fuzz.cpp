/*
 * Feeds arbitrary text to the chord sheet parser and aborts if its answer is not valid JSON. The
 * input's size also picks the instrument, a width of 0 to 40 and a transposition of -14 to 14.
 */
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "core/chords/chord_sheets.h"
#include "fuzz/exercise.h"

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzz::textOf(data, size);
  const auto instrument = static_cast<marlo::INSTRUMENT_TYPE>(size % 4);
  const auto width = static_cast<unsigned>(size % 41);
  const int transposition = static_cast<int>(size % 29) - 14;

  if (!nlohmann::json::accept(parse_chords(text, width, transposition, instrument))) std::abort();
  parse_chords_to_json(text, width, transposition, instrument);
  getDiagramForChord(text, instrument);
  return 0;
}
