/*
 * Checks the fret diagram element of a score: how it reads its dash-separated frets, how it is
 * written as notation text, and which diagram it shows on a line. Measuring is what looks up or
 * makes the diagram for the current instrument, so the tests call measure or put before
 * getDiagram. With the sheet's default display just the chord name is drawn, and tablature brings
 * the box.
 */
#include "core/chords/fret_diagram.h"

#include <gmock/gmock.h>

#include "core/base/limits.h"
#include "tests/core/elements/sheet.h"
#include "tests/support/log_capture.h"
#include "tests/support/repeated.h"
#include "tests/support/svg/svg_canvas.h"

namespace marlo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

TEST(FretDiagram, ReadsOneFretBetweenDashes) {
  const test::LogCapture log;
  // Empty parts between dashes add no string. At most two characters of a part count, so 149 gives
  // 14; a bad second character leaves the first digit, and a bad first one mutes the string.
  EXPECT_THAT(FretDiagram("A", "x--12-0-149-1a-?-").getFrets(), ElementsAre(-1, 12, 0, 14, 1, -1));
  EXPECT_THAT(log.warnings(), ElementsAre(EndsWith("c2 not known : a"), EndsWith("c not known ?")));

  EXPECT_EQ(FretDiagram("A", test::repeated("1-", 1000)).getFrets().size(), limits::kMaxDiagramStrings);
}

TEST(FretDiagram, IsWrittenInTheFullFormOnly) {
  FretDiagram diagram("Am", "x-0-2-2-1-0");
  EXPECT_EQ(diagram.clone()->lily(false, false), R"(-\fret-diagram #"Am;x-0-2-2-1-0")");
  EXPECT_EQ(diagram.lily(true, false), "");
  diagram.clearDiagram();
  EXPECT_EQ(diagram.lily(false, false), R"(-\fret-diagram #"Am;")");
  // The quote inside the name is escaped, otherwise it would end the string in the notation text.
  EXPECT_EQ(FretDiagram("A\"", "").lily(false, false), R"(-\fret-diagram #"A\";")");
}

class FretDiagramOnALine : public testing::Test {
 protected:
  // Declared before the sheet, which is constructed with it; members are initialised in order of
  // declaration.
  test::SvgCanvas canvas;
  Sheet sheet{canvas};
};

TEST_F(FretDiagramOnALine, FollowsTheInstrument) {
  sheet.options.display = DisplayMode::StaffAndTablature;
  FretDiagram diagram("C", "8-10-10-9-8-8");
  const Dimensions box = sheet.measure(diagram);
  EXPECT_EQ(std::pair(box.fretDiagramRow, box.accidentalPadding), std::pair(80, 31));
  EXPECT_EQ(diagram.getDiagram()->toString(), "\"8aa988-134211\"");

  sheet.options.instrumentType = INSTRUMENT_TYPE::Piano;
  sheet.measure(diagram);
  // The same element is measured again after the option changes, so the guitar diagram found
  // before must not be kept. The piano form comes from the chord name, not from the frets.
  EXPECT_EQ(diagram.getDiagram()->toString(), "[0,4,7]");

  sheet.options.instrumentType = INSTRUMENT_TYPE::Ukulele;
  diagram.clearDiagram();
  sheet.measure(diagram);
  EXPECT_EQ(diagram.getDiagram()->toString(), "\"0003-0003\"");
}

TEST_F(FretDiagramOnALine, MakesAnUnknownDiagramOnlyOnce) {
  sheet.options.display = DisplayMode::TablatureOnly;
  FretDiagram diagram("Caug", "0-1-1-2-3-x");
  sheet.measure(diagram);
  const Diagram* made = diagram.getDiagram();
  // There is no table entry for this chord, so the frets are used, read here as highest string
  // first. The pointer must survive a second measure.
  EXPECT_EQ(made->toString(), "\"x32110\"");
  sheet.measure(diagram);
  EXPECT_EQ(diagram.getDiagram(), made);
}

TEST_F(FretDiagramOnALine, ShowsItsBoxWithTablatureOnly) {
  FretDiagram nameless("", "x-3-2-0-1-0");
  sheet.put(nameless, 100);
  EXPECT_EQ(canvas.body(), "");

  FretDiagram diagram("Am", "");
  sheet.position.fretDiagramY = 30;
  sheet.put(diagram, 100);
  EXPECT_EQ(sheet.measure(diagram).fretDiagramRow, 12);
  EXPECT_EQ(diagram.getDiagram(), nullptr);
  // The baseline lies 10 below the fretDiagramY of 30. The pattern has to match the whole body, so
  // a box drawn here would fail the test.
  EXPECT_THAT(canvas.body(), testing::MatchesRegex("<text x=\"92.8\" y=\"40\"[^\n]*>Am</text>\n"));

  sheet.options.display = DisplayMode::TablatureOnly;
  sheet.put(diagram, 100);
  EXPECT_THAT(canvas.body(), HasSubstr("<rect x=\"78.1\" y=\"55.5\" width=\"45.5\""));
}

}  // namespace
}  // namespace marlo
