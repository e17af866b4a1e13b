% Harbour Lights Out: night-time rock in B minor over a pulsing bass, with a half-time blackout.
\include "drums.ly"

leadBeacon = {
  fis''4. e''8~ e''4 b' | d''8 e'' d'' b'~ b'2 | fis''4. e''8~ e''4 a' | cis''8 d'' e'' cis''~ cis''2 |
}
leadVerse = {
  r8 b d' e' fis'4 fis' | e'8 fis' e' d' b4 r | r8 b d' e' g'4 g' | fis'8 g' fis' d' e'4 r |
  r8 b d' e' fis'4 b' | a'8 fis' e' fis' d'4 r | e'4 e'8 fis' g'4 b'8 g' | fis'4. e'8 cis'4 r |
}
leadRise = {
  e'8 g' b'4 e'8 g' b'4 | fis'8 a' cis''4 fis'8 a' cis''4 | g'8 b' d''4 g'8 b' d''4 | e''4 e'' e''8 e'' r4 |
}
leadChorus = {
  fis''4 fis''8 e''~ e'' d'' a'4 | e''4. cis''8 a'4 r8 a' | b'8 d'' e'' fis''~ fis'' e'' d''4 |
  b'2 r8 b' d'' e'' |
  fis''4 fis''8 e''~ e'' d'' a''4 | e''4. cis''8 e''4 r8 fis'' | g''8 fis'' e'' d''~ d'' b' d''4 |
  e''4. cis''8 a'4 r |
}
leadBlackout = {
  g'4. b'8 e''4 d''8 b' | e''2 r8 e' fis' g' | fis'4. b'8 d''4 cis''8 b' | fis'2 r8 d' e' fis' |
  g'4. c''8 e''4 d''8 c'' | g''2 r8 e'' d'' c'' | cis''4 ais'8 fis' ais'4 cis'' | e''4 e''8 e'' fis''4 r |
}

pulseB = { b,8 b, b, b, b, b, b, a, | }
pulseG = { g,8 g, g, g, g, g, d g, | }
pulseD = { d8 d d d d d a, d | }
pulseA = { a,8 a, a, a, a, a, e a, | }
pulseE = { e,8 e, e, e, e, e, b, e, | }
pulseFis = { fis,8 fis, fis, fis, fis, fis, cis fis, | }
bassBeacon = { \pulseB \pulseG \pulseD \pulseA }
bassVerse = { \pulseB \pulseB \pulseG \pulseA \pulseB \pulseD \pulseE \pulseFis }
bassRise = { \pulseE \pulseFis \pulseG a,4 a, a,8 a, b, cis | }
bassChorus = { \pulseD \pulseA \pulseB \pulseG \pulseD \pulseA \pulseG \pulseA }
bassBlackout = { e,1 | e,2. g,4 | b,1 | b,2. d4 | c1 | c2. g,4 | \pulseFis \pulseFis }

ringB = { b8 fis' b' b fis' b' b fis' | }
ringG = { g8 d' b' g d' b' g d' | }
ringD = { a8 d' a' a d' a' a d' | }
ringA = { a8 e' a' a e' a' a e' | }
ringE = { b8 e' b' b e' b' b e' | }
ringFis = { fis8 cis' fis' fis cis' fis' fis cis' | }
ringC = { c'8 e' g' c' e' g' c' e' | }
ringBeacon = { \ringB \ringG \ringD \ringA }
ringVerse = { \ringB \ringB \ringG \ringA \ringB \ringD \ringE \ringFis }
ringRise = { \ringE \ringFis \ringG \ringA }
ringChorus = { \ringD \ringA \ringB \ringG \ringD \ringA \ringG \ringA }

powerChorus = {
  <d a d'>1 | <a, e a>1 | <b, fis b>1 | <g, d g>2. q4 | <d a d'>1 | <a, e a>1 | <g, d g>1 | <a, e a>2 q4 q |
}

night = { <\kick \hat>8 \hat <\snare \hat> \hat <\kick \hat> <\kick \hat> <\snare \hat> \hat | }
wide = { <\kick \ride>4 <\snare \tambourine>8 \kick \ride \kick <\snare \tambourine> \ride | }
half = { <\kick \ride>4 \ride <\snare \ride> \ride8 \kick | }
turn = { <\kick \hat>8 \hat \snare \kick \snare16 \snare \highTom8 \lowTom \floorTom | }
drumsFour = { \night \night \night \turn }
drumsRise = { \repeat unfold 6 { <\kick \floorTom>8 \floorTom <\snare \floorTom> \floorTom } \turn }
drumsChorus = { <\kick \crash>4 \snare8 \kick r \kick \snare4 | \repeat unfold 6 { \wide } \turn }

\score { program = 29 volume = 127 { \tempo 4 = 126 \time 4/4 \key b \minor
  R1 | \leadBeacon \leadVerse \leadRise \leadChorus \leadBeacon \leadVerse \leadRise \leadChorus
  \leadBlackout \leadChorus b'1 |
} }
\score { program = 34 volume = 102 { \time 4/4 \key b \minor \clef bass
  \pulseB \repeat unfold 2 { \bassBeacon \bassVerse \bassRise \bassChorus } \bassBlackout \bassChorus b,1 |
} }
\score { program = 27 volume = 88 { \time 4/4 \key b \minor
  \ringB \repeat unfold 2 { \ringBeacon \ringVerse \ringRise \ringChorus }
  \ringE \ringE \ringB \ringB \ringC \ringC \ringFis \ringFis \ringChorus <b d' fis'>1 |
} }
\score { program = 30 volume = 80 { \time 4/4 \key b \minor \clef bass
  R1*17 | \powerChorus R1*16 | \powerChorus R1*6 | <fis, cis>1 | q4 q q q | \powerChorus <b, fis b>1 |
} }
\score { program = 128 volume = 100 { \time 4/4
  \turn \repeat unfold 2 { \drumsFour \drumsFour \drumsFour \drumsRise \drumsChorus }
  \repeat unfold 7 { \half } \turn \drumsChorus <\kick \crash>1 |
} }
