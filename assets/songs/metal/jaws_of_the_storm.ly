% Jaws of the Storm: galloping metal in F sharp minor, with a soaring chorus and a lightning solo.
\include "drums.ly"

leadTeeth = {
  fis'8 fis'16 fis' cis''8 fis'16 fis' b'8 fis'16 fis' a'8 gis' | fis'8 fis'16 fis' a'8 b' c''8 b' a'4 |
  d'8 d'16 d' a'8 d'16 d' b'8 d'16 d' a'8 fis' | e'8 gis' b' e'' d'' b' gis'4 |
}
leadVerse = {
  cis''4 cis''8 b' a' b' cis''4 | fis''8 e'' cis'' b' cis''4 r | d''4 d''8 cis'' b' a' fis'4 |
  b'8 b'16 b' gis'8 e' b'4 r |
  cis''4 cis''8 b' a' b' cis''4 | fis''8 gis'' a'' gis'' fis''4 r | d''8 fis'' d'' b' d'' fis'' d'' b' |
  cis''8 eis'' gis'' eis'' cis'' b' gis'4 |
}
leadChorus = {
  fis''4. e''8 d'' e'' fis'' a'' | gis''4. e''8 b' b'16 b' e''8 gis'' | a''4. gis''8 fis'' e'' cis'' e'' |
  fis''8 fis''16 fis'' cis''8 a' fis'4 r |
  fis''4. e''8 d'' b' d'' fis'' | g''4. fis''8 d'' b' d'' g'' |
  gis''8 gis''16 gis'' eis''8 cis'' b' cis'' eis'' gis'' | fis''2 r |
}
leadLightning = {
  b'16 d'' fis'' d'' b'8 fis'' b'16 d'' fis'' d'' b'8 b'' | a''8 fis'' e'' d'' b'4 r |
  a'16 cis'' fis'' cis'' a'8 fis'' a'16 cis'' fis'' cis'' a'8 a'' | gis''8 fis'' e'' cis'' a'4 r |
  b'16 d'' g'' d'' b'8 g'' b'16 d'' g'' d'' b'8 g'' |
  b'16 e'' gis'' e'' b'8 gis'' b'16 e'' gis'' e'' b'8 gis'' |
  cis'''8 b'' gis'' eis'' b'' gis'' eis'' cis'' | gis''8 eis'' cis'' b' cis''4 r |
}

hoofFis = { \repeat unfold 4 { fis,8 fis,16 fis, } | }
hoofD = { \repeat unfold 4 { d,8 d,16 d, } | }
hoofE = { \repeat unfold 4 { e,8 e,16 e, } | }
hoofB = { \repeat unfold 4 { b,,8 b,,16 b,, } | }
hoofCis = { \repeat unfold 4 { cis,8 cis,16 cis, } | }
hoofG = { \repeat unfold 4 { g,8 g,16 g, } | }
bassTeeth = { \hoofFis \hoofFis \hoofD \hoofE }
bassVerse = { \bassTeeth \hoofFis \hoofFis \hoofB \hoofCis }
bassChorus = { \hoofD \hoofE \hoofFis \hoofFis \hoofB \hoofG \hoofCis \hoofFis }
bassLightning = { \hoofB \hoofB \hoofFis \hoofFis \hoofG \hoofE \hoofCis cis,4 cis, cis, r | }

chugFis = { <fis, cis>4 q8-. q16 q q8-. q16 q q8-. q16 q | }
guitarTeeth = { \chugFis \chugFis <d a>2. q8 q | <e b>2 q4 q | }
guitarVerse = { \guitarTeeth \chugFis \chugFis <b, fis>2. q8 q | <cis gis>2 q4 q | }
guitarChorus = {
  <d a d'>1 | <e b e'>1 | <fis, cis fis>1 | \chugFis <b, fis b>1 | <g, d g>1 | <cis gis cis'>1 | \chugFis
}
guitarLightning = {
  <b, fis>1~ | <b, fis>2 q4 q | <fis, cis>1~ | <fis, cis>2 q4 q | <g, d>1 | <e, b,>1 | <cis gis>1 | q4 q q r |
}

choirChorus = {
  <fis' a'>1 | <gis' b'>1 | <a' cis''>1~ | <a' cis''>1 | <fis' b'>1 | <g' b'>1 | <eis' gis'>1 | <fis' a'>1 |
}

gallop = { \repeat unfold 2 { <\kick \hat>8 \kick16 \kick <\snare \hat>8 \kick16 \kick } | }
gale = { \repeat unfold 2 { <\kick \rideBell>16 \kick \kick \kick <\snare \ride> \kick \kick \kick } | }
thunder = {
  \snare16 \snare \snare \snare \highTom \highTom \midTom \midTom \lowTom \lowTom \floorTom \floorTom
  \china4 |
}
strike = { <\kick \crash>4 \snare8 \kick16 \kick \kick8 \kick16 \kick \snare4 | }
drumsFour = { \strike \gallop \gallop \thunder }
drumsVerse = { \strike \repeat unfold 6 { \gallop } \thunder }
drumsGale = { \strike \repeat unfold 6 { \gale } \thunder }

\score { program = 29 volume = 127 { \tempo 4 = 146 \time 4/4 \key fis \minor
  R1 | \leadTeeth \leadTeeth \leadVerse \leadChorus \leadTeeth \leadVerse \leadLightning \leadChorus
  \leadTeeth
  \leadTeeth fis'8 fis'16 fis' fis'8 r fis''2~ | fis''1 |
} }
\score { program = 34 volume = 104 { \time 4/4 \key fis \minor \clef bass
  R1 | \bassTeeth \bassTeeth \bassVerse \bassChorus \bassTeeth \bassVerse \bassLightning \bassChorus
  \bassTeeth
  \bassTeeth fis,8 fis,16 fis, fis,8 r fis,2~ | fis,1 |
} }
\score { program = 30 volume = 90 { \time 4/4 \key fis \minor \clef bass
  <fis, cis>1 | \guitarTeeth \guitarTeeth \guitarVerse \guitarChorus \guitarTeeth \guitarVerse
  \guitarLightning
  \guitarChorus \guitarTeeth \guitarTeeth <fis, cis>8 q16 q q8 r q2~ | <fis, cis>1 |
} }
\score { program = 52 volume = 76 { \time 4/4 \key fis \minor
  R1*17 | \choirChorus R1*20 | \choirChorus R1*8 | r2 <fis' cis''>~ | <fis' cis''>1 |
} }
\score { program = 128 volume = 102 { \time 4/4
  \thunder \drumsFour \drumsFour \drumsVerse \drumsGale \drumsFour \drumsVerse \drumsGale \drumsGale
  \drumsFour \drumsFour \snare8 \snare16 \snare \snare8 r <\kick \crash>2 | R1 |
} }
