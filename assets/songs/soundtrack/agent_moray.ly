% Agent Moray: a twanging spy chase in G minor, with bongos and big-band stabs.
\include "drums.ly"

leadTail = {
  g8 g16 g bes8 c' r cis' d'4 | f'8 d' c' bes c'4 r8 bes | g8 g16 g bes8 c' r cis' d' g' |
  fis'8 d' c' a c' bes a4 |
}
leadMoray = {
  r8 d' g' bes' a'4 g'8 e' | g'8 g'16 g' g'8 d' r bes c' d' | r8 ees' g' c'' bes'4 a'8 g' |
  a'8 a'16 a' a'8 ees' r c' d' ees' | r8 d' g' bes' d''4 cis''8 d'' | ees''8 c'' bes' g' c'' bes' g' ees' |
  a'8 a'16 a' c''8 a' fis' d' c' a | g8 bes d' fis' a'4 r |
}
leadCasino = {
  c''4. g'8 c'' d'' ees'' c'' | a'4. f'8 a' bes' c'' a' | bes'4. f'8 bes' c'' d'' bes' |
  g'8 g'16 g' g'8 bes' ees'' d'' c'' bes' | c''4. a'8 ees' g' a' c'' | c''8 a' fis' a' d'' c'' bes' a' |
  bes'8 g' e' g' cis'' bes' a' g' | a'8 a'16 a' a'8 a' d''4 r |
}
leadRooftops = {
  g''16 g'' g''8 f'' d'' f'' d'' c'' bes' | c''16 c'' c''8 bes' g' bes'4 r |
  aes''16 aes'' aes''8 f'' ees'' f'' ees'' c'' aes' | a'16 a' a'8 c'' d'' fis''4 r |
}

bassG = { g,8 g, r d f, g, r bes, | }
bassC = { c8 c r g, bes, c r g, | }
bassD = { d8 d r a, c d a, fis, | }
bassTail = { \bassG \bassG \bassG \bassD }
bassMoray = {
  \bassG \bassG \bassC \bassC \bassG ees8 ees r bes, des ees r bes, | \bassD g,8 g, r g, d4 d, |
}
bassCasino = {
  c4 d ees e | f4 c a, f, | bes,4 c d f | ees4 bes, g, bes, |
  a,4 c ees c | d4 a, fis, d, | e,4 g, a, cis | d4 c bes, a, |
}
bassRooftops = { \bassG \bassC aes,8 aes, r ees ges, aes, r ees | \bassD }

organG = { r4 <bes d' g'>8-. r r q-. r4 | }
organC = { r4 <c' ees' g'>8-. r r q-. r4 | }
organD = { r4 <c' d' fis'>8-. r r q-. r4 | }
organTail = { \organG \organG \organG \organD }
organMoray = {
  \organG \organG \organC \organC \organG r4 <bes ees' g'>8-. r r q-. r4 |
  \organD <bes d' g'>4 r <a d' fis'>2 |
}
organCasino = {
  <bes ees' g'>1 | <a ees' f'>1 | <bes d' f'>1 | <g bes ees'>1 |
  <g c' ees'>1 | <fis c' d'>1 | <g cis' e'>1 | <fis a d'>2. r4 |
}
organRooftops = { \organG \organC r4 <c' ees' aes'>8-. r r q-. r4 | \organD }

hornsTail = { R1 | r2 r8 <g' bes' d''>-. r4 | R1 | r2 r4 <fis' c'' d''>8 q | }
hornsMoray = {
  <bes' d'' g''>8-. r r4 r2 | r2 q8-. r r4 | <c'' ees'' g''>8-. r r4 r2 | r2 <c'' ees'' a''>8-. r r4 |
  <bes' d'' g''>8-. r r4 r2 | <bes' ees'' g''>2. r4 | <c'' d'' fis''>2. r4 | r2 r4 <a' d'' fis''>8 q |
}
hornsRooftops = {
  <g' bes' d''>4. r8 r2 | r2 r4 <g' c'' ees''>8 q | <aes' c'' ees''>4. r8 r2 | r2 r4 <a' c'' fis''>8 q |
}

chaseBeat = { <\kick \ride>8 \ride <\snare \ride> <\snare \ride> <\kick \ride> \kick <\snare \ride> \ride | }
chaseFill = { <\kick \ride>8 \ride \snare \snare16 \snare \highTom8 \midTom \lowTom \floorTom | }
chaseLine = { <\kick \crash>4 \snare8 \snare \kick \kick \snare \ride | \chaseBeat \chaseBeat \chaseFill }
bongoBeat = {
  <\kick \highBongo>8 \highBongo16 \highBongo <\rim \hat>8 \lowBongo \kick \highBongo \rim \lowBongo |
}
bongoLine = { \bongoBeat \bongoBeat \bongoBeat \chaseFill }

\score { program = 33 volume = 100 { \tempo 4 = 144 \time 4/4 \key g \minor \clef bass
  \bassG \bassTail \bassMoray \bassMoray \bassCasino \bassTail \bassRooftops \bassCasino \bassMoray
  \bassG \bassD g,8 g, r4 g,2~ | g,1 |
} }
\score { program = 27 volume = 127 { \time 4/4 \key g \minor
  R1 | \leadTail \leadMoray \leadMoray \leadCasino \leadTail \leadRooftops \leadCasino \leadMoray
  g8 g16 g bes8 c' r cis' d' g' | fis'8 a' c'' ees'' d'' c'' a' fis' | g'8 g' r4 a'2~ | a'1 |
} }
\score { program = 17 volume = 78 { \time 4/4 \key g \minor
  \organG \organTail \organMoray \organMoray \organCasino \organTail \organRooftops \organCasino \organMoray
  \organG \organD <bes d' g'>8 q r4 <d' e'>2~ | <d' e'>1 |
} }
\score { program = 61 volume = 102 { \time 4/4 \key g \minor
  <g' bes' d''>4 r r2 | R1*12 | \hornsMoray R1*8 | \hornsTail \hornsRooftops \organCasino \hornsMoray
  R1*2 | <g' bes' d''>8 q r4 <g' d'' e''>2~ | <g' d'' e''>1 |
} }
\score { program = 128 volume = 90 { \time 4/4
  \bongoBeat \bongoLine \repeat unfold 4 { \chaseLine } \repeat unfold 3 { \bongoLine }
  \repeat unfold 5 { \chaseLine } \chaseBeat \chaseFill <\kick \snare>8 q r4 <\kick \crash>2 | R1 |
} }
