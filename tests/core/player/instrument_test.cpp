/*
 * Plays short scores and checks, as lists of strings, what each instrument view draws. Stage gives
 * the manager two canvases, background and notes, which file their draw calls by kind until a
 * clear empties them. Tests pick an instrument, move the clock to a time and compare the list of
 * one kind. The expected numbers follow from the first note being due at 3000 ms and a quarter
 * lasting 500 ms.
 */
#include "core/player/instrument/instrument.h"

#include <gmock/gmock.h>

#include <cmath>

#include "core/base/limits.h"
#include "core/base/text.h"
#include "core/canvas/blank_canvas.h"
#include "tests/support/playback/recording_manager.h"

namespace marlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Lists what is on it by kind, in whole units: "rect" gives "x y width height colour".
class ListingCanvas : public BlankCanvas {
 public:
  using BlankCanvas::BlankCanvas;

  void clearRect(float, float, float, float) override { drawn.clear(); }
  void fill() override { add("path", {}, paint()); }
  void fillRect(float x, float y, float width, float height) override {
    add("rect", {x, y, width, height}, paint());
  }
  void strokeRect(float x, float y, float width, float height) override {
    add("frame", {x, y, width, height}, "");
  }
  void disque(float x, float y, float radius) override { add("disc", {x, y, radius}, paint()); }
  void cercle(float x, float y, float radius) override { add("ring", {x, y, radius}, paint()); }
  using BlankCanvas::fillText;
  void fillText(const std::string& text, float, float) override { add("text", {}, text); }
  void drawImg(const std::string& name, float x, float y, float scale) override {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
    add("picture", {x, y}, name.substr(name.rfind('/') + 1) + " " + to_string(scale));
  }

  // Reading a kind that was not drawn adds an empty list, so a test can compare it with no
  // entries.
  std::map<std::string, std::vector<std::string>> drawn;

 private:
  std::string paint() const {
    const StyleContainer& style = getFillStyle();
    return style.getColor() + (style.getOpacity() < 1 ? " " + to_string(style.getOpacity()) : "");
  }

  void add(const std::string& kind, std::initializer_list<float> numbers, const std::string& rest) {
    std::string line;
    for (float number : numbers) line += to_string(std::lround(number)) + " ";
    drawn[kind].push_back(line + rest);
  }
};

struct Stage : test::RecordingManager {
  explicit Stage(const std::vector<test::Track>& tracks, uint32_t width = 854, uint32_t height = 480)
      : RecordingManager(tracks),
        background(std::make_shared<ListingCanvas>(width, height)),
        notes(std::make_shared<ListingCanvas>(width, height)) {
    setupInstrumentCanvas(background, notes);
  }

  void playTo(double timeMs) {
    play();
    stepTo(timeMs);
  }

  std::shared_ptr<ListingCanvas> background;
  std::shared_ptr<ListingCanvas> notes;
};

TEST(Lanes, FishFallToTheirMedusasUntilHit) {
  Stage stage({{"c'4 <cis' d' dis'> dis'"}});
  stage.rhythmMode();
  EXPECT_THAT(stage.background->drawn["picture"],
              ElementsAre("38 442 meduse-rose.png 0.8", "297 442 meduse-verte.png 0.8",
                          "557 442 meduse-violette.png 0.8", "816 442 meduse-jaune.png 0.8"));
  stage.playTo(2500);
  // The note is 500 ms away and 442 - 219 = 223 units above its medusa, so a fish falls about
  // 0.446 units a millisecond.
  EXPECT_THAT(stage.notes->drawn["picture"], ElementsAre("38 219 fish-rose.png 0.7"));

  stage.stepTo(2900);
  // The four lanes are 854 / 4 = 213.5 wide, so x = 213 is still in the first.
  stage.tapOnInstrumentView({{213, 0}});
  stage.stepTo(2950);
  // The next chord is 550 ms away: 442 - 550 x 0.446 = 197. Its third note has no fish, since a
  // triad asks for two lanes.
  EXPECT_THAT(
      stage.notes->drawn["picture"],
      ElementsAre("38 442 meduse-rose.png 0.9", "297 197 fish-vert.png 0.7", "557 197 fish-violet.png 0.7"));
}

TEST(Instrument, OnlyTheDrumKitShowsPercussion) {
  Stage stage({{"c'4"}, {"c,4", 128}});
  stage.selectAllTracks();
  stage.rhythmMode();
  stage.playTo(2900);
  EXPECT_THAT(stage.notes->drawn["picture"], SizeIs(1));
  stage.selectDrums();
  stage.stepTo(3100);
  EXPECT_THAT(stage.notes->drawn["ring"], SizeIs(1));
}

TEST(Piano, SpansThePartFromAC) {
  // The keys start at the C at or below the lowest note and span at least an octave, so c' to e'
  // shows the 8 white keys up to c''. The second part shows c to a'', 7 + 7 + 6 = 20.
  const std::pair<const char*, size_t> whiteKeys[] = {{"c'4 e'", 8}, {"d4 gis''", 20}};
  for (const auto& [music, count] : whiteKeys) {
    Stage stage({{music}});
    stage.selectPiano();
    EXPECT_THAT(stage.background->drawn["frame"], SizeIs(count)) << music;
  }
}

TEST(Piano, LightsSoundingKeysAndDropsBarsOnThem) {
  // Eight white keys of 100 x 200, whose top is at 302; a bar falls 0.2 a millisecond.
  Stage stage({{R"(\time 2/4 d'4 cis' r2)"}}, 800, 502);
  stage.selectPiano();
  stage.playTo(3250);
  // d' has 250 ms left, so its bar reaches 50 units up from y 300, less a gap of 1. cis' ends 750
  // ms from now: 300 - 750 x 0.2 = 150. The first two rectangles light the d' key, narrow between
  // the black keys and wide below them.
  EXPECT_THAT(stage.notes->drawn["rect"],
              ElementsAre("126 303 48 198 #00a4fd", "101 423 98 78 #00a4fd", "101 250 98 49 #00a4fd",
                          "76 150 48 99 #00a4fd", "0 150 800 1 #aaaaaa"));
  EXPECT_THAT(stage.notes->drawn["text"], ElementsAre("2"));
}

TEST(Piano, BlackKeysLieOverWhiteOnes) {
  Stage stage({{"c'4"}}, 800, 502);
  stage.selectPiano();
  // The black key covers x 75 to 125 down to y 422, so the first two points give cis' and d'.
  // {130, 310} is d' again and is listed once; {10, 301} lies above the keys and gives nothing.
  EXPECT_THAT(stage.player->instrument().tapOn({{110, 310}, {110, 430}, {130, 310}, {10, 301}, {790, 500}}),
              ElementsAre(61, 62, 72));
}

TEST(Piano, StavesAreBlueRedAndGreenInTurn) {
  Stage stage({{"c'4"}, {"d'4"}, {"e'4"}, {"f'4"}});
  stage.selectAllTracks();
  stage.selectPiano();
  stage.playTo(2000);
  using testing::EndsWith;
  EXPECT_THAT(stage.notes->drawn["rect"],
              ElementsAre(EndsWith(MARLO_BLUE_COLOR), EndsWith(MARLO_RED_COLOR), EndsWith(MARLO_GREEN_COLOR),
                          EndsWith(MARLO_BLUE_COLOR)));
}

TEST(Fretboard, PutsAFadingFingerOnStringAndFret) {
  struct Case {
    const char* music;
    FretboardStyle style;
    std::vector<std::string> discs;
  };
  // Turning round both strings and nut mirrors the point in 854 x 480: 854 - 62 = 792 and 480 -
  // 412 = 68. An open string gets a finger too, but cis''' would be fret 21, for which nothing is
  // drawn.
  const Case cases[] = {
      {R"(f'4\1)", {}, {"62 412 13 #00a4fd 0.75"}},
      {R"(f'4\1)", {.reverseStrings = true, .nutOnLeft = false}, {"792 68 13 #00a4fd 0.75"}},
      {R"(f'4\1)", {.neckHeight = 120, .centreNeck = false}, {"62 463 13 #00a4fd 0.75"}},
      {R"(e,4\6)", {}, {"15 69 13 #00a4fd 0.75"}},
      {R"(cis'''4\1)", {}, {}},
  };
  for (const auto& [music, style, discs] : cases) {
    Stage stage({{music}});
    stage.selectGuitar(style.neckHeight, style.centreNeck, style.reverseStrings, !style.nutOnLeft);
    stage.playTo(3000);
    stage.stepTo(3250);
    EXPECT_EQ(stage.notes->drawn["disc"], discs) << music;
  }
}

TEST(Fretboard, TheChordFinderNeedsNoScore) {
  Instrument instrument;
  ListingCanvas canvas(854, 480);
  // Entry 0 is string 1, so fret 1 lands where f' does on the fretboard. 0, -1, fret 21 and the
  // seventh entry, which has no string, draw nothing.
  instrument.chordFinderFrets = {1, 0, -1, 21, 0, 0, 5};
  instrument.drawChordFinderGuitar(canvas);
  instrument.drawChordFinderNotes(canvas);
  EXPECT_THAT(canvas.drawn["disc"], ElementsAre("62 412 13 #00a4fd"));
}

TEST(Tablature, ZoomsInUntilCloseNotesAreReadable) {
  // Lanes of 100. Notes 250 ms apart need a window of 3333 ms to reach a radius above 30.
  Stage stage({{R"(g'8\1 a'\1 c4\5)"}}, 1000, 650);
  stage.selectGuitarTab();
  stage.playTo(3100);
  EXPECT_THAT(stage.notes->drawn["text"], ElementsAre("3", "5", "3"));
  // 1000 / 3333 is 0.3 units a millisecond, so notes 250 ms apart are 75 apart and the radius is
  // half of that. c is 400 ms away: 38 + 120 = 158. The sounding g' waits at 38.
  EXPECT_THAT(stage.notes->drawn["disc"],
              ElementsAre("38 76 38 #00a4fd", "83 76 38 #00a4fd", "158 476 38 #00a4fd"));
}

TEST(Tablature, AFrameShowsOnlyTheFirstOfAFloodOfNotes) {
  const auto notesShown = [](const std::string& value, int chords, const std::string& between) {
    std::string chord = "{ <";
    for (int note = 0; note < 100; ++note) chord += "e' ";
    chord += ">" + value + " }";
    std::string music = chord;
    while (--chords > 0) music += between + chord;
    Stage stage({{between == " " ? music : "<<" + music + ">>"}});
    stage.playTo(3100);
    stage.selectGuitarTab();
    stage.step(1);
    return stage.notes->drawn["text"].size();
  };
  // 50 voices of 100 notes start 5000 at once, which the limit cuts. The 150 chords of the second
  // case follow each other 31.25 ms apart.
  EXPECT_EQ(notesShown("1", 50, R"( \\ )"), limits::kMaxNotesInFrame);
  EXPECT_THAT(notesShown("64", 150, " "), testing::AllOf(testing::Gt(1000u), testing::Lt(10'000u)));
}

TEST(DrumKit, RingsFadeOnTheirDrums) {
  Stage stage({{"<c, g,, fis,>4", 128}}, 1446, 900);
  stage.selectDrums();
  EXPECT_GT(stage.background->drawn["path"].size(), 50u);
  stage.playTo(3000);
  stage.stepTo(3125);
  EXPECT_THAT(stage.notes->drawn["ring"],
              testing::UnorderedElementsAre("560 500 40 #04749C 0.75", "124 290 40 #04749C 0.75"));
}

TEST(Instrument, SurvivesACanvasWithoutArea) {
  Stage stage({{"c'4 d'"}}, 0, 0);
  stage.playTo(3100);
  for (InstrumentKind kind : {InstrumentKind::Piano, InstrumentKind::Fretboard, InstrumentKind::TabLanes,
                              InstrumentKind::Drums, InstrumentKind::Rhythm}) {
    stage.player->instrument().kind = kind;
    stage.realrefreshInstrument(false);
    stage.tapOnInstrumentView({{0, 0}});
  }
  // Rhythm comes last in the list, and even there a tap on a view without width must not be
  // judged.
  EXPECT_THAT(stage.reports, IsEmpty());
}

}  // namespace
}  // namespace marlo
