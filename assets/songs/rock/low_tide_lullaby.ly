% Low Tide Lullaby: a slow-rocking ballad in A and six-eight, with a minor fourth chord for the ebb.
\include "drums.ly"

leadVerse = {
  cis''4. b'4 a'8 | e''4. gis' | a'4 b'8 cis''4 a'8 | fis'2. |
  cis''4. b'4 a'8 | fis''4. d''4 b'8 | b'4. a'4 b'8 | b'4. r4 e'8 |
}
leadChorus = {
  fis''4. e''4 d''8 | e''4 cis''8 a'4. | d''4. cis''4 b'8 | cis''4. e'' |
  fis''4. a''4 fis''8 | f''4. d''4 b'8 | cis''4. b'4 gis'8 | a'2. |
}
leadMoon = {
  a'4 cis''8 fis''4. | e''4. cis''4 b'8 | b'4 d''8 g''4. | fis''4. d'' | b'4 d''8 fis''4 d''8 | e''4. b' |
  d''4. b'4 gis'8 |
}

bassVerse = {
  a,4.~ a,4 a,8 | cis4.~ cis4 cis8 | fis,4.~ fis,4 e,8 | d,4. d4 e8 | a,4.~ a,4 a,8 | b,4.~ b,4 fis,8 |
  e,4.~ e,4 e,8 | e,4. gis, |
}
bassChorus = {
  d4.~ d4 d8 | cis4.~ cis4 cis8 | b,4.~ b,4 b,8 | a,4. cis | d4.~ d4 d8 | d4.~ d4 d8 | e4. e, | a,4. e, |
}
bassMoon = {
  fis,4.~ fis,4 fis,8 | cis4.~ cis4 cis8 | g,4.~ g,4 g,8 | d4.~ d4 a,8 | b,4.~ b,4 b,8 | e,4. e, |
  e,4. gis, |
}

rockA = { a,8 e a cis' a e | }
rockCis = { cis8 gis cis' e' cis' gis | }
rockFis = { fis8 a cis' fis' cis' a | }
rockD = { d8 a d' fis' d' a | }
rockB = { b,8 fis b d' b fis | }
rockE = { e8 gis b e' b gis | }
pickVerse = { \rockA \rockCis \rockFis \rockD \rockA \rockB e8 a b e' b a | \rockE }
pickChorus = { \rockD \rockA \rockB \rockA \rockD d8 a d' f' d' a | e8 a cis' e gis b | \rockA }
pickMoon = { \rockFis \rockCis g8 b d' g' d' b | \rockD \rockB \rockE \rockE }

organChorus = {
  <fis' a'>2. | <e' a'>2. | <d' fis'>2. | <e' a'>2. | <fis' a'>2. | <f' a'>2. | e'2. | <cis' e'>2. |
}
organMoon = { <cis' fis'>2. | <cis' e'>2. | <d' g'>2. | <d' fis'>2. | <d' fis'>2. | <e' gis'>2.~ | <e' gis'>2. | }

lap = { <\kick \hat>8 \hat \hat <\rim \hat> \hat \hat | }
swell = { <\kick \ride>8 \ride <\kick \ride> <\snare \ride> \ride \ride | }
ebb = { <\kick \ride>8 \ride \snare \highTom \lowTom \floorTom | }
drumsRound = { \repeat unfold 7 { \lap } \ebb \repeat unfold 7 { \swell } \ebb }

\score { program = 26 volume = 127 { \tempo 4 = 88 \time 6/8 \key a \major
  r2. | \leadVerse \leadChorus \leadVerse \leadChorus \leadMoon \leadChorus a'2. |
} }
\score { program = 35 volume = 92 { \time 6/8 \key a \major \clef bass
  r2. | \bassVerse \bassChorus \bassVerse \bassChorus \bassMoon \bassChorus a,2. |
} }
\score { program = 27 volume = 90 { \time 6/8 \key a \major
  \rockA \pickVerse \pickChorus \pickVerse \pickChorus \pickMoon \pickChorus <a, e b cis'>2. |
} }
\score { program = 16 volume = 70 { \time 6/8 \key a \major
  R2.*9 | \organChorus R2.*8 | \organChorus \organMoon \organChorus <cis' e'>2. |
} }
\score { program = 128 volume = 100 { \time 6/8
  r2. | \drumsRound \drumsRound \repeat unfold 2 { \repeat unfold 6 { \swell } \ebb } \lap <\kick \ride>2. |
} }
