% Slow Glow: a drowsy downtempo tune in E flat, for vibraphone over warm seventh chords.
\include "drums.ly"

leadEmber = {
  g'4 bes'8 f''~ f''4 ees'' | d''4. bes'8 f'2 | g'4 bes'8 ees''~ ees''4 c'' | c''4. aes'8 f'2 |
  g'4 bes'8 f''~ f''4 g'' | f''4. d''8 bes'4 d'' | c''4 ees''8 c''~ c''4 aes' | f'4. g'8 bes'2 |
}
leadLantern = {
  c''8 ees'' g''4 f''2 | bes'8 d'' f''4 d''2 | aes'8 c'' ees''4 f'' c'' | bes'4. g'8 bes'2 |
  c''8 ees'' g''4 f'' ees'' | ces''4. ees''8 f''2 | g''4 ees'' bes' c'' | f''4. ees''8 f''2 |
}
leadDim = { c''4 ees'' f''2 | ces''4 aes' f'2 | g'4 bes' f'' ees'' | }

bassEmber = {
  ees,4. ees,8 r4 bes, | g,4. g,8 r4 d, | c,4. c,8 r4 g, | f,4. f,8 r4 bes,, |
  ees,4. ees,8 r4 bes, | g,4. g,8 r4 g, | aes,4. aes,8 r4 ees, | bes,,4. bes,,8 r4 f, |
}
bassLantern = {
  aes,2~ aes,8 ees, aes,4 | g,2~ g,8 d, g,4 | f,2~ f,8 c, f,4 | ees,2~ ees,8 f, g,4 |
  aes,2~ aes,8 ees, aes,4 | des,2~ des,8 aes, des,4 | c,2~ c,8 g, c,4 | bes,,2 bes, |
}

keysEmber = {
  <g bes f'>4. q8~ <g bes f'>2 | <f bes d'>4. q8~ <f bes d'>2 | <g bes ees'>4. q8~ <g bes ees'>2 |
  <aes c' ees'>4. q8~ <aes c' ees'>2 |
  <g bes f'>4. q8~ <g bes f'>2 | <f bes d'>4. q8~ <f bes d'>2 | <aes c' ees'>4. q8~ <aes c' ees'>2 |
  <aes c' f'>2 <aes d' f'> |
}
keysLantern = {
  <c' ees' g'>2 r8 q4. | <bes d' f'>2 r8 q4. | <aes c' ees'>2 r8 q4. | <g bes d'>2 r8 q4. |
  <c' ees' g'>2 r8 q4. | <aes ces' f'>2 r8 q4. | <g bes ees'>2 r8 q4. | <aes c' ees'>2 <aes d' f'> |
}
haloLantern = { ees''1 | d''1 | c''1 | bes'1 | c''1 | ces''1 | bes'1~ | bes'1 | }

sway = { <\kick \hat>8 \hat <\rim \hat> \hat16 \kick \hat8 <\kick \hat> <\rim \hat> \shaker16 \shaker | }
drumsLine = { \sway \sway \sway \kick8 \hat \rim \hat \kick \lowConga \rim16 \highConga \openHat8 | }

\score { program = 11 volume = 124 { \tempo 4 = 96 \time 4/4 \key ees \major
  R1 | \leadEmber \leadLantern \leadEmber \leadLantern \leadLantern \leadDim ees''1 |
} }
\score { program = 38 volume = 95 { \time 4/4 \key ees \major \clef bass
  ees,1 | \bassEmber \bassLantern \bassEmber \bassLantern \bassLantern aes,1 | des,1 | ees,1~ | ees,1 |
} }
\score { program = 5 volume = 85 { \time 4/4 \key ees \major
  <g bes f'>1 | \keysEmber \keysLantern \keysEmber \keysLantern \keysLantern
  <aes c' ees'>1 | <aes ces' f'>1 | <g bes f'>1~ | <g bes f'>1 |
} }
\score { program = 94 volume = 80 { \time 4/4 \key ees \major
  R1*9 | \haloLantern R1*8 | \haloLantern \haloLantern c''1 | ces''1 | bes'1~ | bes'1 |
} }
\score { program = 128 volume = 98 { \time 4/4
  \sway \repeat unfold 10 { \drumsLine } \sway \sway <\kick \ride>1 | R1 |
} }
