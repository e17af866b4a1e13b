% Final Boss Fish: a lurching battle in seven-eight and B minor, square wave against church organ.
\include "drums.ly"

leadAlarm = {
  b''8 f'' d'' b'' f'' d'' b' | bes''8 e'' cis'' bes'' e'' cis'' bes' | g''8 e'' cis'' g'' e'' cis'' ais' |
  fis''4 fis'' fis''8 e'' cis'' |
}
leadJaws = {
  b'8 b' fis''4 e''8 d'' e'' | f''4 e'' d''8 b' a' | b'8 b' fis''4 e''8 d'' e'' | g''4 e'' c''8 e'' g'' |
  b''8 b'' fis''4 a''8 g'' fis'' | g''4 e'' b'8 e'' g'' | fis''8 e'' cis''4 ais'8 cis'' e'' |
  d''8 cis'' b'4 fis'4. |
}
leadHero = {
  e''4 g'' b''8 a'' g'' | a''4 e'' cis''8 d'' e'' | fis''4 a'' d'''8 cis''' a'' | b''4 g'' d''8 e'' fis'' |
  g''8 fis'' e''4 g''8 fis'' e'' | gis''8 eis'' cis''4 gis''8 eis'' cis'' |
  fis''8 cis'' fis'' ais'' cis'''4. |
  cis'''8 b'' ais'' g'' fis'' e'' cis'' |
}
leadRage = {
  c''8 e'' c'' e'' g''4. | b'8 d'' b' d'' fis''4. | c''8 e'' c'' e'' a''8 g'' e'' |
  ais'8 cis'' e'' fis'' ais''4. |
}

bassB = { b,,8 b, b,, b, b,, fis, a, | }
bassC = { c,8 c c, c c, g, c | }
bassFis = { fis,8 fis fis, fis fis, cis e | }
bassE = { e,8 e e, e e, b, d | }
bassAlarm = { b,4 b, b,4. | bes,4 bes, bes,4. | g,4 g, g,4. | \bassFis }
bassJaws = { \bassB b,,8 b, b,, b, b,, f, a, | \bassB \bassC \bassB \bassE \bassFis \bassB }
bassHero = {
  e,4 e e,8 fis, g, | a,4 a a,8 b, cis | d,4 d d,8 e, fis, | g,4 g g,8 g, fis, |
  \bassE eis,4 eis eis,8 gis, cis | \bassFis fis,4 fis, fis,4. |
}
bassRage = { \bassC \bassB \bassC \bassFis }

organAlarm = { <b d' f'>2~ <b d' f'>4. | <bes cis' e'>2~ <bes cis' e'>4. | <g cis' e'>2~ <g cis' e'>4. |
  <ais cis' fis'>4 q q4. | }
organB = { <b d' fis'>4 r q4. | }
organC = { <c' e' g'>4 r q4. | }
organFis = { <ais cis' fis'>4 r q4. | }
organJaws = { \organB <b d' f'>4 r q4. | \organB \organC \organB <b e' g'>4 r q4. | \organFis \organB }
organHero = {
  <b e' g'>2~ <b e' g'>4. | <cis' e' a'>2~ <cis' e' a'>4. | <d' fis' a'>2~ <d' fis' a'>4. |
  <d' g' b'>2~ <d' g' b'>4. |
  <e' g' b'>2~ <e' g' b'>4. | <cis' eis' gis'>2~ <cis' eis' gis'>4. | <cis' fis' ais'>2~ <cis' fis' ais'>4. |
  q4 q r4. |
}
organRage = { \organC \organB \organC \organFis }

limp = { <\kick \hat>8 \kick <\snare \hat> \hat <\kick \hat> \kick \snare | }
thrash = { \snare16 \snare \snare8 \highTom \highTom \midTom \lowTom \floorTom | }
drumsLine = { <\kick \crash>4 \snare \kick8 \kick \snare | \limp \limp \thrash }
drumsAlarm = { \repeat unfold 3 { <\kick \china>4 \floorTom <\kick \snare>4. | } \thrash }

\score { program = 80 volume = 104 { \tempo 4 = 174 \time 7/8 \key b \minor
  \leadAlarm \leadJaws \leadJaws \leadHero \leadRage \leadAlarm \leadJaws \leadHero b''4 b' b''4.~ |
  b''2~ b''4. |
} }
\score { program = 38 volume = 86 { \time 7/8 \key b \minor \clef bass
  \bassAlarm \bassJaws \bassJaws \bassHero \bassRage \bassAlarm \bassJaws \bassHero b,4 fis, b,,4.~ |
  b,,2~ b,,4. |
} }
\score { program = 19 volume = 80 { \time 7/8 \key b \minor
  \organAlarm \organJaws \organJaws \organHero \organRage \organAlarm \organJaws \organHero
  <b dis' fis'>4 q q4.~ | <b dis' fis'>2~ <b dis' fis'>4. |
} }
\score { program = 128 volume = 92 { \time 7/8
  \drumsAlarm \repeat unfold 7 { \drumsLine } \drumsAlarm \repeat unfold 4 { \drumsLine }
  <\kick \snare>4 q <\kick \crash>4. | r2 r4. |
} }
