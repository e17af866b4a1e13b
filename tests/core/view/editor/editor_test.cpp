/*
 * Drives the score editor with clicks, keys and menu buttons on an EditingHost, then reads the
 * result back as an outline, notation text, menu labels, warnings or drawn marks. A click or key
 * first sets what is selected, and the next button, letter or digit acts on that selection, so the
 * order of the calls is part of each test. Outlines give pitches as MIDI numbers, where c' is 60.
 */
#include <gmock/gmock.h>

#include "core/elements/chord.h"
#include "core/score/scores.h"
#include "tests/core/view/editor/editing_host.h"
#include "tests/support/svg/svg_canvas.h"

namespace marlo {
namespace {

using test::EditingHost;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using enum ButtonType;

/// Keeps the staff from growing.
const std::string kSpareBar = " r1";

TEST(Editor, ButtonsChangeTheSelectedBeatAndUndoTakesThatBack) {
  struct Case {
    const char* music;
    double place;
    std::vector<ButtonType> buttons;
    const char* expected;
  };
  // A longer value removes the beats that it overlaps and fills what is left of them with rests:
  // dotting d' at 0.25 makes it end at 0.625, so e' goes and r:8 leads up to f' at 0.75. A shorter
  // value leaves rests in the time it frees. The second Dot takes the first one away again: 65:16.
  // has cut r:16 down to r:32, and going back to 65:16 frees another r:32.
  const Case cases[] = {
      {"c'4 r d'2", 0.25, {Eighth}, "60:4 r:8 r:8 62:2 |"},
      {"c'2 d'2", 0, {Eighth}, "60:8 r:8 r:4 62:2 |"},
      {"c'4 d' e' f'", 0.25, {Half}, "60:4 62:2 65:4 |"},
      {"c'4 d' e' f'", 0.25, {Dot}, "60:4 62:4. r:8 65:4 |"},
      {"c'4 d' e' f'", 0.75, {Sixteenth, Dot, Dot}, "60:4 62:4 64:4 65:16 r:32 r:32 r:8 |"},
      {"c'2. d'4 e'2 f'", 0.75, {Half}, "60:2. 62:2 | r:4 65:2 |"},
      {"c'4*2 d'2", 0, {Quarter}, "60:4 r:4 62:2 |"},
      // A twenty-fourth is left: a thirty-second fits, and nothing fits the remainder.
      {"\\times 2/3 { c'8 d' e' } f'2.", 0, {Sixteenth}, "60:16 _ r:32 62:8 64:8 65:2. |"},
      {"<c' e'>2 d'", 0, {Flat}, "60+63:2 62:2 |"},
      {"cis'2 d'", 0, {Natural}, "60:2 62:2 |"},
      {"c'2 d'", 0.5, {Sharp}, "60:2 63:2 |"},
      {"<c' e'>2. d'4", 0, {ButtonType::Rest}, "r:2. 62:4 |"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.music);
    EditingHost host({{each.music + kSpareBar}});
    const std::string original = host.text();
    host.click(host.beatAt(each.place));
    for (const ButtonType button : each.buttons) host.onEditClickButton(button);
    EXPECT_EQ(host.outline(), each.expected + std::string(" r:1 |"));

    // One undo for each button must bring back the exact text, and one more must warn. Together
    // this shows that a button makes one undo step and that the selecting click makes none.
    for (size_t count = 0; count < each.buttons.size(); ++count) host.undo();
    EXPECT_EQ(host.text(), original);
    EXPECT_THAT(host.log.warnings(), Not(Contains(HasSubstr("no actions"))));
    host.undo();
    EXPECT_THAT(host.log.warnings().back(), HasSubstr("no actions"));
  }
}

TEST(Editor, LettersWriteAMelodyThatPlays) {
  EditingHost host({});
  host.type("CD");
  host.onEditClickButton(Eighth);
  host.type("EF");
  host.onEditClickButton(Half);
  host.type("GA");
  host.onEditClickButton(Quarter);
  host.type("B");
  // A button between letters sets the value of the letters after it. G is a half note at 0.75 and
  // runs over the bar line to 1.25, where A begins.
  EXPECT_THAT(host.outline(), StartsWith("60:4 62:4 64:8 65:8 67:2 | 69:2 71:4 | r:4 r:4 r:4 r:4 |"));

  host.keyPress(kKeySpace);
  // Long enough for C to end and D to start, but not for D to end.
  host.stepTo(host.scores->getEvents().expandToTime(0).value() + 600);
  EXPECT_THAT(host.takeSounds(), ElementsAre("+60 t0 v127", "-60 t0", "+62 t0 v127"));
  host.keyPress(kKeySpace);
  EXPECT_FALSE(host.player->playing());
}

TEST(Editor, AStaffGrowsByBarsOfItsOwnTime) {
  EditingHost common({{"c'2 r"}});
  common.click(common.beatAt(0.5));
  common.type("D");
  // D takes over the half note value of the rest it replaces. It lands in the last bar, so a bar
  // of rests is added behind it.
  EXPECT_EQ(common.outline(), "60:2 62:2 | r:4 r:4 r:4 r:4 |");

  EditingHost waltz({{"\\time 3/4 c'4 d' r"}});
  waltz.click(waltz.beatAt(0.5));
  waltz.type("EF");
  // The staff grows twice: E fills the last bar, and F then lands in the new bar, which has become
  // the last one. The added bars hold three quarters each.
  EXPECT_EQ(waltz.outline(), "60:4 62:4 64:4 | 65:4 r:4 r:4 | r:4 r:4 r:4 |");
}

TEST(Editor, AnEditKeepsToTheBeatsOfItsVoice) {
  EditingHost host(
      {{"c'1 \\clef bass \\key g \\major \\tempo 4 = 90 "
        "<< { g'2 \\tempo 4 = 60 a'2 b'1 } \\\\ { r4 c d e \\clef alto f1 } >> r1"}});
  // Collects what is not a beat, such as clefs, keys and tempos, together with its tick. Comparing
  // the text before and after shows that editing one voice neither moves nor drops a mark.
  const auto marks = [&] {
    std::string text;
    for (const auto& [tick, entry] : host.shownPart()->getStaffs().at(0)->getByTicks()) {
      for (const Drawable* element : entry.getDrawables()) {
        if (!element->isBeat()) text += std::to_string(tick) + element->lily(false, false);
      }
    }
    return text;
  };
  // Voices are numbered as they appear: the single one, then these two.
  const uint32_t lower = *host.shownPart()->getStaffs().at(0)->getVoices().rbegin();
  const std::string marksBefore = marks();
  const std::string upperBefore = host.outline(0, lower - 1);

  host.click(host.beatAt(1, lower));
  host.type("E");
  EXPECT_EQ(host.outline(0, lower), "_ | 64:4 48:4 50:4 52:4 | 53:1 | _ |");
  host.click(host.beatAt(1.25, lower));
  host.onEditClickButton(Whole);
  // The c at 1.25 now lasts until 2.25. That removes d and e and also f in the next bar, and three
  // quarter rests fill the time up to 3.
  EXPECT_EQ(host.outline(0, lower), "_ | 64:4 48:1 | r:4 r:4 r:4 | _ |");
  EXPECT_THAT(host.log.warnings(), Contains(HasSubstr("remove <d")));
  host.onEditClickButton(ButtonType::Rest);
  EXPECT_EQ(host.outline(0, lower), "_ | 64:4 r:1 | r:4 r:4 r:4 | _ |");
  EXPECT_EQ(host.outline(0, lower - 1), upperBefore);
  EXPECT_EQ(marks(), marksBefore);
}

TEST(Editor, ANoteMayStartInsideARestButNotInsideAChord) {
  EditingHost host({{"\\clef treble << { r2 b'2 r1 } \\\\ { c'4 d' e' f' } >>"}});
  host.onEditClickButton(Add);
  // The points come from the quarters of voice 2, while the outline shows voice 1. At 0.75 voice 1
  // is in the middle of its b'2, so nothing is written.
  host.click(host.beatAt(0.75, 2));
  EXPECT_EQ(host.outline(), "r:2 71:2 | r:1 |");
  // At 0.25 voice 1 is halfway through r2. The rest is cut to a quarter, and the new note takes
  // the pitch 62 from the height of d'.
  host.click(host.beatAt(0.25, 2));
  EXPECT_EQ(host.outline(), "r:4 62:4 71:2 | r:1 |");
}

TEST(Editor, ThePointerAddsThePitchThatItPointsAt) {
  // The second voice shows where each pitch is drawn, on lines that have canvases of their own.
  for (const char* clef : {"treble", "bass"}) {
    EditingHost host(
        {{std::string("\\clef ") + clef + " << { r4 r r r r r r r r1 } \\\\ { a4 b c' d' e' f' g' a' } >>"}});
    host.options->absoluteY = false;
    host.options->width = 150;
    host.drawScore();
    // Without a line break every offset would be 0, and the clicks would not show whether the
    // offset of a line is taken into account.
    ASSERT_GT(host.scoreView->getLineOfTick(host.getResolution())->yOffset, 0);
    host.onEditClickButton(Add);
    for (int quarter = 0; quarter < 8; ++quarter) host.click(host.beatAt(quarter / 4.0, 2));
    EXPECT_EQ(host.outline(), "57:4 59:4 60:4 62:4 | 64:4 65:4 67:4 69:4 | r:1 |");
  }
}

TEST(Editor, FretsAreTypedOnAString) {
  // The click selects the second string, as strings count from 0 here; its open note is 59. The
  // digits 0 and 7 are written at once, but 1 waits for a second digit or Return: "1" alone
  // changes nothing, "1\n" gives 60 and "12" gives 71. Return without a digit writes fret 0, and
  // 35 leaves the chord as it was.
  const std::pair<const char*, const char*> cases[] = {
      {"0", "59+64"},  {"7", "64+66"},  {"1", "62+64"},  {"1\n", "60+64"}, {"10", "64+69"},
      {"11", "64+70"}, {"12", "64+71"}, {"\n", "59+64"}, {"35", "62+64"},
  };
  for (const auto& [keys, expected] : cases) {
    EditingHost host({{"<d'\\2 e'\\1>1" + kSpareBar}});
    host.displayTab();
    // Typed before a string is selected. This digit must not turn up in the fret that is typed
    // after the click.
    host.type("9");
    host.click(host.stringAt(0, 1));
    host.type(keys);
    EXPECT_EQ(host.outline(), expected + std::string(":1 | r:1 |")) << keys;
  }
}

TEST(Editor, AFretGoesToTheStaffUnderThePointerAndCountsFromItsCapo) {
  EditingHost host({{"c'1" + kSpareBar}, {"\\capo 2 \\stringTuning <d a d'> r4 r2." + kSpareBar}});
  host.selectAllTracks();
  host.displayStaffTab();
  host.click(host.stringAt(0, 2, 1));
  host.type("5");
  EXPECT_EQ(host.outline(0), "60:1 | r:1 |");
  // The third string is d, which is 50. The capo adds 2 and the fret 5, giving 57, while the note
  // itself keeps fret 5 as counted from the capo.
  EXPECT_EQ(host.outline(1), "57:4 r:2. | r:1 |");
  ASSERT_EQ(host.shownPart()->getStaffs().size(), 2u);
  const Staff& staff = *host.shownPart()->getStaffs()[1];
  EXPECT_EQ(staff.getByTick(0)->getBeatOfVoice(1)->as<Chord>()->getNotes().at(0)->getFret(), 5);

  const std::string before = host.text();
  // The staff has three strings, counted from 0, so there is no string 3. The action must warn and
  // leave the score untouched.
  host.editor->applyAction(std::make_unique<ActionNewNoteTab>(1, 4, staff.getID(), 1, 3, 0, 4), true);
  EXPECT_THAT(host.log.warnings().back(), HasSubstr("m_str 3"));
  EXPECT_EQ(host.text(), before);
}

TEST(Editor, TheViewStaysOnItsPartAndUndoReachesAcrossParts) {
  EditingHost host({{"c'2 d'" + kSpareBar}, {"e'2 f'" + kSpareBar}});
  host.type("G");
  const auto heldByHost = host.getScoreToDraw();
  host.selectTrack(1);
  host.type("A");
  host.click(host.beatAt(0.5));
  for (const Key key : {kKeyUp, kKeyUp, kKeyDown, kKeyDown, kKeyDown}) host.keyPress(key);
  EXPECT_EQ(host.outline(1), "64+69:2 64:2 | r:1 |");

  // The five undos match the five arrow keys, which took f' from 65 over 66, 67, 66 and 65 to 64.
  // The added notes G and A are older steps and stay.
  for (int count = 0; count < 5; ++count) host.undo();
  EXPECT_EQ(host.shownPart(), host.scores->parts[1].get());
  EXPECT_EQ(host.outline(0), "60+67:2 62:2 | r:1 |");
  EXPECT_EQ(host.outline(1), "64+69:2 65:2 | r:1 |");
}

TEST(Editor, UndoLeavesWhatTheHostHasSetSince) {
  EditingHost host({{"r4 r r r" + kSpareBar}});
  host.type("C");
  host.changeTranspo(2);
  host.type("CC");
  host.setVolumeTrack(0, 50);
  host.setProgramTrack(0, 24);
  host.changeTuningCapo(INSTRUMENT_TYPE::Ukulele, 0);
  host.undo();
  // The first C was transposed from 60 to 62 and stays so. Undo takes away only the last C, not
  // the volume, program or tuning set after it.
  EXPECT_EQ(host.outline(), "62:4 60:4 r:4 r:4 | r:1 |");
  EXPECT_EQ(host.getVolumeTrack(0), 50);
  EXPECT_EQ(host.shownPart()->getProgram(), 24);
  EXPECT_EQ(host.shownPart()->getTuning(), getTuning(INSTRUMENT_TYPE::Ukulele));
}

TEST(Editor, UndoDoesNotReachBehindAReduction) {
  EditingHost host({{"<c' e'>2 <d' f'>" + kSpareBar}});
  host.click(host.beatAt(0));
  host.keyPress(kKeyUp);
  host.monophonicy(0, 1, 0, 127, true, {});
  host.keyPress(kKeyUp);
  // The first undo takes back the step from 65 to 66. The second has nothing left to reach, since
  // going further would bring back the chords that were there before the reduction.
  host.undo();
  host.undo();
  EXPECT_EQ(host.outline(), "65:2 65:2 | r:1 |");
}

TEST(Editor, TheMenuFollowsTheSelection) {
  const std::string noteButtons = "rest 16 8 4 2 1 . bemol becarre diese ";
  EditingHost host({{"bes8. r16 cis'4 d'2"}});
  EXPECT_EQ(host.menu, "select add [select]");
  host.click(host.beatAt(0));
  EXPECT_EQ(host.menu, "select add [select]" + noteButtons + "[8][.][bemol]");

  const auto song = host.scores;
  host.keyPress(kKeyRight);
  host.keyPress(kKeyUp);
  host.onEditClickButton(ButtonType::Rest);
  // The selected beat is already a rest, so neither the arrow nor the button changes anything, and
  // the host must keep the very same song object.
  EXPECT_EQ(host.scores, song);
  EXPECT_THAT(host.menu, EndsWith("[16][rest][bemol]"));
  host.keyPress(kKeyRight);
  host.keyPress(kKeyRight);
  host.keyPress(kKeyLeft);
  EXPECT_THAT(host.menu, EndsWith("diese [4][diese]"));

  // A click on the beat that is already selected clears the selection, and the note buttons go
  // with it.
  host.click(host.beatAt(0.25));
  EXPECT_EQ(host.menu, "select add [select]");
  host.onEditClickButton(Add);
  EXPECT_THAT(host.menu, StartsWith("select add [add]" + noteButtons));
}

TEST(Editor, MarksAreDrawnAndWiped) {
  EditingHost host({{"c'2 d'"}});
  host.options->canvasFactory = [](unsigned width, unsigned height, const std::string& id) {
    return std::make_shared<test::SvgCanvas>(width, height, id);
  };
  // Must come after the factory is set, so that the lines get SVG canvases; the casts below rely
  // on that type.
  host.displayStaffTab();
  const Line& line = *host.scoreView->getLines().at(0);
  const auto& marks = static_cast<test::SvgCanvas&>(*line.getMarksCanvas());
  const auto& overlay = static_cast<test::SvgCanvas&>(*line.getOverloadCanvas());

  host.click(host.beatAt(0));
  EXPECT_THAT(overlay.svg(), HasSubstr(MARLO_QVXBLUE_COLOR));
  EXPECT_THAT(marks.svg(), HasSubstr(MARLO_RED_COLOR));
  host.click(host.beatAt(0));
  EXPECT_EQ(marks.body(), "");
  host.click(host.stringAt(0.5, 4));
  EXPECT_THAT(overlay.body(), HasSubstr("#00ff00"));
  // Selecting a beat wipes the mark that the click on the string had left on the overlay.
  host.click(host.beatAt(0));
  EXPECT_THAT(overlay.body(), Not(HasSubstr("#00ff00")));
}

}  // namespace
}  // namespace marlo
