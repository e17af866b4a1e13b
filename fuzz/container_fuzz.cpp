#include "core/io/payload.h"
#include "fuzz/exercise.h"

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input = fuzz::textOf(data, size);
  fuzz::exerciseFile(input, "json");
  // Mutations seldom leave a payload intact inside JSON, so the input is also tried as one.
  fuzz::exerciseSong(size, [&](marlo::AbstractScoreManager& manager) { marlo::addScores(manager, {input}); });
  return 0;
}
