% In the Hall of the Mountain King (Grieg): on tiptoe, at a trot, and at last in full flight.
\include "drums.ly"

leadLow = {
  b8-. cis'-. d'-. e'-. fis'-. d'-. fis'4 | f'8-. cis'-. f'4 e'8-. c'-. e'4 |
  b8-. cis'-. d'-. e'-. fis'-. d'-. fis'-. b'-. | a'8-. fis'-. d'-. fis'-. a'2 |
}
leadFifth = {
  fis'8-. gis'-. ais'-. b'-. cis''-. ais'-. cis''4 | d''8-. ais'-. d''4 cis''8-. ais'-. cis''4 |
  fis'8-. gis'-. ais'-. b'-. cis''-. ais'-. cis''4 | d''8-. ais'-. d''4 cis''2 |
}
leadHigh = {
  b'8 cis'' d'' e'' fis'' d'' fis''4 | f''8 cis'' f''4 e''8 c'' e''4 |
  b'8 cis'' d'' e'' fis'' d'' fis'' b'' |
}
leadOpenEnd = { a''8 fis'' d'' fis'' a''2 | }
leadShutEnd = { fis''8 d'' fis'' b'' b'2 | }
leadMajor = {
  b'8 cis'' dis'' e'' fis'' dis'' fis''4 | g''8 dis'' g''4 fis''8 dis'' fis''4 |
  b'8 cis'' dis'' e'' fis'' dis'' fis''4 | g''8 dis'' g''4 fis''2 |
}
leadCoda = {
  r4 b''-. b''-. r | r4 b''-. b''-. r |
  b'8 cis'' d'' e'' fis'' d'' fis'' b'' | ais''8 fis'' ais'' cis''' b''2 |
  r4 b''-. b''-. r | b''4-. b''-. b''-. b''-. | R1 | b'1 |
}

bassStart = { b,4 fis, b, fis, | cis4 gis, c g, | b,4 fis, b, fis, | }
bassTheme = { \bassStart d4 a, d a, | }
bassShut = { \bassStart b,4 fis, b,2 | }
bassFifth = { fis,4 cis fis, cis | d4 ais, fis, cis | fis,4 cis fis, cis | d4 ais, fis, ais, | }
bassMajor = { b,4 fis, b, fis, | g,4 dis, b, fis, | b,4 fis, b, fis, | g,4 dis, b, fis, | }
bassCoda = {
  r4 b, b, r | r4 b, b, r | b,4 fis, b, fis, | fis,4 fis, b,2 | r4 b, b, r | b,4 b, b, b, | fis,1 | b,1 |
}

pluckStart = { r4 <fis b d'> r q | r4 <gis cis'> r <g c'> | r4 <fis b d'> r q | }
pluckTheme = { \pluckStart r4 <fis a d'> r q | }
pluckFifth = { \repeat unfold 2 { r4 <fis ais cis'> r q | r4 <fis ais d'> r <fis ais cis'> | } }
trotStart = {
  \repeat unfold 4 { r8 <b d' fis'> } | r8 <gis cis' f'> r q r <g c' e'> r q |
  \repeat unfold 4 { r8 <b d' fis'> } |
}
trotTheme = { \trotStart \repeat unfold 4 { r8 <a d' fis'> } | }
trotShut = { \trotStart r8 <b d' fis'> r q q2 | }
trotFifth = {
  \repeat unfold 2 { \repeat unfold 4 { r8 <ais cis' fis'> } | r8 <ais d' fis'> r q r <ais cis' fis'> r q | }
}
trotMajor = {
  \repeat unfold 2 { \repeat unfold 4 { r8 <b dis' fis'> } | r8 <b dis' g'> r q r <b dis' fis'> r q | }
}
chordCoda = {
  r4 <b d' fis'>-. q-. r | r4 <b d' g'>-. q-. r | <b d' fis'>1 | <ais cis' fis'>2 <b d' fis'> |
  r4 <b d' g'>-. q-. r | <b d' fis'>4-. q-. <b d' g'>-. q-. | R1 | <b d' fis'>1 |
}

brassStart = { <fis b d'>2. r4 | <gis cis' f'>4 r <g c' e'> r | <fis b d'>2. r4 | }
brassTheme = { \brassStart <a d' fis'>2 q4-. q-. | }
brassMajor = { \repeat unfold 2 { <fis b dis'>1 | <g b dis'>2 <fis b dis'> | } }

drumTiptoe = { \repeat unfold 3 { \kick4 r r2 | } \kick4 r \triangle2 | }
drumTrot = { \repeat unfold 3 { \kick4 \tambourine \kick \tambourine | } \kick4 \tambourine \splash2 | }
drumFlight = {
  <\kick \crash>4 \snare \kick \snare | \repeat unfold 2 { \kick8 \hat \snare \hat \kick \hat \snare \hat | }
  \kick8 \hat \snare \hat \snare16 \snare \snare \snare \lowTom8 \floorTom |
}
drumBlows = { r4 <\kick \crash> <\kick \snare> r | }

\score { program = 71 volume = 122 { \tempo 4 = 96 \time 4/4 \key b \minor
  R1 | \leadLow \leadLow \tempo 4 = 102 \leadFifth \leadFifth \tempo 4 = 110 \leadLow
  \tempo 4 = 118 \leadHigh \leadOpenEnd \tempo 4 = 124 \leadFifth \tempo 4 = 130 \leadHigh \leadShutEnd
  \tempo 4 = 140 \leadHigh \leadOpenEnd \tempo 4 = 148 \leadMajor \leadMajor
  \tempo 4 = 160 \leadHigh \leadShutEnd \leadCoda
} }
\score { program = 70 volume = 100 { \time 4/4 \key b \minor \clef bass
  b,4 fis, b, fis, | \bassTheme \bassTheme \bassFifth \bassFifth \bassTheme \bassTheme \bassFifth \bassShut
  \bassTheme \bassMajor \bassMajor \bassShut \bassCoda
} }
\score { program = 45 volume = 95 { \time 4/4 \key b \minor
  R1 | \pluckTheme \pluckTheme \pluckFifth \pluckFifth \pluckTheme \trotTheme \trotFifth \trotShut
  \trotTheme \trotMajor \trotMajor \trotShut \chordCoda
} }
\score { program = 61 volume = 95 { \time 4/4 \key b \minor \clef bass
  fis1 | R1*32 | \brassTheme \brassMajor \brassMajor \brassStart <fis b d'>2 q | \chordCoda
} }
\score { program = 128 volume = 90 { \time 4/4
  R1*9 | \repeat unfold 3 { \drumTiptoe } \repeat unfold 3 { \drumTrot } \repeat unfold 4 { \drumFlight }
  \drumBlows \drumBlows \kick4 \snare \kick \snare | \kick4 \snare <\kick \crash>2 | \drumBlows
  \repeat unfold 4 { <\kick \snare>4 } | \repeat unfold 16 { \floorTom16 } | <\kick \crash>1 |
} }
