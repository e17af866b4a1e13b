% Bubble Circuit: a bouncing two-step shuffle in A flat, its tune popping up in sixths.
\include "drums.ly"

leadPop = {
  ees'8 r c'' r4 bes'8 aes'4 bes'8 r4. | f'8 r c'' r4 bes'8 aes'4 f'8 r4. |
  f'8 r des'' r4 c''8 bes'4 c''8 des''4 f''8 | ees''4. bes'4 g'8 bes'4. r |
  ees'8 r c'' r4 bes'8 aes'4 bes'8 c''4 ees''8 | f''8 r c'' r4 bes'8 aes'4 f'8 r4. |
  bes'4 des''8 f''4 des''8 bes'4 g'8 r4 bes'8 | aes'4. ees'8 r f' aes'4. r |
}
leadFizz = {
  f''4. f''4 ees''8 f''4 aes''8~ aes''4. | g''4. ees''4 bes'8~ bes'4. c''4 bes'8 |
  ees''4. ees''4 c''8 ees''4 g''8~ g''4. | f''4. c''4 aes'8~ aes'4. bes'4 c''8 |
  des''8 c'' bes' f''4. des''8 c'' bes' f'4. | bes'4 des''8 r4 f''8 aes''4. f''4. |
  bes''4. aes''4 f''8 ees''4. bes'4. | g'8 bes' des'' ees''4. r2. |
}
leadDrip = {
  aes''8 r4 e''8 r4 des''4 bes'8 r4. | ees''8 r4 c''8 r4 aes'4 bes'8 c''4. |
  f''8 r4 d''8 r4 bes'4 c''8 d''4. | ees''8 r4 bes'8 r4 g'4 f'8 ees'4. |
}

bassPop = {
  aes,4. r4 aes,8 r4 ees,8 aes,4. | f,4. r4 f,8 r4 c8 f,4. | bes,4. r4 bes,8 r4 f,8 bes,4. |
  ees,4. r4 ees,8 r4 f,8 g,4. | aes,4. r4 aes,8 r4 ees,8 aes,4 g,8 | f,4. r4 f,8 r4 c8 f,4. |
  bes,4. r4 bes,8 ees,4. r4 ees,8 | aes,4. r4 ees,8 aes,4. r |
}
bassFizz = {
  des,4. des4 des,8 r4 des,8 des4. | ees,4. ees4 ees,8 r4 ees,8 ees4. | c,4. c4 c,8 r4 c,8 c4. |
  f,4. f4 f,8 r4 f,8 f4. | bes,2. f, | des,2. f, | ees,4. ees, ees, ees, | ees,2. r4. g, |
}
bassDrip = { des,1. | c,1. | bes,,1. | ees,2. ees,4. g, | }

stabAes = { r4 <aes c' ees'>8 r4. q4 r8 r4 q8 | }
stabF = { r4 <aes c' f'>8 r4. q4 r8 r4 q8 | }
organPop = {
  \stabAes \stabF r4 <bes des' f'>8 r4. q4 r8 r4 q8 | r4 <g bes ees'>8 r4. q4 r8 r4 q8 |
  \stabAes \stabF r4 <bes des' f'>8 r4. <g bes ees'>4 r8 r4 q8 | \stabAes
}
organFizz = {
  <aes des' f'>2. r4 q8~ <aes des' f'>4. | <bes ees' g'>2. r4 q8~ <bes ees' g'>4. |
  <c' ees' g'>2. r4 q8~ <c' ees' g'>4. |
  <aes c' f'>2. r4 q8~ <aes c' f'>4. | <bes des' f'>1. | <aes des' f'>1. | <aes bes ees'>1. | <g des' ees'>2. r |
}
organDrip = { <aes des' e'>1. | <aes c' ees'>1. | <aes d' f'>1. | <g bes ees'>1. | }

skip = { \kick4 \hat8 \clap4 \hat8 \hat4 \kick8 \clap4 \openHat8 | }
trip = { \kick4 \hat8 \clap4 \kick8 \highBlock \highBlock \lowBlock \clap4. | }
drumsLoop = { \repeat unfold 2 { \skip \skip \skip \trip } }
drumsDrip = { \repeat unfold 3 { \kick4. \rim4 \shaker8 \shaker4 \shaker8 \rim4. | } \trip }

\score { program = 38 volume = 98 { \tempo 4 = 186 \time 12/8 \key aes \major \clef bass
  ees,2. f,4. g, | \bassPop \bassFizz \bassDrip \bassPop \bassFizz \bassPop aes,1. |
} }
\score { program = 16 volume = 75 { \time 12/8 \key aes \major
  <aes bes ees'>1. | \organPop \organFizz \organDrip \organPop \organFizz \organPop <aes c' f'>1. |
} }
\score { program = 108 volume = 127 { \time 12/8 \key aes \major
  R1. | \leadPop \leadFizz \leadDrip \leadPop \leadFizz \leadPop aes''1. |
} }
\score { program = 128 volume = 105 { \time 12/8
  \trip \drumsLoop \drumsLoop \drumsDrip \drumsLoop \drumsLoop \drumsLoop <\kick \splash>1. |
} }
