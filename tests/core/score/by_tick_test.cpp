/*
 * Checks the entry that a staff keeps for one tick: the order of its elements and which of them it
 * draws. Elements are added by pointer and live on the test's own stack. Spies write letters into
 * a shared string, which then shows what was drawn, in which order, and whether on staff or
 * tablature.
 */
#include <gmock/gmock.h>

#include "core/canvas/blank_canvas.h"
#include "core/elements/key_change.h"
#include "core/elements/rest.h"
#include "core/elements/tempo_change.h"
#include "core/layout/options.h"
#include "core/layout/position.h"
#include "tests/core/score/staff_views.h"

namespace {

using namespace marlo;
using namespace test;
using testing::ElementsAre;

TEST(ByTick, OrdersItsElementsByPlaceAndThenByArrival) {
  Chord chord;
  chord.voice = 2;
  Rest rest;
  TempoChange tempo;
  KeyChange clef;
  StartRepeat start(2);
  EndRepeat end(nullptr);
  EndMesure measureEnd;
  ByTick entry(480);
  EXPECT_FALSE(entry.hasBar() || entry.isBeat() || entry.isEndMeasure());
  for (Drawable* element : std::vector<Drawable*>{&chord, &tempo, &rest, &start, &clef, &end, &measureEnd}) {
    entry.addDrawable(element);
  }
  // Bars, repeats, clef and tempo move ahead of the chord, although it came first. The chord stays
  // before the rest because it was added earlier, not because of its voice.
  EXPECT_THAT(entry.getDrawables(), ElementsAre(&measureEnd, &end, &start, &clef, &tempo, &chord, &rest));
  // Adding an element gives it the tick of the entry.
  EXPECT_EQ(end.getTick(), 480u);
  EXPECT_EQ(entry.getBeatOfVoice(0), &rest);
  EXPECT_EQ(entry.getBeatOfVoice(1), nullptr);
  EXPECT_TRUE(entry.isEndMeasure());
  entry.erase(&measureEnd);
  // The repeat signs still count as bars.
  EXPECT_TRUE(entry.hasBar() && !entry.isEndMeasure());
}

/// Writes its letter when it is drawn on the staff, and a "t" too on the tablature.
template <ElementKind kKind>
struct Spy : ElementOf<kKind, LilyPlace::Direction> {
  Spy(std::string& target, char name) : drawn(target), letter(name) {}
  std::unique_ptr<Drawable> clone() const override { return nullptr; }
  std::string lily(bool, bool) const override { return {}; }
  void drawAt(AbstractCanvas&, Position&, Dimensions&, Options&) override { drawn += letter; }
  void drawTabAt(AbstractCanvas&, Position&, Dimensions&, Options&) override { (drawn += 't') += letter; }
  std::string& drawn;
  char letter;
};

TEST(ByTick, LeavesSignsToTheLineAndDrawsOnlyBarsAtItsEnd) {
  struct BarSpy : Bar {
    void drawAt(AbstractCanvas&, Position&, Dimensions&, Options&) override { *drawn += 'B'; }
    void drawTabAt(AbstractCanvas&, Position&, Dimensions&, Options&) override { *drawn += "tB"; }
    std::string* drawn = nullptr;
  } bar;
  std::string drawn;
  // Must be set before anything is drawn, since the pointer starts as null.
  bar.drawn = &drawn;
  Spy<ElementKind::Clef> clef(drawn, 'C');
  Spy<ElementKind::Lyrics> lyrics(drawn, 'L');
  ByTick entry(0);
  for (Drawable* element : std::vector<Drawable*>{&bar, &clef, &lyrics}) entry.addDrawable(element);
  BlankCanvas canvas;
  Options options(1, 800, 600);
  Position position;
  for (const PlaceInLine place : {PlaceInLine::Inner, PlaceInLine::Last}) {
    position.place = place;
    entry.drawAt(canvas, position, options);
    entry.drawTabAt(canvas, position, options);
    drawn += ' ';
  }
  // Inner gives "BL" and "tBtL", without a C. Last gives "BB": the lyrics are left out, and the
  // bar's drawTabAt is not used there.
  EXPECT_EQ(drawn, "BLtBtL BB ");
}

}  // namespace
