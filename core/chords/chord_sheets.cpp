/*
 * Gives a host the sheet operations as plain calls that take text or JSON and return text. The
 * sheet functions build a ChordView and pass it through `sheetJson`, which transposes, picks the
 * instrument, wraps and writes it. The rest look up one chord or list all chords straight from the
 * diagram database.
 */
#include "core/chords/chord_sheets.h"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/chords/all_diagrams.h"
#include "core/chords/chord_parser.h"

using marlo::AllDiagrams;
using marlo::INSTRUMENT_TYPE;

namespace {

// Takes its own copy of the view, as the steps change it. Transposing or choosing an instrument
// replaces frets written in the sheet by default diagrams; they survive only with transposition 0
// and instrument None.
std::string sheetJson(ChordView view, unsigned width, int transposition, INSTRUMENT_TYPE instrument) {
  view.changeTranspo(transposition);
  view.changeTuning(instrument);
  view.resize(width);
  return view.toJson();
}

}  // namespace

std::string parse_chords(std::string_view text, unsigned width, int transposition,
                         INSTRUMENT_TYPE instrument) {
  return sheetJson(ChordView(0, text), width, transposition, instrument);
}

std::string parse_chords_to_json(std::string_view json, unsigned width, int transposition,
                                 INSTRUMENT_TYPE instrument) {
  ChordView view;
  // The result can be ignored: on failure the view stays without lines, and the output is an
  // object with two empty arrays.
  parse_chords_from_json(json, view);
  return sheetJson(std::move(view), width, transposition, instrument);
}

std::string parse_chords_to_json_android(std::string_view text, unsigned width, int transposition, int kind) {
  constexpr std::array kKinds = {INSTRUMENT_TYPE::Guitar, INSTRUMENT_TYPE::Ukulele, INSTRUMENT_TYPE::Piano};
  // The cast turns a negative kind into a huge number, so one comparison covers both ends.
  if (static_cast<size_t>(kind) >= kKinds.size()) return "ERROR";
  return parse_chords(text, width, transposition, kKinds[kind]);
}

bool parse_chords_from_json(std::string_view json, ChordView& view) {
  const auto document = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  // Malformed JSON gives a discarded value instead of an exception. On that, as on anything but an
  // object, `find` returns the end.
  const auto text = document.find("chords");
  if (text == document.end() || !text->is_string()) return false;
  view = ChordView(0, text->get_ref<const std::string&>());
  return true;
}

std::string getDiagramForChord(std::string_view chordText, INSTRUMENT_TYPE instrument) {
  // Faulty text still names a chord, so "?" looks up C.
  const marlo::ChordName name = marlo::ParserChordName(chordText).result();
  const marlo::DiagramsPerChord* entry = AllDiagrams::instance()->getDiagramsPerChord(name, instrument);
  return entry ? entry->getFirstDiagrams()->toString() : "";
}

// Each chord becomes a line with its name and then a line with its diagrams. Calling
// `changeTranspo` with a new value or `changeTuning` afterwards would turn all the diagrams of a
// chord into its default one.
void getAllChord(ChordView& view, INSTRUMENT_TYPE instrument) {
  view.addLine({"", "Tous les accords", {}});
  for (const int code : AllDiagrams::instance()->getAllcodes(instrument)) {
    SimpleChord placed;
    placed.chord = marlo::ChordName(code);
    const marlo::DiagramsPerChord* entry =
        AllDiagrams::instance()->getDiagramsPerChord(placed.chord, instrument);
    if (!entry) continue;
    ChordLine diagrams;
    for (const marlo::Diagram& diagram : entry->getAllDiagrams()) {
      placed.diagram = &diagram;
      // The line has no text, so the positions 1, 2, 3 only keep the diagrams apart and in order.
      diagrams.chords.emplace(diagrams.chords.size() + 1, placed);
    }
    view.addLine({"", placed.chord.toString(), {}});
    view.addLine(std::move(diagrams));
  }
}
