% Rondo alla Turca (Mozart): piano, with plucked bass and a janissary band in the major refrain.
% Every section starts on the second beat of a bar and ends on a first.
\include "drums.ly"

leadClimb = {
  b'16 a' gis' a' | c''8 r d''16 c'' b' c'' | e''8 r f''16 e'' dis'' e'' |
  b''16 a'' gis'' a'' b'' a'' gis'' a'' | c'''4
}
leadTheme = {
  \leadClimb a''8 c''' | b''8-. <fis'' a''>-. g''-. a''-. | b''8-. <fis'' a''>-. g''-. a''-. |
  b''8-. <fis'' a''>-. g''-. fis''-. | e''4
}
leadAnswer = {
  e''8 f'' | g''8-. g''-. a''16 g'' f'' e'' | d''4 e''8 f'' | g''8-. g''-. a''16 g'' f'' e'' |
  d''4 c''8 d'' | e''8-. e''-. f''16 e'' d'' c'' | b'4 c''8 d'' | e''8-. e''-. f''16 e'' d'' c'' | b'4
  \leadClimb a''8 b'' | c'''8 b'' a'' gis'' | a''8 e'' f'' d'' | c''4 b'8. a'16 | a'4
}
leadRefrain = {
  a''8 b'' | cis'''4 a''8 b'' | cis'''8 b'' a'' gis'' | fis''8 gis'' a'' b'' | gis''8 e'' a'' b'' |
  cis'''4 a''8 b'' | cis'''8 b'' a'' gis'' | fis''8 b'' gis'' e'' | a''4
}
leadRuns = {
  cis'''16 d''' cis''' b'' | a''16 b'' a'' gis'' fis'' a'' gis'' fis'' |
  eis''16 fis'' gis'' eis'' cis'' dis'' eis'' cis'' | fis''16 eis'' fis'' gis'' a'' gis'' a'' b'' |
  cis'''16 bis'' cis''' bis'' cis''' d''' cis''' b'' | a''16 b'' a'' gis'' fis'' a'' gis'' fis'' |
  e''16 fis'' gis'' e'' cis'' dis'' e'' cis'' | dis''16 e'' fis'' dis'' bis' cis'' dis'' bis' | cis''4
}
leadCoda = {
  cis'''8. cis'''16 | cis'''2 | cis'''2 | d'''16 cis''' b'' cis''' d''' cis''' b'' cis''' | d'''2 |
  cis'''8 cis''' cis''' cis''' | b''4. e'''8 | a''4. cis'''8 | a''4. e'''8 | a''4 <e'' cis'''> | a''2 |
}

handClimb = { r4 | a8 <c' e'> q q | a8 <c' e'> q q | a8 <c' e'> a <c' e'> | }
handTheme = { \handClimb a8 <c' e'> q q | e8 <b e'> q q | e8 <b e'> q q | e8 <b e'> b, b | e4 }
handAnswer = {
  r4 | c8 <g c'> e <g e'> | <g b>4 r | c8 <g c'> e <g e'> | <g b>4 r |
  a,8 <e a> c <a c'> | <e gis>4 r | a,8 <e a> c <a c'> | <e gis>4
  \handClimb f8 <a dis'> q q | e8 <a e'> d <f b> | c8 <e a> d <f b> | <e a>8 q <e gis> q | <a, a>4
}
handRefrain = {
  r4 | <a cis' e'>8 q q q | q8 q q q | <a d' fis'>8 q <a dis' fis'> q | <gis b e'>8 q q q |
  <a cis' e'>8 q q q | q8 q q q | <a d' fis'>8 q <gis b e'> q | <a cis' e'>4
}
handRuns = {
  r4 | fis8 <a cis'> q q | gis8 <b cis'> q q | fis8 <a cis'> q q | eis8 <gis cis'> q q |
  fis8 <a cis'> q q | gis8 <cis' e'> q q | gis8 <dis' fis'> q q | <cis' e'>4
}
handCoda = {
  r4 | \repeat unfold 12 { <a cis' e'>8 } <a d' fis'>8 q q q | <a cis' e'>8 q q q | <gis b e'>8 q q q |
  <a cis' e'>8 q q q | q8 q q q | q4 q | q2 |
}

bassTheme = { r4 | a,4 r | a,4 r | a,4 a, | a,4 r | e,4 r | e,4 r | e,4 b, | e,4 }
bassAnswer = {
  r4 | c4 e | g,4 r | c4 e | g,4 r | a,4 c | e,4 r | a,4 c | e,4 r |
  a,4 r | a,4 r | a,4 a, | f,4 r | e,4 d | c4 d | e4 e, | a,4
}
bassRefrain = { r4 | a,4 e, | a,4 cis | d4 dis | e4 e, | a,4 e, | a,4 cis | d4 e | a,4 }
bassRuns = { r4 | fis,4 r | gis,4 r | fis,4 r | eis,4 r | fis,4 r | gis,4 r | gis,4 gis, | cis4 }

bandStep = { <\kick \tambourine>8 \tambourine <\snare \triangle> \tambourine | }
bandRefrain = {
  \snare16 \snare \snare \snare | <\kick \crash>4 <\snare \triangle> | \repeat unfold 3 { \bandStep }
  <\kick \crash>4 <\snare \triangle> | \bandStep \bandStep <\kick \crash>4
}
bandRuns = { r4 | \repeat unfold 7 { \triangle4 \tambourine | } \triangle4 }
bandTacet = { r4 | R2*7 | r4 }

\score { program = 0 volume = 127 { \tempo 4 = 120 \time 2/4 \key a \minor
  R2 | r4 \leadTheme \leadTheme \leadAnswer \leadRefrain \leadRefrain \leadRuns \leadRuns \leadRefrain
  \leadTheme \leadAnswer \leadRefrain \leadCoda
} }
\score { program = 0 volume = 96 { \time 2/4 \key a \minor \clef bass
  a8 <c' e'> q q | a4 \handTheme \handTheme \handAnswer \handRefrain \handRefrain \handRuns \handRuns
  \handRefrain \handTheme \handAnswer \handRefrain \handCoda
} }
\score { program = 45 volume = 95 { \time 2/4 \key a \minor \clef bass
  a,4 e, | a,4 \bassTheme \bassTheme \bassAnswer \bassRefrain \bassRefrain \bassRuns \bassRuns
  \bassRefrain \bassTheme \bassAnswer \bassRefrain
  r4 | a,4 e, | a,4 e, | a,4 cis | d4 d | a,4 a, | e,4 e, | a,4 e, | a,4 e, | a,4 a, | a,2 |
} }
\score { program = 128 volume = 85 { \time 2/4
  R2*33 | r4 \bandRefrain \bandRefrain \bandRuns \bandRuns \bandRefrain
  \repeat unfold 3 { \bandTacet } \bandRefrain
  \snare8. \snare16 | <\kick \crash>2 | <\kick \crash>2 | \repeat unfold 6 { \bandStep }
  <\kick \snare>4 <\kick \snare> | <\kick \crash>2 |
} }
