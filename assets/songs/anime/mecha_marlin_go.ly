% Mecha Marlin Go!: a giant-robot march in C minor, trumpet over a gallop, that ends in the major.
\include "drums.ly"

leadLaunch = {
  c''8 c''16 c'' c''8 g' c'' ees'' g''4 | f''8 f''16 f'' f''8 c'' f'' aes'' f''4 |
  ees''8. f''16 g''8 ees'' d''8. ees''16 f''8 d'' | g''8 g''16 g'' g''8 g'' g''4 r |
}
leadSteel = {
  c'8. c'16 ees'8 f' g'4 g'8 g' | bes'8. g'16 f'8 ees' g'4 r | f'8. f'16 aes'8 bes' c''4 c''8 c'' |
  ees''8. c''16 bes'8 aes' g'4 r8 g' | aes'8. aes'16 aes'8 c'' f''4 ees''8 c'' |
  g'8. g'16 g'8 c'' ees''4 d''8 c'' |
  d''8. d''16 a'8 d'' fis' a' c'' d'' | b'8 b'16 b' d''8 f'' g''4 r |
}
leadCombine = {
  aes'8 c'' ees'' c'' aes''4 r | bes'8 d'' f'' d'' bes''4 r |
  g''8. f''16 ees''8 bes' g''8. f''16 ees''8 bes' |
  f''8 f''16 f'' d''8 b' g' b' d'' f'' |
}
leadGo = {
  g''8. g''16 f''8 ees'' g''4 c'' | aes''8. aes''16 g''8 f'' aes''4 c'' |
  f''8 f''16 f'' f''8 ees'' d'' bes' d'' f'' |
  g''8. f''16 ees''8 f'' g''4 r8 g'' | aes''8. g''16 f''8 ees'' c'' ees'' aes''4 |
  f''8. ees''16 d''8 c'' aes' c'' f''4 |
  g''8 g''16 g'' ees''8 c'' d'' d''16 d'' f''8 b' | c''4 r8 g'16 g' c''4 r |
}

gallopC = { \repeat unfold 4 { c8 c16 c } }
gallopF = { \repeat unfold 4 { f,8 f,16 f, } }
gallopG = { \repeat unfold 4 { g,8 g,16 g, } }
gallopAes = { \repeat unfold 4 { aes,8 aes,16 aes, } }
gallopBes = { \repeat unfold 4 { bes,8 bes,16 bes, } }
bassLaunch = { c4 r8 c c4 g, | f,4 r8 f, f,4 c | aes,4 aes, bes, bes, | g,8 g,16 g, g,8 g, g,4 r | }
bassSteel = { \gallopC \gallopC \gallopF aes,4 aes, g, g, | \gallopF \gallopC d4 a, fis, d, | \gallopG }
bassCombine = { aes,2 aes,4 aes, | bes,2 bes,4 bes, | ees4 bes, g, ees, | \gallopG }
bassGo = {
  \gallopC \gallopF \gallopBes ees4 bes, g, ees, | \gallopAes \gallopF g,4 g, g, g, | c4 r8 g,16 g, c4 r |
}

hornsLaunch = {
  <g c' ees'>4 r8 q q2 | <aes c' f'>4 r8 q q2 | <aes c' ees'>2 <bes d' f'> | <b d' g'>8 q16 q q8 q q4 r |
}
hornsSteel = {
  <ees g c'>2. r8 q16 q | <ees g bes>2 r8 q q4 | <f aes c'>2. r8 q16 q | <ees aes c'>2 <d g b>8 q q4 |
  <f aes c'>1 | <ees g c'>1 | <fis a d'>1 | <g b d'>2. q8 q |
}
hornsCombine = { r2 r4 <c' ees' aes'>8 q | r2 r4 <d' f' bes'>8 q | <bes ees' g'>1 | <b d' g'>1 | }
hornsGo = {
  <c' ees' g'>2 q4 q | <c' f' aes'>2 q4 q | <bes d' f'>2 q4 q | <bes ees' g'>2 q8 q q4 |
  <c' ees' aes'>1 | <c' f' aes'>1 | <c' ees' g'>2 <b d' g'> | <c' ees' g'>4 r8 q16 q q4 r |
}
timpaniCall = { c4 r8 g, c4 r | f,4 r8 c f,4 r | R1 | g,8 g,16 g, g,8 g, g,4 r | }

march = {
  <\kick \hat>8 \hat16 \hat <\snare \hat>8 \hat16 \hat <\kick \hat>8 \kick <\snare \hat> \hat16 \hat |
}
salute = { <\kick \snare>8 \snare16 \snare \snare8 \snare <\kick \crash>4 \lowTom8 \floorTom | }
drumsLaunch = { \repeat unfold 3 { <\kick \crash>4 \snare8 \snare16 \snare \kick4 \snare | } \salute }
drumsMarch = { \repeat unfold 7 { \march } \salute }

\score { program = 56 volume = 125 { \tempo 4 = 142 \time 4/4 \key c \minor
  R1 | \leadLaunch \leadSteel \leadCombine \leadGo \leadLaunch \leadSteel \leadCombine \leadGo \leadGo
  aes''8 aes''16 aes'' aes''8 aes'' bes'' bes''16 bes'' bes''8 bes'' | c'''1 |
} }
\score { program = 34 volume = 95 { \time 4/4 \key c \minor \clef bass
  \gallopG \bassLaunch \bassSteel \bassCombine \bassGo \bassLaunch \bassSteel \bassCombine \bassGo \bassGo
  aes,2 bes, | c1 |
} }
\score { program = 61 volume = 96 { \time 4/4 \key c \minor
  R1 | \hornsLaunch \hornsSteel \hornsCombine \hornsGo \hornsLaunch \hornsSteel \hornsCombine \hornsGo
  \hornsGo
  <c' ees' aes'>2 <d' f' bes'> | <e' g' c''>1 |
} }
\score { program = 47 volume = 105 { \time 4/4 \key c \minor \clef bass
  g,4 g, g,8 g, g, g, | \timpaniCall R1*20 | \timpaniCall R1*28 | aes,4 aes, bes, bes, | c1 |
} }
\score { program = 128 volume = 92 { \time 4/4
  \salute \repeat unfold 2 { \drumsLaunch \drumsMarch \drumsLaunch \drumsMarch } \drumsMarch
  \salute <\kick \crash>1 |
} }
