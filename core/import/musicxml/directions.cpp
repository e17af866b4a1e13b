// What stands above and below the notes: dynamics, words, pedal marks, wedges, tempos and chord names.

#include <string>

#include "core/base/numbers.h"
#include "core/chords/chord_name.h"
#include "core/chords/fret_diagram.h"
#include "core/elements/direction.h"
#include "core/elements/tempo_change.h"
#include "core/import/musicxml/measure_elements.h"

namespace marlo::musicxml {
namespace {

// For marks that should show once per part rather than on each staff. A part without staves drops
// them.
void addToFirstStaff(ScoreTree& part, const Drawable& mark) {
  if (!part.staves.empty()) part.staves.front()->addDrawable(mark.clone(), part.position.now());
}

// Words and wedges go to the first staff, dynamics and pedal marks to every staff.
void parse_directiontype(ScoreTree& part, Node node) {
  const auto readWords = [&](Node words) {
    addToFirstStaff(part, Direction(DirectionType::Text, true, valueText(words)));
  };
  const auto readDynamics = [&](Node list) {
    // A dynamic is named by its element, so an "mf" element gives "mf". "other-dynamics" holds
    // free text instead, and its rule must stand before the one that takes everything.
    readChildren(list, on("other-dynamics", readWords), otherwise([&](Node mark) {
                   part.addMetaDrawable(Direction(DirectionType::Dynamic, true, mark.name()), kEveryStaff);
                 }));
  };
  const auto readPedal = [&](Node pedal) {
    // Any type but "start" counts as a release.
    part.addMetaDrawable(Direction(DirectionType::Pedal, typeOf(pedal) == "start", "sustain"), kEveryStaff);
  };
  const auto readWedge = [&](Node wedge) {
    // Any type but "stop" opens a wedge, and the type itself goes along as the text.
    addToFirstStaff(part, Direction(DirectionType::Wedge, typeOf(wedge) != "stop", typeOf(wedge)));
  };
  readChildren(node, on("dynamics", readDynamics), on("words", readWords), on("pedal", readPedal),
               on("wedge", readWedge),
               passOver("metronome", "coda", "octave-shift", "segno", "rehearsal", "bracket", "dashes",
                        "other-direction"));
}

/// At concert pitch, like the notes of the staff.
std::string rootName(Node root, const StaffTree& tree) {
  std::string step = valueText(root.child("root-step"));
  const int alter = get_inner_int_field(root.child("root-alter"));
  // With no transposition, or one of whole octaves, the spelling of the file is kept.
  if (const int interval = tree.transposition % kPitchClassCount; interval != 0 && !step.empty()) {
    ChordName moved;
    moved.accidental = tree.flatKey ? ACCIDENTIAL::Flat : ACCIDENTIAL::Sharp;
    // B flat on a staff transposed by -2 gives 11 - 1 - 2 = 8, spelled as A flat in a flat key and
    // as G sharp otherwise. The remainder of `alter` keeps an absurd value from overflowing the
    // sum.
    const int pitch = parse_charpitch(step.front()) + alter % kPitchClassCount + interval;
    spellPitchClass(pitch, moved.step, moved.accidental);
    return moved.toString();
  }
  if (alter == 0) return step;
  // One sign for a single semitone, two for anything larger: B with an alter of -2 becomes "Bbb".
  return step.append(alter == 1 || alter == -1 ? 1 : 2, alter < 0 ? 'b' : '#');
}

}  // namespace

// "staff" and "offset" are not used, so marks land at the current position of the part.
void parse_direction(ScoreTree& part, Node direction) {
  readChildren(direction, into(part, "direction-type", parse_directiontype), into(part, "sound", parse_sound),
               passOver("staff", "offset", "voice"));
}

// A tempo of "120.5" becomes 120. A missing or unreadable one reads as 0 and adds nothing.
void parse_sound(ScoreTree& part, Node sound) {
  const auto tempo = truncated<unsigned>(leadingNumber(sound.attribute("tempo").value()));
  if (tempo > 0) part.addMetaDrawable(TempoChange(4, tempo), kEveryStaff);
}

// The chord's suffix comes from the "text" attribute of "kind", not from its content; without that
// attribute the name is the root alone.
void parse_harmony(ScoreTree& part, Node harmony) {
  Node root;
  std::string kind;
  int staff = kEveryStaff;
  readChildren(harmony, on("root", [&](Node node) { root = node; }),
               on("kind", [&](Node node) { kind = node.attribute("text").value(); }), intInto("staff", staff),
               passOver("bass", "degree", "offset", "frame"),
               otherwise([](Node node) { warnUnhandled(std::string(":") + node.name()); }));
  // A negative number means that the harmony named no staff, and the first one is used, so there
  // has to be one.
  if (staff < 0 && part.staves.empty()) return;
  StaffTree& tree = staff < 0 ? *part.staves.front() : part.get_staff_tree(staff);
  tree.addDrawable(std::make_unique<FretDiagram>(rootName(root, tree) + kind, ""), part.position.now());
}

}  // namespace marlo::musicxml
