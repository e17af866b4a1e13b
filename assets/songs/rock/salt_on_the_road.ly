% Salt on the Road: dusty country rock in D with a flat seventh, for harmonica and strummed guitar.
\include "drums.ly"

leadVerse = {
  r8 a' a' b' d''8. b'16 a'8 fis' | g'8. e'16~ e'8 g' e'4 r | r8 g' g' a' b'8. d''16 b'8 g' |
  a'8 fis'16 e' d'4 r4 r8 a |
  d'8 fis' a' b' d''8. e''16 fis''8 d'' | e''8. c''16~ c''8 g' c''4 r8 c'' |
  b'8 g' b' d'' b'8. a'16 g'8 e' | d'2 r8 d' fis' a' |
}
leadChorus = {
  b'8. d''16~ d''8 e'' g''4 e''8 d'' | fis''8. e''16~ e''8 d'' a'4 r8 a' |
  b'8. d''16~ d''8 e'' g''4 fis''8 g'' |
  e''2 r8 cis'' d'' e'' | fis''8. d''16~ d''8 b' fis''4 e''8 d'' | e''8. c''16~ c''8 g' e''4 d''8 c'' |
  b'8 d'' b' g' a'8. b'16 a'8 e' | fis'16 e' d'4. r2 |
}

bassD = { d4 r8 d16 d a,8 b, d4 | }
bassC = { c4 r8 c16 c g,8 a, c4 | }
bassG = { g,4 r8 g,16 g, b,8 d g,4 | }
bassVerse = { \repeat unfold 2 { \bassD \bassC \bassG \bassD } }
bassChorus = {
  \bassG \bassD \bassG a,4 r8 a,16 a, e8 cis a,4 | b,4 r8 b,16 b, fis8 d b,4 | \bassC g,4. g,8 a,4. a,8 |
  \bassD
}

strumD = { <d a d' fis'>8 q16 q q8 q16 q~ <d a d' fis'> q q8 q q16 q | }
strumC = { <c g c' e'>8 q16 q q8 q16 q~ <c g c' e'> q q8 q q16 q | }
strumG = { <d g b d'>8 q16 q q8 q16 q~ <d g b d'> q q8 q q16 q | }
strumVerse = { \repeat unfold 2 { \strumD \strumC \strumG \strumD } }
strumChorus = {
  \strumG \strumD \strumG <e a cis' e'>8 q16 q q8 q q4 q | <fis b d' fis'>8 q16 q q8 q q4 q | \strumC
  <d g b d'>8 q16 q q8 q <e a cis' e'> q16 q q8 q | \strumD
}

slideVerse = { R1 | r2 r8 g16 a c'8 d' | b2 r | r2 d16 e fis a b8 a | R1 | r2 r8 e' d' c' | b1 | a2 r | }
slideChorus = {
  <g d'>1 | <fis d'>1 | <g d'>1 | <a e'>1 | <b fis'>1 | <g e'>1 | <g d'>2 <a e'> | a4 r16 a b d' f'8 e' d'4 |
}

amble = { <\kick \hat>8 \hat <\snare \hat> \hat16 \kick <\kick \hat>8 \hat <\snare \hat> \openHat | }
cruise = {
  <\kick \ride>8 \ride16 \kick <\snare \tambourine>8 \ride <\kick \ride> \kick <\snare \tambourine> \ride |
}
pothole = { <\kick \hat>8 \hat \snare8. \snare16 \kick \snare \highTom8 \lowTom16 \lowTom \floorTom8 | }
drumsRound = { \repeat unfold 7 { \amble } \pothole <\kick \crash>4 \snare \kick8 \kick \snare4 |
  \repeat unfold 6 { \cruise } \pothole }

\score { program = 22 volume = 127 { \tempo 4 = 100 \time 4/4 \key d \major
  R1 | \leadVerse \leadChorus \leadVerse \leadChorus
  e''8. c''16~ c''8 g' e''4 d''8 c'' | b'8 d'' b' g' a' b' d''4~ | d''1 |
} }
\score { program = 33 volume = 102 { \time 4/4 \key d \major \clef bass
  r2 r8 a, b, cis | \bassVerse \bassChorus \bassVerse \bassChorus \bassC g,2 a,4 d~ | d1 |
} }
\score { program = 25 volume = 76 { \time 4/4 \key d \major
  \strumD \strumVerse \strumChorus \strumVerse \strumChorus \strumC <d g b d'>2 r4 <d a d' fis'>~ |
  <d a d' fis'>1 |
} }
\score { program = 29 volume = 86 { \time 4/4 \key d \major
  R1 | \slideVerse \slideChorus \slideVerse \slideChorus <g e'>1 | <g d'>2. <a d'>4~ | <a d'>1 |
} }
\score { program = 128 volume = 98 { \time 4/4
  \pedalHat4 \pedalHat \pedalHat \snare8 \snare | \drumsRound \drumsRound \cruise
  \kick4 \snare \snare8 \floorTom <\kick \crash>4 | R1 |
} }
