#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/base/allowance.h"
#include "core/base/limits.h"
#include "core/elements/note_duration.h"
#include "core/import/midi/midi.h"
#include "core/score/scores.h"

/// The longest plain or dotted value, from a sixty-fourth to a dotted whole, that fits a length in whole
/// notes. A length below them all gives a quarter.
marlo::NoteDuration closest_duration(double length);

/// Turns a MIDI file into a song: a part for each track with notes, or in format 0 for each channel.
class Convert {
 public:
  /// Raises MarloException for a song beyond the limits.
  explicit Convert(const Midi& midi);

  /// Set up.
  const std::shared_ptr<marlo::Scores> song;

 private:
  /// A note that has begun. Positions are in whole notes.
  struct Package {
    uint8_t velocity;
    double position;
    /// It cut off a note on the same key, whose note-off may still come.
    bool struckAgain;
  };

  /// The part that one track, or one channel of it, becomes.
  struct Part {
    std::shared_ptr<marlo::Score> score;
    /// Empty for all channels.
    std::optional<uint8_t> channel;
    bool isPercussion = false;
    int volume = 127;
    /// By channel and pitch.
    std::map<std::pair<uint8_t, uint8_t>, Package> openNotes;

    bool hears(const TrackEvent& event) const;
  };

  std::optional<Part> makePart(const Track& track, std::optional<uint8_t> channel);
  void play(const Track& track, std::vector<Part>& parts);
  void handle_midi_event(const TrackEvent& event, Part& part, double position);
  void handle_note_on(const TrackEvent& event, Part& part, double position);
  void handle_note_off(const TrackEvent& event, Part& part, double position);
  void handle_meta_event(const TrackEvent& event, double position);
  void addNote(Part& part, uint8_t pitch, const Package& note, double end);
  void addToEveryStaff(const marlo::Drawable& element, double position);
  void add(marlo::Staff& staff, std::unique_ptr<marlo::Drawable> element, double position);
  void midi_post_process();

  uint16_t division_;
  marlo::Allowance elements_{marlo::limits::kMaxMidiElements, "notes and changes"};
};
