#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <tuple>
#include <vector>

namespace marlo {

class Chord;
class Note;

/// Links the tied notes of one staff. A tie goes to the next note of its pitch in its own voice, or to
/// one in another voice that starts just where it ends. Only its own voice can cut it.
class TieLinker {
 public:
  explicit TieLinker(uint32_t resolution) : resolution_(resolution) {}

  /// Takes the chords of one tick; the ticks come in ascending order.
  void link(uint32_t tick, const std::vector<Chord*>& chords);
  /// Cuts the ties that are still open.
  void finish();

 private:
  struct Tie {
    Note* note;
    uint32_t voice;
    uint32_t value;
    uint32_t end;
  };
  /// Two fields of an open tie, then its index.
  using Index = std::set<std::tuple<uint32_t, uint32_t, size_t>>;

  void open(const Tie& tie);
  /// Closes the ties whose first field is `first` and whose second lies from `lowest` to `highest`.
  /// They go to `target`, or are cut when that is null.
  void close(const Index& index, uint32_t first, uint32_t lowest, uint32_t highest, Note* target);

  uint32_t resolution_;
  std::vector<Tie> ties_;
  Index byVoiceAndValue_;
  Index byEndAndValue_;
  Index byVoiceAndEnd_;
};

}  // namespace marlo
