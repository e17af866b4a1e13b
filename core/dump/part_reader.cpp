/*
 * Rebuilds a part from the bytes of a dump in either layout. loadMemdump empties the part and
 * readPart fills it: the first word after the signature decides the layout, the header follows,
 * then the staves one by one. One FieldReader is shared with the ElementReader, so the order of
 * the reads is the format itself, and even an unused field must be consumed. Once a staff has its
 * elements, linkGraceSlurs joins the slurs that touch grace chords.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include "core/base/base64.h"
#include "core/base/limits.h"
#include "core/dump/dump.h"
#include "core/dump/element_reader.h"
#include "core/dump/format.h"
#include "core/elements/chord.h"
#include "core/score/score.h"

namespace marlo {
namespace {

using dump::ElementReader;
using dump::ElementRecord;
using dump::FieldReader;
using dump::Layout;

constexpr size_t kUnusedVoiceBytes = 3;

// Zero is refused because readStaff divides ticks by the resolution.
uint32_t checkedResolution(uint32_t resolution) {
  if (resolution == 0 || resolution > limits::kMaxTick) {
    raise_exception("The memdump has a resolution of " + std::to_string(resolution));
  }
  return resolution;
}

std::vector<int> readTuning(FieldReader& in) {
  std::vector<int> tuning(in.byte());
  for (int& openString : tuning) openString = in.signedByte();
  return tuning;
}

void readStaff(FieldReader& in, ElementReader& elements, Staff& staff) {
  staff.setTranspo(in.signed32());
  staff.setTuning(readTuning(in));
  const uint32_t resolution = staff.setResolution(checkedResolution(in.word32()));
  for (uint32_t ticksLeft = in.word32(); ticksLeft > 0; --ticksLeft) {
    // Ticks become positions through the resolution that the staff hands back: with 480, tick 960
    // is placed at 2.0.
    const double position = static_cast<double>(checkedTick(in.word32())) / resolution;
    for (int left = in.byte(); left > 0; --left) {
      ElementRecord record = elements.read();
      // A record may hold extras without an element. The extras still go to the position of this
      // tick.
      if (record.element) staff.addDrawable(std::move(record.element), position);
      for (auto& extra : record.extras) staff.addDrawable(std::move(extra), position);
    }
  }
}

bool isGrace(const Beat& beat) {
  const Chord* chord = beat.as<Chord>();
  return chord && chord->grace;
}

/// Set-up links the slurs between the beats of a staff, but a slur that begins or ends on a grace chord
/// is the reader's to link. The marks pair as they nest, in the order in which set-up meets the beats,
/// with the grace chords of a beat just before it.
void linkGraceSlurs(const Staff& staff) {
  std::vector<const PositionedDrawable*> beats;
  for (const PositionedDrawable& placed : staff.getDrawables()) {
    if (placed.element->isBeat()) beats.push_back(&placed);
  }
  // The sort must be stable: beats of several voices can share a position, and their order in the
  // staff decides how the marks nest.
  std::stable_sort(beats.begin(), beats.end(), [](const PositionedDrawable* a, const PositionedDrawable* b) {
    return a->position < b->position;
  });
  std::vector<Beat*> open;
  const auto pair = [&](Beat& beat) {
    // The end is handled before the beginning, so a beat with both marks closes the earlier slur
    // instead of pairing with itself. An end with nothing open is ignored.
    if (beat.slurEnds && !open.empty()) {
      Beat* from = open.back();
      open.pop_back();
      // Pairs without a grace chord are popped too but not linked here. Leaving them on the stack
      // would give later ends the wrong partner.
      if (isGrace(*from) || isGrace(beat)) from->slurTo(&beat);
    }
    if (beat.slurBegins) open.push_back(&beat);
  };
  for (const PositionedDrawable* placed : beats) {
    Beat& beat = *placed->element->as<Beat>();
    for (const auto& attached : beat.getDrawables()) {
      if (Beat* grace = attached->as<Beat>()) pair(*grace);
    }
    pair(beat);
  }
}

/// The older layout stores no positions: each beat of a voice begins where the one before it ends.
void readOlderVoice(FieldReader& in, ElementReader& elements, Staff& staff, unsigned voice) {
  double position = 0;
  for (uint32_t left = in.word32(); left > 0; --left) {
    ElementRecord record = elements.read();
    for (auto& extra : record.extras) staff.addDrawable(std::move(extra), position);
    // A record without an element takes no time, so the next one starts at the same position.
    if (!record.element) continue;
    if (Beat* beat = record.element->as<Beat>()) beat->voice = voice;
    // The length is taken before the move, which leaves the record's pointer null. Lengths of 1
    // and 0.5 put three successive beats at 0, 1 and 1.5.
    const double length = record.element->getTicks();
    staff.addDrawable(std::move(record.element), position);
    position += length;
  }
}

void readOlderStaff(FieldReader& in, ElementReader& elements, Staff& staff) {
  staff.setTuning(readTuning(in));
  const unsigned voices = in.byte();
  // This layout repeats the resolution and the transposition for each voice, and the last voice
  // decides both. A staff without voices gets a resolution of 1.
  uint32_t resolution = 1;
  for (unsigned voice = 1; voice <= voices; ++voice) {
    resolution = checkedResolution(in.word32());
    in.skip(kUnusedVoiceBytes);
    staff.setTranspo(in.signed32());
    readOlderVoice(in, elements, staff, voice);
  }
  staff.setResolution(resolution);
}

Layout readPart(std::string_view bytes, Score& part) {
  if (!bytes.starts_with(kDumpSignature)) raise_exception("Not a memdump");
  if (bytes.size() > limits::kMaxDumpBytes) raise_exception("The memdump is too long");
  FieldReader in(bytes.substr(kDumpSignature.size()));
  const uint32_t first = in.word32();
  // In the older layout the first word already is the resolution, so a second word is read only
  // after the marker.
  const Layout layout = first == dump::kCurrentLayoutMarker ? Layout::Current : Layout::Older;
  part.setResolution(checkedResolution(layout == Layout::Current ? in.word32() : first));
  in.readblock();  // Reserved.
  const bool solo = in.flag();
  const bool mute = in.flag();
  const uint32_t volume = in.word32();
  in.word32();  // Reserved.

  ElementReader elements(in, layout);
  for (int left = in.byte(); left > 0; --left) {
    Staff& staff = *part.addStaff();
    in.byte();  // Once the staff's id.
    staff.setCapo(in.word32());
    (layout == Layout::Current ? readStaff : readOlderStaff)(in, elements, staff);
    linkGraceSlurs(staff);
  }
  part.solo = solo;
  part.mute = mute;
  part.volume = volume;
  return layout;
}

}  // namespace

// True means that the dump had the older layout. When reading raises a MarloException, the part is
// emptied again before the error goes on to the caller.
bool loadMemdump(Score& part, std::string_view bytes) {
  part.clean();
  try {
    return readPart(bytes, part) == Layout::Older;
  } catch (const MarloException&) {
    part.clean();
    throw;
  }
}

// Decoding comes first, so a text that fails to decode raises before the part is emptied.
bool loadMemdumpFromb64(Score& part, std::string_view text) { return loadMemdump(part, base64_decode(text)); }

}  // namespace marlo
