% The Clockwork Crab: a wind-up toy scuttling sideways in 5/4, F sharp minor, until its spring runs down.
\include "drums.ly"

leadScuttle = {
  fis''8 r cis'' bis' cis''4 a'8 b' cis''4 | d''8 r b' ais' b'4 fis'4 r |
  gis'8 r b' d'' eis''4 d''8 cis'' b'4 | a'8 b' cis''4 fis' cis'' r |
  fis''8 r cis'' bis' cis''4 fis''8 gis'' a''4 | g''8 r d'' cis'' d''4 b'4 r |
  cis''8 r eis'' gis'' b''4 gis''8 eis'' gis''4 | fis''4 cis'' fis' r2 |
}
leadMusicBox = {
  e''4. cis''8 a'4 e''4 a'' | gis''4. e''8 b'4 gis'8 b' e''4 |
  fis''4. d''8 a'4 d''4 fis'' | e''8 fis'' e''4 cis'' a'2 |
  d''4. b'8 fis'4 b'4 d'' | cis''4. a'8 fis'4 a'8 b' cis''4 | bis'8 dis'' gis''4 fis'' dis'' bis' |
  cis''4 gis' eis' cis'' r |
}
leadWinding = {
  b'8 b' r4 d''8 d'' r4 fis''4 | a'8 a' r4 cis''8 cis'' r4 fis''4 |
  gis'8 gis' r4 bis'8 bis' r4 dis''4 | cis''8 d'' cis'' b' gis' b' cis''4 eis'' |
}

cogFis = { r4 <a cis' fis'> q r q | }
cogB = { r4 <b d' fis'> q r q | }
cogCis = { r4 <gis b eis'> q r q | }
cogGis = { r4 <gis bis dis'> q r q | }
cogScuttle = { \cogFis \cogB \cogCis \cogFis \cogFis r4 <b d' g'> q r q | \cogCis r4 <a cis' fis'> q r2 | }
cogMusicBox = {
  r4 <a cis' e'> q r q | r4 <gis b e'> q r q | r4 <a d' fis'> q r q | r4 <a cis' e'> q r q |
  \cogB \cogFis \cogGis r4 <gis cis' eis'> q q r |
}
cogWinding = { \cogB \cogFis \cogGis \cogCis }

bassFis = { fis,4-. r r cis-. r | }
bassScuttle = {
  \bassFis b,4-. r r fis,8 gis, a,4 | cis4-. r r gis,-. r | fis,4-. r r cis8 b, a, gis, |
  \bassFis g,4-. r r b,8 cis d4 | cis4-. r r cis,-. r | fis,4-. r r cis8 d cis4 |
}
bassMusicBox = {
  a,2. e2 | gis,2. e,2 | d2. a,2 | a,2. cis2 | b,2. fis,2 | fis,2. a,2 | gis,2. dis2 | cis2. b,4 gis, |
}
bassWinding = {
  b,4-. d-. r fis-. r | fis,4-. a,-. r cis-. r | gis,4-. bis,-. r dis-. r | cis4-. r cis-. b,-. gis,-. |
}

chimeMusicBox = {
  a''4 cis''' e''' cis'''2 | b''4 gis'' e''' b''2 | a''4 d''' fis''' d'''2 | cis'''4 a'' e''' cis'''2 |
  b''4 d''' fis''' d'''2 | a''4 cis''' fis''' cis'''2 | gis''4 bis'' dis''' bis''2 | eis'''4 cis''' gis''2. |
}
reedScuttle = {
  a2. fis2 | b2. d'2 | cis'2. eis'2 | fis'2. cis'2 | a2. cis'2 | d'2. b2 | gis2. b2 | a2. r2 |
}

tickBar = { <\kick \highBlock>4 \lowBlock \lowBlock <\kick \highBlock> \lowBlock | }
tickSpring = { <\kick \highBlock>4 \lowBlock \triangle \repeat unfold 8 { \rim16 } | }
tickLine = { \tickBar \tickBar \tickBar \tickSpring }

\score { program = 11 volume = 114 { \tempo 4 = 132 \time 5/4 \key fis \minor
  r2. r2 | \leadScuttle \leadScuttle \leadMusicBox \leadWinding \leadMusicBox \leadScuttle
  \tempo 4 = 112 fis''8 r cis'' bis' cis''4 a'8 b' cis''4 | \tempo 4 = 92 b'4 gis' eis' r fis' |
} }
\score { program = 45 volume = 92 { \time 5/4 \key fis \minor
  \cogFis \cogScuttle \cogScuttle \cogMusicBox \cogWinding \cogMusicBox \cogScuttle
  \cogFis <gis b eis'>4 r r2 <a cis' fis'>4 |
} }
\score { program = 70 volume = 105 { \time 5/4 \key fis \minor \clef bass
  \bassFis \bassScuttle \bassScuttle \bassMusicBox \bassWinding \bassMusicBox \bassScuttle
  \bassFis cis2. r4 fis, |
} }
\score { program = 71 volume = 78 { \time 5/4 \key fis \minor
  \repeat unfold 9 { r2. r2 |
  } \reedScuttle \repeat unfold 20 { r2. r2 | } \reedScuttle a2. fis2 | gis2. r4 a |
} }
\score { program = 8 volume = 88 { \time 5/4 \key fis \minor
  \repeat unfold 17 { r2. r2 | } \chimeMusicBox \repeat unfold 4 { r2. r2 | } \chimeMusicBox
  \repeat unfold 9 { r2. r2 | } r1 fis'''4 |
} }
\score { program = 128 volume = 88 { \time 5/4
  \tickSpring \repeat unfold 11 { \tickLine } \tickBar \highBlock4 \lowBlock \highBlock r \triangle |
} }
