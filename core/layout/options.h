#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/layout/instrument_type.h"
#include "core/layout/marks.h"

namespace marlo {

class AbstractCanvas;
class AbstractLine;
class AbstractStaffLine;
class KeyChange;
class KeySignatureChange;

enum class DisplayMode : uint32_t { StaffAndTablature = 0, StaffOnly = 1, TablatureOnly = 2 };

using CanvasFactory =
    std::function<std::shared_ptr<AbstractCanvas>(unsigned width, unsigned height, const std::string& id)>;

/// The settings of one loaded piece, handed to every layout and drawing call, and the drawing context
/// that a printed line fills in for the elements it draws.
struct Options {
  static constexpr int kMargin = 5;
  static constexpr int kNoCapo = -1;

  /// `totalWidth` includes both margins.
  Options(float zoom, int totalWidth, int totalHeight);

  /// Starts a layout pass: forgets the drawing context and the pending tuning and capo.
  void reset();

  /// The instrument type, or Guitar while none is set.
  INSTRUMENT_TYPE getInstrumentType() const;

  bool showsStaff() const { return display != DisplayMode::TablatureOnly; }
  bool showsTablature() const { return display != DisplayMode::StaffOnly; }

  // Chosen by the host.
  float scale;
  int marginLeft = kMargin;
  int marginRight = kMargin;
  int width;  ///< The usable width of a line.
  unsigned height;
  bool absoluteY = true;  ///< All lines share one tall canvas; otherwise each starts at 0 on its own.
  DisplayMode display = DisplayMode::StaffOnly;
  bool singleLine = false;
  int8_t transposition = 0;  ///< Semitones applied to every staff before the layout.
  INSTRUMENT_TYPE instrumentType = INSTRUMENT_TYPE::None;
  std::vector<int> tuning;  ///< A pending change of tuning; empty for none.
  int capo = kNoCapo;       ///< A pending capo fret.

  // For a line that is drawn without canvases and makes its own. The factory may be empty.
  CanvasFactory canvasFactory;
  std::string mainCanvasId;
  std::string overlayCanvasId;
  std::string marksCanvasId;

  // The drawing context, meaningful only during a pass. Notes and chords need the clef and the key
  // signature to be measured; drawing needs the staff line and the line as well.
  KeyChange* currentClef = nullptr;
  KeySignatureChange* currentKeySignature = nullptr;
  AbstractStaffLine* currentStaffLine = nullptr;
  AbstractLine* currentLine = nullptr;
  STEM_DIRECTION stemPolicy = STEM_DIRECTION::Automatic;
  bool drawingStaff = false;  ///< False while the tablature is being drawn.
  int tabBottomY = 0;         ///< One string spacing below the lowest string.
  float tabHeight = 0;
  float staffHeight = 0;
  float tabTopY = 0;
  float staffFirstLineY = 0;
};

}  // namespace marlo
