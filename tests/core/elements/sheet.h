/*
 * Gives element tests a score view that paints nothing: most drawing callbacks turn into strings
 * kept in calls, in the order they arrive. The constructor fixes the staff and tablature geometry
 * and points options back at the object itself, so elements reach its clef, key and callbacks
 * through options. put measures an element first and then draws it with the box that came out. The
 * canvas is held by reference and has to outlive the object.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "core/elements/bar.h"
#include "core/elements/direction.h"
#include "core/elements/key_change.h"
#include "core/elements/key_signature_change.h"
#include "core/layout/abstract_line.h"
#include "core/layout/abstract_staff_line.h"
#include "core/layout/dimensions.h"
#include "core/layout/options.h"
#include "core/layout/position.h"

namespace marlo {

/// One treble staff above a tablature, standing in for the score view. It notes what it is asked to draw.
class Sheet : public AbstractLine, public AbstractStaffLine {
 public:
  static constexpr int kStaffY = 100;
  static constexpr int kTabY = 200;

  // options keeps pointers to this object and its members, so a copied Sheet would still refer to
  // the first one. The heights belong together: the first staff line at 114 plus 28 gives 142, the
  // bottom of the bar line, and getStaffMiddle returns 128, halfway.
  explicit Sheet(AbstractCanvas& canvas) : canvas_(canvas) {
    options.currentClef = &clef;
    options.currentKeySignature = &key;
    options.currentLine = this;
    options.currentStaffLine = this;
    options.staffFirstLineY = kStaffY + 14;
    options.staffHeight = 28;
    options.tabTopY = kTabY;
    options.tabHeight = 60;
    options.tabBottomY = kTabY + 72;
    position = {.y = kStaffY,
                .lineWidth = 790,
                .barTopY = kStaffY + 14,
                .barBottomY = kStaffY + 42,
                .rhythmMarkY = 10,
                .tempoY = 50};
    dynamicsY = 160;
    lyricsTopY = 175;
  }

  /// The box of an element at the start of a measure.
  Dimensions measure(Drawable& element) {
    // Accidentals still held by the key could change the measured box, and any that setDimension
    // leaves behind could change what is drawn next, so the key is cleared on both sides.
    key.clear();
    Dimensions box;
    element.setDimension(box, options);
    key.clear();
    return box;
  }

  /// Draws an element on all that the display mode shows.
  void put(Drawable& element, int x) {
    Dimensions box = measure(element);
    position.noteX = position.barX = x;
    // Both passes share one options object, so the flag has to be set before each pass to say
    // which of the two is running.
    options.drawingStaff = true;
    if (options.showsStaff()) element.drawAt(canvas_, position, box, options);
    options.drawingStaff = false;
    if (options.showsTablature()) element.drawTabAt(canvas_, position, box, options);
  }

  Options options{1, 800, 300};
  Position position;
  KeyChange clef;
  KeySignatureChange key;
  std::vector<std::string> calls;

 private:
  using Canvas = AbstractCanvas;

  // Puts a space before each value, so a downward tablature slide from 10 to 40 is kept as "tab
  // slide 10 40 down".
  template <typename... Values>
  void note(const char* name, const Values&... values) {
    std::ostringstream call;
    call << name;
    ((call << ' ' << values), ...);
    calls.push_back(call.str());
  }

  int getStaffMiddle() const override { return kStaffY + 28; }
  int getTabMiddle() const override { return kTabY + 30; }
  // String 1 lies at 212 and string 6 at 272, which is tabBottomY; the 60 between them is
  // tabHeight.
  int getYOfStringForTabs(int string) const override { return kTabY + 12 * string; }

  void drawSlur(Canvas&, unsigned, int x1, int y1, int x2, int y2, SlurType type, float) override {
    note("slur", x1, y1, x2, y2, static_cast<int>(type));
  }
  void drawSlide(Canvas&, unsigned, int x1, int y1, int x2, int y2, float) override {
    note("slide", x1, y1, x2, y2);
  }
  void drawSlideTab(Canvas&, unsigned, int x1, int x2, int, bool down, float) override {
    note("tab slide", x1, x2, down ? "down" : "up");
  }
  void drawNoteDead(Canvas&, unsigned, int, int, float) override { note("dead"); }
  void drawFretDiagramConcept(FretDiagram*, unsigned) override {}
  void drawBend(Canvas&, unsigned, const BendPoints&, int x, int y, int, Options&) override {
    note("bend", x, y);
  }
  void drawArpeggio(Canvas&, unsigned, int x, int y1, int y2, ARPEGGIO_MODE, Options&) override {
    note("arpeggio", x, y1, y2);
  }
  void drawOrnament(Canvas&, unsigned, int x, int y, ORNAMENT_TYPE, Options&) override {
    note("ornament", x, y);
  }
  void drawSection(Canvas&, int x, const std::string& text, Options&) override { note("section", x, text); }
  void drawBeginAlternative(StartAlternative* ending) override { note("open volta", ending->x); }
  void drawEndAlternative(Canvas&, StartAlternative*, int number, bool hook, Position&, Dimensions&,
                          Options&) override {
    note("close volta", number, hook ? "with a hook" : "without a hook");
  }
  // A call without a chord leaves no trace in calls.
  void drawLetRing(Canvas&, const Chord* chord, Position&, Dimensions&, Options&) override {
    if (chord) note("let ring");
  }
  void drawPalmMute(Canvas&, const Chord* chord, Position&, Dimensions&, Options&) override {
    if (chord) note("palm mute");
  }
  void drawHarmonic(Canvas&, const Chord* chord, Position&, Dimensions&, Options&) override {
    if (chord) note("harmonic");
  }
  void drawDynamic(Canvas&, const Direction* mark, Position&, Dimensions&, Options&) override {
    note("dynamic", mark->text);
  }
  void drawPedal(Canvas&, int x, bool down, Options&) override { note("pedal", x, down ? "down" : "up"); }

  AbstractCanvas& canvas_;
};

}  // namespace marlo
