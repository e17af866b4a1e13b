#pragma once

#include <vector>

namespace marlo {

class AbstractCanvas;
class Beat;
struct Options;

/// The bracket over a run of beats with one tuplet ratio. The last beat owns it; it owns no beat.
struct Tuplet {
  /// Needs the beats to be drawn already.
  void drawAt(AbstractCanvas& canvas, const Options& options) const;

  Beat* first = nullptr;
  Beat* last = nullptr;
  std::vector<Beat*> beats;
};

}  // namespace marlo
