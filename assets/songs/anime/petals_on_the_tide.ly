% Petals on the Tide: a slow farewell in A minor, a pentatonic bamboo flute over koto and strings.
\include "drums.ly"

leadPetal = {
  e''4 d''8 e'' a'2 | c''8 d'' e'' g'' e''4 d'' | d''4 b'8 d'' g'4 d'' | e''4. d''8 c''2 |
  d''4 f''8 a'' g''4 f'' | e''8 d'' c''4 a' c'' | d''4. c''8 a'4 d'' | b'2 r4 e''8 g'' |
}
leadTide = {
  a''4. g''8 a''4 c''' | b''8 a'' g''4 d''4. e''8 | g''4. e''8 g''4 b'' | a''8 g'' e''4 c''4. d''8 |
  f''4 a'' d''4. c''8 | d''4 g'' b' d'' | c''8 d'' e''4 d'' b' | a'2. r4 |
}
leadRipple = { d''8 f'' bes''4 a'' f'' | e''8 g'' c'''4 g'' e'' | d''8 f'' a''4 f'' d'' | b'4 d'' e''2 | }

bassPetal = { a,1 | f,1 | g,1 | c2 g,4 e, | d,1 | a,1 | f,1 | e,1 | }
bassTide = { f,2. f,4 | g,2. g,4 | e,2. e,4 | a,2 g, | d,2. d,4 | g,2. g,4 | f,2 g, | a,1 | }
bassRipple = { bes,1 | c1 | d1 | e2 e, | }

flowA = { a8 e' a' e' c' e' a4 | }
flowF = { f8 c' g' c' a c' f'4 | }
flowG = { g8 d' g' d' b d' a'4 | }
flowC = { c8 g e' g c' e' g'4 | }
flowD = { d8 a f' a d' f' a'4 | }
flowE = { e8 b g' b d' e' b4 | }
kotoPetal = { \flowA \flowF \flowG \flowC \flowD \flowA \flowF e8 b e' a' gis'2 | }
kotoTide = { \flowF \flowG \flowE \flowA \flowD \flowG f8 c' a'4 g8 d' g'4 | \flowA }
kotoRipple = { bes8 d' f' d' bes d' f'4 | \flowC \flowD e8 b e' a' gis'2 | }
stringsTide = {
  <a' c''>1 | <g' b'>1 | <e' b'>1 | <e' a'>1 | <f' a'>1 | <g' b'>1 | <f' a'>2 <d' g'> | <c' e'>1 |
}

lap = { \kick4 \shaker8 \shaker \rim4 \shaker8 \kick | }
drumsTide = { \repeat unfold 7 { \lap } \floorTom2 \triangle | }

\score { program = 77 volume = 115 { \tempo 4 = 76 \time 4/4 \key a \minor
  R1 | \leadPetal \leadTide \leadRipple \leadTide e''4 d''8 e'' a''2~ | a''1 |
} }
\score { program = 32 volume = 105 { \time 4/4 \key a \minor \clef bass
  a,1 | \bassPetal \bassTide \bassRipple \bassTide f,2 a,~ | a,1 |
} }
\score { program = 107 volume = 105 { \time 4/4 \key a \minor
  \flowA \kotoPetal \kotoTide \kotoRipple \kotoTide f8 c' a'4 <a e' b'>2~ | <a e' b'>1 |
} }
\score { program = 49 volume = 75 { \time 4/4 \key a \minor
  R1*9 | \stringsTide <f' bes'>1 | <g' c''>1 | <f' a'>1 | <e' b'>1 | \stringsTide <c' e'>1~ | <c' e'>1 |
} }
\score { program = 128 volume = 105 { \time 4/4
  \triangle1 | R1*7 | r2 \lowTom4 \floorTom | \drumsTide \repeat unfold 4 { \floorTom2 \rim | } \drumsTide
  r2 \triangle | R1 |
} }
