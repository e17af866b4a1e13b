% Cat in a Submarine: a strutting swing tune in C for alto sax, with meows and a sonar ping.
\include "drums.ly"

leadPaws = {
  g'4 a'8 c''4. ees''4 d''8 c''4. | r4 e''8 cis''4 a'8 bes'4. a' | d''4 d''8 r4 a'8 c''4 d''8 f''4. |
  aes''4. g'' r r4 d''8 | e''4 g''8 e''4 c''8 bes'4. g' | a'4 c''8 d''4. ees''4 d''8 c''4. |
}
leadPounce = { e''4 c''8 a'4. d''4 b'8 g'4. | ees''4. d'' r r4 fis'8 | }
leadCurl = { g'4 e''8 r4 c''8 d''4. b'4 g'8 | d''4. c'' r2. | }
leadPorthole = {
  b'4 d''8 e''4. gis''4. e''4 d''8 | f''4. e'' r4 b'8 d''4. | cis''4 e''8 g''4. a''4. g''4 e''8 |
  bes''4. a'' r4 e''8 cis''4. | d''4 fis''8 a''4. fis''4 d''8 c''4. | a'4 c''8 d''4. fis''4. d'' |
  g''4. r4 g''8 f''4. d''4 b'8 | aes'4. g' r2. |
}

compC = { <g c' e'>4. r4 q8 r2. | }
compPaws = {
  <g a c'>4. r4 q8 r2. | <g cis' e'>4. r4 q8 r2. | <f a c'>4. r4 q8 r2. | r2. <f b d'>4 q8 r4. |
  <g bes e'>4. r4 q8 r2. | <f a c'>4. r <fis a c'> r |
}
compPounce = { <g c' e'>4. r <f b d'> r | r2. <f b d'>4 q8 r4. | }
compCurl = { <g c' e'>4. r <f b d'> r | r4. <e a c'> r <e g c'> | }
compPorthole = {
  \repeat unfold 2 { r4. <gis d' e'> r q | } \repeat unfold 2 { r4. <g cis' e'> r q | }
  \repeat unfold 2 { r4. <fis c' d'> r q | } <f b d'>4. r r2. | r2. <f b dis'>2. |
}

walkPaws = {
  c4. e, g, bes, | a,4. cis e cis | d4. c a, f, | d4. g, a, b, | c4. bes, g, e, | f,4. a, fis, a, |
}
walkPounce = { g,4. a, d g, | g,4. b, d b, | }
walkCurl = { g,4. e, g, b, | g,4. c g, c, | }
walkPorthole = {
  e,4. gis, b, d | d4. e b, gis, | a,4. cis e g | e4. cis a, cis |
  d4. a, fis, a, | d4. c a, fis, | g,4. r r2. | r4. g, a, b, |
}

pingLine = { R1.*3 | r2. g'''2. | R1.*3 | r2. g'''2. | }

swingBar = { <\kick \ride>4. <\pedalHat \ride>4 \ride8 <\kick \ride>4. <\rim \ride>4 \ride8 | }
swingFill = { <\kick \ride>4. <\pedalHat \ride>4 \snare8 \snare \highTom \midTom \lowTom4 \kick8 | }
swingLine = { \repeat unfold 7 { \swingBar } \swingFill }
swingStop = { \repeat unfold 6 { \swingBar } <\kick \splash>4. \pedalHat r \pedalHat | \swingFill }

\score { program = 65 volume = 120 { \tempo 4 = 189 \time 12/8 \key c \major
  r2. r4. r4 fis'8 | \leadPaws \leadPounce \leadPaws \leadCurl \leadPorthole \leadPaws \leadPounce
  g'4 e''8 r4 c''8 d''4. b'4 g'8 | bes'4. a' r4 cis''8 e''4. | f''4 d''8 a'4. g''4 d''8 b'4. |
  aes''4. g'' ees'' d'' | c''4 g'8 a'4 b'8 c''2.~ | c''1. |
} }
\score { program = 3 volume = 102 { \time 12/8 \key c \major \clef bass
  \compC \compPaws \compPounce \compPaws \compCurl \compPorthole \compPaws \compPounce
  <g c' e'>4. r <f b d'> r | r4. <g cis' e'> r q | <f a c'>4. r <f b d'> r | r4. <f b d'> r q |
  <g c' e'>4. r <e a d' g'>2.~ | <e a d' g'>1. |
} }
\score { program = 32 volume = 104 { \time 12/8 \key c \major \clef bass
  c4. g, a, b, | \walkPaws \walkPounce \walkPaws \walkCurl \walkPorthole \walkPaws \walkPounce
  c4. e, g, b, | g,4. a, e cis | d4. f, g, b, | d4. g, a, b, | c4. g, c,2.~ | c,1. |
} }
\score { program = 11 volume = 82 { \time 12/8 \key c \major
  g'''1. | \pingLine \pingLine <gis' b'>1. | <gis' d''>1. | <g' cis''>1. | <e' g'>1. | <fis' a'>1. |
  <fis' c''>1. | R1.*2 | \pingLine R1.*5 | g'''1. |
} }
\score { program = 128 volume = 95 { \time 12/8
  \swingBar \swingLine \swingLine \swingStop \swingLine \swingBar \swingBar \swingBar \swingFill
  <\kick \snare>4. \snare <\kick \crash>2. | R1. |
} }
