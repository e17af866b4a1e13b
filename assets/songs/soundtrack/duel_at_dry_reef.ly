% Duel at Dry Reef: a galloping trumpet in D minor, a stand-off over the Spanish cadence, and a bell.
\include "drums.ly"

leadRide = {
  d'8 d'16 e' f'8 a' d''4. a'8 | c''8 c''16 d'' c''8 g' e'4 g'8 a' |
  bes'8 bes'16 c'' d''8 bes' g' f' g' bes' |
  a'8 a'16 bes' a'8 g' e'4 r8 a | d'8 d'16 e' f'8 a' d''4 e''8 f'' | g''8 g''16 f'' e''8 c'' g'4 c''8 e'' |
  d''8 d''16 c'' bes'8 g' a' g' f' e' | d'8 d'16 d' d'8 a d'4 r |
}
leadSun = {
  f''4. e''16 f'' g''8 f'' e'' d'' | e''4. d''16 e'' g''8 e'' c'' g' |
  d''4. c''16 d'' g''8 d'' bes' g' | a'8 a'16 a' c''8 f'' a''4 g''8 f'' |
  g''4. f''16 g'' bes''8 g'' d'' bes' | f''4. e''16 f'' a''8 f'' d'' a' |
  b'8 b'16 b' d''8 e'' gis'' e'' d'' b' | cis''8 cis''16 cis'' e''8 g'' a''4 r |
}
leadStare = {
  a'16 a' a'8 r a' d''16 e'' f'' e'' d''4 | g'16 g' g'8 r g' c''16 d'' e'' d'' c''4 |
  f'16 f' f'8 r f' bes'16 c'' d'' c'' bes'4 | a'16 bes' a' g' a'8 cis'' e''16 f'' e'' d'' cis''8 a' |
}

gallopD = { \repeat unfold 4 { <a d' f'>8 q16 q } | }
gallopC = { \repeat unfold 4 { <g c' e'>8 q16 q } | }
gallopG = { \repeat unfold 4 { <g bes d'>8 q16 q } | }
gallopA = { \repeat unfold 4 { <a cis' e'>8 q16 q } | }
gallopRide = {
  \gallopD \gallopC \gallopG \gallopA \gallopD \gallopC
  <g bes d'>8 q16 q q8 q16 q <a cis' e'>8 q16 q q8 q16 q | \gallopD
}
gallopSun = {
  \repeat unfold 4 { <bes d' f'>8 q16 q } | \gallopC \gallopG \repeat unfold 4 { <a c' f'>8 q16 q } |
  \gallopG \gallopD \repeat unfold 4 { <gis b e'>8 q16 q } | \gallopA
}
guitarStare = { <d a d' f'>4. q8 q2 | <c g c' e'>4. q8 q2 | <bes, f bes d'>4. q8 q2 | \gallopA }

bassRide = {
  d4 a, d a, | c4 g, c g, | g,4 d g, bes, | a,4 e a,8 g, f, e, |
  d,4 a, d a, | c4 g, c g, | g,4 bes, a, cis | d4 a, d, r |
}
bassSun = {
  bes,4 f, bes, f, | c4 g, c g, | g,4 d g, d | f,4 c f, a, |
  g,4 d g, d | d4 a, d a, | e,4 b, e, gis, | a,4 e a, r |
}
bassStare = { d2. d4 | c2. c4 | bes,2. bes,4 | a,4 e, a, cis | }

choirRide = {
  <f' a'>1 | <e' g'>1 | <d' g'>1 | <cis' e'>1 | <f' a'>1 | <g' c''>1 | <g' bes'>2 <e' a'> | <f' a'>1 |
}
choirSun = {
  <f' bes'>1 | <g' c''>1 | <g' bes'>1 | <f' a'>1 | <g' d''>1 | <f' a'>1 | <e' gis'>1 | <e' a'>1 |
}
bellStare = { d'1 | c'1 | bes1 | a1 | }

hoofBeat = {
  <\kick \lowBlock>8 \highBlock16 \highBlock <\snare \lowBlock>8 \highBlock16 \highBlock
  <\kick \lowBlock>8 \highBlock16 \highBlock <\snare \lowBlock>8 \highBlock16 \highBlock |
}
snareBeat = { \repeat unfold 2 { \kick8 \hat16 \hat <\snare \tambourine>8 \snare16 \snare } | }
whipFill = { \kick8 \snare16 \snare \snare8 \snare <\kick \crash>4 \clap | }
hoofLine = { \repeat unfold 7 { \hoofBeat } \whipFill }
snareLine = { \repeat unfold 7 { \snareBeat } \whipFill }
watchLine = { \repeat unfold 3 { \floorTom4 \claves \claves \claves | } \snareBeat }

\score { program = 56 volume = 122 { \tempo 4 = 126 \time 4/4 \key d \minor
  R1 | \leadStare \leadRide \leadRide \leadSun \leadStare \leadStare \leadSun \leadRide
  d''8 d''16 c'' bes'8 g' a' cis'' e'' g'' | f''8 f''16 e'' d''8 a' d''2~ | d''1 |
} }
\score { program = 25 volume = 85 { \time 4/4 \key d \minor
  \gallopD \guitarStare \gallopRide \gallopRide \gallopSun \guitarStare \guitarStare \gallopSun \gallopRide
  <g bes d'>4 q <a cis' e'> q | <a d' f'>8 q16 q q8 q q2~ | <a d' f'>1 |
} }
\score { program = 34 volume = 100 { \time 4/4 \key d \minor \clef bass
  d4 a, d a, | \bassStare \bassRide \bassRide \bassSun \bassStare \bassStare \bassSun \bassRide
  g,4 bes, a, cis | d4 a, d,2~ | d,1 |
} }
\score { program = 52 volume = 82 { \time 4/4 \key d \minor
  R1*13 | \choirRide \choirSun R1*8 | \choirSun \choirRide <g' bes'>2 <e' a'> | <f' a'>1~ | <f' a'>1 |
} }
\score { program = 14 volume = 85 { \time 4/4 \key d \minor
  d'1 | \bellStare R1*24 | \bellStare \bellStare R1*17 | r2 d'~ | d'1 |
} }
\score { program = 128 volume = 82 { \time 4/4
  \hoofBeat \watchLine \hoofLine \hoofLine \snareLine \watchLine \watchLine \snareLine \snareLine
  \snareBeat \kick8 \snare16 \snare \snare8 \snare <\kick \crash>2 | R1 |
} }
