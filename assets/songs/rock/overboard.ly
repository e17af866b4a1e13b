% Overboard: headlong punk in E, with a shouted chorus and a half-time float before the last one.
\include "drums.ly"

leadShout = { b'4 gis'8 fis'~ fis'4 e' | fis'2 r | b'4 gis'8 fis'~ fis'4 e' | cis''4 b' a' fis' | }
leadVerse = {
  r4 gis'8 gis' gis'4 fis' | e'4 fis'8 gis'~ gis'4 r | r4 gis'8 gis' gis'4 b' | fis'4. dis'8~ dis'4 r |
  r4 a'8 a' a'4 gis' | e'4 a'8 cis''~ cis''4 r | b'4 a' fis' e' | fis'2. r4 |
}
leadPlank = { a'4 fis' a' cis''~ | cis''2 r | b'4 gis' b' dis''~ | dis''2 r | cis''4 a' cis'' e''~ |
  e''4 cis'' e''2 |
  fis''4 fis'' fis'' fis'' | fis''4 r r8 b' cis'' dis'' | }
leadChorus = {
  e''4. b'8~ b'4 gis'' | fis''2 r4 b'8 b' | e''4. cis''8~ cis''4 gis'' | fis''4 e'' cis'' r |
  e''4. b'8~ b'4 gis'' | fis''4 fis''8 gis''~ gis''4 fis'' | e''4 cis'' dis'' fis'' | e''2 r4 b'8 b' |
}
leadFloat = {
  cis''2 gis'4 cis'' | e''2 dis''4 cis'' | cis''2 a'4 cis'' | fis''2 e''4 cis'' |
  c''2 a'4 c'' | e''2 c''4 a' | b'4 fis' b' dis'' | fis''4 fis''8 fis'' fis''4 r |
}

bassE = { e,8 e, e, e, e, e, e, e, | }
bassB = { b,8 b, b, b, b, b, b, b, | }
bassCis = { cis8 cis cis cis cis cis cis b, | }
bassA = { a,8 a, a, a, a, a, a, a, | }
bassGis = { gis,8 gis, gis, gis, gis, gis, gis, gis, | }
bassFis = { fis,8 fis, fis, fis, fis, fis, fis, fis, | }
bassShout = { \bassE \bassB \bassCis \bassA }
bassVerse = { \bassE \bassE \bassGis \bassGis \bassA \bassA \bassB b,8 b, dis fis b fis dis b, | }
bassPlank = { \bassFis \bassFis \bassGis \bassGis \bassA \bassA \bassB b,4 r r2 | }
bassChorus = { \bassShout \bassE \bassB a,8 a, a, a, b, b, b, b, | \bassE }

ringShout = { <e, b, e>4. q8~ <e, b, e>4 q | <b, fis b>4. q8~ <b, fis b>4 q |
  <cis gis cis'>4. q8~ <cis gis cis'>4 q | <a, e a>4 q q q | }
mutedVerse = {
  \repeat unfold 4 { <e, b,>8-. q-. q-. q-. } \repeat unfold 4 { <gis, dis>8-. q-. q-. q-. }
  \repeat unfold 4 { <a, e>8-. q-. q-. q-. } <b, fis>8-. q-. q-. q-. q-. q-. q-. q-. | q4 q q q |
}
ringPlank = {
  <fis, cis>2. q4~ | <fis, cis>2 q4 q | <gis, dis>2. q4~ | <gis, dis>2 q4 q | <a, e>2. q4~ | <a, e>2 q4 q |
  <b, fis>4 q q q |
  q4 r r2 |
}
ringChorus = {
  \ringShout <e, b, e>4. q8~ <e, b, e>4 q | <b, fis b>4. q8~ <b, fis b>4 q | <a, e a>4 q <b, fis b> q | <e, b, e>1 |
}

gangChorus = {
  <gis' b'>1 | <fis' b'>1 | <gis' cis''>1 | <a' cis''>1 | <gis' b'>1 | <fis' b'>1 | a'2 b' | <gis' b'>1 |
}

dash = { <\kick \hat>4 <\snare \hat>8 \kick <\kick \hat>4 <\snare \hat> | }
thrash = { <\kick \openHat>8 \kick <\snare \openHat>4 <\kick \openHat>8 \kick <\snare \openHat>4 | }
bob = { <\kick \ride>4 \ride <\snare \ride> \ride | }
spill = { \snare8 \snare \snare \kick \snare \snare \lowTom \floorTom | }
drumsFour = { <\kick \crash>4 \snare \kick8 \kick \snare4 | \thrash \thrash \spill }
drumsRound = {
  \drumsFour \repeat unfold 7 { \dash } \spill
  \repeat unfold 14 { <\kick \floorTom>8 \floorTom \snare \floorTom } <\kick \crash>4 r r \snare8 \snare |
  \drumsFour \drumsFour
}

\score { program = 29 volume = 127 { \tempo 4 = 176 \time 4/4 \key e \major
  R1 | \repeat unfold 2 { \leadShout \leadVerse \leadPlank \leadChorus } \leadFloat \leadChorus
  cis''4 e'' dis'' fis'' | e''4 e'' e''2~ | e''1 | R1 |
} }
\score { program = 34 volume = 104 { \time 4/4 \key e \major \clef bass
  R1 | \repeat unfold 2 { \bassShout \bassVerse \bassPlank \bassChorus }
  cis1 | cis2 b, | fis,1 | fis,2 gis, | a,1 | a,1 | \bassB \bassB \bassChorus a,4 a, b, b, | e,4 e, e,2~ |
  e,1 | R1 |
} }
\score { program = 30 volume = 88 { \time 4/4 \key e \major \clef bass
  R1 | \repeat unfold 2 { \ringShout \mutedVerse \ringPlank \ringChorus }
  <cis gis>1~ | <cis gis>1 | <fis, cis>1~ | <fis, cis>1 | <a, e>1~ | <a, e>1 | <b, fis>2 q | q4 q q r | \ringChorus
  <a, e>4 q <b, fis> q | <e, b, e>4 q q2~ | <e, b, e>1 | R1 |
} }
\score { program = 53 volume = 80 { \time 4/4 \key e \major
  R1*21 | \gangChorus R1*20 | \gangChorus <e' gis'>1~ | <e' gis'>1 | <fis' a'>1~ | <fis' a'>1 | <e' a'>1~ | <e' a'>1 |
  <dis' fis'>1~ | <dis' fis'>1 |
  \gangChorus a'2 b' | <gis' b'>1~ | <gis' b'>1 | R1 |
} }
\score { program = 128 volume = 104 { \time 4/4
  \rim4 \rim \rim \rim | \drumsRound \drumsRound \repeat unfold 7 { \bob } \spill \drumsFour \drumsFour
  \spill <\kick \crash>4 q q2 | R1 | r2 \splash2 |
} }
