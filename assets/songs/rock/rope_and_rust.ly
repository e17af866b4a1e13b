% Rope and Rust: a swampy hauling song in D minor, all stamps and claps until the band leans in.
\include "drums.ly"

leadHaul = { a4 d'8 d'~ d'4 c'8 a | g4 a r2 | a4 d'8 d'~ d'4 g'8 a' | f'4 d' r2 | }
leadVerse = {
  a'4 a'8 c''~ c''4 a' | g'8 f' g'4 r2 | g'4 g'8 bes'~ bes'4 g' | f'8 c' d'4 r2 |
  a'4 a'8 c''~ c''4 d'' | c''8 a' g'4 r e' | f'4 d' e' cis' | d'2 r4 a'8 c'' |
}
leadHeave = {
  d''2 d''8 c'' bes'4 | c''2 a'8 g' f'4 | g'4 g'8 a' c''4 e'' | d''2 r4 a'8 c'' |
  d''2 f''8 d'' bes'4 | c''2 a'8 g' f'4 | g'4 bes'8 g' e'4 a' | d'2 r |
}

bassD = { d,4. d,8 r a, c d | }
bassG = { g,4. g,8 r d f g | }
bassC = { c4. c8 r g, a, c | }
bassBes = { bes,4. bes,8 r f, g, bes, | }
bassF = { f,4. f,8 r c d f | }
bassHaul = { \repeat unfold 4 { \bassD } }
bassVerse = { \bassD \bassC \bassG \bassD \bassF \bassC bes,4. bes,8 a,4 a, | \bassD }
bassHeave = { \bassBes \bassF \bassC \bassD \bassBes \bassF g,4. g,8 a,4 a, | \bassD }

creakD = { d8 a <d' f'>4 r8 a <c' f'>4 | }
creakC = { c8 g <c' e'>4 r8 g <c' e'>4 | }
creakG = { g,8 d <bes d'>4 r8 d <bes d'>4 | }
creakF = { f8 a <c' f'>4 r8 a <c' f'>4 | }
creakBes = { bes,8 f <bes d'>4 r8 f <bes d'>4 | }
creakHaul = { \repeat unfold 4 { \creakD } }
creakVerse = { \creakD \creakC \creakG \creakD \creakF \creakC bes,8 f <bes d'>4 a,8 e <a cis'>4 | \creakD }
creakHeave = {
  \creakBes \creakF \creakC \creakD \creakBes \creakF g,8 d <bes d'>4 a,8 e <a cis'>4 | \creakD
}

crewHeave = {
  <f bes d'>1 | <f a c'>1 | <e g c'>1 | <f a d'>1 | <f bes d'>1 | <f a c'>1 | <g d'>2 <a cis'> | <f a d'>1 |
}

stamp = { <\kick \floorTom>4 <\clap \tambourine> <\kick \floorTom>8 \kick <\clap \tambourine>4 | }
lean = { <\kick \openHat>8 \hat <\snare \hat> \hat16 \kick \hat8 <\kick \hat> <\snare \hat> \hat | }
chain = { \kick4 \snare8. \snare16 \lowTom8 \lowTom \floorTom16 \floorTom \floorTom8 | }
drumsRound = { \repeat unfold 11 { \stamp } \chain \lean \lean \lean \chain \lean \lean \lean \chain }

\score { program = 25 volume = 96 { \tempo 4 = 84 \time 4/4 \key d \minor
  \creakD \repeat unfold 2 { \creakHaul \creakVerse \creakHeave } <g bes d'>2 <a c' f'> | <d a d'>1 |
} }
\score { program = 29 volume = 127 { \time 4/4 \key d \minor
  R1 | \repeat unfold 2 { \leadHaul \leadVerse \leadHeave } g'4 f'8 g'~ g'4 f'8 c' | d'1 |
} }
\score { program = 33 volume = 104 { \time 4/4 \key d \minor \clef bass
  R1 | \repeat unfold 2 { \bassHaul \bassVerse \bassHeave } g,2 f, | d,1 |
} }
\score { program = 52 volume = 80 { \time 4/4 \key d \minor \clef bass
  R1*13 | \crewHeave \repeat unfold 2 { <d a>1~ | <d a>2 r | } R1*8 | \crewHeave <g bes>2 <f a> | <d a>1 |
} }
\score { program = 128 volume = 104 { \time 4/4
  \stamp \drumsRound \drumsRound \chain <\kick \crash>1 |
} }
