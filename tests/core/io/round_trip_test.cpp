/*
 * Reads one dense piece, writes it out, reads the result back and compares the event lines of the
 * two songs. One test goes through the binary dump, the other through the notation text.
 */
#include <gtest/gtest.h>

#include "core/dump/dump.h"
#include "core/io/lily/lily_reader.h"
#include "core/io/payload.h"
#include "tests/support/songs/song_builder.h"

namespace marlo {
namespace {

/// Two staves with every kind of element.
constexpr const char* kPiece = R"(<<
  \new Staff \relative c'' {
    \clef treble \key g \major \time 3/4 \tempo 4 = 96 \capo 2 \partial 4 \mark "Tune" d4\mf
    \repeat volta 2 { g,8( a b4-.) \grace d16 c4\trill | << { d2~ d8 e } \\ { g,4. fis <e g>4 } >> }
    \alternative { { \times 2/3 { g8\< a \times 2/3 { b16 c d } } e2\! } { g,4:16^"slower" r2\fermata } }
    \fret-diagram "G;320003" \tag #'texts \markup { la }
    \deadNote g4 a\glissando b\bendAfter #1-2#3-6 | \times 2/3 { c4*2 d4 } <g,-1 b\3 d>4\arpeggio
  }
  \new Staff {
    \clef bass \time 3/4 \transposition bes \set Staff.stringTunings = #bass-tuning
    \rhythmMark \rhyMarkIIEighths \rhyMarkTriplets \partial 4 r4
    \repeat volta 2 { g,2.\sustainOn d } \alternative { { c } { s4 g,2\sustainOff } } d2.*2
  }
>>)";

TEST(RoundTrip, ADumpLoadsToTheSameBytesAndTheSameSound) {
  const auto song = convert_from_lily(kPiece, "", 0);
  // Only parts[0] is written out below, so both staves must lie in it for the round trip to cover
  // the whole piece.
  ASSERT_EQ(song->parts[0]->getStaffs().size(), 2u);
  const std::string dump = memdump(*song->parts[0]);
  const auto loaded = convertScores({dump}, "", false);
  // Comparing the second dump with the first also catches dumped data that is lost in loading but
  // changes no event.
  EXPECT_EQ(memdump(*loaded->parts[0]), dump);
  EXPECT_EQ(test::eventLines(*loaded), test::eventLines(*song));
}

TEST(RoundTrip, TheFullTextLoadsToTheSameSound) {
  const auto song = convert_from_lily(kPiece, "", 0);
  // The written text itself is not compared, so it may differ in form from kPiece as long as it
  // gives the same events.
  const auto loaded = convert_from_lily(song->parts[0]->lily(false, false), "", 0);
  EXPECT_EQ(test::eventLines(*loaded), test::eventLines(*song));
}

}  // namespace
}  // namespace marlo
