% Little Sunfish: a skipping play-song in C, with a swung strum, claps and a marimba that answers.
\include "drums.ly"

leadVerse = {
  g'4. e'4 g'8 c''2. | d''4. c'' a'2. | a'4. f'4 a'8 d''2. | d''4. b' g'2. |
  g'4. e'4 g'8 e''2. | f''4. e'' d''2. | d''4. a' b' d'' | c''2. r |
}
leadChorus = {
  f''4. f''4 d''8 a'2. | e''4. e''4 c''8 g'2. | d''4. d'' g'' d'' | e''2. r |
  f''4. f''4 d''8 a'2. | e''4. g'' cis''2. | d''4. f'' d'' b' | c''2. r |
}
leadBubbles = {
  a'4. r c'' r | b'4. r e'' r | a'4. c'' f''2. | e''4. c'' g'2. | a'4. d'' fis'' d'' | g''4. d'' b' r |
}

bassC = { c4. r g, r | }
bassF = { f,4. r c r | }
bassD = { d4. r a, r | }
bassG = { g,4. r d r | }
bassHome = { d4. r g, r | c4. g, a, b, | }
bassVerse = { \bassC \bassF \bassD \bassG \bassC \bassD \bassHome }
bassChorus = { \bassF \bassC \bassG c4. c d e | \bassF c4. r a, r | \bassHome }
bassBubbles = { a,4. r e r | e,4. r b, r | \bassF \bassC \bassD g,4. g, a, b, | }

strumC = { <g c' e'>4. q4 q8 r4 q8 q4. | }
strumF = { <a c' f'>4. q4 q8 r4 q8 q4. | }
strumD = { <a d' f'>4. q4 q8 r4 q8 q4. | }
strumG = { <g b d'>4. q4 q8 r4 q8 q4. | }
strumHome = { <a d' f'>4. q4 q8 <g b f'>4. q | \strumC }
strumVerse = { \strumC \strumF \strumD \strumG \strumC \strumD \strumHome }
strumChorus = { \strumF \strumC \strumG \strumC \strumF <g c' e'>4. q4 q8 <a cis' e'>4. q | \strumHome }
strumBubbles = {
  r4. <a c' e'> r q | r4. <g b e'> r q | \strumF \strumC <a d' fis'>4. q4 q8 r4 q8 q4. | \strumG
}

answerVerse = { R1.*3 | r2. d''4 e''8 d''4 b'8 | R1.*3 | r4. g''4 e''8 c''4 d''8 e''4. | }
answerChorus = {
  r2. r4. c''4 d''8 | r2. r4. e''4 c''8 | R1. | r4. c'''4 a''8 g''4 e''8 c''4. |
  r2. r4. c''4 d''8 | r2. r4. a'4 e''8 | R1. | r4. g'4 a'8 c''4 e''8 g''4. |
}
answerBubbles = { r4. e''8 a'' c''' r4. e''8 a'' c''' | r4. e''8 g'' b'' r4. e''8 g'' b'' | R1.*4 | }

paddle = { \kick4. <\clap \shaker>4 \shaker8 \kick4. <\clap \shaker>4 \shaker8 | }
wiggle = { \kick4. \clap \highBlock8 \highBlock \highBlock \lowBlock4. | }
sunny = {
  <\kick \hat>4 \hat8 <\snare \tambourine>4 \kick8 <\kick \hat>4 \hat8 <\snare \tambourine>4 \hat8 |
}
drumsChorus = { \repeat unfold 7 { \sunny } \wiggle }
drumsRound = { \repeat unfold 7 { \paddle } \wiggle \drumsChorus }

\score { program = 79 volume = 98 { \tempo 4 = 180 \time 12/8 \key c \major
  R1. | \leadVerse \leadChorus \leadVerse \leadChorus \leadBubbles \leadChorus g'4. a'4 b'8 c''2. | R1. |
} }
\score { program = 33 volume = 106 { \time 12/8 \key c \major \clef bass
  \bassC \bassVerse \bassChorus \bassVerse \bassChorus \bassBubbles \bassChorus g,4. g, c2. | R1. |
} }
\score { program = 24 volume = 82 { \time 12/8 \key c \major
  \strumC \strumVerse \strumChorus \strumVerse \strumChorus \strumBubbles
  \strumChorus <g b f'>4. q <g c' e'>2. | R1. |
} }
\score { program = 12 volume = 127 { \time 12/8 \key c \major
  R1. | \repeat unfold 2 { \answerVerse \answerChorus } \answerBubbles \answerChorus r2. r4. c''8 e'' g'' |
  c'''2. r |
} }
\score { program = 128 volume = 102 { \time 12/8
  \wiggle \drumsRound \drumsRound \repeat unfold 5 { \paddle } \wiggle \drumsChorus
  \kick4. \snare <\kick \splash>2. | \triangle2. r |
} }
