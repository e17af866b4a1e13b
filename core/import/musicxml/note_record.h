/*
 * Holds the plain content of one note between reading and building. The constructor fills it
 * completely, and NoteBuilder then reads it as a constant, so the order of the XML children no
 * longer matters to the code that places notes.
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/elements/note.h"
#include "core/import/musicxml/dom.h"
#include "core/import/musicxml/durations.h"
#include "core/import/musicxml/part_list.h"

namespace marlo::musicxml {

struct Syllable {
  std::string_view text;
  int verse;
};

/// What one "note" element says. Its texts belong to the document.
struct NoteRecord {
  NoteRecord(Node note, const Instruments& instruments);

  // Empty for an ordinary rest. parse_note refuses a note that has neither a pitch nor a rest.
  std::optional<Pitch> pitch;
  /// A drum's key, which no transposition moves.
  bool unpitched = false;
  // In the file's divisions. Grace notes usually have none, which differs from a duration of 0.
  std::optional<int> duration;
  TimeModification tuplet;
  int voice = 1;
  bool chordMember = false;
  bool rest = false;
  bool grace = false;
  bool tieStart = false;
  int velocity = Note::kFullVelocity;
  std::vector<Syllable> lyrics;

  // From the notations.
  int string = 0;
  int finger = Note::kNoFinger;
  int tremolo = 0;
  std::vector<int> slurStarts;
  std::vector<int> slurStops;
  std::vector<std::string_view> articulations;
  std::vector<std::string_view> techniques;
  std::vector<std::string_view> ornaments;
  std::string_view dynamics;
  bool arpeggio = false;
  bool glissandoStart = false;

 private:
  void readLyric(Node lyric);
  void readNotations(Node notations);
  void readSlur(Node slur);
  void readOrnaments(Node list);
  void readArticulations(Node list);
  void readTechnical(Node list);
};

}  // namespace marlo::musicxml
