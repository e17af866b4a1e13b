% Something Below: a vibraphone lullaby gone wrong, in E minor, over a heartbeat and shivering strings.
\include "drums.ly"

leadRipple = { b'4 g'8 e' ais'2 | a'4 f'8 c' e'2 | b'4 g'8 e' ais'4 b' | dis''4. c''8 g'2 | }
leadShadow = { e''4 b'8 g' fis''2 | f''4 c''8 a' e''2 | d''4 ais'8 f' d''4 cis'' | b'4 a'8 fis' dis'2 | }
leadRising = { e'4 a'8 b' c''2 | fis'4 ais'8 c'' cis''2 | g'4 c''8 d'' dis''2 | fis''4 dis''8 b' a'4 fis' | }

shiverRipple = { <e g>1 | <f a>1 | <e g>1 | <dis g>1 | }
shiverShadow = { <g b e'>1 | <a c' f'>1 | <f ais d'>1 | <fis a b>1 | }
shiverRising = { <a c' e'>1 | <ais cis' fis'>1 | <c' dis' g'>1 | <b dis' a'>1 | }

bassRipple = { e,4. e,8 r2 | f,4. f,8 r4 c | e,4. e,8 r2 | c4. c8 r4 b, | }
bassShadow = { e,4. e,8 b,4 g, | f,4. f,8 c4 a, | ais,4. ais,8 f,4 ais, | b,4. b,8 fis,4 b, | }
bassRising = {
  \repeat unfold 8 { a,8-. } | \repeat unfold 8 { fis,8-. } |
  \repeat unfold 8 { c8-. } | \repeat unfold 8 { b,8-. } |
}

heartBar = { \kick8 \kick r4 \kick8 \kick r4 | }
heartLine = { \heartBar \heartBar \heartBar \kick8 \kick r4 \kick8 \kick \claves4 | }
heartRacing = {
  \repeat unfold 12 { \kick16 \floorTom r8 } | \repeat unfold 8 { \floorTom16 } \lowTom8 \lowTom \china4 |
}

\score { program = 11 volume = 127 { \tempo 4 = 80 \time 4/4 \key e \minor
  R1 | \leadRipple \leadShadow \leadRipple \leadRising b'4 g'8 e' ais'2 | a'4 f'8 c' e'2 |
  g'4 f' dis' b | e'4 g' ais'2~ | ais'1 |
} }
\score { program = 44 volume = 78 { \time 4/4 \key e \minor \clef bass
  <e b>1 | \shiverRipple \shiverShadow \shiverRipple \shiverRising
  <e g>1 | <f a>1 | <dis g>1 | <e g>1~ | <e g>1 |
} }
\score { program = 43 volume = 98 { \time 4/4 \key e \minor \clef bass
  e,4. e,8 r2 | \bassRipple \bassShadow \bassRipple \bassRising
  e,4. e,8 r2 | f,4. f,8 r2 | b,2 b, | e,1~ | e,1 |
} }
\score { program = 95 volume = 65 { \time 4/4 \key e \minor
  R1*5 | b''1 | a''1 | ais''1 | a''1 | g''1 | a''1 | g''1 | g''1 | \shiverRising R1*3 | e''1~ | e''1 |
} }
\score { program = 128 volume = 90 { \time 4/4
  \heartBar \heartLine \heartLine \heartLine \heartRacing \heartLine \kick1 |
} }
