% Full Steam: locomotive hard rock in A, with a cowbell, a train whistle and a stoker's solo.
\include "drums.ly"

leadPiston = {
  a8 a16 a c'8 a d' a e' d' | r8 g' e' d' c' d' a4 | a8 a16 a c'8 a d' a e' g' | r8 a' g' d' g' fis' d'4 |
}
leadVerse = {
  r8 e' a' a' g' a'4 e'8 | g'8 g'16 g' e'8 d' e'4 r | r8 d' a' a' fis' a'4 d'8 | c''8 b' a' g' a'4 r |
  r8 e' a' a' g' a'4 c''8 | d''8 d''16 d'' b'8 g' d''4 r8 b' | d''8 d'' a' fis' d' fis' a' d'' |
  e''8 e''16 e'' e''8 d'' b'4 r |
}
leadWhistle = {
  <c'' f''>4. q8 r c'' a' c'' | <d'' g''>4. q8 r d'' b' d'' | e''8 d'' c'' a' e'' d'' c'' a' |
  g'8 a' c'' d'' e''4 r |
  <c'' f''>4. q8 r c'' a' c'' | <d'' g''>4. q8 r d'' e'' g'' | a''8 g'' e'' d'' e'' d'' c'' g' |
  a'8 a'16 a' a'8 g' a'4 r |
}
leadStoker = {
  d''16 c'' a'8 d''16 c'' a'8 d''16 c'' a'8 f''4 | e''8 d'' c'' a' d''4 r |
  e''16 d'' c''8 e''16 d'' c''8 e''16 d'' c''8 a''4 | g''8 e'' d'' c'' a'4 r |
  f'8 a' c'' f'' e'' c'' a' c'' | g'8 b' d'' g'' fis'' d'' b' d'' |
  e''16 e'' e''8 b' d'' e''16 e'' e''8 b' d'' |
  e''8 d'' b' g' e'4 r |
}

bassA = { a,8 a,16 a, a,8 a, a, a,16 a, g,8 a, | }
bassD = { d8 d16 d d8 d d d16 d c8 d | }
bassG = { g,8 g,16 g, g,8 g, g, g,16 g, d8 g, | }
bassF = { f,8 f,16 f, f,8 f, f, f,16 f, c8 f, | }
bassE = { e,8 e,16 e, e,8 e, e, e, g, gis, | }
bassPiston = { \bassA \bassA \bassA g,4. g,8 d4 d | }
bassVerse = { \bassA \bassA \bassD \bassA \bassA \bassG \bassD \bassE }
bassWhistle = { \repeat unfold 2 { \bassF \bassG \bassA \bassA } }
bassStoker = { \bassD \bassD \bassA \bassA \bassF \bassG \bassE \bassE }

chugA = { <a, e>4 q8-. q-. q-. q-. q4 | }
chugD = { <d a>4 q8-. q-. q-. q-. q4 | }
chugE = { <e, b,>4 q8-. q-. q-. q-. q4 | }
guitarPiston = { \chugA \chugA \chugA <g, d>2 <d a> | }
guitarVerse = { \chugA \chugA \chugD \chugA \chugA <g, d>1 | <d a>1 | \chugE }
guitarWhistle = { \repeat unfold 2 { <f, c f>4. q8~ <f, c f>2 | <g, d g>4. q8~ <g, d g>2 | \chugA \chugA } }
guitarStoker = { \chugD \chugD \chugA \chugA <f, c f>1 | <g, d g>1 | \chugE \chugE }

organWhistle = { \repeat unfold 2 { <c' f' a'>1 | <d' g' b'>1 | <e' a' c''>1 | r2 r4 <c''' ees'''>8 q | } }

bell = { <\kick \cowbell>8 \kick <\snare \cowbell>4 <\kick \cowbell>8 \kick <\snare \cowbell>4 | }
train = { <\kick \hat>8 \hat16 \hat \snare8 \hat16 \hat <\kick \hat>8 \kick \snare \hat16 \hat | }
hiss = { \kick8 \snare16 \snare \snare8 \kick \highTom16 \highTom \midTom \midTom \floorTom8 \openHat | }
open = { <\kick \crash>4 \snare8 <\kick \crash>~ <\kick \crash> \kick \snare4 | }
drumsPiston = { \bell \bell \bell \hiss }
drumsVerse = { \repeat unfold 7 { \train } \hiss }
drumsWhistle = { \open \open \train \train \open \open \train \hiss }

\score { program = 29 volume = 127 { \tempo 4 = 140 \time 4/4 \key a \minor
  R1 | \leadPiston \leadVerse \leadWhistle \leadPiston \leadVerse \leadStoker \leadWhistle \leadPiston
  a'8 a' r g' a'2~ | a'1 |
} }
\score { program = 34 volume = 100 { \time 4/4 \key a \minor \clef bass
  R1 | \bassPiston \bassVerse \bassWhistle \bassPiston \bassVerse \bassStoker \bassWhistle \bassPiston
  a,8 a, r g, a,2~ | a,1 |
} }
\score { program = 30 volume = 82 { \time 4/4 \key a \minor \clef bass
  R1 | \guitarPiston \guitarVerse \guitarWhistle \guitarPiston \guitarVerse \guitarStoker \guitarWhistle
  \guitarPiston <a, e>8 q r <g, d> <a, e>2~ | <a, e>1 |
} }
\score { program = 18 volume = 75 { \time 4/4 \key a \minor
  <c''' ees'''>4 q2. | R1*12 | \organWhistle R1*20 | \organWhistle R1*4 | r2 <e' a'>2~ | <e' a'>1 |
} }
\score { program = 128 volume = 105 { \time 4/4
  \cowbell4 \cowbell \cowbell \cowbell | \drumsPiston \drumsVerse \drumsWhistle \drumsPiston \drumsVerse
  \drumsPiston \drumsPiston \drumsWhistle \drumsPiston <\kick \snare>8 q r q <\kick \crash>2 | R1 |
} }
