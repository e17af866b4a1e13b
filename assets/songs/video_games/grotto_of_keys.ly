% Grotto of Keys: a tiptoeing dungeon waltz in F minor; the treasure room opens in D flat.
\include "drums.ly"

leadTorch = {
  c''4 f''8 g'' aes''4 | g''8 f'' b'4 c'' | bes'4 des''8 f'' bes''4 | g''8 e'' c''4 bes' |
  aes'4 c''8 f'' aes''4 | ges''8 f'' des''4 bes' | c''8 des'' c''4 bes'8 g' | f'2 r4 |
}
leadLocks = {
  bes'8 bes' r4 des''8 bes' | g''4 ees'' bes' | aes'8 aes' r4 c''8 aes' | f''4 des'' aes' |
  g'8 bes' des''4 f''8 des'' | b'8 d'' f''4 aes''8 f'' | g''4 e''8 g'' bes''4 | g''8 e'' c''2 |
}
leadTreasure = {
  f''4. aes''8 f'' des'' | g''4. bes''8 g'' ees'' | aes''4 f''8 ees'' des''4 | ees''4 bes' g' |
  bes'4. des''8 ges'' bes'' | aes''4. f''8 des'' f'' | g''8 f'' des''4 bes' | c''4 e'' g'' |
}

bassTorch = { f,4 r c | f,4 r aes, | bes,4 r f, | c4 r e, | f,4 r c | ges,4 r des | c4 r c, | f,4 c aes, | }
bassLocks = {
  bes,4 r f, | ees,4 r g, | aes,4 r ees, | des4 r aes, | g,4 r bes, | b,4 r b, | c4 r g, | c4 bes, g, |
}
bassTreasure = {
  des2 aes,4 | des2 bes,4 | des2 aes,4 | ees2 bes,4 | ges,2 des4 | f,2 aes,4 | g,2 bes,4 | c2 c,4 |
}

harpF = { f8 c' f' aes' f' c' | }
harpBes = { f8 bes des' f' des' bes | }
harpC = { e8 g c' e' c' g | }
harpDes = { f8 aes des' f' des' aes | }
harpEes = { g8 bes ees' g' ees' bes | }
harpGes = { ges8 bes des' ges' des' bes | }
harpG = { g8 bes des' f' des' bes | }
harpTorch = { \harpF f8 aes d' f' c' aes | \harpBes \harpC \harpF \harpGes \harpC \harpF }
harpLocks = {
  \harpBes \harpEes aes8 c' ees' aes' ees' c' | \harpDes \harpG aes8 b d' f' d' b | \harpC \harpC
}
harpTreasure = { \harpDes \harpEes \harpDes \harpEes \harpGes \harpDes \harpG \harpC }
choirTreasure = {
  <f' aes'>2. | <g' bes'>2. | <f' aes'>2. | <ees' g'>2. | <des' ges'>2. | <des' f'>2.~ | <des' f'>2. | <c' e'>2. |
}

drips = {
  \repeat unfold 3 { \floorTom4 \lowBlock r | r4 \highBlock8 \highBlock \lowBlock4 | } \floorTom2. |
  \triangle2. |
}
jingle = { \repeat unfold 7 { \kick4 \tambourine \tambourine | } \lowTom8 \lowTom \floorTom4 \triangle | }

\score { program = 71 volume = 116 { \tempo 4 = 120 \time 3/4 \key f \minor
  R2. | \leadTorch \leadTorch \leadLocks \leadTreasure \leadTorch \leadLocks \leadTreasure \leadTorch
  bes'8 des'' ges''4 bes'' | g''8 e'' c''4 bes' | a'8 c'' f''2~ | f''2. |
} }
\score { program = 32 volume = 100 { \time 3/4 \key f \minor \clef bass
  f,2. | \bassTorch \bassTorch \bassLocks \bassTreasure \bassTorch \bassLocks \bassTreasure \bassTorch
  ges,2. | c2. | f,2.~ | f,2. |
} }
\score { program = 46 volume = 76 { \time 3/4 \key f \minor
  \harpF \harpTorch \harpTorch \harpLocks \harpTreasure \harpTorch \harpLocks \harpTreasure \harpTorch
  \harpGes \harpC f8 a c' f' a' c'' | <f' a' c''>2. |
} }
\score { program = 52 volume = 82 { \time 3/4 \key f \minor
  R2.*25 | \choirTreasure R2.*16 | \choirTreasure R2.*10 | <f' a'>2.~ | <f' a'>2. |
} }
\score { program = 128 volume = 100 { \time 3/4
  \triangle2. | \drips \drips \jingle \jingle \drips \jingle \jingle \drips \floorTom2. | \floorTom2. |
  \triangle2. | R2. |
} }
