% Barnacle Boogie: a twelve-bar shuffle in C for saxophone and piano, with a stop-time chorus.
\include "drums.ly"

leadTurn = {
  d''4 d''8 b'4 g'8~ g'4. r | c''4 c''8 a'4 f'8~ f'4. ees'4 d'8 | c'4. e'4 g'8 bes'4. a' | g'4. r r2. |
}
leadHead = {
  g'4 a'8 c''4. c''4 bes'8~ bes'4 g'8 | bes'4. g' r2. | g'4 a'8 c''4. ees''4 d''8~ d''4 c''8 |
  bes'4. r r r4 g'8 |
  f'4 a'8 c''4. ees''4 d''8~ d''4 c''8 | ees''4. c'' r2. | g'4 a'8 c''4. c''4 bes'8~ bes'4 g'8 |
  e'2. r4. g'4 bes'8 |
  \leadTurn
}
leadStops = {
  r4. c''4 c''8 bes'4 g'8 bes'4. | r4. c''4 c''8 ees''4 d''8 c''4. | r4. g''4 g''8 fis''4 f''8 ees''4. |
  c''4 bes'8 g'4 bes'8 c''2. | a'4. c'' d''4 f''8~ f''4. | ees''4 d''8 c''4 a'8~ a'4. r |
  g'4. bes' c''4 e''8~ e''4. | d''4 c''8 bes'4 g'8~ g'4. r | \leadTurn
}
leadShout = {
  g''4. g'' r4 e''8 g''4. | a''4 g''8 e''4 c''8~ c''4. r | g''4. g'' r4 e''8 g''4. |
  bes''4 a''8 g''4 e''8~ e''4. r |
  f''4. f'' r4 d''8 f''4. | ees''4 d''8 c''4 a'8~ a'4. r | e''4. e'' r4 d''8 c''4. |
  d''4 c''8 a'4 g'8~ g'4. r |
  \leadTurn
}

walkC = { c4. e g a | bes4. a g e | }
walkF = { f,4. a, c d | ees4. d c a, | }
walkRest = { \walkF \walkC g,4. b, d b, | f,4. a, c a, | c4. e f fis | g4. g, a, b, | }
walk = { \walkC \walkC \walkRest }

rollC = { <c g>4 q8 <c a>4 q8 <c g>4 q8 <c a>4 q8 | }
rollF = { <f c'>4 q8 <f d'>4 q8 <f c'>4 q8 <f d'>4 q8 | }
rollG = { <g d'>4 q8 <g e'>4 q8 <g d'>4 q8 <g e'>4 q8 | }
tinkle = { <c g>4 q8 <e'' g''>8 q q q q q q4. | }
pianoRest = {
  \rollF \rollF \rollC \tinkle \rollG \rollF \rollC <g b f'>4. <d'' g''>8 q q f''4 d''8 b'4 g'8 |
}
piano = { \rollC \tinkle \rollC \rollC \pianoRest }

jabC = { <g c' e'>4 r8 r4 q8 r2. | }
jabF = { <a c' f'>4 r8 r4 q8 r2. | }
jabs = {
  \repeat unfold 4 { \jabC } \jabF \jabF \jabC \jabC <b d' g'>4 r8 r4 q8 r2. | \jabF \jabC <b d' f'>2. r |
}

shuffle = { <\kick \ride>4 \ride8 <\snare \ride>4 \ride8 <\kick \ride>4 \kick8 <\snare \ride>4 \ride8 | }
tumble = {
  <\kick \snare>4. \snare8 \snare \snare \highTom \highTom \highTom \floorTom \floorTom \floorTom |
}
drumsRest = { \repeat unfold 7 { \shuffle } \tumble }
drumsTwelve = { \repeat unfold 4 { \shuffle } \drumsRest }

\score { program = 66 volume = 127 { \tempo 4 = 204 \time 12/8 \key c \major
  r1. | \leadHead \leadHead \leadStops \leadShout \leadHead c''4. bes'4 a'8 g'4 bes'8 c''4.~ | c''1. |
} }
\score { program = 32 volume = 112 { \time 12/8 \key c \major \clef bass
  g,4. g, a, b, | \walk \walk \repeat unfold 3 { c4. r r2. | } c4. c d e | \walkRest \walk \walk
  c4. e, g, c~ | c1. |
} }
\score { program = 3 volume = 100 { \time 12/8 \key c \major
  <f' g' b'>8 q q q q q q q q q4. | \piano \piano \repeat unfold 3 { <c g bes e'>4. r r2. | } \rollC
  \pianoRest \piano \piano <c g e'>4. r r <e bes d' g'>~ | <e bes d' g'>1. |
} }
\score { program = 27 volume = 84 { \time 12/8 \key c \major
  r1. | \jabs \jabs \repeat unfold 12 { r1. | } \jabs \jabs r2. r4. <g c' e'>~ | <g c' e'>1. |
} }
\score { program = 128 volume = 96 { \time 12/8
  \tumble \drumsTwelve \drumsTwelve \repeat unfold 3 { <\kick \snare>4. \pedalHat r \pedalHat | } \tumble
  \drumsRest \drumsTwelve \drumsTwelve <\kick \snare>4. \snare \snare <\kick \crash> | r1. |
} }
