% Jellyfish Magic: a sugary transformation song in B flat, with a whole-tone spell in the middle.
\include "drums.ly"

leadWobble = {
  d''8 c'' d'' f'' r4 bes' | c''8 bes' c'' f'' r4 a' | bes'4 d''8 g''~ g''4 f'' | d''4. c''8 bes'4 r |
  g'8 bes' c'' ees'' r4 g'' | f''4 d''8 b'~ b'4 g' | c''4 ees''8 g''~ g''4 c'' | c''2 r4 f' |
}
leadSpell = {
  ges'4 bes' des'' ges'' | aes'4 c'' ees'' aes'' | f'8 g' a' b' cis''4 f'' | a''4 r r8 c'' d'' f'' |
}
leadSparkle = {
  g''4 g''8 bes''~ bes''4 g'' | f''8 c'' r c'' a''4 f'' | f''4 f''8 a''~ a''4 f'' |
  d''8 bes' r bes' g''4 d'' |
  ees''4 c''8 g''~ g''4 ees'' | ges''4 ees''8 c''~ c''4 bes' | d''4 f''8 c''~ c''4 ees''8 c'' |
  bes'2 r4 f'' |
}

bassWobble = {
  bes,4 r8 bes, f,4 bes, | a,4 r8 a, f,4 a, | g,4 r8 g, d4 g, | f,4 r8 f, bes,4 d |
  ees4 r8 ees bes,4 ees | d4 r8 d g,4 b, | c4 r8 c g,4 c | f,4 f, g, a, |
}
bassSpell = { ges,2. ges,4 | aes,2. aes,4 | f,4 f, f, f, | f,4 r r2 | }
bassSparkle = {
  ees,8 ees ees, ees ees, ees bes, ees | f,8 f f, f f, f ees c | d,8 d d, d d, d a, d | g,8 g g, g g, g f d |
  c,8 c c, c c, c g, c | ees,8 ees ees, ees ees, ees ges, ees | f,8 f f, f f, f a, c | bes,4 f, bes, d, |
}

pianoWobble = {
  r4 <bes d' f'>8 q r4 q | r4 <a c' f'>8 q r4 q | r4 <bes d' g'>8 q r4 q | r4 <aes d' f'>8 q r4 q |
  r4 <bes ees' g'>8 q r4 q | r4 <b d' f'>8 q r4 q | r4 <c' ees' g'>8 q r4 q | <c' ees' f'>4 q q r |
}
pianoSpell = { <bes des' ges'>1 | <c' ees' aes'>1 | <a cis' f'>1 | <a ees' f'>4 r r2 | }
pianoSparkle = {
  <bes ees' g'>4. q8~ <bes ees' g'>4 q | <c' f' a'>4. q8~ <c' f' a'>4 q | <d' f' a'>4. q8~ <d' f' a'>4 q |
  <bes d' g'>4. q8~ <bes d' g'>4 q |
  <c' ees' g'>4. q8~ <c' ees' g'>4 q | <c' ees' ges'>4. q8~ <c' ees' ges'>4 q |
  <bes d' f'>4. <a ees' f'>8~ <a ees' f'>4 q |
  <bes d' f'>4 q q r |
}
wand = { bes'16 d'' f'' bes'' d''' f''' bes'''8 r2 | }
celestaSparkle = {
  ees'''4 bes'' g''' ees''' | c'''4 a'' f''' c''' | d'''4 a'' f''' d''' | d'''4 bes'' g''' d''' |
  c'''4 g'' ees''' c''' | c'''4 ges'' ees''' c''' | bes''2 a'' | \wand
}

hop = { \kick8 \hat <\clap \hat> \clap \kick \hat <\clap \hat> \hat | }
twirl = { \kick8 \snare \snare \kick \highTom \midTom \triangle4 | }
dance = { \kick8 \tambourine <\kick \snare> \tambourine \kick \tambourine <\kick \snare> \openHat | }
drumsWobble = { \repeat unfold 7 { \hop } \twirl }
drumsSpell = {
  <\kick \splash>2 \triangle | <\kick \splash>2 \triangle | \repeat unfold 8 { \snare8 } \crash1 |
}
drumsSparkle = { \repeat unfold 7 { \dance } \twirl }

\score { program = 73 volume = 112 { \tempo 4 = 156 \time 4/4 \key bes \major
  R1 | \leadSparkle \leadWobble \leadWobble \leadSpell \leadSparkle \leadSparkle
  ges''8 ges'' r4 aes''8 aes'' r4 | bes''2 r |
} }
\score { program = 33 volume = 92 { \time 4/4 \key bes \major \clef bass
  bes,2 f,4 d, | \bassSparkle \bassWobble \bassWobble \bassSpell \bassSparkle \bassSparkle
  ges,8 ges, r4 aes,8 aes, r4 | bes,2 r |
} }
\score { program = 1 volume = 102 { \time 4/4 \key bes \major
  <bes d' f'>1 | \pianoSparkle \pianoWobble \pianoWobble \pianoSpell \pianoSparkle \pianoSparkle
  <bes des' ges'>8 q r4 <c' ees' aes'>8 q r4 | <d' f' bes'>2 r |
} }
\score { program = 8 volume = 100 { \time 4/4 \key bes \major
  \wand \celestaSparkle R1*8 | \wand R1*11 | \celestaSparkle \celestaSparkle R1 | \wand
} }
\score { program = 128 volume = 95 { \time 4/4
  \twirl \drumsSparkle \drumsWobble \drumsWobble \drumsSpell \drumsSparkle \drumsSparkle
  <\kick \snare>8 q r4 q8 q r4 | <\kick \crash>2 r |
} }
