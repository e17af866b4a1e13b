% Anchor of Doom: slow, tolling doom in G minor; every phrase sinks, as an anchor should.
\include "drums.ly"

leadChain = { g'4 d'8 ees' c'2 | bes4 c'8 des' c'4 g | g'4 d'8 ees' c'4 f' | ees'4 c' d'2 | }
leadSinking = {
  d''4. c''8 bes'4 g' | c''4. bes'8 g'2 | c''4. bes'8 aes'4 ees' | a'4 fis'8 a' d'2 |
  d''4. c''8 bes'4 d'' | f''4. ees''8 c''4 a' | c''4 g'8 c'' a'4 fis' | g'2. r4 |
}
leadSeabed = {
  ees''2 g''4 ees''8 c'' | d''2 bes'4 g' | c''2 f''4 c''8 a' | bes'4 c'' d''2 |
  ees''2 g''4 ees''8 c'' | aes''2 ees''4 c'' | d''4 c'' a' fis' | g'2. r4 |
}

guitarChain = { <g, d>2 <c g> | <ees bes>2 <c g> | <g, d>2 <c g>4 <f, c> | <aes, ees>2 <d a> | }
guitarSinking = {
  <g, d>2. q8 q | <c g>2. q8 q | <aes, ees>2. q8 q | <d a>2 q4 q |
  <g, d>2. q8 q | <f, c>2. q8 q | <c g>2 <d a> | <g, d>2 q8 q q q |
}
guitarSeabed = {
  <c g>1 | <g, d>1 | <f, c>1 | <bes, f>1 | <c g>1 | <aes, ees>1 | <d a>2 q | <g, d>2 q8 q q q |
}

bassChain = { g,2 c, | ees,2 c, | g,2 c,4 f, | aes,2 d, | }
bassSinking = {
  g,4. g,8 g,4 d, | c,4. c,8 c,4 g, | aes,4. aes,8 aes,4 ees, | d,4. d,8 d,4 fis, |
  g,4. g,8 g,4 g, | f,4. f,8 f,4 f, | c,2 d, | g,2 g,8 f, ees, d, |
}
bassSeabed = {
  c,4. c,8 c4 c, | g,4. g,8 d4 g, | f,4. f,8 c4 f, | bes,4. bes,8 f,4 bes, |
  c,4. c,8 c4 c, | aes,4. aes,8 ees4 aes, | d,4 d, d d, | g,2 g,8 g, g, g, |
}

organSeabed = {
  <g c' ees'>1 | <g bes d'>1 | <a c' f'>1 | <bes d' f'>1 | <g c' ees'>1 | <aes c' ees'>1 | <fis a d'>1 |
  <g bes d'>1 |
}
toll = { g'1 | R1 | g'1 | r2 d' | }

drag = { <\kick \ride>4 \ride8 \kick <\snare \ride>4 \ride | }
crush = { <\kick \crash>4 <\snare \ride> <\kick \ride>8 \kick <\snare \ride>4 | }
plunge = { <\kick \crash>4 \snare \tuplet 3/2 { \highTom8 \highTom \midTom \lowTom \floorTom \floorTom } | }
drumsRound = {
  \drag \drag \drag \plunge \repeat unfold 7 { \drag } \plunge \repeat unfold 7 { \crush } \plunge
}

\score { program = 29 volume = 127 { \tempo 4 = 92 \time 4/4 \key g \minor
  R1 | \repeat unfold 2 { \leadChain \leadSinking \leadSeabed } g'4 d'8 ees' c'4 aes | g1 |
} }
\score { program = 34 volume = 108 { \time 4/4 \key g \minor \clef bass
  g,1 | \repeat unfold 2 { \bassChain \bassSinking \bassSeabed } g,2 aes, | g,1 |
} }
\score { program = 30 volume = 90 { \time 4/4 \key g \minor \clef bass
  R1 | \repeat unfold 2 { \guitarChain \guitarSinking \guitarSeabed } <g, d>2 <aes, ees> | <g, d>1 |
} }
\score { program = 19 volume = 72 { \time 4/4 \key g \minor
  R1 | \repeat unfold 2 { R1*12 | \organSeabed } R1 | <g d' g'>1 |
} }
\score { program = 14 volume = 116 { \time 4/4 \key g \minor
  g'2 g' | \repeat unfold 2 { \toll R1*16 | } R1 | g'1 |
} }
\score { program = 128 volume = 106 { \time 4/4
  r2 \floorTom4 \floorTom | \drumsRound \drumsRound \plunge <\kick \crash>1 |
} }
