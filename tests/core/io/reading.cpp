/*
 * Turns a notation text into one short string, so that a test can compare a whole reading with a
 * literal. The describe function walks the parts, staves and drawables and leaves the wording of
 * an element to the function it is given, while playedOf goes through the events of the set-up
 * song instead. The expect functions run a table of cases and print the text of a failing one.
 */
#include "tests/core/io/reading.h"

#include <gtest/gtest.h>

#include <sstream>

#include "core/base/error.h"
#include "core/base/text.h"
#include "core/elements/chord.h"
#include "core/io/lily/lily_reader.h"
#include "core/score/event_list.h"
#include "core/score/player_event.h"

namespace test {
namespace {

using namespace marlo;

// An empty item adds no separator either, so "a", "" and "b" give "a b", and a staff or part with
// nothing to show leaves no trace.
void append(std::string& list, const std::string& separator, const std::string& item) {
  if (!item.empty()) list += (list.empty() ? "" : separator) + item;
}

std::string describe(const std::string& text, const std::string& folder,
                     std::string (*name)(const Drawable&)) {
  std::string parts;
  for (const auto& part : convert_from_lily_to_vec(text, folder, 0)) {
    std::string staves;
    for (const auto& staff : part->getStaffs()) {
      std::string elements;
      for (const auto& [position, element] : staff->getDrawables()) {
        const std::string label = name(*element);
        // The label is tested before the position is added, since the joined text would never be
        // empty. Positions count whole notes, so 0.25 is written as 1.
        if (!label.empty()) append(elements, " ", label + "@" + floatingText(4 * position));
      }
      append(staves, " | ", elements);
    }
    append(parts, " || ", staves);
  }
  return parts;
}

std::string pitches(const Drawable& element) {
  std::string list;
  // Other elements give an empty string, which describe leaves out.
  if (const Chord* chord = element.as<Chord>()) {
    for (const auto& note : chord->getNotes()) append(list, "+", std::to_string(note->getValue()));
  }
  return list;
}

std::string oneLineText(const Drawable& element) {
  // Extraction by words turns line breaks and runs of blanks into single spaces.
  std::istringstream words(element.lily(false, false));
  std::string line;
  for (std::string word; words >> word;) append(line, " ", word);
  return line;
}

}  // namespace

std::string notesOf(const std::string& text, const std::string& folder) {
  return describe(text, folder, pitches);
}

std::string playedOf(const std::string& text) {
  const auto song = convert_from_lily(text, "", 0);
  std::string played;
  for (const TimedEvent& timed : song->getEvents()) {
    if (const auto* on = timed.event->as<PlayerNoteOn>()) {
      // The 4.0 makes this a floating-point division: with a resolution of 960, tick 360 gives
      // 1.5.
      const double quarters = 4.0 * on->expandTick / song->getResolution();
      append(played, " ", std::to_string(on->note->getValue()) + "@" + floatingText(quarters));
    }
  }
  return played;
}

std::string elementsOf(const std::string& text) { return describe(text, "", oneLineText); }

std::string errorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const MarloException& error) {
    return error.what();
  }
  return "no error";
}

std::string errorOf(const std::string& text) {
  return errorOf([&] { convert_from_lily(text, "", 0); });
}

void expectNotes(const std::vector<Case>& cases) {
  for (const auto& [text, expected] : cases) EXPECT_EQ(notesOf(text), expected) << text;
}

void expectElements(const std::vector<Case>& cases) {
  for (const auto& [text, expected] : cases) EXPECT_EQ(elementsOf(text), expected) << text;
}

void expectPlayed(const std::vector<Case>& cases) {
  for (const auto& [text, expected] : cases) EXPECT_EQ(playedOf(text), expected) << text;
}

}  // namespace test
