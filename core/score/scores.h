#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/score/event_list.h"
#include "core/score/map_tick.h"
#include "core/score/score.h"
#include "core/score/tick_set.h"

namespace marlo {

enum class SectionKind { Verse = 0, Chorus = 1, Intro = 2, Outro = 3 };

/// A span of a song's form, in expand ticks.
struct MarloSection {
  uint32_t start;
  uint32_t end;
  std::string name;
  SectionKind kind;
};

/// What an instrument can play.
struct InstrumentParameters {
  uint8_t lowestNote = 0;
  uint8_t highestNote = 127;
  uint8_t mostNotesPerTick = 255;
  uint8_t mostStaves = 255;
  bool halveForOneStaff = false;
  /// The strings of each staff's tuning limit the notes of a tick, in place of mostNotesPerTick.
  bool useStaffTuning = false;
  int fewestStrings = 0;
  int mostStrings = 0;
};

/// One song: its parts, their common timeline and the timed events that play it.
class Scores {
 public:
  explicit Scores(uint32_t resolution);
  ~Scores();

  /// A part's index is its track number. Readers append to the list before init.
  std::vector<std::shared_ptr<Score>> parts;

  /// An empty pointer when there is no such part.
  std::shared_ptr<Score> getScore(uint32_t index) const;
  /// A deep copy, still to be set up, that then plays and prints like this song.
  std::shared_ptr<Scores> clone() const;

  // Set-up (scores.cpp). Raises MarloException for a song beyond the limits.

  /// Sets every part up, drops those without beats and builds the timed events.
  void init(bool computeEndMeasures, bool splitVoices);
  /// Brings all parts to one resolution and answers it.
  uint32_t setResolution();
  /// Ticks per whole note.
  uint32_t getResolution() const { return resolution_; }
  /// Rebuilds the timed events; pointers and iterators into the old ones end here.
  void init_player_events();

  // Time (scores.cpp)

  const EventList& getEvents() const { return events_; }
  const TickSet& getExpandTicks() const { return expandTicks_; }
  uint32_t getLastExpandTick() const { return expandTicks_.last(); }
  bool hasTickOn(uint32_t expandTick) const { return expandTicks_.contains(expandTick); }
  /// The expand tick after this one; 0 for the last, and for a value that is no expand tick.
  uint32_t getNextTick(uint32_t expandTick) const;
  /// 0, with a warning, when no part has the expand tick.
  uint32_t getTickForExpandTick(uint32_t expandTick) const;
  const MapTick<TempoChange>& getTempoMap() const { return tempoMap_; }
  TempoChange* getLastTempoChange(uint32_t tick) const { return tempoMap_.at(tick); }

  // The form of the song (scores_sections.cpp)

  /// Runs findSections while the list is empty.
  const std::vector<MarloSection>& getSections();
  /// Guesses chorus, verses, intro and outro from the first part, and marks them in it.
  void findSections();

  // Which part suits an instrument (scores_tracks.cpp)

  /// How many different runs of up to 19 notes the part's bass line has, or their share of all runs.
  double get_track_entropy(uint32_t part, bool ratio);
  /// A part that fits is reduced to one voice for the ukulele, whatever the answer.
  bool can_i_be_a_ukulele(uint32_t part, int& transposition, double& ratio);
  /// Tests every part and names the best.
  bool can_i_be_a_ukulele(int& transposition, int& part);
  /// The best part and its transposition as JSON text.
  std::string try_ukulele();
  /// From 0 to 1.
  double get_track_relevance(uint32_t part, const InstrumentParameters& instrument);

 private:
  void initTempoMap();
  /// get_track_entropy of every part, as first measured.
  const std::vector<double>& distinctRuns();

  uint32_t resolution_;
  TickSet expandTicks_;
  std::vector<std::unique_ptr<TempoChange>> tempoChanges_;
  MapTick<TempoChange> tempoMap_;
  EventList events_;
  std::vector<MarloSection> sections_;
  std::vector<double> distinctRuns_;
};

}  // namespace marlo
