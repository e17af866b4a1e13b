/*
 * Reads a "note" element into the fields of a NoteRecord without touching a staff or the part's
 * position. The constructor hands readChildren one rule for each element name, and the rules write
 * straight into the fields. Lyrics and the nested lists under "notations" have readers of their
 * own, which add to the same record. Element names are kept as views, so the document has to
 * outlive the record.
 */
#include "core/import/musicxml/note_record.h"

#include "core/base/log.h"
#include "core/base/numbers.h"
#include "core/score/score.h"

namespace marlo::musicxml {
namespace {

Pitch parse_unpitched(Node node) { return parse_pitch(node, {"display-step", "", "display-octave"}); }

/// A rule that turns an element into one more name of the list.
auto named(std::string_view element, std::string_view name, std::vector<std::string_view>& names) {
  // The name is captured as a view, so it has to outlast the record. The callers here pass string
  // literals.
  return on(element, [name, &names](Node) { names.push_back(name); });
}

// The flag is gathered with "or" because a note in the middle of a tie has both a stop and a
// start. Either order leaves it set.
auto startInto(std::string_view element, bool& flag) {
  return on(element, [&flag](Node node) { flag |= typeOf(node) == "start"; });
}

}  // namespace

NoteRecord::NoteRecord(Node note, const Instruments& instruments) {
  if (const auto dynamicsAttribute = note.attribute("dynamics")) {
    velocity = truncated(leadingNumber(dynamicsAttribute.value()));
  }
  // Used for "unpitched" and for percussion instruments, and the later call wins. MusicXML puts
  // "instrument" after "unpitched", so the drum's own key replaces the place where the note is
  // drawn.
  const auto strike = [&](Pitch key) {
    pitch = key;
    unpitched = true;
  };
  const auto readInstrument = [&](Node node) {
    const auto found = instruments.find(std::string_view(node.attribute("id").value()));
    // The unpitched key means something just for instruments with this program. Any other
    // instrument leaves the pitch as the note gave it.
    if (found != instruments.end() && found->second.program == kPercussionProgram) {
      strike({found->second.unpitchedKey, false});
    }
  };
  const auto readTuplet = [&](Node node) {
    readChildren(node, intInto("actual-notes", tuplet.actual), intInto("normal-notes", tuplet.normal),
                 otherwise([](Node) {}));
  };
  // "staff" is passed over here because staffOfNote reads it, in both passes.
  readChildren(note,  //
               on("pitch", [&](Node node) { pitch = parse_pitch(node); }),
               on("duration", [&](Node node) { duration = get_inner_int_field(node); }),
               intInto("voice", voice),  //
               passOver("type", "stem", "beam", "staff", "accidental", "dot", "notehead", "cue"),
               on("notations", [&](Node node) { readNotations(node); }),  //
               flagInto("chord", chordMember), flagInto("rest", rest), flagInto("grace", grace),
               startInto("tie", tieStart), on("time-modification", readTuplet),
               on("lyric", [&](Node node) { readLyric(node); }), on("instrument", readInstrument),
               on("unpitched", [&](Node node) { strike(parse_unpitched(node)); }));
}

// A lyric with several "text" children gives one syllable for each, all with the same verse. A
// missing number reads as verse 0.
void NoteRecord::readLyric(Node lyric) {
  const int verse = lyric.attribute("number").as_int();
  readChildren(lyric,
               on("text",
                  [&](Node text) {
                    lyrics.push_back({valueText(text), verse});
                  }),
               passOver("syllabic", "extend"), otherwise([](Node) { MARLO_WARNING("AOiSJOAIJOSI"); }));
}

void NoteRecord::readNotations(Node notations) {
  const auto readDynamics = [&](Node list) {
    // The mark is the element's own name, so an empty "p" element gives "p". Of several marks the
    // last one stays.
    readChildren(list, passOver("other-dynamics"), otherwise([&](Node mark) { dynamics = mark.name(); }));
  };
  readChildren(notations, passOver("tuplet", "tied", "slide", "non-arpeggiate"),
               on("slur", [&](Node slur) { readSlur(slur); }),
               on("ornaments", [&](Node list) { readOrnaments(list); }),
               on("articulations", [&](Node list) { readArticulations(list); }),
               on("technical", [&](Node list) { readTechnical(list); }), on("dynamics", readDynamics),
               named("fermata", "fermata", articulations), flagInto("arpeggiate", arpeggio),
               startInto("glissando", glissandoStart));
}

void NoteRecord::readSlur(Node slur) {
  // A missing number reads as 0 for starts and stops alike, so slurs without numbers still find
  // each other. Other types, such as "continue", leave no trace.
  const int number = slur.attribute("number").as_int();
  if (typeOf(slur) == "start") slurStarts.push_back(number);
  if (typeOf(slur) == "stop") slurStops.push_back(number);
}

void NoteRecord::readOrnaments(Node list) {
  // An accidental mark belongs to the ornament before it and is no ornament itself, so it must not
  // enter the list.
  readChildren(list, intInto("tremolo", tremolo), passOver("accidental-mark"),
               otherwise([&](Node ornament) { ornaments.emplace_back(ornament.name()); }));
}

void NoteRecord::readArticulations(Node list) {
  readChildren(list,
               on("detached-legato",
                  [&](Node) {
                    // Detached legato is written as a dot with a line, so it becomes the two marks
                    // that draw it.
                    articulations.insert(articulations.end(), {"staccato", "tenuto"});
                  }),
               otherwise([&](Node articulation) { articulations.emplace_back(articulation.name()); }));
}

void NoteRecord::readTechnical(Node list) {
  readChildren(list, intInto("string", string), intInto("fingering", finger),
               named("up-bow", "upbow", techniques), named("down-bow", "downbow", techniques),
               named("snap-pizzicato", "snappizzicato", techniques),
               passOver("open-string", "fret", "stopped", "pluck"));
}

}  // namespace marlo::musicxml
