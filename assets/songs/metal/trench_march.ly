% Trench March: a five-beat iron march in C minor, with parade snares and a brass hymn.
\include "drums.ly"

leadBoots = {
  c'8. c'16 c'4 g'8 f' ees'4 f' | c'8. c'16 c'4 ges'8 f' des'2 |
  c'8. c'16 c'4 g'8 f' ees'4 bes' | aes'8. g'16 f'4 ees'8 f' d'2 |
}
leadRanks = {
  g'4. g'8 c''4 bes'8 g' f'4 | g'8. f'16 ees'4 f'8 g' c'2 | aes'4. aes'8 des''4 c''8 aes' f'4 |
  bes'8. aes'16 f'4 d'8 f' bes'2 |
  g'4. g'8 c''4 d''8 ees'' f''4 | ees''8. d''16 c''4 bes'8 c'' aes'2 | f'8. f'16 aes'4 c''8 aes' f''4 c'' |
  d''8. d''16 d''4 b'8 d'' g'2 |
}
leadHymn = {
  ees''2 c''8. ees''16 aes''4 ees'' | f''2 d''8. f''16 bes'4 c''8 d'' |
  ees''4. f''8 g''4 f''8 ees'' bes'4 | c''8. c''16 c''4 d''8 ees'' g'2 |
  f''2 c''8. f''16 aes''4 f'' | f''4. ees''8 des''4 aes'8 des'' f''4 | d''8. d''16 g''4 f''8 d'' b'4 d'' |
  c''8. c''16 c''4 g'4 c''2 |
}

treadC = { <c, g,>8. q16 q4 q8-. q-. q4-. q-. | }
treadDes = { <des, aes,>8. q16 q4 q8-. q-. q2 | }
treadBes = { <bes, f>8. q16 q4 q8-. q-. q2 | }
treadG = { <g, d>8. q16 q4 q8-. q-. q2 | }
guitarBoots = { \treadC <c, g,>8. q16 q4 r <des, aes,>2 | \treadC <f, c>8. q16 q4 r <g, d>2 | }
guitarRanks = { \treadC \treadC \treadDes \treadBes \treadC <aes, ees>2. q2 | <f, c>2. q2 | \treadG }
guitarHymn = {
  <aes, ees>2. q2 | <bes, f>2. q2 | <ees bes>2. q2 | <c g>2. q2 | <f, c>2. q2 | <des aes>2. q2 |
  \treadG \treadC
}

stepC = { c,8. c,16 c,4 c,8 c, c,4 g, | }
stepDes = { des,8. des,16 des,4 des,8 des, des,4 aes, | }
stepBes = { bes,,8. bes,,16 bes,,4 bes,,8 bes,, bes,,4 f, | }
stepAes = { aes,8. aes,16 aes,4 aes,8 aes, aes,4 ees, | }
stepF = { f,8. f,16 f,4 f,8 f, f,4 c, | }
stepG = { g,8. g,16 g,4 g,8 g, g,4 d, | }
bassBoots = { \stepC c,8. c,16 c,4 r des,2 | \stepC f,8. f,16 f,4 r g,2 | }
bassRanks = { \stepC \stepC \stepDes \stepBes \stepC \stepAes \stepF \stepG }
bassHymn = {
  \stepAes \stepBes ees,8. ees,16 ees,4 ees,8 ees, ees,4 bes, | \stepC \stepF \stepDes \stepG \stepC
}

brassHymn = {
  <c' ees'>2. q2 | <d' f'>2. q2 | <ees' g'>2. q2 | <c' g'>2. q2 | <c' aes'>2. q2 | <des' aes'>2. q2 |
  <b g'>2. q2 | <c' g'>8. q16 q4 q q2 |
}

parade = { <\kick \snare>8. \snare16 \snare4 \snare16 \snare \snare8 <\kick \snare>4 <\kick \floorTom> | }
tramp = { <\kick \hat>8. \kick16 <\kick \hat>4 <\snare \hat> <\kick \hat>8 \kick <\snare \china>4 | }
banner = { <\kick \crash>4 \kick8 \kick <\snare \ride>4 <\kick \ride>8 \kick <\snare \ride>4 | }
volley = {
  \kick8. \kick16 \snare4 \tuplet 3/2 { \snare8 \snare \snare \midTom \midTom \midTom } \floorTom4 |
}
drumsBoots = { \parade \parade \parade \volley }
drumsRound = { \drumsBoots \repeat unfold 7 { \tramp } \volley \repeat unfold 7 { \banner } \volley }

\score { program = 30 volume = 92 { \tempo 4 = 122 \time 5/4 \key c \minor \clef bass
  r2. r2 | \repeat unfold 2 { \guitarBoots \guitarRanks \guitarHymn } \guitarBoots
  <des aes>2. <g, d>2 | <c, g, c>8. q16 q4 q2.~ | <c, g, c>2. r2 |
} }
\score { program = 29 volume = 127 { \time 5/4 \key c \minor
  r2. r2 | \repeat unfold 2 { \leadBoots \leadRanks \leadHymn } \leadBoots
  f'8. f'16 aes'4 des'' b' d'' | c''8. c''16 c''4 c''2.~ | c''2. r2 |
} }
\score { program = 34 volume = 104 { \time 5/4 \key c \minor \clef bass
  r2. r2 | \repeat unfold 2 { \bassBoots \bassRanks \bassHymn } \bassBoots
  des,2. g,2 | c,8. c,16 c,4 c,2.~ | c,2. r2 |
} }
\score { program = 60 volume = 74 { \time 5/4 \key c \minor
  r2. r2 | \repeat unfold 2 { \repeat unfold 12 { r2. r2 | } \brassHymn } \repeat unfold 4 { r2. r2 | }
  <des' f'>2. <d' g'>2 | <c' g'>8. q16 q4 q2.~ | <c' g'>2. r2 |
} }
\score { program = 128 volume = 104 { \time 5/4
  \parade \drumsRound \drumsRound \drumsBoots \volley \snare8. \snare16 \snare4 <\kick \crash>2. | r2. r2 |
} }
