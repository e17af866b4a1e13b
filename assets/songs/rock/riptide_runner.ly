% Riptide Runner: surf rock in E minor, double-picked, with a tom-tom break.
\include "drums.ly"

leadDive = { e''8 e'' d'' d'' c'' c'' b' b' | a'8 a' g' g' fis' fis' b4 | }
leadRun = {
  e'8 e' g' e' b'4 a'8 g' | a'8 a' g' e'~ e'4 r8 d' | e'8 e' g' e' c''4 b'8 a' | a'8 a' fis' d'~ d'4 r8 d' |
  e'8 e' g' b' e''4 d''8 b' | c''8 c'' a' e' a' b' c'' a' | b'8 b' a' a' fis' fis' dis' fis' |
  e'4 e'8 e' e'4 r |
}
leadCrest = {
  d''4. b'8 d'' d'' e'' d'' | a'4. fis'8 a' a' b' a' | c''4. a'8 c'' c'' d'' e'' | d''8 b' g' a' b'4 r |
  e''4. c''8 e'' e'' g'' e'' | d''4. a'8 d'' d'' fis'' d'' | e''8 e'' c'' c'' a' a' c'' a' |
  b'8 a' fis' a' b'4 r |
}
leadUndertow = {
  e8 e g e a e bes a | e8 e g a r2 | a8 a c' a d' a ees' d' | a8 a c' d' r2 |
  c'8 c' e' g' a' g' e' c' | d'8 d' fis' a' b' a' fis' d' | b8 b dis' dis' fis' fis' a' a' |
  b'8 b' b' b' b'4 r |
}

bassE = { e,8 e, b, b, e e b, b, | }
bassC = { c8 c g, g, c c g, g, | }
bassD = { d8 d a, a, d d a, a, | }
bassA = { a,8 a, e e a, a, e, e, | }
bassB = { b,8 b, fis, fis, b, b, dis fis | }
bassG = { g,8 g, d d g g d d | }
bassDive = { e4 d c b, | a,4 g, b,2 | }
bassRun = { \bassE \bassE \bassC \bassD \bassE \bassA \bassB \bassE }
bassCrest = { \bassG \bassD \bassA \bassG \bassC \bassD \bassA \bassB }
bassUndertow = { \bassE e,4 r r2 | \bassA a,4 r r2 | \bassC \bassD \bassB \bassB }

chopE = { r4 <g b e'>8 q r4 q | }
chopC = { r4 <g c' e'>8 q r4 q | }
chopD = { r4 <fis a d'>8 q r4 q | }
chopB = { r4 <fis b dis'>8 q r4 q | }
organRun = { \chopE \chopE \chopC \chopD \chopE r4 <a c' e'>8 q r4 q | \chopB \chopE }
organCrest = {
  <b d' g'>1 | <a d' fis'>1 | <a c' e'>1 | <b d' g'>1 | <c' e' g'>1 | <d' fis' a'>1 | <c' e' a'>1 |
  <b dis' fis'>1 |
}
organUndertow = { <b' e''>1~ | <b' e''>4 r r2 | <a' e''>1~ | <a' e''>4 r r2 | \chopC \chopD \chopB \chopB }

surf = { <\kick \ride>8 \ride <\snare \ride> <\snare \ride> <\kick \ride> \ride <\snare \ride> \ride | }
roll = { \snare16 \snare \snare \snare \highTom8 \highTom \midTom \midTom \floorTom \floorTom | }
toms = { <\kick \floorTom>8 \floorTom \lowTom \floorTom <\kick \floorTom> \lowTom \floorTom \lowTom | }
drumsSurf = { <\kick \crash>4 \snare8 \snare \kick4 \snare | \repeat unfold 6 { \surf } \roll }

\score { program = 27 volume = 127 { \tempo 4 = 164 \time 4/4 \key e \minor
  R1 | \leadDive \leadRun \leadRun \leadCrest \leadUndertow \leadRun \leadCrest \leadDive \leadDive
  e'8 e' r e' <b' e''>2~ | <b' e''>1 |
} }
\score { program = 34 volume = 100 { \time 4/4 \key e \minor \clef bass
  R1 | \bassDive \bassRun \bassRun \bassCrest \bassUndertow \bassRun \bassCrest \bassDive \bassDive
  e,8 e, r e, e,2~ | e,1 |
} }
\score { program = 16 volume = 80 { \time 4/4 \key e \minor
  R1*3 | \organRun \organRun \organCrest \organUndertow \organRun \organCrest R1*2 | <e' b'>1 | <fis' b'>1 |
  <g b e'>8 q r q q2~ | <g b e'>1 |
} }
\score { program = 128 volume = 100 { \time 4/4
  \roll \toms \roll \repeat unfold 3 { \drumsSurf } \repeat unfold 2 { \toms \roll } \toms \toms \toms \roll
  \drumsSurf \drumsSurf \toms \toms \toms \roll <\kick \snare>8 q r q <\kick \crash>2 | R1 |
} }
