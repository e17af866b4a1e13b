#pragma once

#include <string>
#include <string_view>

#include "core/chords/chord_view.h"

// What a host calls to show chord sheets. None of it throws.

/// The JSON of a sheet's text, wrapped to `width`, transposed, with the instrument's diagrams.
std::string parse_chords(std::string_view text, unsigned width, int transposition,
                         marlo::INSTRUMENT_TYPE instrument);

/// The same for a JSON object that carries the text in its member "chords".
std::string parse_chords_to_json(std::string_view json, unsigned width, int transposition,
                                 marlo::INSTRUMENT_TYPE instrument);

/// `parse_chords` with kind 0 for guitar, 1 for ukulele and 2 for piano; "ERROR" for any other.
std::string parse_chords_to_json_android(std::string_view text, unsigned width, int transposition, int kind);

/// Replaces the view by the sheet in the member "chords". Without such a string: false, and the view stays.
bool parse_chords_from_json(std::string_view json, ChordView& view);

/// The text form of the chord's default diagram, or nothing when the instrument does not have the chord.
std::string getDiagramForChord(std::string_view chordText, marlo::INSTRUMENT_TYPE instrument);

/// Appends every chord of the instrument to the sheet, with all its diagrams. `resize` then shows them.
void getAllChord(ChordView& view, marlo::INSTRUMENT_TYPE instrument);
