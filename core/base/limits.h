#pragma once

#include <cstddef>
#include <cstdint>

// What a song may ask of the engine. Every limit lies far above real music; it is there so that a few
// hostile bytes cannot fill the memory or the stack. Going beyond one raises MarloException.
namespace marlo::limits {

// The score model

/// Ticks and resolutions are compared as signed 32-bit numbers.
inline constexpr uint32_t kMaxTick = 0x7fffffff;
inline constexpr size_t kMaxBars = 100'000;
inline constexpr size_t kMaxEvents = 2'000'000;
/// The voices of a staff that is written as text; each repeats all the marks of the staff.
inline constexpr size_t kMaxWrittenVoices = 64;
/// On one staff.
inline constexpr size_t kMaxVoices = 256;
/// The elements of one staff at one tick, and the notes of chords that are merged into one.
inline constexpr size_t kMaxElementsPerTick = 4096;
/// The written and the unfolded ticks of all the staves of a song together.
inline constexpr size_t kMaxTimelineTicks = 1'500'000;
/// The elements, notes and bend samples that building the events goes over, silent ones included.
inline constexpr size_t kMaxPlayingSteps = 20'000'000;
/// A clef's octave mark, in steps. A larger one is cut to this.
inline constexpr int kMaxClefTransposition = 98;

// Encodings and the binary dump

/// The most that one bzip2 stream may hold before it is compressed or after it is unpacked.
inline constexpr size_t kMaxUnpackedBytes = size_t{128} << 20;
inline constexpr size_t kMaxDumpBytes = size_t{32} << 20;
/// The elements and notes of one dump.
inline constexpr size_t kMaxDumpRecords = 1'000'000;
/// Grace chords that are attached to grace chords.
inline constexpr int kMaxDumpNesting = 16;

// Notation text. The sums are those of a whole song, however many tracks it has.

/// Encodings around one payload, and the bytes that all the encodings of a song unpack to.
inline constexpr int kMaxEncodingLayers = 8;
inline constexpr size_t kMaxPayloadBytes = size_t{16} << 20;
/// Blocks and commands inside one another.
inline constexpr int kMaxTextNesting = 400;
/// The text once its variables and included files are written out.
inline constexpr size_t kMaxTextBytes = size_t{12} << 20;
/// A file of notation text. A longer one could not be read anyway, since it is part of the text above.
inline constexpr size_t kMaxNotationFileBytes = kMaxTextBytes;
/// What the reader goes over again after trying a rule that did not fit.
inline constexpr size_t kMaxRereadBytes = 8 * kMaxTextBytes;
inline constexpr size_t kMaxVariableUses = 1'000'000;
inline constexpr size_t kMaxIncludes = 256;
/// Notes and elements together, with repeats that are written out.
inline constexpr size_t kMaxTextElements = 400'000;
inline constexpr size_t kMaxTextStavesAndParts = 1024;
inline constexpr size_t kMaxTextChordNotes = 128;
/// The octaves by which marks and relative music may take a pitch up or down. Far beyond what can be
/// played: a note out there is refused all the same, and its octave is cut only to keep the sums small.
inline constexpr int kMaxTextOctaves = 1'000'000;
inline constexpr size_t kMaxTextStrings = 64;
/// The filters of tagged music that stand around one another.
inline constexpr size_t kMaxTextTagFilters = 64;

// The JSON score container, and a chord sheet in the same form. Its tree takes up to forty times its
// text, so the values are counted before it is built.

inline constexpr size_t kMaxContainerBytes = size_t{16} << 20;
/// Arrays and objects count as values, and so do the names of members.
inline constexpr size_t kMaxContainerValues = 1'000'000;

// Imported files

/// Of a MIDI or Guitar Pro file.
inline constexpr size_t kMaxImportedTracks = 1024;
inline constexpr size_t kMaxMidiBytes = size_t{16} << 20;
/// MIDI: the events of all tracks together. Each takes some sixty bytes once it is read.
inline constexpr size_t kMaxMidiEvents = 2'000'000;
/// MIDI: the notes, and the tempo, time and key changes once for every staff.
inline constexpr size_t kMaxMidiElements = 200'000;
inline constexpr size_t kMaxGp4Bytes = size_t{16} << 20;
/// Guitar Pro: the beats and notes of all tracks, and a bar for each measure of each track.
inline constexpr size_t kMaxGpElements = 600'000;
/// MusicXML: the text of a document. Its tree takes up to twenty times as much, so a longer text is refused
/// before it is parsed.
inline constexpr size_t kMaxXmlBytes = size_t{32} << 20;
/// MusicXML: the notes and elements of a whole song, with every piece of a split note.
inline constexpr size_t kMaxXmlElements = 600'000;
inline constexpr size_t kMaxXmlParts = 1024;
inline constexpr size_t kMaxXmlStavesPerPart = 64;
/// The tuning of a further string is ignored.
inline constexpr size_t kMaxXmlStrings = 64;

// Layout and analysis

/// Staves times ticks of one view, and its notes and signs. A larger part is not laid out; it still plays.
inline constexpr uint64_t kMaxLayoutCells = 300'000;
inline constexpr size_t kMaxLayoutSymbols = 130'000;
/// The rows of section texts on one printed line, and the bytes that each carries on to the next.
inline constexpr size_t kMaxTextRows = 16;
inline constexpr size_t kMaxCarriedText = 1024;

/// The most dots, accidentals or tremolo strokes drawn for one note; further ones are left out.
inline constexpr int kMaxRepeatedSigns = 8;

/// The playing notes and the coming events that one frame shows and judges. Further ones are only heard.
inline constexpr size_t kMaxNotesInFrame = 4096;
inline constexpr size_t kMaxEventsInFrame = 16'384;

/// Of a microphone window and of its transform; a larger one is cut to this.
inline constexpr unsigned kMaxAnalysisSamples = 1u << 22;

/// A fret diagram with more strings shows only these; nothing is raised.
inline constexpr size_t kMaxDiagramStrings = 24;

// The log

/// The lines that one logging statement writes during one load; further ones are only counted.
inline constexpr size_t kMaxLinesPerLogStatement = 10;

}  // namespace marlo::limits
