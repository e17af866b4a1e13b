/*
 * Checks the arithmetic behind clefs, key and time signatures and tempo marks, and the LilyPond
 * text that lily writes for them. Pitches are counted in steps of the scale, with C as 0 and B as
 * 6 within an octave, and accidentals are compared as strings of note letters. Several cases use
 * names or numbers outside the usual range, where a fixed fallback or an exception is expected.
 */
#include <gmock/gmock.h>

#include "core/base/error.h"
#include "core/base/numbers.h"
#include "core/elements/key_change.h"
#include "core/elements/key_signature_change.h"
#include "core/elements/tempo_change.h"
#include "core/elements/time_change.h"

namespace marlo {
namespace {

// A step has to lie in 0 to 6; 7 would add the literal's closing null character.
std::string letters(const std::vector<unsigned>& steps) {
  std::string text;
  for (const unsigned step : steps) text += "CDEFGAB"[step];
  return text;
}

TEST(Clef, ReadsNamesAndOctaveMarks) {
  // A mark shifts the reference by its number less one: treble_8 gives 48 - 7 = 41, and the long
  // row of nines is held at 99, so 48 - 98 = -50. Of two marks the last one counts, and brackets
  // are dropped.
  const struct {
    const char* name;
    const char* key;
    int reference;
  } cases[] = {
      {"violin", "treble", 48},
      {"fr", "treble", 48},
      {"moderntab", "treble", 48},
      {"french", "french", 50},
      {"F", "bass", 36},
      {"C", "alto", 42},
      {"G_15", "treble_15", 34},
      {"treble_8", "treble_8", 41},
      {"bass^15", "bass^15", 50},
      {"tenor^(8)", "tenor^8", 47},
      {"bass_8^8", "bass^8", 43},
      {"varbaritone", "varbaritone", 38},
      {"G_99999999999999999999", "treble_99", -50},
  };
  for (const auto& each : cases) {
    const KeyChange clef(each.name);
    EXPECT_EQ(clef.getKey(), each.key);
    EXPECT_EQ(clef.getReference(), each.reference) << each.name;
    EXPECT_EQ(KeyChange(clef.getKey()), clef);
  }
  KeyChange clef("bass_8");
  EXPECT_EQ(clef.clone()->lily(false, false), "\\clef \"bass_8\"\n");
  EXPECT_EQ(clef.lily(false, true), "\\clef \"tab\"\n");
  clef.setKey(ClefTypes{12});
  EXPECT_EQ(clef.getKey(), "");
}

TEST(Clef, PlacesPitchesAndDrums) {
  constexpr unsigned kMiddleLine = 41;
  const KeyChange treble;
  EXPECT_EQ(treble.getPosition(kMiddleLine, 1, 71), 24);
  EXPECT_EQ(treble.getStemDirection(kMiddleLine), STEM_DIRECTION::Up);
  EXPECT_EQ(treble.getStemDirection(kMiddleLine + 1), STEM_DIRECTION::Down);

  const KeyChange drums("percussion");
  EXPECT_EQ(drums.getRelativePitchFromValue(22, 38), 6);
  EXPECT_EQ(drums.getRelativePitchFromValue(47, 82), -3);
  EXPECT_EQ(drums.getRelativePitchFromValue(17, 30), 25);
  EXPECT_FALSE(drums.shouldDrawRelativePitch(83));
  EXPECT_EQ(KeyChange::getDrumForm(42), HeadForm::Cross);
  EXPECT_EQ(KeyChange::getDrumForm(90), HeadForm::ByDuration);
}

TEST(Clef, EverySignOfAKeyStandsOnItsOwnPitch) {
  constexpr float kScale = 10;
  // One step is 3.67 pixels at scale 1; the scale of 10 keeps the rounding to whole pixels small
  // beside a step.
  const auto stepsDown = [](int y) { return static_cast<int>(std::lround(y / (3.67 * kScale))); };
  for (const char* name :
       {"treble", "treble_8", "bass", "alto", "tenor", "french", "soprano", "baritone", "subbass"}) {
    const KeyChange clef(name);
    for (int step = 0; step < 7; ++step) {
      EXPECT_EQ(mod(clef.getReference() - stepsDown(clef.getSharpPosition(step, kScale)), 7), step) << name;
      EXPECT_EQ(mod(clef.getReference() - stepsDown(clef.getFlatPosition(step, kScale)), 7), step) << name;
    }
  }
  // 10 / 3.67 rounds to 3 steps below the reference 48, and 45 modulo 7 is 3, the F.
  EXPECT_EQ(KeyChange("treble").getSharpPosition(3, 1), 10);
  EXPECT_EQ(KeyChange("bass").getFlatPosition(6, 1), 32);
}

TEST(KeySignature, FollowsTheCircleOfFifths) {
  // Sharps count as positive fifths and flats as negative. Nine fifths go beyond the seven a key
  // can show and fall back to c without accidentals. The tonic is a semitone within the octave:
  // ces gives 11, the same as b.
  const struct {
    int fifths;
    bool major;
    const char* name;
    int tonic;
    const char* accidentals;
  } cases[] = {
      {0, false, "a", 9, ""},           {2, true, "d", 2, "FC"},          {-3, false, "c", 0, "BEA"},
      {-7, true, "ces", 11, "BEADGCF"}, {7, false, "ais", 10, "FCGDAEB"}, {9, true, "c", 0, ""},
  };
  for (const auto& each : cases) {
    const KeySignatureChange key(each.fifths, each.major);
    EXPECT_EQ(key.getKey(), each.name);
    EXPECT_EQ(key.getTonic(), each.tonic);
    EXPECT_EQ(letters(key.getAccidentals()), each.accidentals);
  }
  EXPECT_EQ(letters(KeySignatureChange("es", true).getAccidentals()), "BEA");
  EXPECT_EQ(letters(KeySignatureChange("gis", true).getAccidentals()), "");
  EXPECT_EQ(letters(KeySignatureChange("what", false).getAccidentals()), "");
}

TEST(KeySignature, TransposesToTheSimplerName) {
  const auto moved = [](const char* name, bool major, int semitones) {
    KeySignatureChange key(name, major);
    key.tunePitch(semitones);
    return key.clone()->lily(false, false);
  };
  // Des major has five flats against seven sharps for cis; in minor, cis has four sharps against
  // eight flats for des. From g, 7 - 26 = -19, which is 5 modulo 12, so f.
  EXPECT_EQ(moved("c", true, 1), "\\key des \\major\n");
  EXPECT_EQ(moved("c", false, 1), "\\key cis \\minor\n");
  EXPECT_EQ(moved("g", true, -26), "\\key f \\major\n");
}

TEST(KeySignature, CancelsWhatThePreviousKeyAltered) {
  const KeySignatureChange previous("a", true);
  const auto naturals = [&](const char* name) {
    KeySignatureChange key(name, true);
    key.set(&previous);
    return letters(key.getNaturals());
  };
  // A major alters F, C and G. E major keeps all three, g major keeps just F, and ces major turns
  // them into flats, which also calls for naturals.
  EXPECT_EQ(naturals("e"), "");
  EXPECT_EQ(naturals("g"), "CG");
  EXPECT_EQ(naturals("ces"), "FCG");
}

TEST(KeySignature, AnAccidentalHoldsForItsOctaveUntilTheBarLine) {
  KeySignatureChange key("g", true);
  key.set(3, 5, 0);
  EXPECT_EQ(key.get(3, 5), 0);
  EXPECT_EQ(key.get(3, 6), 1);
  key.clear();
  EXPECT_EQ(key.get(3, 5), 1);
}

TEST(TimeSignature, MeasuresItsBar) {
  EXPECT_EQ(TimeChange(7, 8).getBarDuration(192), 168u);
  EXPECT_EQ(TimeChange(3, 4).getBarDuration(), 0.75);
  EXPECT_EQ(TimeChange(6, 8).lily(false, false), "\\time 6/8");
  // 12 * 2^30 exceeds 32 bits although the result, 1,610,612,736, fits, so a 32-bit product would
  // spoil it. In the next case the result itself does not fit, and it throws.
  EXPECT_EQ(TimeChange(12, 8).getBarDuration(1u << 30), 3u << 29);
  EXPECT_THROW(TimeChange(4'000'000'000, 4).getBarDuration(192), MarloException);
  // A denominator of 0 must not be divided by; it gives an empty bar.
  EXPECT_EQ(TimeChange(3, 0).getBarDuration(192), 0u);
  EXPECT_EQ(TimeChange(3, 0).getMinResolution(), 1u);
}

TEST(Tempo, CountsItsReferenceValueAndIsNeverInfinite) {
  EXPECT_EQ(TempoChange(4, 60).getMsPerTick(4, 1), 1000);
  EXPECT_EQ(TempoChange(8, 120).getMsPerTick(8, 1), 500);
  // A half note at 120 lasts 500 ms and a whole one 1000; a quarter of that is 250, and the second
  // argument halves it to 125.
  EXPECT_EQ(TempoChange(2, 120).getMsPerTick(4, 2), 125);
  EXPECT_EQ(TempoChange(0, 0).getMsPerTick(4, 0), 500);
  EXPECT_EQ(TempoChange(8, 96).lily(false, false), "\\tempo 8=96\n");
}

TEST(Tempo, TheDefaultEqualsNoMarkAndStaysUnwrittenInACopy) {
  EXPECT_FALSE(TempoChange() == TempoChange(4, 120));
  EXPECT_TRUE(TempoChange(4, 120) == TempoChange(4, 120));
  EXPECT_FALSE(TempoChange().clone()->as<TempoChange>()->isExplicit());
}

}  // namespace
}  // namespace marlo
