% Hyper Shrimp: sugar-rush happy hardcore in B major, with an offbeat bass and a half-time breather.
\include "drums.ly"

leadHook = {
  gis''8 gis'' r gis'' fis'' e'' b'4 | cis''8 cis'' r cis'' fis'' gis'' ais''4 |
  ais''8 ais'' r fis'' dis'' cis'' dis'' fis'' | b''4 gis''8 dis'' gis''4 dis''8 fis'' |
  gis''8 gis'' r gis'' fis'' e'' b'4 | cis''8 cis'' r cis'' fis'' gis'' ais'' cis''' |
  b''8 fis'' dis'' fis'' b'' fis'' dis'' cis'' | b'4 b'8 cis'' dis''4 r |
}
leadChatter = {
  gis'8 gis' dis'' gis' cis'' gis' b' cis'' | dis''8 cis'' b' gis' r gis' fis' gis' |
  e'8 e' b' e' gis' b' cis'' b' | cis''4 ais'8 fis' r fis' ais' cis'' |
}
leadFloat = {
  e''4 cis''8 e'' r gis'' fis'' e'' | fis''4 dis''8 fis'' r ais'' gis'' fis'' |
  gis''4 e''8 gis'' r b'' ais'' gis'' | cis''8 cis'' fis'' fis'' ais'' ais'' cis'''4 |
}

stabE = { <gis b e'>8 r r q r r q r | }
stabFis = { <ais cis' fis'>8 r r q r r q r | }
stabGis = { <b dis' gis'>8 r r q r r q r | }
stabB = { <b dis' fis'>8 r r q r r q r | }
stabHook = { \stabE \stabFis <ais dis' fis'>8 r r q r r q r | \stabGis \stabE \stabFis \stabB \stabB }
stabChatter = { \stabGis \stabGis \stabE \stabFis }
padFloat = { <gis cis' e'>1 | <ais dis' fis'>1 | <b e' gis'>1 | <cis' fis' ais'>1 | }
padHook = {
  <e' b'>1 | <fis' cis''>1 | <dis' ais'>1 | <gis' dis''>1 |
  <e' b'>1 | <fis' cis''>1 | <fis' b'>1 | <fis' b'>1 |
}

bassE = { r8 e, r e, r e, r e, | }
bassFis = { r8 fis, r fis, r fis, r fis, | }
bassGis = { r8 gis, r gis, r gis, r gis, | }
bassHook = {
  \bassE \bassFis r8 dis, r dis, r dis, r dis, | \bassGis \bassE \bassFis
  r8 b, r b, r b, r b, | r8 b, r b, b, ais, gis, fis, |
}
bassChatter = { \bassGis \bassGis \bassE \bassFis }
bassFloat = { cis,1 | dis,1 | e,1 | fis,8 fis, fis, fis, fis, fis, fis, fis, | }

raveBar = { \repeat unfold 2 { \kick8 \openHat <\kick \clap> \openHat } | }
raveRoll = { <\kick \snare>8 q q q \repeat unfold 8 { \snare16 } | }
raveHook = {
  <\kick \crash>4 <\kick \clap>8 \openHat \kick \openHat <\kick \clap> \openHat |
  \repeat unfold 6 { \raveBar } \raveRoll
}
raveChatter = { \repeat unfold 8 { \kick8 \hat <\kick \snare> \hat16 \hat } }
raveFloat = { \repeat unfold 3 { <\kick \hat>4 \hat \clap \hat | } \raveRoll }

\score { program = 1 volume = 95 { \tempo 4 = 172 \time 4/4 \key b \major
  \stabFis \stabHook \stabChatter \stabChatter \padFloat \stabHook \stabChatter \padFloat \padFloat
  \stabHook \stabChatter \stabE \stabFis <b dis' fis'>8 q r q q2~ | <b dis' fis'>1 |
} }
\score { program = 80 volume = 106 { \time 4/4 \key b \major
  R1 | \leadHook \leadChatter \leadChatter \leadFloat \leadHook \leadChatter \leadFloat \leadFloat
  \leadHook \leadChatter gis''8 gis'' r gis'' fis'' e'' b'4 | cis''8 cis'' r cis'' fis'' gis'' ais'' cis''' |
  b''8 b'' r fis'' b''2~ | b''1 |
} }
\score { program = 38 volume = 96 { \time 4/4 \key b \major \clef bass
  \bassFis \bassHook \bassChatter \bassChatter \bassFloat \bassHook \bassChatter \bassFloat \bassFloat
  \bassHook \bassChatter \bassE \bassFis b,8 b, r fis, b,2~ | b,1 |
} }
\score { program = 50 volume = 64 { \time 4/4 \key b \major
  R1 | \padHook R1*8 | \padFloat \padHook R1*4 | \padFloat \padFloat \padHook R1*4 |
  <e' b'>1 | <fis' cis''>1 | <fis' b'>1~ | <fis' b'>1 |
} }
\score { program = 128 volume = 95 { \time 4/4
  \raveRoll \raveHook \raveChatter \raveChatter \raveFloat \raveHook \raveChatter \raveFloat \raveFloat
  \raveHook \raveChatter \raveBar \raveRoll <\kick \clap>8 q r q <\kick \crash>2 | R1 |
} }
