#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/score/map_tick.h"
#include "core/score/staff.h"
#include "core/score/tick_set.h"

namespace marlo {

class TempoChange;

/// The program number that marks a part as percussion.
inline constexpr int kPercussionProgram = 128;

/// One part (one track) of a song.
class Score {
 public:
  Score();
  ~Score();

  /// The name given by the file that the part was imported from.
  std::string name;
  std::string secondName;
  /// The name given to the track when the song is loaded.
  std::string trackName;
  static constexpr int kFullVolume = 127;
  /// From 0 to `kFullVolume`.
  uint32_t volume = kFullVolume;
  bool mute = false;
  bool solo = false;

  /// A General MIDI program, or kPercussionProgram.
  int getProgram() const { return program_; }
  /// kPercussionProgram also gives every staff the percussion clef.
  void setProgram(int program);
  bool isPercussion() const { return program_ == kPercussionProgram; }

  // Staves and copies (score.cpp)

  /// The text is not kept.
  std::shared_ptr<Staff> addStaff(const std::string& label = {});
  const std::vector<std::shared_ptr<Staff>>& getStaffs() const { return staves_; }
  /// The staff with that id, or an empty pointer.
  std::shared_ptr<Staff> getStaff(uint8_t id) const;
  /// Gives a copy of the element to every staff that has the tick.
  void addDrawable(uint32_t tick, std::unique_ptr<Drawable> element);

  /// A deep copy, still to be set up, that then plays and prints like this part.
  std::shared_ptr<Score> clone() const;
  /// A part that shares the staves of this one.
  std::shared_ptr<Score> lightclone() const;
  /// Shares the staves of the other part too.
  void merge(const Score* other);
  /// Back to no staves and no set-up. Program, names, volume and flags stay.
  void clean();

  // Set-up (score.cpp). Raises MarloException for a part beyond the limits.

  /// Answers whether a staff is left.
  bool init(bool force, bool computeEndMeasures, bool splitVoices);
  /// Sets the staves up, once, and drops those without beats.
  bool pre_init(bool computeEndMeasures, bool splitVoices);
  void setDrawables();
  /// Gathers the tempo marks of the staves.
  void tick_mapping();
  /// Adds the ticks and expand ticks of the active staves to the part's.
  void setTicks();
  /// Called by a staff that gains a tick after set-up.
  void addTick(uint32_t tick) { ticks_.insert(tick); }
  /// Merges `resolution` with the part's own and with what its staves need, and answers the result.
  uint32_t setResolution(uint32_t resolution);
  uint32_t getResolution() const { return resolution_; }

  // Time (score_time.cpp)

  const TickSet& getTicks() const { return ticks_; }
  const TickSet& getExpandTicks() const { return expandTicks_; }
  bool hasTickOn(uint32_t tick) const { return ticks_.contains(tick); }
  bool hasExpandTickOn(uint32_t expandTick) const { return expandTicks_.contains(expandTick); }
  uint32_t getLastTick() const { return lastTick_; }
  uint32_t getLastExpandTick() const { return lastExpandTick_; }
  /// 0, with a warning, when no staff has the expand tick.
  uint32_t getTickForExpandTick(uint32_t expandTick) const;
  /// The expand tick of the latest pass over the tick; 0, with a warning, when there is none.
  uint32_t getFirstExpandTickForTick(uint32_t tick) const;
  /// The first expand tick that is not before `expandTick`, or else the last.
  uint32_t getClosestTick(uint32_t expandTick) const;
  uint32_t getLastPlayableTick() const;
  /// Appends the chords of every staff.
  void getChordsForExpandTick(uint32_t expandTick, std::vector<Chord*>& chords) const;
  /// The tempo marks by tick; a run of equal marks counts as its first.
  const MapTick<TempoChange>& getTempoMap() const { return tempoMap_; }
  /// Every written tempo mark by tick, those that repeat the one before included.
  const std::map<uint32_t, TempoChange*>& getTempoMarks() const { return tempoMarks_; }
  TempoChange* getLastTempoChange(uint32_t tick) const { return tempoMap_.at(tick); }
  TimeChange* getLastTimeChange(uint32_t tick) const;

  // Notes and instrument (score_notes.cpp)

  /// The lowest and the highest MIDI number; (0, 0) without notes.
  std::pair<uint32_t, uint32_t> getMinMaxNote() const;
  FirstTickOfPitch getAllNotes() const;
  /// The first staff's tuning; the guitar's without staves.
  const std::vector<int>& getTuning() const;
  int getCapo() const;
  /// From 0 to 100: close, thick chords weigh most.
  double getDifficulty(bool guitar) const;
  double getDifficultyGuitar() const { return getDifficulty(true); }
  /// Reduces the first staff (see Staff::monophonicy) and, when it fits, keeps that staff alone.
  /// Percussion and bass parts never fit.
  int monophonicy(int notes, int low, int high, bool octavesOnly, std::vector<int> tuning, bool& fits);

  // LilyPond text

  std::string lily(bool wrap, bool withoutHeader) const;
  std::string print(bool staves, bool tabs, int unused = 0) const;

  // Diagnostics (score_debug.cpp)

  /// The tuning and capo as a line of text, when `tabs` is set.
  std::string print_bonus(bool staves, bool tabs, int unused = 0) const;
  void debug() const;
  /// Logs the elements that need a resolution above 16.
  void debug_resolution() const;

 private:
  /// A staff may outlive its part in a part that shares it.
  void releaseStaves(size_t kept);

  std::vector<std::shared_ptr<Staff>> staves_;
  int program_ = 0;
  bool initialised_ = false;
  bool preInitialised_ = false;
  uint32_t resolution_ = 1;
  TickSet ticks_;
  TickSet expandTicks_;
  uint32_t lastTick_ = 0;
  uint32_t lastExpandTick_ = 0;
  std::map<uint32_t, TempoChange*> tempoMarks_;
  MapTick<TempoChange> tempoMap_;
  std::unique_ptr<TimeChange> defaultTime_;
};

}  // namespace marlo
