% Starfish Village: a home-town lilt in six-eight and D major, for ocarina and guitar.
\include "drums.ly"

leadHome = {
  a'4 d''8 e''4. | fis''4. a' | b'4 d''8 e''4. | g''4. e'' | fis''4 a''8 fis''4. | d''4. b' |
  g'4 b'8 e''4 d''8 | cis''2. |
  a'4 d''8 e''4. | fis''4. a'' | b''4 a''8 g''4. | e''4. bes' | a'4 d''8 fis''4. | e''4. cis''4 e''8 |
  d''2.~ | d''4. r |
}
leadMarket = {
  b'4. fis''4 e''8 | d''4. b' | cis''4. a''4 fis''8 | e''4. cis'' | b'4 d''8 g''4. | fis''4. d'' |
  e''4 c''8 g'4 c''8 | e''2. |
}

bassHome = {
  d4. a, | d4. fis, | g,4. b, | e,4. a, | d4. cis | b,4. fis, | e,4. g, | a,4. cis |
  d4. a, | d4. fis, | g,2. | g,2. | a,2. | a,4. a,, | d,4. a, | d4. r |
}
bassMarket = { b,2. | b,4. g, | fis,2. | a,2. | g,2. | fis,2. | c2. | a,4. cis | }

pickD = { d8 a d' fis' d' a | }
pickG = { g8 b d' g' d' b | }
pickE = { e8 b e' g' e' b | }
pickA = { e8 a cis' e' cis' a | }
pickB = { fis8 b d' fis' d' b | }
guitarHome = {
  \pickD \pickD \pickG \pickE \pickD \pickB \pickE \pickA
  \pickD \pickD \pickG g8 bes e' g' e' bes | \pickD \pickA \pickD <a d' fis'>2. |
}
guitarMarket = {
  \pickB \pickB fis8 a cis' fis' cis' a | \pickA \pickG \pickD g8 c' e' g' e' c' | \pickA
}
bellsHome = { R2.*7 | r8 a'' b'' cis'''4 e'''8 | R2.*6 | r8 fis'' a'' d'''4 a''8 | b''4 g''8 fis''4. | }
bellsMarket = {
  fis''2. | r4. d''' | cis'''2. | r4. a'' | b''2. | r4. a'' | g''2. | a''8 b'' cis''' e'''4. |
}

stroll = {
  \repeat unfold 7 { \lowConga4 \shaker8 \tambourine4 \shaker8 |
  } \lowBongo8 \highBongo \highBongo \triangle4. |
}

\score { program = 79 volume = 96 { \tempo 4 = 114 \time 6/8 \key d \major
  R2. | \leadHome \leadMarket \leadHome \leadMarket \leadMarket b'4 d''8 g''4. | e''4. bes' |
  a'4 e''8 d''4.~ | d''2. |
} }
\score { program = 32 volume = 100 { \time 6/8 \key d \major \clef bass
  d2. | \bassHome \bassMarket \bassHome \bassMarket \bassMarket g,2. | g,2. | d,2.~ | d,2. |
} }
\score { program = 24 volume = 98 { \time 6/8 \key d \major
  \pickD \guitarHome \guitarMarket \guitarHome \guitarMarket \guitarMarket
  \pickG g8 bes e' g' e' bes | \pickD <d a d' fis'>2. |
} }
\score { program = 8 volume = 110 { \time 6/8 \key d \major
  R2. | \bellsHome R2.*8 | \bellsHome R2.*8 | \bellsMarket R2.*3 | <fis'' d'''>2. |
} }
\score { program = 128 volume = 100 { \time 6/8
  R2. | \repeat unfold 7 { \stroll } R2.*3 | \triangle2. |
} }
