% Turbo Turtle GP: three laps of slap-bass racing fusion in A, after a countdown.
\include "drums.ly"

leadLights = { e''4 r e'' r | e''4 r b''2 | }
leadStraight = {
  a'16 b' cis''8 e'' b'~ b' cis'' a' e' | g'16 a' b'8 d'' b'~ b'4 a'8 g' |
  fis'16 g' a'8 d'' fis''~ fis'' e'' d'' a' | f''8. e''16~ e''8 d'' b' d'' e''4 |
  a'16 b' cis''8 e'' b''~ b'' a'' e'' cis'' | g''16 a'' g''8 d'' b'~ b'4 d''8 e'' |
  f''8 c'' a' f'' g'' d'' b' g'' | a''8 a'' r e'' r b' cis''4 |
}
leadHairpin = {
  fis''8 fis'' r a'' r fis'' e'' d'' | gis''8 gis'' r b'' r gis'' fis'' e'' |
  e''16 fis'' gis''8 e'' cis'' b'4 gis'8 b' | ais'8 cis'' e'' g'' fis''4 e''8 cis'' |
  d''8 b' d'' fis''~ fis'' a'' fis'' d'' | e''8 cis'' e'' gis''~ gis'' b'' gis'' e'' |
  a''8 fis'' d'' a'' b'' fis'' d'' b'' | b''16 a'' gis''8 e'' b' e''4 r |
}
leadPitStop = {
  c''16 c'' c''8 r g' c'' e'' g''4 | b'16 b' b'8 r g' b' d'' g''4 |
  bes'16 bes' bes'8 r f' bes' d'' f''4 | b'16 b' b'8 e'' b' gis'' e'' b''4 |
}

bassStraight = {
  a,8. a16 r8 a, e g16 a a,8 gis, | g,8. g16 r8 g, d f16 g g,8 g, |
  fis,8. fis16 r8 fis, a, d16 fis fis,8 fis, |
  f,8. f16 r8 f, e, e16 e e,8 gis, | a,8. a16 r8 a, e g16 a a,8 gis, | g,8. g16 r8 g, d f16 g g,8 g, |
  f,8 f f, f g, g g, g | a,8 a, r e, r e, a,4 |
}
bassHairpin = {
  d,8 d, r d r d, a, d | e,8 e, r e r e, b, e | cis,8 cis, cis cis, gis,4 cis |
  fis,8 fis, fis fis, ais,4 cis |
  b,4 b,8 fis, b, b b,4 | cis4 cis8 gis, cis cis' cis4 | d8 d d d d d d d | e8 e, e, e, e, fis, g, gis, |
}
bassPitStop = {
  c8 c r4 c8 g, c4 | b,8 b, r4 b,8 g, b,4 | bes,8 bes, r4 bes,8 f, bes,4 | e,8 e e, e e, e e,4 |
}

keysStraight = {
  <cis' e' a'>4. q8 r2 | <b d' g'>4. q8 r4 q | <a d' fis'>4. q8 r2 | <a d' f'>4. r8 <b d' e'>2 |
  <cis' e' a'>4. q8 r2 | <b d' g'>4. q8 r4 q | <c' f' a'>2 <d' g' b'> | <cis' e' a'>8 q r q r4 q |
}
keysHairpin = {
  <d' fis' a'>1 | <e' gis' b'>1 | <b e' gis'>1 | <ais e' fis'>1 |
  <d' fis' a'>1 | <e' gis' b'>1 | <fis' a' b'>1 | <e' gis' b'>2. r4 |
}
keysPitStop = { <c' e' g'>8 q r4 r q | <b d' g'>8 q r4 r q | <bes d' f'>8 q r4 r q | <b e' gis'>1 | }
brassHairpin = {
  <fis' a'>8 q r q r2 | <gis' b'>8 q r q r2 | R1 | r2 <fis' ais'>4. r8 |
  b'2. a'4 | cis''2. b'4 | d''1 | e''4 r <e' b'>8 q r4 |
}

engine = { <\kick \hat>8 \hat16 \kick <\snare \hat>8 <\kick \hat> \hat \kick <\snare \hat> \openHat | }
skid = { \kick8 \snare r \snare \highTom16 \highTom \midTom \midTom \lowTom8 \snare | }
drumsLap = { <\kick \crash>4 \snare8 \kick \hat \kick \snare \openHat | \repeat unfold 6 { \engine } \skid }
drumsPitStop = { \repeat unfold 3 { <\kick \snare>8 q \cowbell4 \cowbell <\kick \splash> | } \skid }

\score { program = 81 volume = 96 { \tempo 4 = 146 \time 4/4 \key a \major
  \leadLights \leadStraight \leadHairpin \leadStraight \leadPitStop \leadHairpin \leadPitStop \leadStraight
  f''8 f'' r f'' g'' g'' r g'' | a''1 |
} }
\score { program = 37 volume = 108 { \time 4/4 \key a \major \clef bass
  e,4 r e, r | e,4 r e,2 | \bassStraight \bassHairpin \bassStraight \bassPitStop \bassHairpin \bassPitStop
  \bassStraight f,8 f, r f, g, g, r g, | a,1 |
} }
\score { program = 5 volume = 86 { \time 4/4 \key a \major
  R1 | r2 <b d' e'> | \keysStraight \keysHairpin \keysStraight \keysPitStop \keysHairpin \keysPitStop
  \keysStraight <c' f' a'>8 q r q <d' g' b'> q r q | <cis' e' a'>1 |
} }
\score { program = 61 volume = 102 { \time 4/4 \key a \major
  R1*10 | \brassHairpin R1*8 | \keysPitStop \brassHairpin \keysPitStop R1*9 | <a' cis'' e''>1 |
} }
\score { program = 128 volume = 98 { \time 4/4
  \kick4 \hat \kick \hat |
  \skid \drumsLap \drumsLap \drumsLap \drumsPitStop \drumsLap \drumsPitStop \drumsLap
  \skid <\kick \crash>1 |
} }
