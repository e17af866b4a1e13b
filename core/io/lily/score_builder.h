#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/elements/chord.h"
#include "core/io/lily/voice_pool.h"
#include "core/io/reading_budget.h"
#include "core/score/scores.h"

namespace marlo {

/// The text reader's hand on the score model: which part, staff and voice are open, where the next
/// element goes, and the ways it can get there. Positions are in whole notes.
class ScoreBuilder {
 public:
  /// Where a stretch of music began.
  struct Passage {
    Staff* staff;
    size_t firstElement;
    double position;
    size_t elementsSpent;
  };

  /// Music taken off its staff when it was read, to be placed once its place is known, and again as copies.
  struct Held {
    Staff* staff = nullptr;
    /// The elements with their distance from the start of the music. The staff owns them once placed.
    std::vector<std::pair<double, const Drawable*>> elements;
    std::vector<std::unique_ptr<Drawable>> unplaced;
    double length = 0;
    size_t elementsSpent = 0;
    bool placed = false;
  };

  ScoreBuilder(uint32_t resolution, ReadingBudget& budget);

  const std::shared_ptr<Scores>& scores() const { return scores_; }

  /// In skip mode nothing is opened, closed or added.
  bool skip = false;
  /// Beats added now carry the cadenza flag.
  bool cadenza = false;
  /// The notes between "<" and ">" are being read, so their chord is not added yet.
  bool in_chord = false;
  double position = 0;
  /// Each staff starts again at the first rehearsal letter and the plain arpeggio.
  uint8_t mark_count = 0;
  ARPEGGIO_MODE arpeggio_direction = ARPEGGIO_MODE::Plain;

  void create_score();
  void create_staff();
  /// Answers true when it had to open a staff for the voice. A branch of simultaneous music goes on, where
  /// it can, in the voice of the same branch of the simultaneous music before it, as LilyPond's voices one,
  /// two, three do.
  bool create_voice(bool branch = false);
  /// Ends a branch of simultaneous music: its voice, or the staff that it opened.
  void end_branch(bool opened_staff);
  void end_voice();
  /// The voices closed between these two calls are taken again only by the music after them, so that
  /// each branch of simultaneous music keeps voices of its own.
  void begin_simultaneous();
  void end_simultaneous();
  /// Music that is written out again once read. A voice that it takes serves it alone until the last of
  /// these ends: its music is played after its own music of the pass before, as when each of its voices
  /// was new.
  void begin_repeated();
  void end_repeated();
  void end_staff();
  void end_score();
  bool in_voice() const { return current_voice_ != 0; }

  /// The open part, made if need be; null only in skip mode.
  Score* part();
  /// The open staff, with a voice opened if need be; null in skip mode.
  Staff* staff();

  /// The last chord or rest added, or null.
  Beat* last_beat() const { return last_beat_; }
  /// From here on, nothing attaches to the music before.
  void forget_last_beat() { last_beat_ = last_chord_ = nullptr; }

  /// Places the element at the position, which a beat moves on. A spacer only moves it.
  void addDrawable(std::unique_ptr<Drawable> element);
  /// Keeps a grace chord or a mark for the next real beat.
  void addDrawableNextBeat(std::unique_ptr<Drawable> element);
  /// Attaches a mark to the beat that it is written after; without one the mark is dropped.
  void addDrawablePreviousBeat(std::unique_ptr<Drawable> element);
  /// Places the element where the last beat began.
  void addDrawablePreviousByTick(std::unique_ptr<Drawable> element);
  void addDrawableAt(std::unique_ptr<Drawable> element, double where);

  /// Adds a chord, or a grace chord for the next beat, which may slide from the chord added before.
  void addChord(std::unique_ptr<Chord> chord, bool slides);

  /// Gives each part the resolution that its spacers need, since no staff holds them.
  void finish();

  /// Counts a text that an element keeps, so that copying the element has its true cost.
  void countText(std::string_view text);

  /// Not for skip mode.
  Passage begin_passage();
  /// Writes what was added since `passage` out again, until it stands `count` times in a row.
  void unfold(const Passage& passage, int count);
  /// Takes what was added since `passage` off its staff, and goes back to where the passage began.
  Held hold(const Passage& passage);
  /// Adds the held music at the position, the first time itself and then copies, and moves past it.
  void place(Held& held);

 private:
  void init_voice();
  void take_voice(VoicePool& voices, unsigned number);
  void take_new_voice(VoicePool& voices);
  void placeBeat(std::unique_ptr<Drawable> element, Staff& staff, double where);
  void switch_staff(Staff* staff);

  ReadingBudget& budget_;
  std::shared_ptr<Scores> scores_;
  Score* current_score_ = nullptr;
  Staff* current_staff_ = nullptr;
  unsigned current_voice_ = 0;
  unsigned voice_count_ = 0;
  std::vector<Score*> score_stack_;
  std::vector<Staff*> staff_stack_;
  std::vector<unsigned> voice_stack_;
  std::map<const Staff*, VoicePool> voice_pools_;
  using PooledVoice = std::pair<VoicePool*, unsigned>;
  struct Simultaneous {
    /// The voices that it closed, to be released at its end.
    std::vector<PooledVoice> closed;
    /// The voice in which each branch ended; none for a branch that opened a staff.
    std::vector<PooledVoice> branches;
  };
  /// The simultaneous music that is open, innermost last.
  std::vector<Simultaneous> simultaneous_;
  /// The branches of the last simultaneous music that ended, by how deep it stood.
  std::map<size_t, std::vector<PooledVoice>> last_branches_;
  int repeated_depth_ = 0;
  std::vector<std::pair<VoicePool*, unsigned>> repeated_voices_;

  Beat* last_beat_ = nullptr;
  double last_beat_position_ = 0;
  /// The last spacer. No staff takes it, but marks may still be written after it.
  std::unique_ptr<Drawable> spacer_;
  /// The ticks per whole note that place the music after the spacers of each part.
  std::map<Score*, uint32_t> spacing_;
  std::vector<std::unique_ptr<Drawable>> pending_drawables_;
  size_t spent_at_last_beat_ = 0;

  // Slides are linked only once both chords belong to one staff. A grace chord that never finds its beat,
  // or a chord of another part, may be gone before the other end of the link.
  Chord* last_chord_ = nullptr;
  std::vector<std::pair<Chord*, Chord*>> pending_slides_;
};

}  // namespace marlo
