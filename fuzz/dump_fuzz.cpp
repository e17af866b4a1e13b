/*
 * Loads inputs that begin with the dump signature as scores and exercises the song; others return
 * at once.
 */
#include "core/dump/dump.h"
#include "core/io/payload.h"
#include "fuzz/exercise.h"

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string dump = fuzz::textOf(data, size);
  if (!dump.starts_with(marlo::kDumpSignature)) return 0;
  fuzz::exerciseSong(size, [&](marlo::AbstractScoreManager& manager) { marlo::addScores(manager, {dump}); });
  return 0;
}
