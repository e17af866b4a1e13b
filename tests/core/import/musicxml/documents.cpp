/*
 * Turns short calls into MusicXML text, and turns the songs read from it into short text again.
 * The builders nest by joining strings, with tag underneath. load and loadMeasures hand the result
 * to MusicXML, and staffOf, notesOf and played look into the song that comes back. No content is
 * escaped or checked, which lets tests build faulty documents too.
 */
#include "tests/core/import/musicxml/documents.h"

#include "core/base/text.h"
#include "core/import/musicxml/music_xml.h"

namespace test {

using namespace marlo;

namespace {

// "Bb3" gives step B, alter -1 and octave 3. A middle character other than '#' counts as a flat,
// and the octave is a single digit.
std::string sound(std::string_view pitch) {
  if (pitch == "r") return "<rest/>";
  const std::string alter = pitch.size() == 3 ? tag("alter", pitch[1] == '#' ? 1 : -1) : "";
  return tag("pitch", tag("step", std::string(1, pitch.front())) + alter + tag("octave", pitch.back() - '0'));
}

}  // namespace

// The name may carry attributes. The closing tag takes only what precedes the first space, so
// "part id='P1'" closes as "part".
std::string tag(const std::string& name, const std::string& content) {
  return "<" + name + ">" + content + "</" + name.substr(0, name.find(' ')) + ">";
}

std::string tag(const std::string& name, int value) { return tag(name, std::to_string(value)); }

std::string note(std::string_view pitch, int duration, const std::string& more) {
  return tag("note", sound(pitch) + tag("duration", duration) + more);
}

std::string grace(std::string_view pitch, const std::string& more) {
  return tag("note", "<grace/>" + sound(pitch) + more);
}

std::string divisions(int perQuarter) { return tag("attributes", tag("divisions", perQuarter)); }

std::string backup(int duration) { return tag("backup", tag("duration", duration)); }

std::string tuplet(int actual, int normal) {
  return tag("time-modification", tag("actual-notes", actual) + tag("normal-notes", normal));
}

std::string part(const std::string& id, const std::vector<std::string>& measures) {
  std::string text;
  for (size_t i = 0; i < measures.size(); ++i)
    text += tag("measure number='" + to_string(i) + "'", measures[i]);
  return tag("part id='" + id + "'", text);
}

std::string document(const std::string& parts, const std::string& partList) {
  return tag("score-partwise", tag("part-list", partList) + parts);
}

std::shared_ptr<Scores> load(const std::string& text) {
  MusicXML reader;
  reader.load_from_content(text);
  return reader.get_scores();
}

// There must be at least one measure, because the divisions are put in front of the first.
std::shared_ptr<Scores> loadMeasures(std::vector<std::string> measures) {
  measures.front().insert(0, divisions(1));
  return load(document(part("P1", measures)));
}

// The reference is valid only while the song lives; an index out of range throws.
const Staff& staffOf(const Scores& song, size_t staff, size_t part) {
  return *song.parts.at(part)->getStaffs().at(staff);
}

std::string notesOf(const Staff& staff) {
  std::string text;
  for (const auto& [tick, entry] : staff.getByTicks()) {
    // The resolution counts ticks per whole note, hence the factor 4 to get quarters.
    const double onset = 4.0 * tick / staff.getResolution();
    entry.forEach<Chord>([&](const Chord& chord) {
      for (const auto& struck : chord.getNotes()) {
        // A note tied to an earlier one is already included in the total duration of the note that
        // began the tie.
        if (struck->getTiePrevious()) continue;
        text += (text.empty() ? "" : " ") + to_string(struck->getValue()) + "@" + to_string(onset) + "+" +
                to_string(struck->getTotalDuration(4));
      }
    });
  }
  return text;
}

std::vector<int> played(const Scores& song) {
  std::vector<int> pitches;
  for (const auto& [time, event] : song.getEvents()) {
    if (const auto* on = event->as<PlayerNoteOn>()) pitches.push_back(on->note->getValue());
  }
  return pitches;
}

}  // namespace test
