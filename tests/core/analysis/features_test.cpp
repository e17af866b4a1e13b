/*
 * Checks the measurements of one window, the model classifier and the note matcher against
 * hand-made spectra, so that the expected numbers can be worked out on paper. soundNotes plants a
 * function in host.spectrum, which fft_external runs in place of the transform, and then resets
 * the features so that the next getter asks for it. Until such a reset the getters share one
 * transform. Where a matching test hears silence, the planted spectrum counts, not the samples.
 */
#include "core/analysis/features.h"

#include <map>
#include <memory>
#include <utility>

#include "core/analysis/learning.h"
#include "core/analysis/misc.h"
#include "core/analysis/params.h"
#include "core/base/error.h"
#include "tests/core/analysis/listening.h"

namespace marlo {
namespace {

using test::host;
using testing::ElementsAre;
using testing::IsEmpty;
using Notes = std::vector<unsigned char>;

struct Features : test::Listening {
  Features() { params::setUpForListening(0.5f); }

  /// From now on, all the bins of each of these notes have that height, and the others none.
  static void soundNotes(const std::map<int, float>& heights) {
    // The heights are captured by value because the function runs later, at the next transform.
    // Bin 0 is left out, since its frequency is 0 and belongs to no note.
    host.spectrum = [heights](std::span<float> bins) {
      for (size_t bin = 1; bin < bins.size(); ++bin) {
        const auto note = heights.find(misc::freq_to_midi(static_cast<double>(bin) * params::max_freq_error));
        if (note != heights.end()) bins[bin] = note->second;
      }
    };
    features::reset();
  }

  /// The same for the harmonic product spectrum; no two of the notes may be one or two octaves apart.
  static void soundNotesWithOctaves(std::map<int, float> heights) {
    // The loop runs over a copy because it inserts into heights. {57: 0.8} becomes {57: 0.8, 69:
    // 1}, and the factor 1 at the octave leaves 57 its own height in the product.
    for (const auto& [note, height] : std::map(heights)) heights[note + misc::kOctave] = 1;
    soundNotes(heights);
  }
};

TEST(NoteNames, CoverThePiano) {
  const std::pair<int, const char*> keys[] = {{21, "A0"}, {59, "B3"}, {60, "C4"}, {70, "A#4"}, {108, "C8"}};
  for (const auto& [midi, name] : keys) {
    EXPECT_STREQ(misc::midi_to_note(midi), name);
    EXPECT_EQ(misc::note_to_midi(name), midi);
    EXPECT_EQ(misc::freq_to_midi(test::hertzOf(midi - 0.49)), midi);
  }
  EXPECT_STREQ(misc::midi_to_note(20), "");
  EXPECT_STREQ(misc::midi_to_note(109), "");
  EXPECT_EQ(misc::note_to_midi("H2"), -1);
}

TEST_F(Features, OfTheSamples) {
  // The energy is sqrt(9 + 16 + 144) = 13, just under the threshold of 13.5, so get_vad gives 0.
  // The -0.0 must not pass for a negative number, or there would be more than two crossings.
  for (const float sample : {3.0f, -4.0f, 0.0f, -0.0f, 12.0f}) params::window_sample.push_back(sample);
  params::setLevelThreshold(13.5f);
  EXPECT_EQ(features::get_energy(), 13);
  EXPECT_EQ(features::get_vad(), 0);
  EXPECT_EQ(features::get_zero_crossing(), 2);
  EXPECT_EQ(features::get_zero_crossing_rate(), 20);
}

TEST_F(Features, OfTheSpectrumComeFromOneTransform) {
  // A3 with three overtones, of which the first is the loudest.
  soundNotes({{57, 2}, {69, 4}, {76, 2}, {81, 1}});
  const lvector<float>& notes = features::get_custom_chroma();
  ASSERT_EQ(notes.size(), 87u);
  EXPECT_EQ(notes[57 - 21], 0.5f);
  EXPECT_EQ(notes[58 - 21], 0);
  EXPECT_EQ(features::get_midi_note(), 57);
  EXPECT_EQ(features::get_midi_note_three(), 57);
  EXPECT_EQ(misc::freq_to_midi(features::get_fondamental()), 57);
  EXPECT_EQ(misc::imax(features::get_chroma().begin(), 12), 9);
  EXPECT_NEAR(features::get_purity(), 100, 1);
  lvector<unsigned char> chord;
  chord.reserve(3);
  // Only 69 fits the sound, for one third of the chord; 0 and 200 lie off the piano but still
  // count in the divisor.
  for (const unsigned char note : Notes{0, 69, 200}) chord.push_back(note);
  EXPECT_NEAR(features::get_chord_purity(chord), 100.0 / 3, 1);
  EXPECT_EQ(host.transforms, 1);
}

TEST_F(Features, TheClassifierPicksTheBestModel) {
  host.spectrum = [](std::span<float> bins) { bins[0] = 2, bins[1] = 1; };
  EXPECT_EQ(features::get_midi_note_gaussian(), -1);

  // Stored as two columns, and read as two rows: it gives the point (1, 0.5).
  features::projection = Matrice(params::fftbuffersize / 2, 2, {1, 0, 0, 1});
  features::projection.transposed = true;
  const Matrice shape(2, 2, {2, 1, 1, 4});
  std::vector<GMM> models(misc::kKeyCount, GMM{{{1, shape, Matrice(2, 1, {9, 9}), 0}}});
  // The point (1, 0.5) lies (1, 0.5) away from the first centre, which under shape makes 2 + 1 + 1
  // = 4, hence 10 - 4 / 2 = 8. It lies on the second centre, hence 4. Weighted, that is 2 + 3 = 5.
  // Keys 60 and 70 tie, and the lower one is reported.
  models[60 - 21] =
      models[70 - 21] = {{{0.25f, shape, Matrice(2, 1), 10}, {0.75f, shape, Matrice(2, 1, {1, 0.5}), 4}}};
  features::models = models.data();
  features::reset();
  EXPECT_EQ(features::get_midi_note_gaussian(), 60);
  EXPECT_DOUBLE_EQ(features::get_probability(), 0.25 * (10 - 4.0 / 2) + 0.75 * 4);
  EXPECT_THROW(shape * Matrice(3, 1), MarloException);
}

using Matching = Features;

TEST_F(Matching, ANoteMayBeAnOctaveOffButMustStandOut) {
  soundNotesWithOctaves({{57, 1}});
  for (const unsigned char note : Notes{45, 57, 69}) EXPECT_EQ(learning::note_match(note), 1) << int{note};
  for (const unsigned char note : Notes{33, 56, 64}) EXPECT_EQ(learning::note_match(note), 0) << int{note};

  // About 15 % of the sound is enough for a low note only.
  soundNotesWithOctaves(
      {{56, 1}, {57, .8f}, {58, .8f}, {59, .8f}, {60, .8f}, {61, .8f}, {62, .8f}, {63, .8f}});
  // 56 holds 1 of 1 + 7 * 0.8 = 6.6, about 0.15. That is too little when 56 itself is expected,
  // but enough for 44, an octave below.
  EXPECT_EQ(learning::note_match(56), 0);
  EXPECT_EQ(learning::note_match(44), 1);
}

TEST_F(Matching, AChordNeedsItsMainNoteAndTheStrongestClasses) {
  struct Case {
    std::map<int, float> heard;
    Notes expected;
    int matches;
  };
  // In the first case 64, 60 and 67 are the three strongest, ahead of 62. The third expects only
  // two classes, as 72 repeats the class of 60, so 62 in third place does no harm. In the fourth
  // 62 pushes 67 out of the first three. The fifth fails although its three classes all sound. An
  // empty chord does not match.
  const Case cases[] = {
      {{{60, .8f}, {64, 1}, {67, .6f}, {62, .4f}}, {60, 64, 67}, 1},
      {{{60, .8f}, {64, 1}, {67, .6f}, {62, .4f}}, {60, 64, 67, 70}, 1},
      {{{60, .8f}, {64, 1}, {62, .6f}}, {60, 64, 72}, 1},
      {{{60, .6f}, {64, 1}, {67, .4f}, {62, .8f}}, {60, 64, 67}, 0},
      {{{60, .8f}, {64, 1}, {67, .6f}}, {60, 52, 67}, 0},
      {{{60, 1}}, {}, 0},
  };
  for (const Case& chord : cases) {
    soundNotesWithOctaves(chord.heard);
    EXPECT_EQ(learning::general_chord_match(chord.expected), chord.matches) << &chord - cases;
  }
}

TEST_F(Matching, ReportsInOrderAndTimesOutOnTheThirdWindowOfPracticeOnly) {
  using Report = std::pair<int, bool>;
  std::vector<Report> reports;
  learning::enable([&](int tick, bool timedOut, int, int) { reports.emplace_back(tick, timedOut); });
  learning::set_mode(false);
  soundNotesWithOctaves({{60, 1}});
  learning::feed_note(3, 72);
  learning::feed_note(1, 61);
  learning::feed_chord(2, std::string{60});
  hear(test::silence(5));
  EXPECT_THAT(std::exchange(reports, {}), ElementsAre(Report{3, false}, Report{2, false}));

  // Note 1 has already waited through five windows, which must not count: practice gives it three
  // windows from here.
  learning::set_mode(true);
  hear(test::silence(2));
  EXPECT_THAT(reports, IsEmpty());
  hear(test::silence(1));
  EXPECT_THAT(reports, ElementsAre(Report{1, true}));
}

TEST_F(Matching, TheCallbackMayEndTheMatching) {
  auto calls = std::make_shared<int>(0);
  learning::enable([calls](int, bool, int, int) {
    // The closure has to outlive this call, since it still uses calls afterwards. Both notes match
    // in the same window, but the second must go unreported, and a use count of 1 shows that the
    // closure has been released.
    learning::disable();
    ++*calls;
  });
  soundNotesWithOctaves({{60, 1}});
  learning::feed_note(1, 60);
  learning::feed_note(2, 60);
  hear(test::silence(1));
  EXPECT_EQ(*calls, 1);
  EXPECT_EQ(calls.use_count(), 1);
}

}  // namespace
}  // namespace marlo
