#pragma once

#include <cstdint>
#include <vector>

namespace marlo {

class Beat;
struct Options;
struct StaffBar;

/// Decides the stems, beams and tuplet brackets of every voice of a bar. With several voices the highest
/// has its stems up, the next down, and so on. `resolution` is in ticks per whole note.
/// Once `linesKnown`, no beam or bracket runs from one printed line into the next.
void prepareDrawing(const StaffBar& bar, Options& options, uint32_t resolution, bool linesKnown);

/// Gathers consecutive beats of one tuplet ratio, and gives the bracket to the last of them.
class PrepareTupletDrawing {
 public:
  void setBeat(Beat* beat);
  void close();

 private:
  std::vector<Beat*> beats_;
};

}  // namespace marlo
