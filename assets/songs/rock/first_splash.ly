% First Splash: a sunny stomp in G that starts with plain half notes and grows a skip in the chorus.
\include "drums.ly"

leadVerse = {
  g'2 b'2 | a'4 g' e'2 | g'2 d''2 | b'4 c'' a'2 |
  g'2 b'2 | c''4 b' e''2 | e''4 c'' a' g' | a'2. r4 |
}
leadChorus = {
  e''4 e'' r c'' | d''4. b'8~ b'4 g' | a'4 a' r d'' | b'2. r4 |
  e''4 e'' r g'' | d''4. b'8~ b'4 g' | a'4 c'' b' a' | g'2. r4 |
}

bassVerse = {
  g,4 g, g, d | c4 c c d | g,4 g, g, b, | d4 d d a, |
  e4 e e d | c4 c c b, | a,4 a, a, c | d8 d d d d c b, a, |
}
bassWave = { c8 c c c c c e c | g,8 g, g, g, g, g, b, g, | d8 d d d d d a, d | }
bassChorus = { \bassWave e8 e e e e d b, g, | \bassWave g,4 g, a, b, | }

strumG = { <g b d'>4 q8 q r q q4 | }
strumC = { <g c' e'>4 q8 q r q q4 | }
strumD = { <a d' fis'>4 q8 q r q q4 | }
strumEm = { <g b e'>4 q8 q r q q4 | }
strumVerse = { \strumG \strumC \strumG \strumD \strumEm \strumC <a c' e'>4 q8 q r q q4 | \strumD }
strumChorus = { \strumC \strumG \strumD \strumEm \strumC \strumG \strumD \strumG }

organChorus = {
  <e' g'>1 | <d' g'>1 | <d' fis'>1 | <e' g'>2 b''8 a'' g'' d'' |
  <e' g'>1 | <d' g'>1 | <d' fis'>1 | <d' g'>2 d''8 e'' g'' a'' |
}

stomp = { <\kick \hat>4 <\snare \hat> <\kick \hat> <\snare \hat> | }
splashing = { <\kick \ride>8 \ride <\snare \clap> \ride <\kick \ride> \kick <\snare \clap> \ride | }
fill = { <\kick \hat>4 \snare \snare8 \snare \midTom \floorTom | }
drumsChorus = { <\kick \crash>4 \snare \kick8 \kick \snare4 | \repeat unfold 6 { \splashing } \fill }

\score { program = 29 volume = 127 { \tempo 4 = 112 \time 4/4 \key g \major
  R1 | \leadVerse \leadChorus e'4 g' a'2 | a'4 b' d''2 | \leadChorus <d'' g''>1 |
} }
\score { program = 33 volume = 100 { \time 4/4 \key g \major \clef bass
  g,4 g, g, d, | \bassVerse \bassChorus a,2 a,4 c | d4 d d8 d d d | \bassChorus g,1 |
} }
\score { program = 25 volume = 88 { \time 4/4 \key g \major
  \strumG \strumVerse \strumChorus <a c' e'>1 | \strumD \strumChorus <g b d' g'>1 |
} }
\score { program = 17 volume = 78 { \time 4/4 \key g \major
  R1*9 | \organChorus <c' e'>1 | <d' fis'>1 | \organChorus <d' g' b'>1 |
} }
\score { program = 128 volume = 100 { \time 4/4
  \repeat unfold 8 { \stomp } \fill \drumsChorus \kick4 \kick \kick \kick | \fill \drumsChorus
  <\kick \crash>1 |
} }
