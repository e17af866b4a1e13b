% Black Smoker: a boiling groove in E Phrygian; a low riff bubbles, then the plume rises.
\include "drums.ly"

leadVent = {
  e8 e r e' f'8. e'16~ e'8 bes | a8 a r bes a g f4 | e8 e r e' f'8. g'16~ g'8 f' | d'8 bes r a bes4 r |
}
leadSulphur = {
  b'4. a'8 gis' a' b'4 | c''8 a' f'4 r8 f' a' c'' | b'4. d''8 b' a' gis'4 | a'8 f' d'4 r2 |
  b'4. a'8 gis' b' e''4 | f''8 e'' c''4 r8 a' c'' f'' | d''4 a'8 d'' f''4 d''8 a' | b'8 b' r b' e''4 r |
}
leadPlume = {
  a'8. c''16~ c''8 e'' a''2 | g''8. d''16~ d''8 b' d''2 | a'8. c''16~ c''8 f'' a''4 g''8 f'' |
  e''8. b'16~ b'8 gis' b'2 |
  a'8. c''16~ c''8 e'' a''2 | bes''8. f''16~ f''8 d'' f''2 | d''8 f'' a'' f'' c'' f'' a'' f'' |
  e''8 e'' r e'' e''4 r |
}

guitarVent = {
  <e, b,>8 q r q <f, c>8. <e, b,>16~ <e, b,>8 r | <a, e>8 q r <bes, f> <a, e> <g, d> <f, c>4 |
  <e, b,>8 q r q <f, c>8. <g, d>16~ <g, d>8 <f, c> | <bes, f>8 q r <a, e> <bes, f>4 r |
}
simmerE = { <e, b,>8-. q-. r q16 q r8 q-. q4 | }
simmerF = { <f, c>8-. q-. r q16 q r8 q-. q4 | }
simmerD = { <d a>8-. q-. r q16 q r8 q-. q4 | }
guitarSulphur = { \simmerE \simmerF \simmerE \simmerD \simmerE \simmerF \simmerD <e, b,>8 q r q q4 r | }
guitarPlume = {
  <a, e a>1 | <g, d g>1 | <f, c f>1 | <e, b, e>1 | <a, e a>1 | <bes, f bes>1 | <d a>2 <f, c> |
  <e, b,>8 q r q q4 r |
}

bassVent = {
  e,8 e, r e, f,8. e,16~ e,8 r | a,8 a, r bes, a, g, f,4 | e,8 e, r e, f,8. g,16~ g,8 f, |
  bes,8 bes, r a, bes,4 r |
}
boilE = { e,8 e, r e,16 e, r8 e, e e, | }
boilF = { f,8 f, r f,16 f, r8 f, f f, | }
boilD = { d,8 d, r d,16 d, r8 d, d d, | }
bassSulphur = { \boilE \boilF \boilE \boilD \boilE \boilF \boilD e,8 e, r e, e,4 r | }
bassPlume = {
  a,8. a,16~ a,8 a, a, a, a, a, | g,8. g,16~ g,8 g, g, g, g, g, | f,8. f,16~ f,8 f, f, f, f, f, | \boilE
  a,8. a,16~ a,8 a, a, a, a, a, | bes,8. bes,16~ bes,8 bes, bes, bes, bes, bes, | d8 d d d f, f, f, f, |
  e,8 e, r e, e,4 r |
}

smokePlume = { <c' e'>1 | <b d'>1 | <a c'>1 | <gis b>1 | <c' e'>1 | <d' f'>1 | <a f'>1 | <gis e'>2. r4 | }

groove = { <\kick \china>8 \kick \snare \kick16 \kick \hat8 \kick <\snare \hat> \hat | }
heavy = { <\kick \crash>8. \kick16 \ride8 \kick <\snare \ride>4 \ride8 \kick16 \kick | }
burst = { <\kick \snare>8 q r q <\kick \china>4 \lowTom16 \lowTom \floorTom \floorTom | }
drumsVent = { \groove \groove \groove \burst }
drumsRound = { \repeat unfold 7 { \groove } \burst \repeat unfold 7 { \heavy } \burst \drumsVent }

\score { program = 30 volume = 127 { \tempo 4 = 114 \time 4/4 \key a \minor
  R1 | \leadVent \repeat unfold 2 { \leadSulphur \leadPlume \leadVent } e'8 e' r f' e'2~ | e'1 |
} }
\score { program = 34 volume = 106 { \time 4/4 \key a \minor \clef bass
  \boilE \bassVent \repeat unfold 2 { \bassSulphur \bassPlume \bassVent } e,8 e, r f, e,2~ | e,1 |
} }
\score { program = 29 volume = 102 { \time 4/4 \key a \minor \clef bass
  R1 | \guitarVent \repeat unfold 2 { \guitarSulphur \guitarPlume
  \guitarVent } <e, b,>8 q r <f, c> <e, b,>2~ | <e, b,>1 |
} }
\score { program = 91 volume = 78 { \time 4/4 \key a \minor
  R1*5 | \repeat unfold 2 { R1*8 | \smokePlume R1*4 | } r2 <b e'>~ | <b e'>1 |
} }
\score { program = 128 volume = 104 { \time 4/4
  \china4 \china \china \snare8 \snare |
  \drumsVent \drumsRound \drumsRound <\kick \snare>8 q r q <\kick \crash>2 | R1 |
} }
