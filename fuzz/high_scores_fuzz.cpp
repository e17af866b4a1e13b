/*
 * Parses arbitrary text as a high score list, and aborts on too many rows or a line break in a
 * username.
 */
#include <cstdlib>

#include "fuzz/exercise.h"
#include "game/controller/score_protocol.h"

int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const HighScoreList list = parseHighScores(fuzz::textOf(data, size));
  if (list.rows.size() > HighScoreList::kMaxRows) std::abort();
  for (const HighScoreList::Row& row : list.rows) {
    if (row.username.find('\n') != std::string::npos) std::abort();
  }
  return 0;
}
