/*
 * Plays synthesized sound into a whole player and checks how the two microphone modes follow it.
 * In learning mode the clock stops at a chord until it is heard; in practice it runs on, and
 * unplayed notes time out. Sound goes in through processSignal, time through step or stepTo, and
 * the outcome is read from the marks, the stop count and the JSON results that the
 * RecordingManager collects. The last test checks which player owns the one matcher.
 */
#include <cmath>
#include <nlohmann/json.hpp>

#include "core/analysis/learning.h"
#include "tests/core/analysis/listening.h"
#include "tests/support/playback/recording_manager.h"

namespace marlo {
namespace {

using nlohmann::json;
using test::RecordingManager;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using testing::StartsWith;
using MicrophoneModes = test::Listening;

/// The wall clock decides whether an answer was prompt.
const auto kAnswered = AnyOf(GREEN, ORANGE);

void feed(RecordingManager& manager, const test::Sound& sound) {
  manager.processSignal(sound.data(), static_cast<int>(sound.size()));
}

void playKeys(RecordingManager& manager, const std::vector<int>& keys, int program = test::kPianoProgram) {
  feed(manager, test::synthesized(keys, program, 3));
}

/// Runs the clock until it stands still, and gives its time to the nearest quarter of a second.
double runOn(RecordingManager& manager) {
  manager.stepTo(60'000);
  // 3500 ms gives 14 quarters of a second, hence 3.5, which hides small differences in where the
  // clock stops.
  return std::round(manager.player->scoreTimeMs() / 250) / 4;
}

TEST_F(MicrophoneModes, LearningWaitsForTheRightNoteOrTriad) {
  for (const int program : {test::kPianoProgram, test::kNylonGuitarProgram}) {
    RecordingManager manager({{"a4 <c' e' g'> e,"}, {"c''2."}});
    manager.heroModeLearning();
    manager.play();
    // The notes lie at 3, 3.5 and 4 seconds, so this time tells which of them the player is
    // waiting for.
    EXPECT_EQ(runOn(manager), 3);
    // Two seconds of silence must neither time the note out nor move the clock.
    feed(manager, test::silence(20));
    playKeys(manager, {59}, program);
    EXPECT_EQ(runOn(manager), 3);

    playKeys(manager, {57}, program);
    EXPECT_EQ(runOn(manager), 3.5);
    playKeys(manager, {62, 65, 69}, program);
    // This chord shares the root 60 with the expected one, which is not enough.
    playKeys(manager, {60, 63, 68}, program);
    EXPECT_EQ(runOn(manager), 3.5);

    playKeys(manager, {60, 64, 67}, program);
    EXPECT_EQ(runOn(manager), 4);
    EXPECT_THAT(manager.practiceResults, IsEmpty());
    playKeys(manager, {40}, program);
    runOn(manager);

    EXPECT_EQ(manager.stops, 1);
    EXPECT_THAT(manager.takeSounds(), Each(StartsWith("-"))) << "no part may sound into the microphone";
    const unsigned quarter = manager.getResolution() / 4;
    EXPECT_THAT(manager.markedTicks,
                ElementsAre(Pair(0, BLUE), Pair(0, kAnswered), Pair(quarter, BLUE), Pair(quarter, kAnswered),
                            Pair(2 * quarter, BLUE), Pair(2 * quarter, kAnswered)));
    ASSERT_THAT(manager.practiceResults, SizeIs(1));
    const json results = json::parse(manager.practiceResults[0]);
    EXPECT_EQ(results["accuracy"], 1);
    // A tenth of what practice gives for the same playing: 0.1 * (0.3 * accuracy + 0.7 *
    // reactivity), with an accuracy of 1.
    EXPECT_NEAR(results["total"].get<double>(), 0.03 + 0.07 * results["reactivity"].get<double>(), 1e-6);
  }
}

TEST_F(MicrophoneModes, PracticeGoesOnAndTimesOutWhatIsNotPlayed) {
  RecordingManager manager({{"c'4 e' g' c''"}});
  const unsigned quarter = manager.getResolution() / 4;
  manager.heroModePractise();
  manager.changeTempoWithRatio(0.5);
  manager.play();
  // From here on a quarter lasts ten windows. The user plays the first note, a wrong one, the third, and
  // stops.
  manager.stepTo(3001);
  for (const std::vector<int>& keys : {std::vector{60}, {66}, {67}, {}}) {
    const test::Sound sound = test::synthesized(keys, test::kPianoProgram, 10);
    // Sound and clock advance together, 800 samples being 100 ms at 8000 Hz. The loop ends with
    // the run, so that nothing is fed to a stopped player.
    for (size_t window = 0; window < 10 && manager.stops == 0; ++window) {
      manager.processSignal(&sound[window * test::kWindowSamples], test::kWindowSamples);
      manager.step(100);
    }
  }

  EXPECT_EQ(manager.stops, 1);
  ASSERT_THAT(manager.practiceResults, SizeIs(1));
  const json run = json::parse(manager.practiceResults[0]);
  // The results are keyed by tick, written as text; chord counts the quarters from 0.
  const auto of = [&](const char* member, unsigned chord) {
    return run[member].at(std::to_string(chord * quarter));
  };
  const json missed = {{"timeout", 1}, {"accu", 0}, {"reac", 0}, {"color", 2}};
  const json prompt = {{"timeout", 0}, {"accu", 0.5}, {"reac", 0.5}, {"color", 1}};
  const json late = {{"timeout", 0}, {"accu", 0.5}, {"reac", 0.25}, {"color", 0}};
  EXPECT_EQ(run["results"].size(), 4u);
  for (const unsigned chord : {0, 2}) {
    EXPECT_TRUE(of("results", chord) == prompt || of("results", chord) == late) << run["results"];
    // With a second to the quarter, chord 2 begins at 2.0 and has to be recognized between 2.09
    // and 2.21.
    EXPECT_NEAR(of("sync", chord).get<double>(), chord + 0.15, 0.06);
  }
  EXPECT_EQ(of("results", 1), missed);
  EXPECT_EQ(of("sync", 1), 2.1) << "the first window after its second has run out";
  EXPECT_EQ(of("results", 3), missed);
  // Two notes at 0.5 and two missed ones: (0.5 + 0 + 0.5 + 0) / 4.
  EXPECT_EQ(run["accuracy"], 0.25);
  EXPECT_NEAR(run["total"].get<double>(), 0.3 * 0.25 + 0.7 * run["reactivity"].get<double>(), 1e-6);
  const std::vector<double> levels = run["waveform"]["data"];
  ASSERT_THAT(levels, SizeIs(200));
  // Just past the middle the third note sounds, while the last level falls into the closing
  // silence.
  EXPECT_GT(levels[102], 100 * levels[199]);
}

TEST_F(MicrophoneModes, TheMatcherServesTheLatestPlayerAndEndsWithIt) {
  const std::vector<test::Track> song = {{"a4 b"}};
  auto first = std::make_unique<RecordingManager>(song);
  auto second = std::make_unique<RecordingManager>(song);
  for (RecordingManager* manager : {first.get(), second.get()}) {
    manager->heroModeLearning();
    manager->play();
    runOn(*manager);
  }
  // The second player has taken the matcher over by now, so the end of the first must not switch
  // it off.
  first.reset();
  playKeys(*second, {57});
  EXPECT_EQ(runOn(*second), 3.5);

  second.reset();
  EXPECT_FALSE(learning::is_enabled());
  // With both players gone, a note fed and then heard must not reach a callback of theirs.
  learning::feed_note(0, 59);
  hear(test::synthesized({59}, test::kPianoProgram, 3));
}

}  // namespace
}  // namespace marlo
