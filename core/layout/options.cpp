/*
 * Derives a piece's usable line width and clears the state that a layout pass builds up.
 */
#include "core/layout/options.h"

#include "core/base/numbers.h"

namespace marlo {

// A totalWidth of 800 leaves a width of 790.
Options::Options(float zoom, int totalWidth, int totalHeight)
    : scale(zoom), width(truncated(totalWidth - 2.0 * kMargin)), height(static_cast<unsigned>(totalHeight)) {}

// currentLine, stemPolicy and the staff measurements keep their values.
void Options::reset() {
  currentClef = nullptr;
  currentKeySignature = nullptr;
  currentStaffLine = nullptr;
  tuning.clear();
  capo = kNoCapo;
}

INSTRUMENT_TYPE Options::getInstrumentType() const {
  return instrumentType == INSTRUMENT_TYPE::None ? INSTRUMENT_TYPE::Guitar : instrumentType;
}

}  // namespace marlo
