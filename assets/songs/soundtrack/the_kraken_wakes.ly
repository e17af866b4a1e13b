% The Kraken Wakes: brass in a lurching 7/8 (2+2+3), C minor with a flattened second.
\include "drums.ly"

leadStir = {
  c'8 c' r c' des' c' r | c'8 c' r c' f' ees' des' | c'8 c' r c' fis' g' r | aes'8 g' f' ees' d' f' d' |
}
leadBeast = {
  c'8 g' c''4 bes'8 g' bes' | c''4 g'8 f' fis' g'4 |
  aes'8 c'' f''4 ees''8 c'' ees'' | des''4 aes'8 f' aes' des''4 |
  c'8 g' c''4 bes'8 g' bes' | c''4 ees''8 f'' fis'' g''4 | aes''8 g'' f'' ees'' des'' f'' des'' |
  d''8 b' g' b' d''4. |
}
leadShip = {
  f''4 f''8 ees'' f'' aes'' f'' | ees''4 c''8 bes' c''4. |
  d''4 d''8 c'' d'' f'' d'' | bes'4 g'8 bes' ees''4. |
  f''4 f''8 ees'' f'' aes'' f'' | g''4 ees''8 d'' c''4. | d''8 fis'' a'' fis'' d'' c'' a' |
  b'8 d'' g'' f'' d'' b' g' |
}
leadArms = {
  c'16 d' ees'8 g' ees' fis'4 r8 | des'16 ees' f'8 aes' f' g'4 r8 |
  d'16 e' f'8 a' f' gis'4 r8 | g'16 a' b'8 d'' b' f'' d'' b' |
}

sawC = { <c' g'>8 q <c' ees'> q <c' g'> q q | }
sawDes = { <des' aes'>8 q <des' f'> q <des' aes'> q q | }
sawF = { <c' aes'>8 q <c' f'> q <c' aes'> q q | }
sawG = { <b g'>8 q <b d'> q <b g'> q q | }
sawStir = { \repeat unfold 3 { <c g>8 q r q r4. | } <b, g>4 q q4. | }
sawBeast = { \sawC \sawC \sawF \sawDes \sawC \sawC \sawDes \sawG }
sawShip = {
  <f aes c'>2.. | <ees aes c'>2.. | <f bes d'>2.. | <g bes ees'>2.. |
  <aes des' f'>2.. | <g c' ees'>2.. | <a d' fis'>2.. | <b d' g'>2.. |
}
sawArms = { <g c'>4 q <a c'>4. | <aes des'>4 q <bes des'>4. | <a d'>4 q <b d'>4. | \sawG }

lowC = { c,4 c, c,8 g, c, | }
lowDes = { des,4 des, des,8 aes, des, | }
lowG = { g,4 g, g,8 f, d, | }
lowStir = { \lowC \lowC \lowC \lowG }
lowBeast = { \lowC \lowC f,4 f, f,8 c f, | \lowDes \lowC \lowC \lowDes \lowG }
lowShip = {
  f,2 f,4. | aes,2 aes,4. | bes,2 bes,4. | ees,2 ees,4. | \lowDes \lowC d,4 d, fis,8 a, fis, | \lowG
}
lowArms = { \lowC \lowDes d,4 d, d,8 f, d, | \lowG }

choirBeast = {
  <g' c''>2.. | <g' ees''>2.. | <aes' c''>2.. | <aes' des''>2.. |
  <g' c''>2.. | <g' ees''>2.. | <aes' f''>2.. | <g' d''>2.. |
}

warStep = { <\kick \floorTom>8 \floorTom \snare4 <\kick \floorTom>8 \lowTom \snare | }
warFill = { \snare16 \snare \snare8 \highTom \highTom \midTom \lowTom \floorTom | }
warLine = { <\kick \crash>4 \snare <\kick \floorTom>8 \lowTom \snare | \warStep \warStep \warFill }
warStir = { \repeat unfold 3 { <\kick \floorTom>8 q r q r4 \lowTom8 | } \warFill }
warShip = { \repeat unfold 7 { \kick4 \snare16 \snare \snare8 \kick \snare \snare | } \warFill }

\score { program = 61 volume = 127 { \tempo 4 = 140 \time 7/8 \key c \minor
  r2.. | \leadStir \leadBeast \leadBeast \leadShip \leadStir \leadArms \leadBeast \leadShip \leadArms
  c''8 c'' r c'' des'' c'' r | f''8 ees'' des'' ees'' f'' fis'' g'' | c''8 c'' r c'' c''4.~ | c''2.. |
} }
\score { program = 48 volume = 32 { \time 7/8 \key c \minor
  <c g>2.. | \sawStir \sawBeast \sawBeast \sawShip \sawStir \sawArms \sawBeast \sawShip \sawArms
  <c g>8 q r q r4. | \sawDes <g c' ees'>8 q r q q4.~ | <g c' ees'>2.. |
} }
\score { program = 58 volume = 100 { \time 7/8 \key c \minor \clef bass
  \lowC \lowStir \lowBeast \lowBeast \lowShip \lowStir \lowArms \lowBeast \lowShip \lowArms
  \lowC \lowDes c,8 c, r c, c,4.~ | c,2.. |
} }
\score { program = 52 volume = 85 { \time 7/8 \key c \minor
  \repeat unfold 13 { r2.. | } \choirBeast \repeat unfold 16 { r2.. | } \choirBeast \sawShip
  \repeat unfold 5 { r2.. | } <aes' f''>2.. | <g' ees''>2..~ | <g' ees''>2.. |
} }
\score { program = 128 volume = 84 { \time 7/8
  \warFill \warStir \repeat unfold 4 { \warLine } \warShip \warStir \repeat unfold 3 { \warLine }
  \warShip \warLine \warStep \warFill <\kick \snare>8 q r q <\kick \crash>4. | r2.. |
} }
