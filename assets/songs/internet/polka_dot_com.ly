% Polka Dot Com: an oom-pah clarinet polka in B flat, with a trio in E flat and a last lap at top speed.
\include "drums.ly"

leadClick = {
  f''8-. f''-. d''-. bes'-. | g''4 f'' | d''8 cis'' d'' f'' |
  ees''4 c'' | ees''8-. ees''-. c''-. a'-. | g''4 f'' |
}
leadPolka = {
  \leadClick c''8 b' c'' ees'' | d''4 r | f''8-. f''-. d''-. bes'-. | bes''4 aes'' |
  g''8 ees'' g'' bes'' | g''4 e'' | f''8 d'' bes' d'' | c''8 f'' ees'' c'' | bes'4 f''-. | bes'4 r |
}
leadModem = {
  g'8 a'16 bes' d''8 d'' | d''4 bes' | c''8 d''16 ees'' g''8 g'' | g''4 r |
  e''8 c'' g' c'' | e''4 g'' | f''8-. r c''-. r | f''8 ees'' d'' c'' |
}
leadTrio = {
  bes'4 ees'' | g''4. f''8 | ees''8 d'' ees'' c'' | bes'2 | aes'4 d'' |
  f''4. ees''8 | d''8 bes' c'' d'' | ees''4 g' |
  bes'4 ees'' | g''4. bes''8 | aes''8 g'' f'' ees'' | c''2 | bes'4 g'' |
  f''8 aes'' f'' d'' | ees''4 ees''-. | f''8 ees'' c'' a' |
}

pahBes = { r8 <bes d' f'> r q | }
pahF = { r8 <a ees' f'> r q | }
pahEes = { r8 <bes ees' g'> r q | }
pahC = { r8 <bes c' e'> r q | }
pahSeventh = { r8 <aes d' f'> r q | }
pahPolka = {
  \pahBes \pahBes \pahBes \pahF \pahF \pahF \pahF \pahBes \pahBes \pahSeventh
  \pahEes r8 <bes des' e'> r q | \pahBes \pahF <bes d' f'>4-. <a ees' f'>-. | <bes d' f'>4-. r |
}
pahModem = {
  \repeat unfold 4 { r8 <bes d' g'> } | \repeat unfold 4 { r8 <c' ees' g'> } | \pahC \pahC
  <a c' f'>8 r q r | q4 r |
}
pahTrio = {
  \repeat unfold 4 { \pahEes } \repeat unfold 3 { \pahSeventh } \repeat unfold 3 { \pahEes }
  \repeat unfold 4 { r8 <aes c' ees'> } | \pahEes \pahSeventh \pahEes \pahF
}

oomBes = { bes,4-. f,-. | }
oomF = { c4-. f,-. | }
oomEes = { ees4-. bes,-. | }
oomPolka = {
  \oomBes \oomBes bes,4-. d-. | \oomF \oomF \oomF f,4-. a,-. | bes,8 f, g, a, | \oomBes bes,4-. d-. |
  \oomEes e4-. des-. | f4-. f,-. | \oomF \oomBes bes,4-. r |
}
oomModem = {
  g,4-. d-. | g,4-. d-. | c4-. g,-. | c8 bes, a, g, | c4-. g,-. | c4-. e-. | f8 r f, r | f,4 a, |
}
oomTrio = {
  \oomEes \oomEes \oomEes ees8 d c bes, | f4-. bes,-. | f4-. bes,-. | \oomBes \oomEes
  \oomEes ees4-. g,-. | aes,4-. ees-. | aes,8 bes, c aes, | bes,4-. ees-. | \oomBes \oomEes \oomF
}

hornTrio = {
  g2 | bes2 | g2 | g8 aes bes g | f2 | aes2 | f4 aes | g2 |
  g2 | bes4 des' | c'2 | ees'8 c' aes c' | ees'2 | d'4 aes | g2 | a2 |
}
hornPolka = {
  d'2 | bes2 | f4 bes | a2 | c'2 | a2 | f4 a | bes4 r | d'2 | d'4 f' |
  ees'2 | des'2 | d'2 | ees'4 a | bes4-. a-. | bes4-. r |
}

bandBar = { \kick8 \snare \kick \snare | }
bandLine = { \repeat unfold 7 { \bandBar } \snare16 \snare \snare8 \cowbell \cowbell | }
bandPolka = { \bandLine \repeat unfold 6 { \bandBar } <\kick \snare>4 q | <\kick \splash>4 r | }
bandTrio = {
  \repeat unfold 15 { \kick8 \hat \kick \highBlock | } \snare16 \snare \snare \snare \snare8 \snare |
}

\score { program = 58 volume = 122 { \tempo 4 = 112 \time 2/4 \key bes \major \clef bass
  f,8 f, g, a, | \oomPolka \oomPolka \oomModem \oomPolka \oomTrio \oomModem \tempo 4 = 132 \oomPolka
  f,8 f, g, a, | bes,4 r |
} }
\score { program = 21 volume = 85 { \time 2/4 \key bes \major
  <a c' f'>4 r | \pahPolka \pahPolka \pahModem \pahPolka \pahTrio \pahModem \pahPolka \pahF <bes d' f'>4 r |
} }
\score { program = 71 volume = 122 { \time 2/4 \key bes \major
  R2 | \leadPolka \leadPolka \leadModem \leadPolka \leadTrio \leadModem \leadPolka
  f''8 f'' g'' a'' | bes''4 r |
} }
\score { program = 57 volume = 90 { \time 2/4 \key bes \major \clef bass
  R2*17 | \hornPolka R2*24 | \hornTrio R2*8 | \hornPolka c'4 ees' | d'4 r |
} }
\score { program = 128 volume = 80 { \time 2/4
  \snare8 \snare \snare \snare | \bandPolka \bandPolka \bandLine \bandPolka \bandTrio \bandLine \bandPolka
  \snare8 \snare \snare \snare | <\kick \crash>4 r |
} }
