% Lyrics, sections, a repeat with two endings, a tie over a line break and changes of key and time.
{
  \key g \major \time 3/4 \tempo 4=96 \section \markup { Verse }
  \repeat volta 2 {
    d'4 \tag #'texts \markup { Lit- } g'4 \tag #'texts \markup { tle } b'4 \tag #'texts \markup { stars }
    d''4.( \tag #'texts \markup { fall } c''8) a'4 \tag #'texts \markup { in }
  }
  \alternative {
    { fis'2 \tag #'texts \markup { rows, } r4 }
    { g'2.~ \tag #'texts \markup { line. } g'4 r r }
  }
  \key f \major \time 4/4 \section \markup { Chorus }
  bes'8 \tag #'texts \markup { Catch } b'8 \tag #'texts \markup { them } r4 r2
  c''1\fermata \tag #'texts \markup { all! }
}
