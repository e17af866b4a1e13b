% Ode to Joy (Beethoven, Ninth Symphony): once as a hymn with a bassoon beside it, then as a march.
\include "drums.ly"

leadOpen = { fis'4 fis' g' a' | a' g' fis' e' | d' d' e' fis' | fis'4. e'8 e'2 | }
leadClose = { fis'4 fis' g' a' | a' g' fis' e' | d' d' e' fis' | e'4. d'8 d'2 | }
leadMiddle = { e'4 e' fis' d' | e' fis'8 g' fis'4 d' | e' fis'8 g' fis'4 e' | d' e' a2 | }
leadHighOpen = { fis''4 fis'' g'' a'' | a'' g'' fis'' e'' | d'' d'' e'' fis'' | fis''4. e''8 e''2 | }
leadHighReturn = {
  e''4 e'' fis'' d'' | e'' fis''8 g'' fis''4 d'' | e'' fis''8 g'' fis''4 e'' | d'' e'' a' fis''~ |
  fis''4 fis'' g'' a'' | a'' g'' fis'' e'' | d'' d'' e'' fis'' | e''4. d''8 d''2 |
}
leadHighClose = { fis''4 fis'' g'' a'' | a'' g'' fis'' e'' | d'' d'' e'' fis'' | e''4. d''8 d''2 | }

hymnOpen = { <a d'>1 | <a d'>2. <a cis'>4 | <fis a>1 | <a d'>4. <a cis'>8 <a cis'>2 | }
hymnClose = { <a d'>2 <b d'>4 <a d'> | <b d'>2 <a d'>4 <a cis'> | <fis a>1 | <g cis'>4. <fis a>8 q2 | }
hymnMiddle = { <a cis'>2 <a d'> | <a cis'>2 <a d'> | <a cis'>2 <ais cis'> | <fis b>4 <gis b> <e cis'>2 | }
marchOpen = {
  <d' fis' a'>4 q <d' g' b'> <d' fis' a'> | q <e' g' b'> <d' fis' a'> <cis' e' a'> |
  <d' fis' a'>4 q <cis' e' a'> <d' fis' a'> |
}
marchHalf = { <d' fis' a'>4. <cis' e' a'>8 q4 q | }
marchFull = { <cis' g' a'>4. <d' fis' a'>8 q4 q | }
marchMiddle = {
  <cis' e' a'>4 q <d' fis' a'> q | <cis' e' a'> q <d' fis' a'> q |
  <cis' e' a'>4 q <cis' fis' ais'> q | <d' fis' b'> <e' gis' b'> <cis' e' a'>2 |
}

bassHymnOpen = { d1 | a,1 | d2 cis4 d | a,1 | }
bassHymnClose = { d2 g,4 fis, | g,2 a, | d2 cis4 d | a,2 d, | }
bassMiddle = { a,2 d | a,2 d | a,2 fis, | b,4 e, a,2 | }
bassMarch = { d4 d, g, d | fis, g, a, a, | fis, d, a, d | }
bassHalf = { a,4 a,, a,8 b, cis4 | }
bassFull = { a,4. d8 d4 d, | }

bassoonClose = { d2 d4 fis | g b a2 | fis4 a2 a4 | a4. d8 d4 fis8 g | }
bassoonMiddle = { a2. fis4 | a4 cis' d' a | cis'2 ais | b4 gis a8 g fis e | }
hornReturn = {
  a2. d'4 | cis'2 d'4 fis' | e'2 fis' | fis'4 e' e'2 |
  d'2. a4 | d' b a2 | a4 fis a d' | cis'4. d'8 d'2 |
}

drumStep = { \kick4 \snare8 \snare \kick4 \snare | }
drumRoll = { \kick4 \snare8 \snare \snare16 \snare \snare \snare \snare8 \snare | }
drumLine = { <\kick \crash>4 \snare8 \snare \kick4 \snare | \drumStep \drumStep \drumRoll }

\score { program = 56 volume = 127 { \tempo 4 = 108 \time 4/4 \key d \major
  R1 | \leadOpen \leadClose \leadMiddle \leadClose
  \leadHighOpen \leadHighClose \leadHighReturn \leadHighReturn
  g''2 b'' | a''2 a' | d''1 |
} }
\score { program = 48 volume = 36 { \time 4/4 \key d \major
  <fis a d'>2 <g a cis'> | \hymnOpen \hymnClose \hymnMiddle \hymnClose
  \marchOpen \marchHalf \marchOpen \marchFull \repeat unfold 2 { \marchMiddle \marchOpen \marchFull }
  <d' g' b'>1 | <d' fis' a'>2 <cis' e' g'> | <d' fis' a'>1 |
} }
\score { program = 43 volume = 88 { \time 4/4 \key d \major \clef bass
  d2 a, | \bassHymnOpen \bassHymnClose \bassMiddle \bassHymnClose
  \bassMarch \bassHalf \bassMarch \bassFull \repeat unfold 2 { \bassMiddle \bassMarch \bassFull }
  g,1 | a,1 | d,1 |
} }
\score { program = 70 volume = 96 { \time 4/4 \key d \major \clef bass
  R1*5 | \bassoonClose \bassoonMiddle \bassoonClose R1*8 | \hornReturn \hornReturn
  b2 d' | fis'2 e' | d'1 |
} }
\score { program = 128 volume = 85 { \time 4/4
  R1*16 | r2 \snare16 \snare \snare \snare \snare8 \snare | \repeat unfold 6 { \drumLine }
  <\kick \crash>2 \kick | \drumRoll <\kick \crash>1 |
} }
