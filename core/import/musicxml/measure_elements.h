#pragma once

// What each child of a measure does to its part.

#include "core/import/musicxml/dom.h"
#include "core/import/musicxml/part_list.h"
#include "core/import/musicxml/score_tree.h"

namespace marlo::musicxml {

/// A rule for readChildren that hands an element to one of the functions below.
inline auto into(ScoreTree& part, std::string_view name, void (*parse)(ScoreTree&, Node)) {
  return on(name, [&part, parse](Node element) { parse(part, element); });
}

// notes.cpp

int staffOfNote(Node note);
void parse_note(ScoreTree& part, Node note, const Instruments& instruments);
void parse_backup(ScoreTree& part, Node backup);
void parse_forward(ScoreTree& part, Node forward);

// attributes.cpp

void parse_attributes(ScoreTree& part, Node attributes);

// directions.cpp

void parse_direction(ScoreTree& part, Node direction);
void parse_sound(ScoreTree& part, Node sound);
void parse_harmony(ScoreTree& part, Node harmony);

// barlines.cpp

/// In the first pass.
void noteFirstRepeat(ScoreTree& part, Node barline);
/// Between the passes: a part whose first repeat mark closes a section starts inside that section.
void add_init_repeat(ScoreTree& part);
void parse_barline(ScoreTree& part, Node barline);

}  // namespace marlo::musicxml
