% The music of the menus: a lazy calypso in F whose last bar leads back to the first.
\include "drums.ly"

tuneOpening = {
  c''8 a'4 c''8~ c''8 f''8 e''8 d''8 | c''4. a'8~ a'4 r4 | d''8 bes'4 d''8~ d''8 g''8 f''8 d''8 |
  e''4. c''8~ c''4 r4 | c''8 a'4 c''8~ c''8 f''8 g''8 a''8 | f''4. d''8~ d''4 r8 f''8 |
}
tuneQuestion = { g''8 d''4 bes'8~ bes'8 c''8 d''8 f''8 | e''2 g'4 r4 | }
tuneAnswer = { g''8 d''4 bes'8 c''8 e''4 g''8 | f''2. r4 | }
tuneMiddle = {
  r8 d''8 f''8 a''8~ a''4 f''4 | g''4. e''8~ e''4 c''4 | r8 c''8 e''8 g''8~ g''4 e''4 | f''4. d''8~ d''4 a'4 |
  r8 bes'8 d''8 f''8~ f''4 d''4 | c''4. f''8~ f''4 a''4 | g''8 f''4 d''8~ d''8 b'8 d''4 | c''2 r8 g'8 a'8 bes'8 |
}

strumF = { r8 <a c' f'>8 r8 q8 r8 q8 q8 r8 | }
strumGm = { r8 <bes d' g'>8 r8 q8 r8 q8 q8 r8 | }
strumC = { r8 <g c' e'>8 r8 q8 r8 q8 q8 r8 | }
strumDm = { r8 <a d' f'>8 r8 q8 r8 q8 q8 r8 | }
strumBes = { r8 <bes d' f'>8 r8 q8 r8 q8 q8 r8 | }
strumAm = { r8 <a c' e'>8 r8 q8 r8 q8 q8 r8 | }
strumG = { r8 <b d' g'>8 r8 q8 r8 q8 q8 r8 | }
strumOpening = { \strumF \strumF \strumGm \strumC \strumF \strumDm }
strumTurn = { r8 <bes d' g'>8 r8 q8 r8 <g c' e'>8 q8 r8 | }

bassOpening = {
  f,4. a,8~ a,4 c4 | f,4. c8~ c4 a,4 | g,4. bes,8~ bes,4 d4 | c4. g,8~ g,4 e,4 | f,4. a,8~ a,4 c4 |
  d4. a,8~ a,4 f,4 |
}
bassMiddle = {
  bes,4. f,8~ f,4 bes,4 | c4. g,8~ g,4 c4 | a,4. e,8~ e,4 a,4 | d4. a,8~ a,4 d4 | bes,4. f,8~ f,4 bes,4 |
  a,4. c8~ c4 f,4 | g,4. b,8~ b,4 d4 | c4 r4 c,4 e,4 |
}

sway = { <\kick \shaker>8 \shaker \highBongo <\rim \shaker> <\kick \shaker> \shaker \lowConga \highConga | }

\score { program = 114 volume = 112 { \tempo 4 = 104 \time 4/4 \key f \major
  \tuneOpening \tuneQuestion \tuneOpening \tuneAnswer \tuneMiddle } }
\score { program = 24 volume = 84 { \time 4/4 \key f \major
  \strumOpening \strumGm \strumC \strumOpening \strumTurn \strumF
  \strumBes \strumC \strumAm \strumDm \strumBes \strumF \strumG \strumC } }
\score { program = 32 volume = 104 { \time 4/4 \key f \major \clef bass
  \bassOpening g,4. d8~ d4 bes,4 | c4. g,8~ g,4 e,4 | \bassOpening g,4 bes,4 c4 c,4 | f,4. c8 f,4 a,4 | \bassMiddle } }
\score { program = 128 volume = 76 { \time 4/4 \repeat unfold 24 \sway } }
