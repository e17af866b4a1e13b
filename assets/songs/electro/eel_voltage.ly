% Eel Voltage: a crackling trance anthem in F sharp minor, its hook cut three, three and two.
\include "drums.ly"

leadSpark = {
  fis'8 fis' r fis' a' fis' b' a' | fis'8 fis' r fis' cis'' b' a' e' |
  fis'8 fis' r fis' a' fis' b' cis'' | e''8 cis'' b' cis'' b'16 a' gis'8 e'4 |
}
leadShock = {
  cis''8. cis''16 r8 cis'' b'8. cis''16 r8 fis'' | d''8. d''16 r8 d'' cis'' b' a' b' |
  cis''8. cis''16 r8 cis'' b'8. cis''16 r8 e'' | b'8. b'16 r8 b' a' gis' a' b' |
  cis''8. cis''16 r8 cis'' b'8. cis''16 r8 a'' | fis''8. fis''16 r8 fis'' e'' d'' e'' fis'' |
  e''8 cis'' a' cis'' e''16 fis'' e''8 cis'' b' | gis'8 b' e'' b' gis''16 fis'' e''8 b'4 |
}
leadCharge = {
  b'4 d''8 fis'' b' d'' fis'' e'' | cis''4 e''8 gis'' cis'' e'' gis'' e'' |
  d''4 fis''8 a'' d'' fis'' a'' fis'' | e''4 b'8 e'' gis''4 fis''8 e'' |
  fis''8 d'' b' fis'' d'' b' fis'' d'' | gis''8 e'' cis'' gis'' e'' cis'' gis'' e'' |
  a''8 fis'' d'' a'' fis'' d'' a'' b'' | gis''8 gis'' gis'' gis'' gis''16 gis'' gis'' gis'' eis''4 |
}

bassSpark = { \repeat unfold 6 { r8 fis, r fis,16 fis, } r8 e, r e, e, e e, e | }
bassShock = { \repeat unfold 2 {
  \repeat unfold 4 { r8 fis,16 fis, } \repeat unfold 4 { r8 d,16 d, }
  \repeat unfold 4 { r8 a,16 a, } \repeat unfold 4 { r8 e,16 e, }
} }
bassCharge = {
  b,,1 | cis,1 | d,1 | e,1 | b,,4 b,, b,, b,, | cis,4 cis, cis, cis, |
  \repeat unfold 8 { d,8 } cis,2. r4 |
}

padSpark = { <fis a cis'>1~ | <fis a cis'>1 | <fis a cis'>1 | <e gis b>1 | }
padShock = {
  \repeat unfold 2 { <a cis' fis'>4. q q4 | <a d' fis'>4. q q4 | <a cis' e'>4. q q4 | <gis b e'>4. q q4 | }
}
padCharge = {
  <b d' fis'>1 | <cis' e' gis'>1 | <d' fis' a'>1 | <b e' gis'>1 |
  <b d' fis'>1 | <cis' e' gis'>1 | <d' fis' a'>1 | <cis' eis' gis'>2. r4 |
}

floor = { \kick8 \openHat <\kick \clap> \openHat \kick \openHat <\kick \clap> \hat16 \hat | }
roll = { <\kick \tightSnare>8 \tightSnare \tightSnare \tightSnare \repeat unfold 4 { \tightSnare16 } \clap4 | }
drumsSpark = { \repeat unfold 14 { \kick8 \hat } \clap8 \clap \clap16 \clap \clap8 | }
drumsShock = {
  <\kick \crash>4 <\kick \clap>8 \openHat \kick \openHat \openHat \openHat | \repeat unfold 6 { \floor } \roll
}
drumsCharge = { \crash1 | \repeat unfold 12 { r8 \hat } \repeat unfold 12 { <\kick \tightSnare>4 } \roll }

\score { program = 81 volume = 96 { \tempo 4 = 138 \time 4/4 \key fis \minor
  R1 | \leadSpark \leadSpark \leadShock \leadSpark \leadCharge \leadShock \leadShock \leadSpark fis'1 |
} }
\score { program = 38 volume = 95 { \time 4/4 \key fis \minor \clef bass
  fis,1 | \bassSpark \bassSpark \bassShock \bassSpark \bassCharge \bassShock \bassShock \bassSpark fis,1 |
} }
\score { program = 90 volume = 75 { \time 4/4 \key fis \minor
  <fis cis'>1 | \padSpark \padSpark \padShock \padSpark \padCharge \padShock \padShock \padSpark
  <fis a cis'>1 |
} }
\score { program = 128 volume = 105 { \time 4/4
  \roll \drumsSpark \drumsSpark \drumsShock \drumsSpark \drumsCharge \drumsShock \drumsShock \drumsSpark
  <\kick \crash>1 |
} }
