#pragma once

// Small MusicXML documents, and short texts for what they become.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/elements/chord.h"
#include "core/score/scores.h"

namespace test {

std::string tag(const std::string& name, const std::string& content);
std::string tag(const std::string& name, int value);

/// A pitch is written like "C4", "F#4" or "Bb3"; "r" is a rest. `more` holds further children.
std::string note(std::string_view pitch, int duration, const std::string& more = "");
std::string grace(std::string_view pitch, const std::string& more = "");
std::string divisions(int perQuarter);
std::string backup(int duration);
std::string tuplet(int actual, int normal);

/// The measures are numbered from 0.
std::string part(const std::string& id, const std::vector<std::string>& measures);
std::string document(const std::string& parts, const std::string& partList = "");

std::shared_ptr<marlo::Scores> load(const std::string& text);
/// A song of one part, with one division to the quarter until the measures say otherwise.
std::shared_ptr<marlo::Scores> loadMeasures(std::vector<std::string> measures);

const marlo::Staff& staffOf(const marlo::Scores& song, size_t staff = 0, size_t part = 0);

template <typename Element>
std::vector<const Element*> all(const marlo::Staff& staff) {
  std::vector<const Element*> found;
  for (const auto& [tick, entry] : staff.getByTicks()) {
    entry.template forEach<Element>([&](const Element& element) { found.push_back(&element); });
  }
  return found;
}

/// Each struck note as "pitch@onset+length" in quarters, with its ties merged.
std::string notesOf(const marlo::Staff& staff);
/// The pitches in the order in which they are played.
std::vector<int> played(const marlo::Scores& song);

}  // namespace test
