/*
 * Plays along with a song on a drawn piano keyboard and checks how the answers are judged, marked
 * and summed up, then checks how a video sets the clock. Touches go in through hold() and tap(),
 * the score clock is moved by step(), stepTo() or runOn(), and the outcome is read from reports,
 * markedTicks and practiceResults. Learning stops the clock at a chord until it is answered, while
 * practice lets it run on. The score clock is simulated but judgements use real time, so most hits
 * are compared with kHit and not with one word.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <limits>
#include <thread>

#include "core/player/instrument/instrument.h"
#include "core/player/practice/practice_results.h"
#include "tests/support/log_capture.h"
#include "tests/support/playback/recording_manager.h"
#include "tests/support/svg/svg_canvas.h"

namespace marlo {
namespace {

using test::RecordingManager;
using testing::AnyOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;

/// The white keys from middle C, each 100 wide.
enum WhiteKey { kC, kD, kE, kF, kG };

/// The wall clock decides which.
const auto kHit = AnyOf("perfect", "great", "good", "bad");

/// The second track is shown, on a keyboard of one octave, and accompanied by the first.
struct Pianist : RecordingManager {
  explicit Pianist(const std::string& music) : RecordingManager({{"c1"}, {music}}) {
    setupInstrumentCanvas(std::make_shared<test::SvgCanvas>(), std::make_shared<test::SvgCanvas>());
    // Eight white keys share the 800, which gives the width of 100 that hold() counts on.
    instrumentCanvas->changeDimension(800, 500);
    selectTrack(1);
  }

  void drawScore() override {}

  // The list is the full set of fingers that are down: a key missing from it is released, and an
  // empty list lets go of everything. A finger lands in the middle of its key, for kE at 2 * 100 +
  // 50 = 250, close to the lower edge.
  void hold(const std::vector<WhiteKey>& keys) {
    std::vector<TouchPoint> points;
    for (const WhiteKey key : keys) points.push_back({static_cast<float>(key * 100 + 50), 490});
    tapOnInstrumentView(points);
  }

  void tap(WhiteKey key) {
    hold({key});
    hold({});
  }

  /// Runs the clock until it stands still.
  double runOn() {
    // The limit lies far beyond these short songs, so the clock is held by a waiting chord or by
    // the end of the song.
    stepTo(60'000);
    return player->scoreTimeMs();
  }

  std::vector<std::string> takeJudgements() {
    std::vector<std::string> words;
    for (const ScoreReport& report : std::exchange(reports, {})) words.push_back(report.judgement);
    return words;
  }
};

TEST(PianoKeys, SoundLikeTheShownTrackWhileTheyAreHeld) {
  Pianist pianist("c'4");
  pianist.selectPiano();
  pianist.hold({kC});
  // The c' is still down and must not start a second time.
  pianist.hold({kC, kE});
  // Another track is shown while the keys are held. The releases must still go to track 1, where
  // the notes began.
  pianist.selectTrack(0);
  pianist.hold({});
  EXPECT_THAT(pianist.takeSounds(), ElementsAre("+60 t1 v127", "+64 t1 v127", "-60 t1", "-64 t1"));
  EXPECT_THAT(pianist.reports, IsEmpty());
}

TEST(PianoLearning, WaitsAtEachChordAndHurriesInBetween) {
  Pianist pianist("c'4 <d' f'> e'2");
  pianist.heroModeLearningWithPiano();
  pianist.play();
  pianist.step(99);
  // Between chords the score runs about twice as fast as the steps.
  EXPECT_EQ(pianist.player->scoreTimeMs(), 200);
  EXPECT_NEAR(pianist.runOn(), 3000, 20);
  // The accompaniment is silenced while the clock waits, and the learner's own c' is not played
  // for them.
  EXPECT_THAT(pianist.takeSounds(), ElementsAre(StartsWith("+48 t0"), "-48 t0"));

  pianist.tap(kC);
  EXPECT_NEAR(pianist.runOn(), 3500, 20);
  pianist.hold({kD});
  // The g' is not in the chord and f' is still missing, so the clock stays at 3500.
  pianist.hold({kD, kG});
  EXPECT_NEAR(pianist.runOn(), 3500, 20);
  // Real time has to pass here, because the judgement goes by the wall clock; the delay makes the
  // answer a sure "bad".
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  pianist.hold({kD, kG, kF});
  pianist.hold({});
  EXPECT_NEAR(pianist.runOn(), 4000, 20);
  pianist.tap(kD);
  EXPECT_EQ(pianist.player->instrument().noteColor, RED);
  pianist.runOn();

  EXPECT_THAT(pianist.takeJudgements(), ElementsAre(kHit, "bad", "wrong"));
  // The results are keyed by tick. With this resolution a quarter is one tick, so the three chords
  // are 0, 1 and 2.
  ASSERT_EQ(pianist.getResolution(), 4u);
  // Two of three ticks were answered, which gives 0.666667 twice. The total in learning is a tenth
  // of that, while the practice test below gets its full 0.5.
  EXPECT_THAT(pianist.practiceResults,
              ElementsAre(R"({"accuracy":0.666667,"reactivity":0.666667,"total":0.0666667,)"
                          R"("waveform":{"ms_size":20,"data":[]},"sync":{"0":0,"1":0,"2":0},"results":{)"
                          R"("0":{"timeout":0,"accu":1,"reac":1,"color":1},)"
                          R"("1":{"timeout":0,"accu":1,"reac":1,"color":1},)"
                          R"("2":{"timeout":1,"accu":0,"reac":0,"color":2}}})"));
  // Handing the results over empties them, so the next run starts from nothing.
  EXPECT_THAT(pianist.player->getJsonScore(), EndsWith(R"("sync":{},"results":{}})"));
}

TEST(PianoLearning, StopsWaitingWhenNoAnswerCanCome) {
  const std::function<void(Pianist&)> changes[] = {&Pianist::midiMode, &Pianist::rhythmMode, &Pianist::back,
                                                   [](Pianist& pianist) { pianist.selectTrack(1); }};
  for (const auto& change : changes) {
    Pianist pianist("c'4 d'");
    pianist.heroModeLearningWithPiano();
    pianist.play();
    pianist.runOn();
    change(pianist);
    // Read after the change, because back() moves the clock itself.
    const double before = pianist.player->scoreTimeMs();
    pianist.step(10);
    EXPECT_GT(pianist.player->scoreTimeMs(), before) << &change - changes;
    pianist.tap(kC);
    // The blue mark is from the wait. A green or red one would mean that the key was still judged.
    EXPECT_THAT(pianist.markedTicks, ElementsAre(Pair(0, BLUE))) << &change - changes;
  }
}

TEST(PianoPractice, GoesOnPaysForHoldingAndMissesTheRest) {
  Pianist pianist("c'4 d' e'8 r f'4");
  pianist.heroModePracticeWithPiano();
  pianist.play();
  pianist.stepTo(3100);
  pianist.hold({kC});
  const double points = pianist.reports.at(0).points;
  pianist.stepTo(3130);
  pianist.hold({});
  // Holding c' from 3100 to 3130 brings three "inc" reports, each worth one point.
  EXPECT_EQ(pianist.reports.back().score, points + 3);
  pianist.stepTo(4400);
  EXPECT_THAT(pianist.takeJudgements(), ElementsAre(kHit, "inc", "inc", "inc", "miss"));

  // An answer during the rest belongs to the note before it.
  pianist.tap(kE);
  pianist.highlightTick(0);
  pianist.runOn();
  EXPECT_THAT(pianist.takeJudgements(), ElementsAre(kHit, "miss"));
  // A quarter is two ticks here, because of the eighth. The missed d' at tick 2 turns red after
  // tick 4 has become the current one.
  EXPECT_THAT(pianist.markedTicks, ElementsAre(Pair(0, BLUE), Pair(0, GREEN), Pair(2, BLUE), Pair(4, BLUE),
                                               Pair(2, RED), Pair(4, GREEN), Pair(6, BLUE), Pair(6, RED)));
  // Two of the four notes, c' and e', were answered.
  EXPECT_THAT(pianist.practiceResults,
              ElementsAre(StartsWith(R"({"accuracy":0.5,"reactivity":0.5,"total":0.5,)")));
  EXPECT_EQ(pianist.stops, 1);
}

TEST(PracticeResults, ATickKeepsItsFirstResultWhileTheMeansCountAll) {
  PracticeResults results;
  std::vector<float> samples(479, -0.25f);
  // An infinite sample has to count as nothing, or it would spoil the sum of its whole block.
  samples[0] = std::numeric_limits<float>::infinity();
  results.addSignal(samples);
  // 400'000 gives a reactivity of 0.5 and one less gives 1, so the two records lie on either side
  // of a limit.
  results.record(96, ResultHero::of(false, 400'000, 1));
  results.addSignal(std::vector{1.0f});
  results.record(96, ResultHero::of(false, 399'999, 1));
  // The waveform adds up magnitudes in blocks of 160 samples: 160 * 0.25 is 40, the first block
  // lacks the infinite sample, and the last has 159 * 0.25 + 1 = 40.75. At the first record two
  // blocks were complete, hence the sync at 0.04 s. The mean of 0.5 and 1 is 0.75, and the total
  // fits 0.3 * 1 + 0.7 * 0.75.
  EXPECT_EQ(results.json(1), R"({"accuracy":1,"reactivity":0.75,"total":0.825,)"
                             R"("waveform":{"ms_size":20,"data":[39.75,40,40.75]},"sync":{"96":0.04},)"
                             R"("results":{"96":{"timeout":0,"accu":1,"reac":0.5,"color":0}}})");
}

TEST(Video, SetsTheClockBetweenSyncPoints) {
  constexpr double kUnmoved = 0;
  struct Case {
    const char* map;
    float seconds;
    double scoreMs;
  };
  // The five notes are at 3000 to 5000 ms.
  const char* const map = R"({"0": 1, "50": 3, "100": 3.99})";
  // Times count in hundredths of a second, and a span is divided by its length plus one: 2.004 s
  // is 200, and between 100 and 300 that is 100 / 201. A key counts as a share of the largest key,
  // so 50 of 100 lies half way from the first note to the last, at 4000 ms. Before the first point
  // the clock runs up from 0. Past the last point, or with a time or map that cannot be used, it
  // stays put.
  const Case cases[] = {
      {map, 0.01f, 3000.0 / 101},
      {map, 1, 3000.0 * 100 / 101},
      {map, 2.004f, 3000 + 1000.0 * 100 / 201},
      {map, 3.5f, 4500},
      {map, 4, kUnmoved},
      {map, -1, kUnmoved},
      {map, std::numeric_limits<float>::quiet_NaN(), kUnmoved},
      {R"({"0": 0.99})", 0.5f, 1500},
      {R"({"10": 0.99, "010": 9})", 0.5f, 2500},
      {R"({"start": 0.99, "3": "1", "4": [], "2": -5, "1": 1e300})", 0.5f, 1500},
      {R"({"0": 0, "99999999999999999999": 4e7})", 2e7f, 4000},
      {"{}", 0.5f, kUnmoved},
      {R"({"0": 1)", 0.5f, kUnmoved},
  };
  const test::LogCapture log;
  for (const Case& sync : cases) {
    Pianist viewer("c'4 d' e' f' g'");
    viewer.videoMode(1, sync.map);
    viewer.syncVideoToScore(sync.seconds);
    EXPECT_NEAR(viewer.player->scoreTimeMs(), sync.scoreMs, 0.01) << sync.map << " at " << sync.seconds;
  }
  EXPECT_THAT(log.warnings(), Contains(HasSubstr("video map")));
}

TEST(Video, ShowsItsTrackAndSoundsOnlyWhilePlaying) {
  Pianist viewer("c'4 d' e'");
  viewer.selectTrack(0);
  viewer.heroModeLearningWithPiano();
  viewer.videoMode(1, R"({"0": 0, "1": 10})");
  viewer.syncVideoToScore(7);
  // The points run from the first note at 3000 to the last at 4000 ms, so 7 of 10 s is about 3700
  // ms, within the d' at tick 1.
  EXPECT_EQ(std::get<0>(viewer.highlight), 1u);
  viewer.syncVideoToScore(1);
  EXPECT_EQ(std::get<0>(viewer.highlight), 0u);
  EXPECT_THAT(viewer.takeSounds(), Each(StartsWith("-")));

  viewer.play();
  // Drops what play() started, so that the next check sees just the change made by the video.
  viewer.takeSounds();
  viewer.syncVideoToScore(7);
  EXPECT_THAT(viewer.takeSounds(), ElementsAre("-60 t1", StartsWith("+62 t1")));
}

}  // namespace
}  // namespace marlo
