/*
 * Checks which tagged music survives \keepWithTag and \removeWithTag. Most cases compare pitches
 * and positions, with c' as 60, so dropped music shows both as a missing number and as later notes
 * that start earlier. Marks and syllables have no pitch of their own and are compared by the full
 * text of the elements.
 */
#include <gtest/gtest.h>

#include "tests/core/io/reading.h"

namespace marlo {
namespace {

using namespace test;

// Rests show only as elapsed time. In the fourth case both branches last six whole notes, 4 + 2
// and 6, so d' starts at quarter 24.
TEST(LilyTags, TaggedMusicIsReadWhereNoFilterLeavesItOut) {
  expectNotes({
      {R"({ \tag #'a d'4 c'4 })", "62@0 60@1"},
      {R"(\tag #'score \tag #'vn { c'4 } \tag #'(a b) d'4 \tag vn e'4)", "60@0 62@1 64@2"},
      {R"({ << \tag #'a { s1 } \tag #'b { R1 } >> c'4 })", "60@4"},
      {R"({ << \tag #'two-hands { s1*4 R1*2 } \tag #'four-hands { R1*6 } >> d'4 })", "62@24"},
      {R"(\tag #'a \new Staff { c'4 })", "60@0"},
  });
}

// One shared tag is enough to keep music: \tag #'(vla score) passes a filter for score and vn. Tag
// names can be written as a quoted symbol, a quoted list, a bare word or words joined by a dot.
TEST(LilyTags, KeepWithTagKeepsUntaggedMusicAndMusicWithOneOfItsTags) {
  expectNotes({
      {R"(\keepWithTag #'a { \tag #'a c'4 \tag #'b d'4 e'4 })", "60@0 64@1"},
      {R"(\keepWithTag #'vla { \tag #'(score vn) { c'4 d'4 } \tag #'vla { e'4 } f'4 })", "64@0 65@1"},
      {R"(\keepWithTag #'(score vn) { \tag #'(vla score) c'4 \tag vn d'4 \tag vla e'4 })", "60@0 62@1"},
      {R"(\keepWithTag score.vn { \tag score c'4 \tag vn d'4 \tag vla e'4 })", "60@0 62@1"},
      // Every tag written before the music marks it.
      {R"(\keepWithTag #'score { \tag #'score \tag #'vn { c'4 } d'4 })", "60@0 62@1"},
      {R"(\keepWithTag #'vn { \tag #'score \tag #'vn { c'4 } d'4 })", "60@0 62@1"},
      {R"(\keepWithTag #'vla { \tag #'score \tag #'vn { c'4 } d'4 })", "62@0"},
      // Music tagged inside kept music is filtered again.
      {R"(\keepWithTag #'a { \tag #'a { c'4 \tag #'b d'4 } e'4 })", "60@0 64@1"},
      {R"(\keepWithTag #'a << \tag #'a \new Staff { c'4 } \tag #'b \new Staff { d'4 } >>)", "60@0"},
  });
}

// One matching tag is also enough to drop music, so in the last case c' goes although its other
// tag, a, is not being removed.
TEST(LilyTags, RemoveWithTagDropsMusicWithOneOfItsTags) {
  expectNotes({
      {R"(\removeWithTag #'b { \tag #'a c'4 \tag #'b d'4 e'4 })", "60@0 64@1"},
      {R"(\removeWithTag #'(a b) { \tag #'a c'4 \tag #'b d'4 \tag #'c e'4 })", "64@0"},
      {R"(\removeWithTag #'b { \tag #'a \tag #'b c'4 d'4 })", "62@0"},
  });
}

// The order of two nested filters makes no difference: c' falls to the removal of b and e' to the
// keeping of a, which leaves d' and f'. In the third case the inner filter drops d' but has no say
// over c' outside its braces.
TEST(LilyTags, EveryFilterAroundTaggedMusicApplies) {
  expectNotes({
      {R"(\keepWithTag #'a \removeWithTag #'b { \tag #'(a b) c'4 \tag #'a d'4 \tag #'c e'4 f'4 })",
       "62@0 65@1"},
      {R"(\removeWithTag #'b \keepWithTag #'a { \tag #'(a b) c'4 \tag #'a d'4 \tag #'c e'4 f'4 })",
       "62@0 65@1"},
      {R"(\keepWithTag #'a { \tag #'a { c'4 \removeWithTag #'a { \tag #'a d'4 e'4 } } f'4 })",
       "60@0 64@1 65@2"},
      // A filter holds only for its own music.
      {R"(\removeWithTag #'a { \tag #'a c'4 } \tag #'a d'4)", "62@0"},
  });
}

// In the first case e' and f' inherit the eighth of the dropped d', hence 1 and 1.5. In the third,
// g'' is 79 and the nearest c to it is 84; with the filter inside \relative, c stays at 60. In the
// last, g'' counts but the e, dropped inside does not, as counting it would bring the final c down
// to 60.
TEST(LilyTags, DroppedMusicTakesNoTimeButCountsAsWritten) {
  expectNotes({
      // Durations carry over as they are written.
      {R"(\removeWithTag #'b { c'4 \tag #'b d'8 e' f' })", "60@0 64@1 65@1.5"},
      {R"(\removeWithTag #'b { c'4 \tag #'b { \time 3/4 \repeat unfold 4 { d'8 } } e' })", "60@0 64@1"},
      // Relative octaves count the music that is dropped outside them, not the music dropped inside.
      {R"(\keepWithTag #'a \relative c' { c4 \tag #'b g''4 \tag #'a c4 })", "60@0 84@1"},
      {R"(\relative c' { \keepWithTag #'a { c4 \tag #'b g''4 \tag #'a c4 } })", "60@0 60@1"},
      {R"(\keepWithTag #'a \relative c' { c4 \tag #'b { g''4 \removeWithTag #'c { \tag #'c e,4 } } c4 })",
       "60@0 84@1"},
  });
}

// Dropping a mark leaves its note in place. Inside a chord a filter can take a single note or the
// mark on one: the fourth case loses g' and the staccato but keeps the tenuto of e'.
TEST(LilyTags, MarksCanBeTagged) {
  expectElements({
      {R"(c'4-\tag #'a -. d'4)", R"(<c' >4\staccato@0 <d' >4@1)"},
      {R"(\removeWithTag #'a { c'4-\tag #'a -. d'4 -\tag #'b -> })", R"(<c' >4@0 <d' >4\accent@1)"},
      {R"(\removeWithTag #'b { c'4-\tag #'a -\tag #'b -. })", R"(<c' >4@0)"},
      {R"(\removeWithTag #'a { <c'-\tag #'a -. e'-\tag #'b -- \tag #'a g'>4 })", R"(<c' e' >4\tenuto@0)"},
      {R"(<c' \tag #'a e'>)", R"(<c' e' >4@0)"},
  });
}

// A syllable is an element of its own at the position of the note before it, and its text keeps
// the tag, unlike that of a tagged staccato. Filters treat it as they do other tagged music.
TEST(LilyTags, TheTagTextsMarksASyllable) {
  expectElements({
      {R"(c -\tag #'texts ^\markup {"la"} \tag #'texts \markup { li } d)",
       R"(<c >4@0 -\tag #'texts ^\markup {"la"}@0 -\tag #'texts ^\markup {"li"}@0 <d >4@1)"},
      {R"(\removeWithTag #'texts { c -\tag #'texts ^\markup {"la"} })", R"(<c >4@0)"},
      {R"(\keepWithTag #'texts { c -\tag #'texts ^\markup {"la"} \tag #'a d })",
       R"(<c >4@0 -\tag #'texts ^\markup {"la"}@0)"},
  });
}

TEST(LilyTags, BadTagsAreRefused) {
  EXPECT_EQ(errorOf(R"(\tag #'(a b c'4)"), "No ending of block in eat_block");
  EXPECT_EQ(errorOf(R"(\keepWithTag #'a { c'4 )"), "expected } in lilypond_single");
  std::string deep;
  // The filters follow one another without braces, so it is their own nesting that reaches the
  // limit.
  for (int filter = 0; filter < 100; ++filter) deep += R"(\keepWithTag #'a )";
  EXPECT_EQ(errorOf(deep + "c'4"), "Too many tag filters inside one another");
  // A filter and a tag with no music after them give no chords and no error.
  EXPECT_EQ(notesOf(R"(\keepWithTag #'a \tag #'a)"), "");
}

}  // namespace
}  // namespace marlo
