#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/score/by_tick.h"
#include "core/score/map_tick.h"
#include "core/score/staff_bar.h"
#include "core/score/tick_set.h"

namespace marlo {

class KeyChange;
class KeySignatureChange;
class RhythmMark;
class Score;
class TimeChange;

/// An element of a staff with its position in whole notes.
struct PositionedDrawable {
  double position;
  std::unique_ptr<Drawable> element;
};

/// One pass of the unfolded timeline over a written tick.
struct TickVisit {
  uint32_t expandTick;
  uint32_t tick;
};

/// Sounding MIDI number -> the earliest tick at which it is written.
using FirstTickOfPitch = std::unordered_map<uint32_t, uint32_t>;

/// One staff of a part. Readers fill it with addDrawable; the part's set-up then places the elements
/// on ticks, links them and unfolds the repeats.
class Staff {
 public:
  explicit Staff(Score* score);
  ~Staff();

  // Elements (staff.cpp)

  /// Adds an element that gets its tick from the next set-up: this staff's, or that of a copy.
  void addDrawable(std::unique_ptr<Drawable> element, double position);
  /// Adds an element and places it at once.
  void addDrawablePostInit(std::unique_ptr<Drawable> element, uint32_t tick);
  /// Takes an element off the staff; its tick stays. Ties, slurs, repeats and timed events may still
  /// point at the element, so it lives on unseen until the staff ends.
  void remove(const Drawable* element);
  /// Takes the elements added from the `first` on back, before set-up, for a reader that places them again.
  std::vector<PositionedDrawable> takeDrawables(size_t first);
  /// Everything on the staff, in the order of adding. What set-up adds is listed; what it drops is not.
  const std::vector<PositionedDrawable>& getDrawables() const { return drawables_; }
  /// The notes, rests and signs, with those that are attached to a beat.
  size_t countSymbols() const;
  /// Where the last beat added with addDrawable ends, in whole notes.
  double getEndPosition() const { return endPosition_; }

  /// A copy without a part, still to be set up, that then plays and prints like this staff.
  std::shared_ptr<Staff> clone() const;

  uint8_t getID() const { return id_; }
  bool isActive() const { return active_; }
  void setActive(bool active) { active_ = active; }
  Score* getScore() const { return score_; }
  void setScore(Score* score) { score_ = score; }

  // Set-up (staff_setup.cpp). Each step raises MarloException for a song beyond the limits.

  /// Merges `resolution` with what the elements need, and answers the result.
  uint32_t setResolution(uint32_t resolution);
  uint32_t getResolution() const { return resolution_; }
  /// Places every element on its tick.
  void pre_init(Score* score);
  /// False when the staff holds no chord and no rest, and is to be dropped.
  bool init(Score* score, bool withEndMeasures, bool splitVoices);

  // Written ticks, after set-up (staff.cpp)

  const std::map<uint32_t, ByTick>& getByTicks() const { return byTicks_; }
  std::map<uint32_t, ByTick>& getByTicks() { return byTicks_; }
  /// Null when nothing stands at the tick.
  ByTick* getByTick(uint32_t tick);
  const ByTick* getByTick(uint32_t tick) const;
  bool hasTickOn(uint32_t tick) const { return byTicks_.contains(tick); }
  uint32_t getLastTick() const { return byTicks_.empty() ? 0 : byTicks_.rbegin()->first; }
  std::vector<Drawable*> getBarForTick(uint32_t tick) const;
  /// The voices of the beats, numbered from 1, and voice 0.
  const std::set<uint32_t>& getVoices() const { return voices_; }

  const MapTick<KeyChange>& getClefs() const { return clefs_; }
  const MapTick<KeySignatureChange>& getKeySignatures() const { return keySignatures_; }
  const MapTick<TimeChange>& getTimeSignatures() const { return timeSignatures_; }
  /// The last rhythm mark of the staff, or null.
  RhythmMark* getRhythmMark() const { return rhythmMark_; }
  /// Turns the default clef and every clef change into the percussion clef.
  void usePercussionClef();

  // Measures and lyrics for the layout (staff.cpp)

  /// Rebuilds the measures; pointers to the old ones end here.
  void setStaffBar();
  void clearStaffBar() { staffBars_.clear(); }
  std::vector<StaffBar>& getStaffBar() { return staffBars_; }
  /// The measure with firstTick <= tick < lastTick, or null.
  StaffBar* getStaffBar(uint32_t tick);
  void prepareLyrics();
  bool hasLyrics() const { return hasLyrics_; }

  // The unfolded timeline (staff_timeline.cpp)

  /// Walks the staff as a player reads it. May run again after ticks were added.
  void setExpandTicks();
  void addTick(uint32_t tick, uint32_t expandTick);
  /// Appends the written and the expand ticks of this staff, unfolding it first if need be.
  void setTicks(std::vector<uint32_t>& ticks, std::vector<uint32_t>& expandTicks);
  /// In ascending expand tick.
  const std::vector<TickVisit>& getVisits() const { return visits_; }
  /// The written and the unfolded ticks together, as limits::kMaxTimelineTicks counts them.
  size_t timelineSize() const { return byTicks_.size() + visits_.size(); }
  /// The latest pass first.
  std::vector<uint32_t> getExpandTicksForTick(uint32_t tick) const;
  /// 0 for an expand tick that the staff does not have.
  uint32_t getTickForExpandTick(uint32_t expandTick) const;
  bool hasExpandTickOn(uint32_t expandTick) const { return findVisit(expandTick) != nullptr; }
  void getChordsForExpandTick(uint32_t expandTick, std::vector<Chord*>& chords) const;
  /// Runs every lookup once, for a debugger or a sanitizer to watch.
  void verifyExpandTicks() const;
  std::string toTickString() const;

  // Tuning, tablature and transposition (staff_tablature.cpp)

  int32_t getCapo() const { return capo_; }
  void setCapo(uint32_t capo) { capo_ = static_cast<int32_t>(capo); }
  int32_t getTranspo() const { return transposition_; }
  void setTranspo(int32_t semitones) { transposition_ = semitones; }
  /// Open strings as MIDI numbers, highest string first.
  const std::vector<int>& getTuning() const { return tuning_; }
  void setTuning(std::vector<int> tuning);
  bool isTuningSet() const { return tuningSet_; }
  /// An empty tuning, or a negative capo, leaves that one as it is.
  void changeTuningCapo(const std::vector<int>& tuning, int capo);
  /// Gives the notes strings, frets and tablature slurs, unless they are up to date.
  void prepareTabs();
  void invalidateTabs() { tabsPrepared_ = false; }
  /// Moves the written notes and keys so that they stand capo + transposition + shift semitones higher.
  void tunePitch(int shift);
  /// The semitones by which tunePitch has moved the written notes.
  int64_t getAppliedShift() const { return appliedShift_; }
  std::string getTuningCapoString() const;
  FirstTickOfPitch getAllNotes() const;

  /// Keeps at most `maxNotes` notes a tick, and answers the transposition that brings them between
  /// `lowest` and `highest` and best suits `tuning`. `done` tells whether there is one.
  /// (staff_reduction.cpp)
  int monophonicy(int maxNotes, int lowest, int highest, bool octavesOnly, std::vector<int> tuning,
                  bool& done);

  /// The LilyPond block of this staff.
  std::string lily(bool plain, bool tab, bool tabFullNotation) const;

 private:
  /// Like addDrawablePostInit, without telling the part.
  void place(std::unique_ptr<Drawable> element, uint32_t tick);
  /// Moves elements that have left their ticks from the list to retired_.
  void retire(std::vector<const Drawable*> elements);

  void remove_duplicate();
  void init_chords();
  void init_voices(bool splitVoices);
  void compute_end_measure();
  void compute_time_sigs();
  bool drawables_connect();
  void init_map_tick();

  void clearMaps();

  const TickVisit* findVisit(uint32_t expandTick) const;

  Score* score_;
  uint8_t id_;
  bool active_ = true;
  uint32_t resolution_ = 0;

  std::vector<PositionedDrawable> drawables_;
  std::vector<std::unique_ptr<Drawable>> retired_;
  double endPosition_ = 0;

  std::map<uint32_t, ByTick> byTicks_;
  std::set<uint32_t> voices_;
  /// This staff, or the one it was copied from, has been set up: its chords, voices and sections stay.
  bool settled_ = false;
  MapTick<KeyChange> clefs_;
  MapTick<KeySignatureChange> keySignatures_;
  MapTick<TimeChange> timeSignatures_;
  RhythmMark* rhythmMark_ = nullptr;

  std::vector<TickVisit> visits_;
  /// The visits ordered by written tick; made on first use.
  mutable std::vector<TickVisit> visitsByTick_;

  std::vector<StaffBar> staffBars_;
  bool lyricsPrepared_ = false;
  bool hasLyrics_ = false;

  std::vector<int> tuning_;
  bool tuningSet_ = false;
  int32_t capo_ = 0;
  int32_t transposition_ = 0;
  int64_t appliedShift_ = 0;
  bool tabsPrepared_ = false;
};

}  // namespace marlo
