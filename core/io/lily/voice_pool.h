#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace marlo {

class Chord;

/// The voices of one staff as the text reader hands them out. Music that begins once a voice has fallen
/// silent may take that voice again, so a staff has about as many voices as it sounds at once, however
/// often it writes a passage in several voices.
class VoicePool {
 public:
  /// The voice first added of those that are released and silent from `start` on. It is taken: no other
  /// music gets it until it is closed and released again.
  std::optional<unsigned> reuse(double start);
  /// The voice `number` when it is released and silent from `start` on, taken as `reuse` takes one. It
  /// goes on with the music that it held, so a tie left open by its last chord may reach its new music.
  std::optional<unsigned> resume(unsigned number, double start);
  /// A new voice, taken. Numbers grow from one call to the next.
  void add(unsigned number);
  /// Answers whether the voice took a beat since it was taken.
  bool close(unsigned number);
  /// Lets later music take the closed voice.
  void release(unsigned number);
  /// Keeps the voice from being taken again, released or not, until `letGo`. Answers false when it was
  /// kept already.
  bool keep(unsigned number);
  void letGo(unsigned number);
  /// A beat of the voice lasts until `end`.
  void sound(unsigned number, double end, const Chord* chord);
  /// Whether the voice, taken again, may hold the first beat of its new music: for a voice resumed, a chord
  /// where the last chord of the voice ended; for any, a chord that a tie left open by that chord cannot
  /// reach. Otherwise the voice is given up, and the music needs another.
  bool admits(unsigned number, double where, const Chord* chord);

 private:
  struct Voice {
    unsigned number;
    /// Where its last beat ends; nothing before its first beat.
    double end;
    /// The chord placed last, and where it ends. A tie from it may reach the next chord of the voice.
    const Chord* last;
    double lastEnd;
    bool released;
    bool kept;
    /// A beat came since the voice was taken.
    bool sounded;
    /// Taken again after a chord with a tie, and still without a beat.
    bool tiedOver;
    /// Taken again to go on with its own music.
    bool resumed;
    /// Given up; nothing takes it again.
    bool retired;
  };

  Voice* find(unsigned number);
  unsigned take(size_t index, bool resumed);
  /// Where the voice falls silent, for a voice that music may take; otherwise later than any music.
  double keyOf(size_t index) const;
  /// Keeps the tree of the released voices' ends up to date for one voice.
  void update(size_t index);
  void rebuild();

  std::vector<Voice> voices_;
  /// The earliest end of the released voices below each node; one leaf a voice, the root at 1.
  std::vector<double> ends_;
  size_t leaves_ = 0;
};

}  // namespace marlo
