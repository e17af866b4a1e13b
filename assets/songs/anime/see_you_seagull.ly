% See You, Seagull: an end-credits waltz in F, a harmonica walking home along the harbour wall.
\include "drums.ly"

leadHarbour = {
  a'4. g'8 a'4 | c''2 g'4 | f'4. g'8 a'4 | ees''2 c''4 | d''4. c''8 bes'4 | a'2 f'4 | g'4 b' d'' | g'2. |
  a'4. g'8 a'4 | cis''2 e''4 | f''4. e''8 d''4 | c''2 a'4 | bes'4 d'' g' | bes'2 g'4 | f'2.~ | f'4 a' c'' |
}
leadWave = {
  f''2 d''4 | g''2 e''4 | e''4. g''8 e''4 | d''2 a'4 | bes'4 d'' g'' | f''2 des''4 | c''4 a' f'' | g''2. |
}
leadGoodbye = {
  f''2 d''4 | g''2 des''4 | c''4 a' f' | g'4 b' d'' | bes'2 g'4 | e'4 g' c'' | f''2.~ | f''2. |
}

bassHarbour = {
  f,2 c4 | e,2 c4 | d,2 a,4 | c2 f,4 | bes,2 f,4 | a,2 c4 | g,2 d4 | c4 bes, g, |
  f,2 c4 | a,2 cis4 | d2 a,4 | c2 f,4 | g,2 d4 | c2 c,4 | f,2 c4 | f,4 g, a, |
}
bassWave = { bes,2 f,4 | c2 bes,4 | a,2 e,4 | d2 a,4 | g,2 d4 | bes,2 f,4 | a,2 f,4 | c4 g, c, | }
bassGoodbye = { bes,2. | bes,2. | a,2. | g,2. | g,2. | c2. | f,2.~ | f,2. | }

strumF = { r4 <a c' f'>8 q q4 | }
strumC = { r4 <g c' e'>8 q q4 | }
strumD = { r4 <a d' f'>8 q q4 | }
strumBes = { r4 <bes d' f'>8 q q4 | }
strumG = { r4 <bes d' g'>8 q q4 | }
strumSeventh = { r4 <a c' ees'>8 q q4 | }
strumBright = { r4 <b d' g'>8 q q4 | }
strumDusk = { r4 <bes des' f'>8 q q4 | }
guitarHarbour = {
  \strumF \strumC \strumD \strumSeventh \strumBes \strumF \strumBright \strumC
  \strumF r4 <g cis' e'>8 q q4 | \strumD \strumSeventh \strumG \strumC \strumF <a c' f'>2. |
}
guitarWave = { \strumBes \strumC r4 <a c' e'>8 q q4 | \strumD \strumG \strumDusk \strumF \strumC }
guitarGoodbye = { \strumBes \strumDusk \strumF \strumBright \strumG \strumC f8 a c' g' a'4 | <a c' f'>2. | }
celloWave = { d'2. | e'2. | c'2 e'4 | f'2. | d'2. | des'2. | c'2. | bes4 c' e' | }

steps = { \repeat unfold 7 { \kick4 <\rim \hat> \hat8 \hat | } \kick4 \rim8 \rim \tambourine4 | }

\score { program = 22 volume = 118 { \tempo 4 = 104 \time 3/4 \key f \major
  R2. | \leadHarbour \leadWave \leadHarbour \leadWave \leadGoodbye
} }
\score { program = 32 volume = 100 { \time 3/4 \key f \major \clef bass
  f,2 c4 | \bassHarbour \bassWave \bassHarbour \bassWave \bassGoodbye
} }
\score { program = 25 volume = 98 { \time 3/4 \key f \major
  \strumF \guitarHarbour \guitarWave \guitarHarbour \guitarWave \guitarGoodbye
} }
\score { program = 42 volume = 76 { \time 3/4 \key f \major \clef bass
  R2.*17 | \celloWave R2.*16 | \celloWave d'2. | des'2. | c'2. | b2. | bes2.~ | bes2. | a2.~ | a2. |
} }
\score { program = 128 volume = 108 { \time 3/4
  R2.*9 | \repeat unfold 5 { \steps } \repeat unfold 6 { \kick2 \hat4 | } \ride2. | R2. |
} }
