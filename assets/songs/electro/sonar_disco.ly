% Sonar Disco: a ping and its echo over an octave bass, in D Dorian.
\include "drums.ly"

leadPing = {
  a''4 r8 a' r c'' d''4 | g''4 r8 g' r b' d''4 | a''4 r8 a' r c'' d'' f'' | e''8 d'' b' g'~ g'4 r |
  a''4 r8 a' r c'' d''4 | g''4 r8 g' r b' d'' e'' | f''8. e''16~ e''8 d'' r bes' d''4 |
  e''4 cis''8 a'~ a'4 r |
}
leadMirrorBall = {
  r8 d'' f'' g''~ g''4 f''8 d'' | e''4 g''8 e''~ e'' c''4. | r8 c'' e'' g''~ g''4 e''8 c'' |
  d''4 f''8 d''~ d'' a'4. | r8 bes' d'' g''~ g''4 a''8 bes'' | g''4 e''8 g''~ g''4 c''8 e'' |
  f''8 g'' f'' d''~ d''4 bes'8 d'' | e''8. e''16~ e''8 g'' a''4 r |
}
leadDeep = {
  g'8 g' r bes' r g' f' g' | r4 d''8 c'' bes'4 g' | a'8 a' r c'' r a' g' a' | r4 e''8 d'' cis''4 a' |
}

bassD = { d,8 d d, d d, d c16 d a,8 | }
bassG = { g,8 g g, g g, g f16 g d8 | }
bassA = { a,,8 a, a,, a, a,, a, b,, cis, | }
bassBes = { bes,,8 bes, bes,, bes, bes,, bes, f, bes, | }
bassC = { c,8 c c, c c, c g, c | }
bassPing = { \bassD \bassG \bassD \bassG \bassD \bassG \bassBes \bassA }
bassMirrorBall = { \bassG \bassC a,,8 a, a,, a, a,, a, c, e, | \bassD \bassG \bassC \bassBes \bassA }
bassDeep = { g,4 r8 g, r2 | g,4 r8 g, r d f, g, | a,4 r8 a, r2 | \bassA }

keysVamp = { r8 <c' f' a'> r8. q16 r4 q8 r | r8 <b d' g'> r8. q16 r4 q8 r | }
keysTurn = { r8 <bes d' f'> r8. q16 r4 q8 r | <a cis' g'>8. q16 r8 q q4 r | }
keysPing = { \keysVamp \keysVamp \keysVamp \keysTurn }
keysMirrorBall = {
  <bes d' f'>4. q8 r q r4 | <c' e' g'>4. q8 r q r4 | <c' e' a'>4. q8 r q r4 | <c' f' a'>4. q8 r q r4 |
  <bes d' f'>4. q8 r q r4 | <c' e' g'>4. q8 r q r4 | \keysTurn
}
keysDeep = { <bes d' f'>1~ | <bes d' f'>1 | <c' e' g'>1 | <cis' e' g'>1 | }
stringsMirrorBall = { bes'1 | c''2 g' | a'1 | f'2 a' | d''1 | c''2 e'' | d''1 | cis''2. r4 | }

groove = {
  <\kick \hat>8 \openHat <\kick \snare> \openHat <\kick \hat>16 \hat \openHat8 <\kick \snare> \openHat |
}
toms = { \kick8 \openHat <\kick \snare> \openHat \highTom16 \highTom \midTom8 \lowTom \clap | }
drumsFloor = { \repeat unfold 7 { \groove } \toms }
drumsDeep = {
  \repeat unfold 3 { \kick8 \highConga <\kick \clap> \lowConga \kick \cowbell \cowbell \lowConga | } \toms
}

\score { program = 80 volume = 110 { \tempo 4 = 124 \time 4/4 \key d \minor
  R1 | \leadPing \leadMirrorBall \leadDeep \leadPing \leadMirrorBall \leadMirrorBall a''4 r8 a' r c'' d''4~
  | d''1 |
} }
\score { program = 36 volume = 88 { \time 4/4 \key d \minor \clef bass
  \bassD \bassPing \bassMirrorBall \bassDeep \bassPing \bassMirrorBall \bassMirrorBall d,4 r r8 c, d,4~ |
  d,1 |
} }
\score { program = 4 volume = 78 { \time 4/4 \key d \minor
  <c' f' a'>1 | \keysPing \keysMirrorBall \keysDeep \keysPing \keysMirrorBall \keysMirrorBall
  <c' f' a'>4 r r q~ | <c' f' a'>1 |
} }
\score { program = 50 volume = 80 { \time 4/4 \key d \minor
  R1*9 | \stringsMirrorBall R1*12 | \stringsMirrorBall \stringsMirrorBall a'1~ | a'1 |
} }
\score { program = 128 volume = 95 { \time 4/4
  \groove \drumsFloor \drumsFloor \drumsDeep \drumsFloor \drumsFloor \drumsFloor
  \kick4 r r8 \snare <\kick \crash>4 | R1 |
} }
