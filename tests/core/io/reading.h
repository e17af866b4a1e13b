#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/score/scores.h"

// Short descriptions of what a notation text is read as. Staves are separated by " | ", parts by " || ",
// and "@" gives a position in quarter notes.
namespace test {

/// The chords, as in "60@0 60+64@1".
std::string notesOf(const std::string& text, const std::string& folder = "");

/// The notes as the set-up song plays them, on its ticks and in the unfolded order, as in "60@0 62@1.5".
std::string playedOf(const std::string& text);

/// Every element as its own full text, on one line, as in "\time 3/4@0 <c >4\staccato@0".
std::string elementsOf(const std::string& text);

/// The message of the MarloException that `action` raises, or "no error".
std::string errorOf(const std::function<void()>& action);

/// The same for reading and setting up a text.
std::string errorOf(const std::string& text);

struct Case {
  std::string text;
  std::string expected;
};

void expectNotes(const std::vector<Case>& cases);
void expectElements(const std::vector<Case>& cases);
void expectPlayed(const std::vector<Case>& cases);

}  // namespace test
