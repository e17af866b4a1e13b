% Blue Horizon Dash: an opening theme in E at full sprint, with a chorus that leaps before the bar.
\include "drums.ly"

leadTitle = {
  b'8 e'' fis'' b''~ b'' gis'' fis'' e'' | fis''8 fis'' fis'' gis'' fis''4 dis''8 b' |
  cis''8 e'' fis'' b''~ b'' gis'' fis'' e'' | c''8 e'' g'' e'' d'' fis'' a'' fis'' |
}
leadVerse = {
  r8 gis' gis' gis' gis' fis' e' fis' | gis'8 cis''4 b'8~ b' gis' fis' e' | r8 fis' fis' e' fis' e' fis' a' |
  gis'8 fis'4 e'8~ e'4 b8 b | cis'8 e' fis' a'~ a' gis' fis' e' | b8 e' fis' b'~ b' a' gis' e' |
  fis'8 fis' gis' a' cis''4 b'8 a' | fis'4 e'8 fis'~ fis'4 r |
}
leadRunUp = {
  a'8 a' a' cis''~ cis'' a' fis'4 | b'8 b' b' dis''~ dis'' b' gis'4 |
  cis''8 cis'' cis'' e''~ e'' cis'' a' cis'' |
  ais'8 cis'' e'' fis''~ fis'' e'' cis'' e'' | fis''8 fis'' r fis'' r e'' fis''4 |
  dis''4 r8 b' b' cis'' e'' fis'' |
}
leadSky = {
  a''4 gis''8 e''~ e'' cis'' e'' fis''~ | fis''8 fis'' gis'' fis''~ fis'' b' dis'' fis'' |
  b''4 gis''8 fis''~ fis'' dis'' b' dis'' | e''8 dis'' e'' gis''~ gis'' cis'' e'' gis'' |
  a''8 gis'' fis'' cis''~ cis'' fis'' gis'' a'' | gis''8 fis'' dis'' bis'~ bis' dis'' gis'' fis'' |
  e''8 dis'' e'' cis''~ cis''4 gis'8 cis'' | d''8 d'' fis'' d'' e'' b' e'' gis'' |
  a''4 gis''8 e''~ e'' cis'' e'' fis''~ | fis''8 fis'' gis'' fis''~ fis'' b' dis'' fis'' |
  b''4 gis''8 fis''~ fis'' gis'' b'' gis'' | cis'''4 b''8 gis''~ gis'' e'' fis'' gis'' |
  a''8 fis'' cis'' a''~ a'' gis'' fis'' e'' | fis''8 fis'' fis'' b''~ b'' fis'' gis'' fis'' |
  e''4 c''8 e'' fis''4 d''8 fis'' | e''2. r4 |
}

runE = { \repeat unfold 7 { e,8 } b, | }
runA = { \repeat unfold 7 { a,8 } e, | }
runB = { \repeat unfold 7 { b,8 } fis, | }
runCis = { \repeat unfold 7 { cis8 } gis, | }
runFis = { \repeat unfold 7 { fis,8 } cis | }
runGis = { \repeat unfold 7 { gis,8 } dis | }
runUp = { c8 c c c d d d d | }
bassTitle = { \runE \runB \runA \runUp }
bassVerse = { \runCis \runCis \runA \runE \runA gis,4. gis,8~ gis,4 e, | \runFis \runB }
bassRunUp = {
  fis,4. fis,8~ fis,2 | gis,4. gis,8~ gis,2 | \runA ais,4 ais, ais, ais, | b,8 b, r b, r b, b,4 | b,4 r r2 |
}
bassSky = {
  \runA \runB \runGis \runCis \runFis \runGis \runCis b,8 b, b, b, e, e, gis, gis, |
  \runA \runB \runGis \runCis \runFis \runB \runUp \runE
}

chugE = { <e b>4. q8~ <e b> q q q | }
chugA = { <a, e a>4. q8~ <a, e a> q q q | }
chugB = { <b, fis b>4. q8~ <b, fis b> q q q | }
chugCis = { <cis gis>4. q8~ <cis gis> q q q | }
chugFis = { <fis cis'>4. q8~ <fis cis'> q q q | }
chugGis = { <gis dis'>4. q8~ <gis dis'> q q q | }
guitarTitle = { \chugE \chugB \chugA <c g>2 <d a> | }
guitarVerse = { \chugCis \chugCis \chugA \chugE \chugA \chugE \chugFis \chugB }
guitarRunUp = { <fis cis'>1 | <gis dis'>1 | \chugA \chugFis <b, fis b>8 q r q r q q4 | q4 r r2 | }
guitarSky = {
  \chugA \chugB \chugGis \chugCis \chugFis \chugGis \chugCis <b, fis>2 <e b> |
  \chugA \chugB \chugGis \chugCis \chugFis \chugB <c g>2 <d a> | <e b>1 |
}
stringsSky = {
  <e' cis''>1 | <dis' b'>1 | <dis' b'>1 | <e' gis'>1 | <fis' a'>1 | <dis' bis'>1 | <e' cis''>1 | <d' b'>1 |
  <a' cis''>1 | <fis' b'>1 | <gis' b'>1 | <gis' cis''>1 | <a' cis''>1 | <fis' b'>1 | <g' c''>2 <a' d''> |
  <gis' b'>1 |
}

sprint = { <\kick \hat>8 \hat <\snare \hat> <\kick \hat> \hat <\kick \hat> <\snare \hat> \hat | }
leap = { \snare8 \snare \kick \snare16 \snare \highTom8 \midTom \floorTom \kick | }
drumsFour = { <\kick \crash>4 \snare8 <\kick \crash> r \kick \snare \hat | \sprint \sprint \leap }
drumsVerse = { \repeat unfold 7 { \sprint } \leap }
drumsRunUp = {
  \repeat unfold 4 { <\kick \ride>4 \ride8 \kick <\snare \ride>4 \ride | }
  <\kick \snare>8 q r q r q q4 | <\kick \crash>4 r \snare8 \snare \snare \snare |
}
drumsSky = { \repeat unfold 4 { \drumsFour } }

\score { program = 29 volume = 125 { \tempo 4 = 172 \time 4/4 \key e \major
  R1 | \leadTitle \leadTitle \leadVerse \leadVerse \leadRunUp \leadSky \leadTitle \leadRunUp \leadSky
  \leadTitle
  e''8 e'' r e'' r b' e''4~ | e''1~ | e''1 |
} }
\score { program = 34 volume = 95 { \time 4/4 \key e \major \clef bass
  \runB \bassTitle \bassTitle \bassVerse \bassVerse \bassRunUp \bassSky \bassTitle \bassRunUp \bassSky
  \bassTitle
  e,8 e, r e, r e, e,4~ | e,1~ | e,1 |
} }
\score { program = 30 volume = 72 { \time 4/4 \key e \major \clef bass
  \chugB \guitarTitle \guitarTitle \guitarVerse \guitarVerse \guitarRunUp \guitarSky \guitarTitle
  \guitarRunUp
  \guitarSky \guitarTitle <e b>8 q r q r q q4~ | <e b>1~ | <e b>1 |
} }
\score { program = 50 volume = 75 { \time 4/4 \key e \major
  R1*31 | \stringsSky R1*10 | \stringsSky R1*5 | <gis' b'>1~ | <gis' b'>1 |
} }
\score { program = 128 volume = 95 { \time 4/4
  \leap \drumsFour \drumsFour \drumsVerse \drumsVerse \drumsRunUp \drumsSky \drumsFour \drumsRunUp \drumsSky
  \drumsFour <\kick \snare>8 q r q r q <\kick \crash>4 | R1 | R1 |
} }
