% Drift With Me: a lazy bossa in D, for flute over major sevenths. The flute is the fourth track.
\include "drums.ly"

leadFloat = {
  e''4. cis''8~ cis''4 a' | e''4 fis''8 e''~ e''4 r | e''4. b'8~ b'4 gis' | e''4 fis''8 d''~ d''4 r |
  d''4. b'8~ b'4 g' | d''4 e''8 bes'~ bes'4 g' | a'4. fis'8~ fis'4 e' | e'2 r8 a' b' cis'' |
}
leadAway = {
  d''4 b'8 d''~ d''4 a'' | g''4. e''8~ e''4 cis'' | cis''4 a'8 cis''~ cis''4 e'' | fis''4. d''8~ d''4 b' |
  b'4 g'8 b'~ b'4 e'' | e''4. cis''8~ cis''4 g' | fis'4 a'8 e''~ e''4 cis'' | a'2. r4 |
}
leadEddy = { c''4. e''8~ e''4 a'' | g''4 e''8 c''~ c''4 r | bes'4. d''8~ d''4 f'' | e''4 d''8 e''~ e''4 r | }

bassD = { d4. a,8 a,4. d8 | }
bassE = { e,4. b,8 b,4. e,8 | }
bassG = { g,4. d8 d4. g,8 | }
bassA = { a,4. e8 e4. a,8 | }
bassFis = { fis,4. cis8 cis4. fis,8 | }
bassFloat = { \bassD \bassD \bassE \bassE \bassE \bassG \bassD \bassA }
bassAway = { \bassG \bassA \bassFis b,4. fis,8 fis,4. b,8 | \bassE \bassA \bassD \bassD }
bassEddy = { f,4. c8 c4. f,8 | c4. g,8 g,4. c8 | bes,4. f,8 f,4. bes,8 | \bassA }

guitarD = { <a cis' fis'>4 q8 q r q4 q8 | }
guitarE = { <gis d' e'>4 q8 q r q4 q8 | }
guitarEm = { <g d' e'>4 q8 q r q4 q8 | }
guitarA = { <g cis' e'>4 q8 q r q4 q8 | }
guitarFloat = { \guitarD \guitarD \guitarE \guitarE \guitarEm <bes d' e'>4 q8 q r q4 q8 | \guitarD \guitarA }
guitarAway = {
  <g b d'>4 q8 q r q4 q8 | \guitarA <a cis' e'>4 q8 q r q4 q8 | <a d' fis'>4 q8 q r q4 q8 |
  \guitarEm \guitarA \guitarD \guitarD
}
guitarEddy = { <a c' e'>1 | <g c' e'>1 | <bes d' f'>1 | <g d' e'>2 <g cis' e'> | }

vibesAway = {
  <b' d''>1 | <a' cis''>1 | <fis' a'>1 | <fis' b'>1 | <g' b'>1 | <g' a'>1 | <fis' a'>1 |
  r4 fis''8 e'' cis'' a' fis'4 |
}

bossa = {
  <\kick \rim>8 \shaker \shaker <\kick \rim> <\kick \shaker> \shaker \rim \kick |
  <\kick \shaker>8 \shaker \rim \kick <\kick \shaker> \rim \shaker \kick |
}

\score { program = 24 volume = 84 { \tempo 4 = 108 \time 4/4 \key d \major
  \guitarD \guitarFloat \guitarFloat \guitarAway \guitarEddy \guitarFloat \guitarAway <bes d' g'>1 |
  <a cis' fis'>1 |
} }
\score { program = 32 volume = 102 { \time 4/4 \key d \major \clef bass
  \bassD \bassFloat \bassFloat \bassAway \bassEddy \bassFloat \bassAway ees2 ees, | d,1 |
} }
\score { program = 11 volume = 92 { \time 4/4 \key d \major
  R1*16 | r2 <g' cis''> | \vibesAway R1*12 | \vibesAway <g' bes'>1 | <fis' a'>1 |
} }
\score { program = 73 volume = 118 { \time 4/4 \key d \major
  R1 | \leadFloat \leadFloat \leadAway \leadEddy \leadFloat \leadAway g'4 bes'8 f''~ f''4 g'' | e''1 |
} }
\score { program = 128 volume = 98 { \time 4/4
  R1 | \repeat unfold 12 { \bossa } \repeat unfold 3 { <\kick \ride>4. \ride8 r4 \ride | }
  \kick4 \highConga8 \highConga r \lowConga \lowConga4 | \repeat unfold 8 { \bossa } \ride2 \ride |
  \triangle1 |
} }
