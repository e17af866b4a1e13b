/*
 * Draws chords, rests, bars, signatures and texts on a canvas that records figures instead of
 * painting them. The fixture prepares chords the way drawing needs them and puts them on a sheet
 * at a chosen x. What reaches the canvas is read back as glyphs, places, stems, beams, rectangles
 * and texts; slurs, slides, dynamics and similar marks are read from the sheet's list of calls.
 * Both lists grow until they are cleared, so a case that draws several things must clear them or
 * expect the sum.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "core/canvas/blank_canvas.h"
#include "core/elements/lyrics.h"
#include "core/elements/rest.h"
#include "core/elements/rhythm_mark.h"
#include "core/elements/section.h"
#include "core/elements/tempo_change.h"
#include "core/elements/time_change.h"
#include "tests/core/elements/chords.h"
#include "tests/core/elements/sheet.h"
#include "tests/support/log_capture.h"

namespace marlo {
namespace {

using enum ElementId;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

struct Point {
  float x = 0;
  float y = 0;
};

/// Keeps the glyphs, stems, beams, rectangles and texts drawn on it.
class Figures : public marlo::BlankCanvas {
 public:
  // Filled together with the places, so one index serves both lists.
  std::vector<ElementId> glyphs;
  std::vector<Point> places;
  std::vector<Point> stems;
  std::vector<std::pair<Point, Point>> beams;
  std::vector<Point> rectangles;
  std::vector<std::string> texts;

  /// Each beam's start and end, in whole units from `x`.
  std::vector<std::pair<int, int>> beamSpans(float x) const {
    std::vector<std::pair<int, int>> spans;
    // Rounded, so that small float errors and fractional stem positions do not matter.
    for (const auto& [from, to] : beams) spans.emplace_back(std::lround(from.x - x), std::lround(to.x - x));
    return spans;
  }

 private:
  void drawWithCache(Outline, const GlyphSize&, float x, float y, ElementId id, float) override {
    glyphs.push_back(id);
    places.push_back({x, y});
  }
  void strokePaths(Outline, float x, float y, float) override { stems.push_back({x, y}); }
  // Starts a new path, so a later fill sees only the points added since.
  void moveTo(float x, float y) override { path_ = {{x, y}}; }
  void lineTo(float x, float y) override { path_.push_back({x, y}); }
  // Keeps the first edge of the filled shape; at() throws if fewer than two points were set.
  void fill() override { beams.emplace_back(path_.at(0), path_.at(1)); }
  void fillRect(float x, float y, float, float) override { rectangles.push_back({x, y}); }
  void fillText(const std::string& text, float, float) override { texts.push_back(text); }

  std::vector<Point> path_;
};

class Drawing : public testing::Test {
 protected:
  /// A chord as the view prepares it, which lives until the test ends.
  Chord& chord(std::initializer_list<int> values, uint16_t base = 4) {
    // The chords are held by pointer, so the references handed out stay valid when the vector
    // grows.
    Chord& made = *chords_.emplace_back(chordOf(values, base));
    // Gives each note its string and fret, which the tablature shows.
    for (const auto& note : made.getNotes()) note->setString({64, 59, 55, 50, 45, 40}, 0);
    made.prepareTick();
    made.setStemDirection(sheet.options);
    return made;
  }

  /// Draws one beamed group of (MIDI number, base), 30 apart from x = 100, on a clean canvas.
  void putBeamed(std::initializer_list<std::pair<int, uint16_t>> notes) {
    // Only the beams are cleared; glyphs pile up over several groups.
    canvas.beams.clear();
    std::vector<Chord*> group;
    for (const auto& [midi, base] : notes) {
      Chord& next = chord({midi}, base);
      next.beamFrom(group.empty() ? nullptr : group.back());
      group.push_back(&next);
    }
    // The beam is set up from the last chord once all are linked, and before the first is drawn,
    // since each chord's stem depends on the whole group.
    group.back()->initBeam(sheet.options);
    for (size_t i = 0; i < group.size(); ++i) sheet.put(*group[i], 100 + 30 * static_cast<int>(i));
  }

  /// The glyphs of one element alone.
  std::vector<ElementId> glyphsOf(Drawable& element) {
    canvas.glyphs.clear();
    canvas.places.clear();
    sheet.put(element, 100);
    return canvas.glyphs;
  }

  const test::LogCapture log;
  Figures canvas;
  // Declared after the canvas it is built from, because members are constructed in order.
  Sheet sheet{canvas};

 private:
  std::vector<std::unique_ptr<Chord>> chords_;
};

TEST_F(Drawing, ANoteShowsItsValue) {
  // Each value adds to the one before: a whole note has a head alone, a half note a stem, an
  // eighth a flag. Dots are drawn before the flag.
  EXPECT_THAT(glyphsOf(chord({67}, 1)), ElementsAre(NoteWhole));
  EXPECT_THAT(canvas.stems, IsEmpty());
  EXPECT_THAT(glyphsOf(chord({67}, 2)), ElementsAre(NoteHeadHalf));
  EXPECT_THAT(canvas.stems, SizeIs(1));
  EXPECT_THAT(glyphsOf(chord({67}, 8)), ElementsAre(NoteHead, SingleFlagDown));
  Chord& high = chord({74}, 32);
  high.getDuration().setDots(2);
  EXPECT_THAT(glyphsOf(high), ElementsAre(NoteHead, Dot, Dot, DoubleFlagUp));
}

TEST_F(Drawing, OnlyTheUpperNoteOfASecondCrossesTheStem) {
  // Stops here on a wrong count, because the places are indexed below.
  ASSERT_THAT(glyphsOf(chord({60, 62, 67})), SizeIs(3));
  // 62 is one step from 60, so its head moves 9.5 aside; the next head is back at 100.
  EXPECT_EQ(canvas.places[1].x, 109.5);
  EXPECT_EQ(canvas.places[2].x, 100);
}

TEST_F(Drawing, LedgerLinesReachNotesOutsideTheStaff) {
  // 62 and 79 hang just outside the staff and need no line. 60 gets one, and 84 gets two, 7 apart,
  // drawn from the staff outwards.
  for (const int midi : {62, 79, 60, 84}) sheet.put(chord({midi}), 100);
  std::vector<float> lines;
  for (const Point& line : canvas.rectangles) lines.push_back(line.y - Sheet::kStaffY);
  EXPECT_THAT(lines, ElementsAre(49, 7, 0));
}

TEST_F(Drawing, AccidentalsDependOnTheKeyAndOnDrumsThereAreNone) {
  sheet.key = KeySignatureChange("g", true);
  EXPECT_THAT(glyphsOf(chord({66})), ElementsAre(NoteHead));
  EXPECT_THAT(glyphsOf(chord({65})), ElementsAre(NoteHead, Natural));
  // Two flats are drawn side by side as single signs.
  Chord& doubleFlat = chord({69});
  noteOf(doubleFlat).addAccidental(-2);
  EXPECT_THAT(glyphsOf(doubleFlat), ElementsAre(NoteHead, Flat, Flat));
  // The same pitch twice in one chord gets its sharp only once.
  EXPECT_THAT(glyphsOf(chord({61, 61})), ElementsAre(NoteHead, Sharp, NoteHead));

  Chord& hiHat = chord({42});
  sheet.clef.setKey("percussion");
  // 42 is an F sharp, which the key of G would leave unsigned. Without the key the treble clef
  // must show the sharp, so its absence on the drum clef is due to the clef alone.
  sheet.key = KeySignatureChange();
  EXPECT_THAT(glyphsOf(hiHat), ElementsAre(NoteDead));
  sheet.clef.setKey("treble");
  EXPECT_THAT(glyphsOf(hiHat), ElementsAre(NoteHead, Sharp));
}

TEST_F(Drawing, AChordMakesRoomForSecondsAccidentalsAndItsStem) {
  EXPECT_EQ(sheet.measure(chord({60, 64, 67})).width, 9);
  // A second takes two columns of 9.
  EXPECT_EQ(sheet.measure(chord({60, 62})).width, 18);
  // Accidentals a fifth apart need separate columns, while those an octave apart share one and
  // save 12.
  EXPECT_EQ(sheet.measure(chord({61, 68})).accidentalPadding, 29);
  EXPECT_EQ(sheet.measure(chord({61, 73})).accidentalPadding, 17);

  Chord& low = chord({67}, 16);
  low.tremolo = 2;
  EXPECT_EQ(sheet.measure(low).yMin, -12);
  Chord& high = chord({77});
  attach(high, DirectionType::Articulation, "staccato");
  // The staccato takes 6 above the head, and the stem reaches 24 below it.
  EXPECT_EQ(sheet.measure(high).yMin, 10 - 6);
  EXPECT_EQ(sheet.measure(high).yMax, 19 + 24);
}

TEST_F(Drawing, TheHeadsOfASecondStandOnBothSidesOfTheStem) {
  Chord& up = chord({60, 62});
  Chord& down = chord({76, 77});
  sheet.put(up, 100);
  sheet.put(down, 200);
  // In both stem directions the second head stands 9.5 to the right of the first, with the stem
  // between them: 200 + 9 = 209.
  EXPECT_EQ(noteOf(up, 1).getDrawn().staffX, 100);
  EXPECT_EQ(noteOf(up, 0).getDrawn().staffX, 109.5);
  EXPECT_EQ(noteOf(down, 1).getDrawn().staffX, 200);
  EXPECT_EQ(noteOf(down, 0).getDrawn().staffX, 209.5);
  EXPECT_EQ(down.drawn.stemX, 209);
}

TEST_F(Drawing, GraceChordsLineUpBeforeTheirChord) {
  Chord& main = chord({66});
  for (const int midi : {62, 64}) {
    // Built without the fixture's helper, because the main chord takes ownership of its grace
    // chords.
    auto grace = chordOf({midi}, 8);
    grace->grace = true;
    main.addDrawable(std::move(grace));
  }
  // Run again, since the grace chords were added after the first call.
  main.setStemDirection(sheet.options);
  sheet.put(main, 100);
  const auto graceX = [&](size_t i) { return main.getDrawables()[i]->as<Chord>()->drawn.x; };
  EXPECT_EQ(graceX(0), 60);
  EXPECT_EQ(graceX(1), 69);
  // Drawing the grace chords to the left must not move the position noted for the main chord.
  EXPECT_EQ(sheet.position.noteX, 100);
}

TEST_F(Drawing, ShorterNotesGetFurtherBeamsOrStubs) {
  constexpr float kFirstStem = 109.2f;
  // The beam over the whole group is recorded last. A sixteenth between eighths has no partner, so
  // its extra beam is a stub of 10 from its stem at 30 to 40.
  putBeamed({{67, 8}, {67, 16}, {67, 8}});
  EXPECT_THAT(canvas.beamSpans(kFirstStem), ElementsAre(Pair(30, 40), Pair(0, 60)));
  putBeamed({{67, 16}, {67, 8}});
  EXPECT_THAT(canvas.beamSpans(kFirstStem), ElementsAre(Pair(0, 10), Pair(0, 30)));
  // The last note's stubs point back into the group, and a thirty-second has two of them.
  putBeamed({{67, 8}, {67, 32}});
  EXPECT_THAT(canvas.beamSpans(kFirstStem), ElementsAre(Pair(20, 30), Pair(20, 30), Pair(0, 30)));
  // Neighbouring sixteenths share one further beam instead of two stubs.
  putBeamed({{67, 8}, {67, 16}, {67, 16}});
  EXPECT_THAT(canvas.beamSpans(kFirstStem), ElementsAre(Pair(30, 60), Pair(0, 60)));
  // Holds for all the groups above, as their glyphs were never cleared: a beamed note has no flag.
  EXPECT_THAT(canvas.glyphs, testing::Each(NoteHead));
}

TEST_F(Drawing, ABeamFollowsTheHeadsWithinLimitsAndClearsThemAll) {
  // The last beam recorded is the one over the whole group. Canvas y grows downwards, so a
  // negative rise means that the beam climbs.
  const auto rise = [&] { return canvas.beams.back().second.y - canvas.beams.back().first.y; };
  putBeamed({{65, 8}, {67, 8}});
  EXPECT_EQ(rise(), 0);
  const float overG = canvas.beams.back().first.y;
  // The outer notes are level, but the higher note in the middle sets the height.
  putBeamed({{60, 8}, {67, 8}, {60, 8}});
  EXPECT_EQ(canvas.beams.back().first.y, overG);
  // The slope stops at 15 however wide the leap, and the beam still passes the higher head at the
  // same height.
  putBeamed({{48, 8}, {67, 8}});
  EXPECT_EQ(rise(), -15);
  EXPECT_EQ(canvas.beams.back().second.y, overG);

  // The last chord turns the stems of the whole group.
  putBeamed({{60, 8}, {84, 8}});
  EXPECT_GT(canvas.beams.back().first.y, Sheet::kStaffY + 60);
  EXPECT_THAT(log.warnings(), IsEmpty());
}

TEST_F(Drawing, ATupletBracketStandsOnTheSideOfTheStems) {
  const auto numberY = [&](Beat& first, Beat& last) {
    last.getDuration().setTimes({2, 3});
    last.setTuplet(std::make_unique<Tuplet>(Tuplet{&first, &last, {&first, &last}}));
    // The first beat is drawn before the last, because the bracket comes with the last one and
    // spans both.
    sheet.put(first, 40);
    // The number shown is the second of the two times, and it is the last glyph drawn.
    EXPECT_EQ(glyphsOf(last).back(), digitId(TabDigit0, 3));
    return canvas.places.back().y - Sheet::kStaffY;
  };
  Rest rest;
  Rest otherRest;
  // Rests have the number above the staff; the chord of 74 has its stem down, so there the number
  // goes below.
  EXPECT_EQ(numberY(rest, otherRest), 15 - 13);
  EXPECT_EQ(numberY(chord({74}), rest), 55 + 4);
}

TEST_F(Drawing, MarksStackAwayFromTheHeads) {
  Chord& marked = chord({67});
  for (const char* name : {"staccato", "accent", "marcato", "fermata"})
    attach(marked, DirectionType::Articulation, name);
  // No glyph is expected for "stopped", so the up-bow is the last one.
  for (const char* name : {"upbow", "stopped"}) attach(marked, DirectionType::Technique, name);
  attach(marked, DirectionType::Ornament, "trill");
  attach(marked, DirectionType::Arpeggio, "up");
  attach(marked, DirectionType::Dynamic, "mf");
  ASSERT_THAT(glyphsOf(marked), ElementsAre(NoteHead, Dot, Accent, MarcatoDown, Fermata, Upbow));
  // Offsets add up: the dot uses 6, then the accent uses 10, so the next mark starts at 16.
  EXPECT_EQ(canvas.places[2].y, 131 + 9.5 + 6 + 4);
  EXPECT_EQ(canvas.places[3].y, 131 + 9.5 + 16 + 4);
  EXPECT_THAT(sheet.calls, ElementsAre("ornament 104 96", "arpeggio 91 131 140", "dynamic mf"));
}

TEST_F(Drawing, SlursAndSlidesJoinNotesOfOneLine) {
  sheet.options.display = DisplayMode::StaffAndTablature;
  Chord& from = chord({65});
  Chord& to = chord({69});
  from.slurTo(&to);
  to.slideFrom(&from);
  to.slurTabFrom(&from);
  sheet.put(from, 700);
  sheet.put(to, 750);
  EXPECT_THAT(sheet.calls, ElementsAre("slide 713 140 747 133", "slur 754 142 704 149 0",
                                       "slur 704 195 754 195 2", "tab slide 710 748 up"));

  sheet.calls.clear();
  // On different lines nothing can be joined directly. The tablature slide is cut in two, one
  // piece after the first note and one before the second, and the slur starts at the left edge of
  // the new line.
  to.setLineNumber(1);
  sheet.put(from, 700);
  sheet.put(to, 50);
  EXPECT_THAT(sheet.calls, ElementsAre("tab slide 710 720 up", "slur 30 195 54 195 2", "tab slide 30 48 up"));
}

TEST_F(Drawing, ASlurStartsWhereItsGraceChordIsDrawn) {
  Chord& main = chord({69});
  auto grace = std::make_unique<Chord>();
  grace->grace = true;
  grace->addNote(std::make_unique<Note>(grace.get())).loadFromMidi(71);
  // Must come before the move, which leaves the pointer empty.
  grace->slurTo(&main);
  main.addDrawable(std::move(grace));
  sheet.put(main, 750);
  // The call names the end of the slur first. Its start only has to lie between 720 and 749, left
  // of the main chord; exact heights are left open.
  EXPECT_THAT(sheet.calls, ElementsAre(testing::MatchesRegex("slur 754 1.. 7[2-4]. 1.. .")));
}

TEST_F(Drawing, TheTablatureShowsFretsOfStruckNotes) {
  sheet.options.display = DisplayMode::TablatureOnly;
  // 76 lies 12 above the open string of 64, so fret 12 is drawn as two digits, 7 apart.
  Chord& high = chord({76}, 1);
  noteOf(high).setBendPoints({{4, 6}});
  high.letRing();
  ASSERT_THAT(glyphsOf(high), ElementsAre(digitId(TabDigit0, 1), digitId(TabDigit0, 2)));
  EXPECT_FLOAT_EQ(canvas.places[1].x, noteOf(high).getDrawn().tabX + 7);
  EXPECT_THAT(sheet.calls, ElementsAre("bend 114 195", "let ring"));

  // Neither note shows a fret: 76 is held over by the tie below, and 30 is deeper than the lowest
  // string. Being a whole note, the chord has no stem or flag either.
  Chord& held = chord({76, 30}, 1);
  high.tieTo(&held);
  EXPECT_THAT(glyphsOf(held), IsEmpty());

  sheet.calls.clear();
  Chord& muted = chord({45}, 8);
  noteOf(muted).setDeadnote();
  noteOf(muted).setPalmMute();
  EXPECT_THAT(glyphsOf(muted), ElementsAre(NoteDead, SingleFlagUp));
  EXPECT_THAT(sheet.calls, ElementsAre("dead", "palm mute"));
}

TEST_F(Drawing, BeamsHangUnderTheTablatureWhateverThePitch) {
  sheet.options.display = DisplayMode::TablatureOnly;
  putBeamed({{45, 8}, {50, 8}});
  EXPECT_GT(canvas.beams.back().first.y, sheet.options.tabBottomY);
}

TEST_F(Drawing, ARestIsDrawnOnceAndASpacerNever) {
  Rest rest(NoteDuration(16, 1), true);
  for (const auto mode :
       {DisplayMode::StaffOnly, DisplayMode::TablatureOnly, DisplayMode::StaffAndTablature}) {
    sheet.options.display = mode;
    // One set of glyphs even where staff and tablature are both shown.
    EXPECT_THAT(glyphsOf(rest), ElementsAre(Rest16, Dot));
  }
  rest.setVisible(false);
  // A spacer hides its own sign but still draws the marks attached to it.
  attach(rest, DirectionType::Pedal, "sustain");
  EXPECT_THAT(glyphsOf(rest), IsEmpty());
  EXPECT_THAT(sheet.calls, ElementsAre("pedal 100 down"));
}

TEST_F(Drawing, AHighlightRepeatsTheHeadAndTheFret) {
  sheet.options.display = DisplayMode::StaffAndTablature;
  Chord& note = chord({67});
  sheet.put(note, 100);
  // Uses the places kept from the drawing before, so it must follow it. The canvas is not cleared,
  // and indexes 2 and 3 are therefore the repeated figures.
  note.highlight(canvas, sheet.options);
  ASSERT_THAT(canvas.glyphs, ElementsAre(NoteHead, digitId(TabDigit0, 3), NoteHead, digitId(TabDigit0, 3)));
  EXPECT_EQ(canvas.places[2].y, canvas.places[0].y);
  EXPECT_EQ(canvas.places[3].x, canvas.places[1].x);
}

TEST_F(Drawing, RepeatSignsBelongToTheLineOfTheirSection) {
  StartRepeat start(2);
  EndRepeat end(&start);
  // The two signs meet at one bar line. Inside a line each adds one stroke; at a line break the
  // end stays on the old line and the start goes to the new one.
  start.afterEnd = end.beforeStart = true;
  const auto strokes = [&](Bar& bar, PlaceInLine place) {
    canvas.rectangles.clear();
    sheet.position.place = place;
    sheet.put(bar, 100);
    std::vector<float> xs;
    for (const Point& stroke : canvas.rectangles) xs.push_back(stroke.x);
    return xs;
  };
  EXPECT_THAT(strokes(start, PlaceInLine::First), ElementsAre(100, 106));
  EXPECT_THAT(strokes(start, PlaceInLine::Inner), ElementsAre(100));
  EXPECT_THAT(strokes(start, PlaceInLine::Last), IsEmpty());
  EXPECT_THAT(strokes(end, PlaceInLine::First), IsEmpty());
  EXPECT_THAT(strokes(end, PlaceInLine::Inner), ElementsAre(111));
  EXPECT_THAT(strokes(end, PlaceInLine::Last), ElementsAre(115, 112));
}

TEST_F(Drawing, AnEndingClosesItsBracketAndShowsThatItLeadsBack) {
  StartRepeat start(2);
  EndRepeat end(&start);
  StartAlternative ending(&start, 0);
  EndAlternative close(&start, &ending, &end);
  end.addAlternative(&ending);
  // Once there are endings the repeat dots move to the bar that closes an ending.
  EXPECT_THAT(glyphsOf(end), IsEmpty());
  sheet.put(ending, 50);
  EXPECT_THAT(glyphsOf(close), ElementsAre(Dot, Dot));
  // The last ending does not lead back, so it loses its dots and its hook.
  close.setLast(true);
  EXPECT_THAT(glyphsOf(close), IsEmpty());
  sheet.position.place = PlaceInLine::Last;
  sheet.put(ending, 700);
  // An ending placed last in its line opens no bracket there, so only one opening is expected.
  EXPECT_THAT(sheet.calls,
              ElementsAre("open volta 52", "close volta 1 with a hook", "close volta 1 without a hook"));
}

TEST_F(Drawing, SignaturesShowTheirSigns) {
  KeyChange clef("bass^15");
  EXPECT_THAT(glyphsOf(clef), ElementsAre(ClefBass, digitId(ClefDigit0, 1), digitId(ClefDigit0, 5)));
  clef.setKey(ClefTypes{12});
  EXPECT_THAT(glyphsOf(clef), IsEmpty());

  TimeChange common;
  TimeChange compound(12, 8);
  EXPECT_THAT(glyphsOf(common), ElementsAre(TimeCommon));
  TimeChange allaBreve(2, 2);
  EXPECT_THAT(glyphsOf(allaBreve), ElementsAre(TimeCutCommon));
  ASSERT_THAT(glyphsOf(compound),
              ElementsAre(digitId(TimeDigit0, 1), digitId(TimeDigit0, 2), digitId(TimeDigit0, 8)));
  // The single 8 is set in by 10 beneath the two digits of 12.
  EXPECT_EQ(canvas.places[2].x, 110);

  const KeySignatureChange before("d", true);
  KeySignatureChange key("f", true);
  // The key before decides what is cancelled: D major's two sharps become two naturals, then F
  // major's flat follows.
  key.set(&before);
  EXPECT_THAT(glyphsOf(key), ElementsAre(Natural, Natural, Flat));
  EXPECT_EQ(sheet.measure(key).signsPadding, 48);
  sheet.options.display = DisplayMode::TablatureOnly;
  EXPECT_EQ(sheet.measure(key).signsPadding, 0);
  EXPECT_THAT(glyphsOf(key), IsEmpty());
}

TEST_F(Drawing, OnlyWrittenTempoMarksWithRoomAreShown) {
  // A mark that was never written takes no row and no room, so the one at 20 is still shown.
  TempoChange unwritten;
  TempoChange slow(8, 60);
  TempoChange fast(3, 200);
  EXPECT_EQ(sheet.measure(unwritten).tempoRow, 0);
  sheet.put(unwritten, 10);
  sheet.put(slow, 20);
  // Only 49 after the last shown mark, so it is left out. The next, at 70, is 50 away and fits, as
  // skipped marks do not count.
  sheet.put(slow, 69);
  sheet.put(fast, 70);
  EXPECT_THAT(canvas.texts, ElementsAre("= 60", "= 200"));
  // A base of 3 is no note value, so that mark shows its text without a note.
  EXPECT_THAT(canvas.glyphs, ElementsAre(NoteHead, SingleFlagDown));
}

TEST_F(Drawing, RhythmPicturesBeamTheShorterNoteOnceMore) {
  const auto beamsOf = [&](const char* name) {
    canvas.beams.clear();
    // A head at -9.2 puts the first stem at 0, which lets the spans be read directly.
    RhythmMark::drawRythm(name, canvas, -9.2f, 0, 1);
    return canvas.beamSpans(0);
  };
  EXPECT_THAT(beamsOf("rhyMarkIIEighths"), ElementsAre(Pair(0, 30)));
  EXPECT_THAT(beamsOf("rhyMarkTriplets"), IsEmpty());
  EXPECT_THAT(beamsOf("rhyMarkDottedSixteenths"), ElementsAre(Pair(0, 30), Pair(0, 30), Pair(20, 30)));
  EXPECT_THAT(beamsOf("rhyMarkScottishEighths"), ElementsAre(Pair(0, 30), Pair(0, 20)));
  EXPECT_THAT(beamsOf("waltz"), IsEmpty());
  EXPECT_THAT(log.warnings(), ElementsAre(testing::EndsWith("not know rythm : waltz")));
}

TEST_F(Drawing, TextsAppearOnceInEveryDisplayMode) {
  Lyrics syllable("la", 1);
  Section coda("Coda");
  Section unnamed("");
  for (const auto mode :
       {DisplayMode::StaffOnly, DisplayMode::TablatureOnly, DisplayMode::StaffAndTablature}) {
    sheet.options.display = mode;
    // The unnamed section leaves no trace, so three modes give three calls for the named one.
    for (Drawable* text : std::initializer_list<Drawable*>{&syllable, &coda, &unnamed}) sheet.put(*text, 10);
  }
  EXPECT_THAT(canvas.texts, ElementsAre("la", "la", "la"));
  EXPECT_EQ(sheet.calls, std::vector<std::string>(3, "section 10 Coda"));
}

TEST_F(Drawing, AbsurdChordsCostLittle) {
  sheet.options.display = DisplayMode::StaffAndTablature;
  // A chord without notes draws nothing, not even the flag of its eighth.
  EXPECT_THAT(glyphsOf(chord({}, 8)), IsEmpty());
  Chord& absurd = chord({60}, 0);
  absurd.getDuration().setDots(255);
  absurd.tremolo = 255;
  noteOf(absurd).setAccidentals(-128);
  noteOf(absurd).setOctave(255);
  noteOf(absurd).setValue(200);
  // With 255 dots asked for, the count must stay below 30, so the drawing caps such values.
  EXPECT_LT(glyphsOf(absurd).size() + canvas.beams.size(), 30u);
  // -128 accidentals are written as a double flat, the lowest spelling used.
  EXPECT_THAT(absurd.lily(false, false), testing::StartsWith("<ceses"));
}

}  // namespace
}  // namespace marlo
