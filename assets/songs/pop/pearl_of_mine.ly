% Pearl of Mine: a doo-wop slow dance in E flat, with piano triplets and a crooning alto saxophone.
\include "drums.ly"

leadVow = {
  bes'4 c''8 bes'4 g'8 ees''4. r8 d'' ees'' | d''4 c''8 b'4 g'8 f''4. r8 ees'' d'' |
  ees''4 c''8 g'4 c''8 des''4 ees''8 f''4 ees''8 | c''4. aes'8 c'' ees'' ces''4. r8 aes' f' |
}
leadAsk = { g'4 bes'8 ees''4 g''8 e''4 c''8 bes'4 g'8 | aes'8 c'' f'' f''4 c''8 d''4 bes'8 f'8 g' aes' | }
leadAnswer = {
  g'8 bes' ees'' g''4 ees''8 f''4 d''8 bes'8 c'' d'' | ees''4. c''8 bes' aes' g'4. r8 bes' ees'' |
}
leadShell = {
  f''4 ees''8 c''4 ees''8 f''8 f'' f'' ees''4 c''8 | g''4 f''8 ees''4 bes'8 g'4. r8 bes' c'' |
  f''4 ees''8 c''4 a'8 f'8 a' c'' ees''4 g''8 | f''8 f'' f'' f''4 d''8 bes'4. f'8 g' aes' |
}

bassVow = {
  ees4. g,4 bes,8 ees4. bes, | g,4. b,4 d8 g4. g, | c4. g,4 c8 bes,4. ees | aes,4. c4 ees8 aes,4. aes, |
}
bassAsk = { ees4. bes, c c, | f,4. aes, bes, d | }
bassAnswer = { bes,4. g, bes, bes,, | ees,4. aes, ees, g, | }
bassShell = { aes,4. c ees c | ees4. bes, g, ees, | f,4. a, c a, | bes,4. f, bes,, bes, | }

tonic = { <g bes ees'>8 q q q q q }
dominant = { <aes d' f'>8 q q q q q }
pianoVow = {
  \tonic \tonic | \repeat unfold 12 { <g b d'>8 } |
  \repeat unfold 6 { <g c' ees'>8 } <g des' ees'>8 q q q q q |
  <aes c' ees'>8 q q q q q <aes ces' ees'> q q q q q |
}
pianoAsk = { \tonic <g c' e'>8 q q q q q | <aes c' f'>8 q q q q q \dominant | }
pianoAnswer = { \tonic \dominant | <g bes ees'>8 q q <aes c' ees'> q q \tonic | }
pianoShell = {
  \repeat unfold 12 { <aes c' ees'>8 } | \tonic \tonic | \repeat unfold 12 { <a c' f'>8 } |
  \dominant <aes d' f'>4. r |
}

oohVow = { <g' bes'>1. | <g' b'>1. | <g' c''>2. <g' bes'> | <ees' aes'>1. | }
oohAnswer = { <ees' g'>2. <d' f'> | <ees' g'>4. <ees' aes'> <ees' g'>2. | }
oohShell = { r4. <aes' c''> r q | r4. <g' bes'> r q | r4. <f' a'> r q | <f' bes'>2. q4. r | }

sway = { <\kick \hat>8 \hat \hat <\snare \hat> \hat \kick <\kick \hat> \hat \hat <\snare \hat> \hat \hat | }
dip = { <\kick \hat>8 \hat \hat \snare4 \kick8 \snare \snare \snare \lowTom \lowTom \floorTom | }
drumsSix = { \repeat unfold 5 { \sway } \dip }

\score { program = 65 volume = 120 { \tempo 4 = 114 \time 12/8 \key ees \major
  r2. r4. f'8 g' aes' | \leadVow \leadAsk \leadVow \leadAnswer \leadShell \leadVow
  g'8 bes' ees'' g''4 ees''8 f''4 d''8 bes'8 c'' d'' | f''8 g'' f'' c''4 d''8 ees''2.~ | ees''2. r |
} }
\score { program = 32 volume = 108 { \time 12/8 \key ees \major \clef bass
  ees4. c bes, bes,, | \bassVow \bassAsk \bassVow \bassAnswer \bassShell \bassVow
  bes,4. g, bes, bes,, | f,4. bes, ees,2.~ | ees,2. r |
} }
\score { program = 0 volume = 88 { \time 12/8 \key ees \major
  \tonic \dominant | \pianoVow \pianoAsk \pianoVow \pianoAnswer \pianoShell \pianoVow
  \tonic \dominant | <aes c' f'>4. <aes bes f'> <g c' ees'>2.~ | <g c' ees'>2. r |
} }
\score { program = 53 volume = 84 { \time 12/8 \key ees \major
  R1.*7 | \oohVow \oohAnswer \oohShell \oohVow <ees' g'>2. <d' f'> | <f' aes'>2. <g' bes'>~ | <g' bes'>2. r |
} }
\score { program = 128 volume = 90 { \time 12/8
  \dip \drumsSix \drumsSix \sway \sway \sway \dip \repeat unfold 5 { \sway } \kick4. \snare <\kick
  \ride>2. | r1. |
} }
