% Minuet in G (Petzold): flute over harpsichord and cello; strings join each repeat.

leadFirst = {
  d''4 g'8 a' b' c'' | d''4 g'-. g'-. | e''4 c''8 d'' e'' fis'' | g''4 g'-. g'-. |
  c''4 d''8 c'' b' a' | b'4 c''8 b' a' g' | fis'4 g'8 a' b' g' | a'2. |
  d''4 g'8 a' b' c'' | d''4 g'-. g'-. | e''4 c''8 d'' e'' fis'' | g''4 g'-. g'-. |
  c''4 d''8 c'' b' a' | b'4 c''8 b' a' g' | a'4 b'8 a' g' fis' | g'2. |
}
leadSecond = {
  b''4 g''8 a'' b'' g'' | a''4 d''8 e'' fis'' d'' | g''4 e''8 fis'' g'' d'' | cis''4 b'8 cis'' a'4 |
  a'8 b' cis'' d'' e'' fis'' | g''4 fis'' e'' | fis''4 a' cis'' | d''2. |
  d''4 g'8 fis' g'4 | e''4 g'8 fis' g'4 | d''4 c'' b' | a'8 g' fis' g' a'4 |
  d'8 e' fis' g' a' b' | c''4 b' a' | b'8 d'' g'4 fis' | g'2. |
}

celloFirst = {
  g,2 a,4 | b,2. | c2. | b,2. | a,2. | g,2. | d4 b, g, | d4 d,8 c b, a, |
  b,2 a,4 | g,4 b, g, | c2. | b,4 c8 b, a, g, | a,2 fis,4 | g,2 b,4 | c4 d d, | g,2. |
}
celloSecond = {
  g2. | fis2. | e4 g e | a2 a,4 | a,2. | b,4 d cis | d4 fis, a, | d4 d, c |
  b,4 d b, | c4 e c | b,4 a, g, | d2 r4 | d,2 fis,4 | e,4 g, fis, | g,4 b, d | g,2. |
}

keysOpening = {
  <g b d'>2 <a d'>4 | <g b d'>4 q q | <g c' e'>2. | <g b d'>4 q q | <a c' fis'>2. | <g b d'>2. |
}
keysFirst = {
  \keysOpening <a d'>4 <b d'> q | <a d' fis'>2. |
  \keysOpening <a c' e'>4 <b d'> <a d'> | <g b d'>2. |
}
keysSecond = {
  g'8 d' b d' g'4 | a'8 d' a d' a'4 | g'8 e' b e' g'4 | <a cis' e'>2. |
  <a cis' e'>2. | <b d' g'>4 <a d' fis'> <a e' g'> | <a d' fis'>2 <a e' g'>4 | <a d' fis'>2. |
  <g b d'>2. | <g c' e'>2. | <g d'>4 <fis d'> <g d'> | <fis a d'>2. |
  <fis a>2 <a d'>4 | <g c' e'>4 <g b d'> <a d'> | <g b d'>2 <a c' d'>4 | <g b d'>2. |
}

stringsFirst = {
  <b d'>2. | <d' g'>2. | <e' g'>2. | <d' g'>2. | <c' fis'>2. | <d' g'>2. | d'2. | <d' fis'>2. |
  <d' g'>2. | <b d'>2. | <c' g'>2. | <d' g'>2. | <c' e'>2 <c' d'>4 | <b d'>2. | e'4 d' c' | <b d'>2. |
}
stringsSecond = {
  <b' d''>2. | <d' a'>2. | <g' b'>2. | <e' a'>2. | <cis' e'>2. | d'2 e'4 | d'2 e'4 | <d' fis'>2. |
  <b d'>2. | <c' e'>2. | d'2. | <a d'>2. | a2. | c'4 d'2 | d'2 c'4 | <b d'>2. |
}

\score { program = 73 volume = 120 { \tempo 4 = 126 \time 3/4 \key g \major
  R2. | \leadFirst \leadFirst \leadSecond \leadSecond
} }
\score { program = 6 volume = 100 { \time 3/4 \key g \major
  <g b d'>4 q q | \keysFirst \keysFirst \keysSecond \keysSecond
} }
\score { program = 42 volume = 82 { \time 3/4 \key g \major \clef bass
  g,4 b, d | \celloFirst \celloFirst \celloSecond \celloSecond
} }
\score { program = 49 volume = 75 { \time 3/4 \key g \major
  R2.*17 | \stringsFirst R2.*16 | \stringsSecond
} }
