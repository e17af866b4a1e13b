% Coral Zone Act 1: a first-level calypso in C on steel drums, with a dip into a secret cave.
\include "drums.ly"

leadBeach = {
  g'8 c'' r d'' e''4 c'' | d''8 f'' r d'' a'2 | g'8 b' r d'' f''4 d'' | e''8 d'' r c'' g'2 |
  g'8 c'' r d'' e''4 g'' | a''8 f'' r d'' aes''4 f'' | g''4 e''8 c'' r d''4 b'8 | c''4 r8 g' c''4 r |
}
leadLoop = {
  a''4. f''8~ f''4 c''8 d'' | b'4 d''8 g''~ g''4 f'' | g''4. e''8~ e''4 b'8 d'' | cis''4 e''8 a''~ a''4 g'' |
  f''4. d''8~ d''4 a'8 d'' | fis''4. d''8~ d''4 a'8 d'' | g''8 g'' r d'' r d'' f''4 | d''4 b'8 g'~ g'4 r |
}
leadCave = {
  ees''4 r8 c'' aes'4 c''8 ees'' | d''4 r8 bes' f'4 bes'8 d'' | ees''4 r8 c'' aes'4 aes'' |
  g''8 f'' d'' b' d''4 r |
}

bassBeach = {
  c4. e8~ e4 g, | d4. f8~ f4 a, | g,4. b,8~ b,4 d | c4. g,8~ g,4 b, |
  c4. e8~ e4 bes, | f,4. a,8 f,4 aes, | g,4. g,8~ g,4 g, | c4 r8 g, c4 e, |
}
bassLoop = {
  f,4 r8 f, c4 f, | g,4 r8 g, d4 g, | e,4 r8 e, b,4 e, | a,4 r8 a, e4 cis |
  d4 r8 d a,4 d | d4 r8 d a,4 fis, | g,8 g, r g, r g, g,4 | g,4 f, e, d, |
}
bassCave = { aes,2 r4 ees, | bes,2 r4 f, | aes,2 r4 ees, | g,4 g, a, b, | }

strumC = { r8 <g c' e'> r q r q16 q r8 q | }
strumD = { r8 <a d' f'> r q r q16 q r8 q | }
strumG = { r8 <g b d'> r q r q16 q r8 q | }
guitarBeach = {
  \strumC \strumD \strumG \strumC \strumC r8 <a d' f'> r q r <aes d' f'> r q |
  r8 <g c' e'> r q r <g b f'> r q | <g c' e'>4 r8 q q4 r |
}
guitarLoop = {
  r8 <a c' f'> r q r q16 q r8 q | \strumG r8 <g b e'> r q r q16 q r8 q | r8 <a cis' e'> r q r q16 q r8 q |
  \strumD r8 <a d' fis'> r q r q16 q r8 q | \strumG <g b f'>2. r4 |
}
guitarCave = { aes8 c' ees' aes'~ aes'2 | bes8 d' f' bes'~ bes'2 | aes8 c' ees' aes'~ aes'2 | \strumG }
chipLoop = { c''1 | d''2 b' | b'1 | a'2 cis'' | d''1 | c''1 | b'1 | r2 g''16 b'' d''' g''' r4 | }

soca = { <\kick \shaker>8 \shaker \shaker \snare <\kick \shaker> \highConga <\snare \shaker> \lowConga | }
splashFill = { \kick8 \highBongo16 \highBongo \lowBongo8 \snare \kick \highTom \midTom \splash | }
drumsSun = { \repeat unfold 7 { \soca } \splashFill }
drumsCave = { \repeat unfold 3 { \kick4 r8 \claves r4 \claves | } \splashFill }

\score { program = 114 volume = 127 { \tempo 4 = 134 \time 4/4 \key c \major
  R1 | \leadBeach \leadBeach \leadLoop \leadBeach \leadLoop \leadCave \leadLoop \leadBeach
  aes'8 c'' ees''4 bes'8 d'' f''4 | <e'' g''>1 |
} }
\score { program = 33 volume = 94 { \time 4/4 \key c \major \clef bass
  g,4 g, a, b, | \bassBeach \bassBeach \bassLoop \bassBeach \bassLoop \bassCave \bassLoop \bassBeach
  aes,2 bes, | c1 |
} }
\score { program = 27 volume = 78 { \time 4/4 \key c \major
  \strumG \guitarBeach \guitarBeach \guitarLoop \guitarBeach \guitarLoop \guitarCave \guitarLoop
  \guitarBeach <aes c' ees'>2 <bes d' f'> | <c' e' g'>1 |
} }
\score { program = 80 volume = 72 { \time 4/4 \key c \major
  R1*17 | \chipLoop R1*8 | \chipLoop R1*4 | \chipLoop R1*9 | c''16 e'' g'' c'''~ c'''2. |
} }
\score { program = 128 volume = 98 { \time 4/4
  \splashFill \drumsSun \drumsSun \drumsSun \drumsSun \drumsSun \drumsCave \drumsSun \drumsSun
  \splashFill <\kick \crash>1 |
} }
