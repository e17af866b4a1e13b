% Home by Dawn: end credits for flute, piano and strings, a slow three in A major.

leadShore = {
  e''4 cis''8 b' a'4 | b'2 e'4 | fis'4 a' d'' | cis''2 b'4 |
  e''4 cis''8 b' a'4 | fis''2 e''4 | d''4 cis'' a' |
}
leadSunrise = {
  fis''4 gis'' a'' | gis''2 e''4 | e''4 cis''8 b' cis''4 | a'2 cis''4 |
  d''4 fis'' b'' | a''2 e''4 | f''4 e'' d'' | b'2 d''4 |
}

pianoA = { a8 e' a' e' cis' e' | }
pianoE = { gis8 b e' b gis b | }
pianoD = { d8 a d' a fis a | }
pianoB = { b,8 fis b d' b fis | }
pianoShore = {
  \pianoA \pianoE \pianoD e8 a cis' a gis b | fis8 cis' fis' cis' a cis' | \pianoD b,8 fis a e' d' a |
}
pianoSunrise = {
  \pianoD \pianoE cis8 gis cis' e' cis' gis | fis8 cis' fis' cis' a cis' |
  \pianoB cis8 a cis' e' cis' a | d8 a d' f' d' a | e8 b e' gis' e' b |
}

stringsShore = {
  <cis' e'>2. | <b e'>2. | <a fis'>2. | <a e'>2 <gis e'>4 | <a cis'>2. | <a d'>2. | <a fis'>2. |
}
stringsSunrise = {
  <d' fis' a'>2. | <e' gis' b'>2. | <cis' e' gis'>2. | <cis' fis' a'>2. |
  <d' fis' b'>2. | <cis' e' a'>2. | <d' f' a'>2. | <d' e' gis'>2. |
}

celloShore = { a,2. | gis,2. | d2. | e2. | fis2. | d2. | b,2. | }
celloSunrise = { d2. | e2 d4 | cis2. | fis,2 a,4 | b,2. | cis2. | d2. | e2 e,4 | }

\score { program = 73 volume = 120 { \tempo 4 = 90 \time 3/4 \key a \major
  R2. | \leadShore b'2. | \leadSunrise \leadShore b'2 gis'4 |
  a'4 d'' fis'' | f''4 d'' b' | e''4 cis'' b' | a'2.~ | a'2. |
} }
\score { program = 0 volume = 112 { \time 3/4 \key a \major \clef bass
  \pianoA \pianoShore \pianoE \pianoSunrise \pianoShore \pianoE
  \pianoD d8 a d' f' d' a | e8 a cis' a gis b | a,8 e a cis' e' a' | <a cis' e' a'>2. |
} }
\score { program = 49 volume = 78 { \time 3/4 \key a \major
  R2. | \stringsShore <gis e'>2. | \stringsSunrise \stringsShore <gis e'>2. |
  <d' fis'>2. | <d' f'>2. | <cis' e'>2 <d' e'>4 | <cis' e'>2.~ | <cis' e'>2. |
} }
\score { program = 42 volume = 72 { \time 3/4 \key a \major \clef bass
  a,2. | \celloShore e2. | \celloSunrise \celloShore e2. | d2. | d2. | e2 e,4 | a,2.~ | a,2. |
} }
