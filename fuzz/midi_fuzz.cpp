/*
 * Imports the raw input as a MIDI file and exercises it.
 */
#include "fuzz/exercise.h"

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::exerciseFile(fuzz::textOf(data, size), "mid");
  return 0;
}
