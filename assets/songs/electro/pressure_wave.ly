% Pressure Wave: a half-time growl in E Phrygian that surfaces into a wide, slow chorus.
\include "drums.ly"

leadCrush = {
  e'4 e'8 e' r4 f'8 e' | r8 g' r e' bes'4 a' | e'4 e'8 e' r4 f'8 e' | \tuplet 3/2 { d''4 b' a' } g' f' |
  e'4 e'8 e' r4 f'8 e' | r8 g' r e' bes'4 a' | \tuplet 3/2 { c''4 a' f' c'' a' f' } | d''4 d''8 d'' r4 d' |
}
leadSurface = {
  e''4. d''8 e''4 g'' | e''4 d''8 c''~ c''4 g' | d''4. c''8 d''4 f'' | d''4 c''8 a'~ a'4 f' |
  c''4. b'8 c''4 e'' | a''4 g''8 e''~ e''4 d''8 c'' | b'4 d''8 b'~ b'4 a'8 g' | a'4 a'8 a' c'' c'' d'' d'' |
}
leadGauge = {
  a'4 r8 a' c''4 a' | bes'4 r8 bes' d''4 bes' | b'4 r8 b' d''4 g'' | fis''8 fis'' fis'' fis'' dis''4 b' |
}

wobble = { e,4 e,8 e, r4 e16 e, e e, | \tuplet 3/2 { e,8 e e, e e, e } bes,4 a, | }
bassCrush = {
  \wobble e,4 e,8 e, r4 e16 e, e e, | g,2 g,4 f, | \wobble
  \tuplet 3/2 { f,4 f f, f f, f } | d,4 d,8 d, r4 d, |
}
bassSurface = { c,1~ | c,2. c4 | d,1~ | d,2. d4 | a,,1~ | a,,2. a,4 | g,,1 | f,4 f, f, f, | }
bassGauge = { f,2 f, | g,2 g, | g,4 g, g, g, | b,,8 b,, b,, b,, b,,4 r | }

choirCrush = {
  <e b>1~ | <e b>2 r | <e b>1 | <g d'>1 | <e b>1~ | <e b>2 r | <f a c'>1 | <f a d'>2 r |
}
choirSurface = { <g c' e'>1~ | <g c' e'>1 | <a d' f'>1~ | <a d' f'>1 | <a c' e'>1~ | <a c' e'>1 | <g b d'>1 |
  <a c' f'>1 | }
choirGauge = { <a c' f'>1 | <bes d' g'>1 | <b d' g'>1 | <b dis' fis'>2. r4 | }

stomp = {
  \kick4 \hat8 \kick <\snare \clap>4 \hat8 \hat | \hat8 \kick \hat16 \hat \hat8 <\snare \clap>4 \openHat |
}
drumsCrush = {
  \stomp \stomp \stomp \tuplet 3/2 { \kick4 \lowTom \floorTom \kick \lowTom \floorTom } |
  <\kick \china>4 \kick8 \kick \snare2 |
}
climb = { \repeat unfold 4 { \snare8 } \repeat unfold 8 { \snare16 } }
drumsSurface = { <\kick \crash>1 | \repeat unfold 6 { <\kick \ride>4 \ride \clap \ride8 \kick | } \climb }
drumsGauge = { \repeat unfold 12 { <\kick \hat>4 } \climb }

\score { program = 87 volume = 112 { \tempo 4 = 140 \time 4/4 \key a \minor
  R1 | \leadGauge \leadCrush \leadSurface \leadCrush \leadGauge \leadSurface \leadSurface \leadGauge
  \leadCrush
  e'1 |
} }
\score { program = 39 volume = 100 { \time 4/4 \key a \minor \clef bass
  e,1 | \bassGauge \bassCrush \bassSurface \bassCrush \bassGauge \bassSurface \bassSurface \bassGauge
  \bassCrush
  e,1 |
} }
\score { program = 91 volume = 76 { \time 4/4 \key a \minor \clef bass
  <e b>1 | \choirGauge \choirCrush \choirSurface \choirCrush \choirGauge \choirSurface \choirSurface
  \choirGauge \choirCrush <e b>1 |
} }
\score { program = 128 volume = 105 { \time 4/4
  \kick4 \kick \kick \kick | \drumsGauge \drumsCrush \drumsSurface \drumsCrush \drumsGauge \drumsSurface
  \drumsSurface \drumsGauge \drumsCrush <\kick \china>1 |
} }
