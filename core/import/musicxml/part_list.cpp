/*
 * Reads the part list into the scores and into a table of instruments by id, and finds programs
 * for sound names and strings for programs. The two instrument elements of a "score-part" fill the
 * same table entry when their ids agree, and each then copies the entry's program and volume to
 * the part. The table outlives the list, because notes look up their percussion keys in it.
 * guess_tuning relies on the program that the part ended up with.
 */
#include "core/import/musicxml/part_list.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/base/log.h"
#include "core/base/numbers.h"
#include "core/import/musicxml/dom.h"
#include "core/import/program_tuning.h"
#include "core/score/score.h"

namespace marlo::musicxml {
namespace {

struct Sound {
  std::string_view name;
  int program;
  // Lets the name stand for all sounds that begin with it: "voice" also covers "voice.soprano".
  // Other names must match in full.
  bool withVariants = false;
};

constexpr auto kSounds = std::to_array<Sound>({
    {"keyboard.piano", 0},
    {"keyboard.piano.grand", 0},
    {"keyboard.piano.electric", 4},
    {"pitched-percussion.glockenspiel", 9},
    {"pitched-percussion.vibraphone", 11},
    {"pitched-percussion.marimba", 12},
    {"pluck.guitar.acoustic", 24},
    {"pluck.guitar.electric", 27},
    {"pluck.bass.acoustic", 32},
    {"pluck.bass.electric", 33},
    {"strings.violin", 40},
    {"strings.viola", 41},
    {"strings.cello", 44},
    {"strings.contrabass", 45},
    {"strings.group", 48},
    {"drum.group.set", 48},
    {"wind.reed.saxophone.alto", 65},
    {"wind.reed.saxophone.tenor", 66},
    {"wind.reed.bassoon", 70},
    {"brass.trumpet", 56, true},
    {"voice", 53, true},
});

// Programs, keys and volumes run from 0 to this. midiValueOf clamps before it subtracts, so 0 and
// 1 in the file both give 0, and 200 gives 127.
constexpr int kHighestMidiValue = 127;

/// The file counts programs and keys from 1.
int midiValueOf(Node node) { return std::clamp(get_inner_int_field(node), 1, kHighestMidiValue + 1) - 1; }

void parse_scoreinstrument(InstrumentXML& instrument, Node node) {
  readChildren(node,
               on("instrument-sound",
                  [&](Node sound) { instrument.program = parse_instrument_sound(valueText(sound)); }),
               passOver("instrument-name", "solo", "virtual-instrument", "ensemble"));
}

void parse_midiinstrument(InstrumentXML& instrument, Node node) {
  const auto readVolume = [&](Node percent) {
    // The file gives a percentage: 80 becomes 101.6 and rounds to 102, while 150 becomes 191 and
    // is clamped to 127 below.
    const int volume = truncated(std::round(get_inner_double_field(percent) * kHighestMidiValue / 100));
    instrument.volume = std::clamp(volume, 0, kHighestMidiValue);
  };
  const auto readUnpitched = [&](Node key) {
    // NoteRecord recognises a drum by this program, so it has to replace one set by
    // "midi-program", which MusicXML puts before "midi-unpitched".
    instrument.program = kPercussionProgram;
    instrument.unpitchedKey = midiValueOf(key);
  };
  readChildren(node, on("midi-program", [&](Node program) { instrument.program = midiValueOf(program); }),
               on("volume", readVolume), on("midi-unpitched", readUnpitched),
               passOver("midi-channel", "pan", "midi-bank"));
}

}  // namespace

void parse_partlist_element(Score& part, Node scorePart, Instruments& instruments) {
  const auto instrumentRule = [&](std::string_view name, void (*parse)(InstrumentXML&, Node)) {
    return on(name, [&part, &instruments, parse](Node node) {
      // The first element to name an id creates the entry with its defaults, and a later one adds
      // to it. With several instruments the part keeps the program and volume of the last one
      // read.
      InstrumentXML& instrument = instruments[node.attribute("id").value()];
      parse(instrument, node);
      part.setProgram(instrument.program);
      part.volume = static_cast<uint32_t>(instrument.volume);
    });
  };
  // Fills just an empty name, whereas readDisplayName overwrites. A display name with text
  // therefore wins in either order.
  const auto readName = [&](Node name) {
    if (part.name.empty()) part.name = valueText(name);
  };
  const auto readDisplayName = [&](Node name) {
    // Most files wrap the text in further elements, which must not cost the part its name.
    if (const char* text = valueText(name); *text != '\0') part.name = text;
  };
  readChildren(scorePart, on("part-name", readName), on("part-name-display", readDisplayName),
               instrumentRule("score-instrument", parse_scoreinstrument),
               instrumentRule("midi-instrument", parse_midiinstrument),
               passOver("part-abbreviation", "part-abbreviation-display", "midi-device"));
}

int parse_instrument_sound(std::string_view sound) {
  for (const Sound& known : kSounds) {
    // The first match in the table decides, so a longer name would have to stand before a prefix
    // that covers it.
    if (known.withVariants ? sound.starts_with(known.name) : sound == known.name) return known.program;
  }
  MARLO_WARNING("Not handled instrument sound");
  return 0;
}

void guess_tuning(Score& part) {
  const std::vector<int>* tuning = tuningOfProgram(part.getProgram());
  // Null means that the program has no usual strings, and the staves stay as they are.
  if (!tuning) return;
  for (const auto& staff : part.getStaffs()) {
    if (!staff->isTuningSet()) staff->setTuning(*tuning);
  }
}

}  // namespace marlo::musicxml
