% Corsair's Jig: a fiddle jig in E Dorian, with a shanty for the crew in the middle and a faster last round.
\include "drums.ly"

fiddleCall = {
  e'8 b' b' b' a' b' | g'8 a' b' e''4 d''8 | a'8 fis' a' d'' cis'' d'' | a'8 fis' d' fis'4 a'8 |
}
fiddleDeck = {
  \fiddleCall e'8 b' b' b' a' b' | g'8 a' b' e''4 fis''8 | g''8 fis'' e'' d'' b' a' | g'8 e' d' e'4. |
}
fiddleMast = {
  e''4 b'8 e'' fis'' g'' | a''4 e''8 cis'' b' a' | d''4 a'8 d'' e'' fis'' | g''8 fis'' e'' fis''4 b'8 |
  e''4 b'8 e'' fis'' g'' | a''8 b'' a'' e''4 cis''8 | d''8 e'' fis'' a' b' d'' | e''4 e''8 e''4 r8 |
}
fiddleShanty = {
  g'4. g'8 a' b' | d''4 b'8 g'4 b'8 | c''4. c''8 d'' e'' | d''4 b'8 g'4. |
  a'4. a'8 b' c'' | e''4 c''8 a'4 c''8 | b'8 dis'' fis'' a'' g'' fis'' | dis''8 cis'' dis'' b'4. |
}

strumE = { <e b e' g'>4 q8 q4 q8 | }
strumD = { <d a d' fis'>4 q8 q4 q8 | }
strumA = { <e a cis' e'>4 q8 q4 q8 | }
strumG = { <g b d' g'>4 q8 q4 q8 | }
strumMinorA = { <e a c' e'>4 q8 q4 q8 | }
strumB = { <fis b dis' fis'>4 q8 q4 q8 | }
strumDeck = { \strumE \strumE \strumD \strumD \strumE \strumE <g c' e'>4 q8 <a d' fis'>4 q8 | \strumE }
strumMast = { \strumE \strumA \strumD <g b e'>4 q8 <fis b d'>4 q8 | \strumE \strumA \strumD \strumE }
strumShanty = { \strumG \strumG <g c' e'>4 q8 q4 q8 | \strumG \strumMinorA \strumMinorA \strumB \strumB }

bassDeck = { e,4. b, | e4. b, | d4. a, | d,4. fis, | e,4. b, | e4. d | c4. d | e4 b,8 e,4. | }
bassMast = { e,4. g, | a,4. cis | d4. a, | e4. b, | e,4. g, | a,4. cis | d4. d, | e,4 e,8 e,4. | }
bassShanty = { g,2. | g,4. b, | c2. | g,4. b, | a,2. | a,4. c | b,4. fis, | b,4 a,8 g,4 fis,8 | }

boxDeck = {
  <b g'>2. | <e' g'>2. | <d' fis'>2. | <a d'>2. | <b g'>2. | <e' g'>2. | <e' g'>4. <d' fis'> | <b e'>2. |
}
boxMast = {
  <g' b'>2. | <e' a'>2. | <fis' a'>2. | <g' b'>4. <fis' b'> | <g' b'>2. | <e' a'>2. | <d' fis'>2. |
  <e' g'>4 q8 q4 r8 |
}
boxShanty = {
  b4. b8 c' d' | g'4 d'8 b4 d'8 | e'4. e'8 fis' g' | g'4 d'8 b4. |
  c'4. c'8 d' e' | a'4 e'8 c'4 e'8 | <dis' fis'>2. | <b fis'>2. |
}

frameBeat = { <\kick \floorTom>4 \lowTom8 <\floorTom \tambourine> \lowTom \lowTom | }
frameLine = { \repeat unfold 7 { \frameBeat } <\kick \snare>4 \snare8 <\kick \tambourine>4. | }
frameStomp = {
  \repeat unfold 7 { <\kick \floorTom>4. <\clap \tambourine> |
  } \snare8 \snare \snare \lowTom \lowTom \floorTom |
}

\score { program = 110 volume = 116 { \tempo 4 = 162 \time 6/8 \key b \minor
  R2. | r4. r4 d'8 | \fiddleDeck \fiddleDeck \fiddleMast \fiddleMast \fiddleShanty \fiddleDeck \fiddleShanty
  \tempo 4 = 176 \fiddleMast \fiddleDeck \fiddleMast d''8 e'' fis'' a'' g'' fis'' | e''4 b'8 e'4. |
} }
\score { program = 25 volume = 80 { \time 6/8 \key b \minor
  \strumE \strumE \strumDeck \strumDeck \strumMast \strumMast \strumShanty \strumDeck \strumShanty
  \strumMast \strumDeck \strumMast \strumD <e b e' g'>4 q8 q4. |
} }
\score { program = 32 volume = 100 { \time 6/8 \key b \minor \clef bass
  e,4. b, | e,4. b, | \bassDeck \bassDeck \bassMast \bassMast \bassShanty \bassDeck \bassShanty
  \bassMast \bassDeck \bassMast d4. d, | e,4 b,8 e,4. |
} }
\score { program = 21 volume = 78 { \time 6/8 \key b \minor
  R2.*10 | \boxDeck R2.*8 | \boxMast \boxShanty \boxDeck \boxShanty \boxMast \boxDeck \boxMast
  <d' fis' a'>2. | <e' g' b'>4 q8 q4. |
} }
\score { program = 128 volume = 78 { \time 6/8
  \frameBeat \frameBeat \repeat unfold 4 { \frameLine } \frameStomp \frameLine \frameStomp
  \repeat unfold 3 { \frameLine } \frameBeat <\kick \snare>4 \snare8 <\kick \crash>4. |
} }
