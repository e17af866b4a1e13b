% Falling Shells: a puzzle-game polka in G minor, its tune tumbling down and stacking up again.
\include "drums.ly"

leadDrop = {
  g''4 d'' | bes'8 c'' d''4 | ees''4 c'' | g'8 a' c''4 | d''4 a' | fis'8 a' c''4 | bes'8 c'' bes' a' |
  g'4 d'' |
  g''4 d'' | b'8 c'' d''4 | ees''4 g'' | c''4. ees''8 | d''4 bes' | c''8 a' fis'4 | g'4 g'' | g'4 r |
}
leadStack = {
  f'4 bes'8 c'' | d''4 f'' | f'4 a'8 bes' | c''4 ees'' | g'4 c''8 d'' | ees''4 g'' | f''8 ees'' c''4 | d''2 |
  g''4. ees''8 | c''4 c'' | f''4. d''8 | bes'4 bes' | cis''8 e'' a''4 | g''4 e'' | fis''8 d'' c'' a' |
  d''4 r |
}
leadClear = {
  r8 c'' ees'' aes'' | g''4 ees'' | r8 bes' d'' g'' | f''4 d'' | r8 c'' ees'' aes'' | c'''4 aes'' |
  a''8 fis'' d'' c'' | a'2 |
}

oomG = { g,4 d, | }
oomC = { c4 g, | }
oomD = { d4 a, | }
oomBes = { bes,4 f, | }
bassDrop = {
  \oomG \oomG \oomC \oomC \oomD \oomD \oomG g,8 a, bes, a, |
  \oomG g,4 b, | \oomC \oomC d4 d, | \oomD \oomG g,4 r |
}
bassStack = {
  \oomBes \oomBes f,4 c | f,4 a, | \oomC \oomC f,4 a, | \oomBes
  \oomC \oomC \oomBes \oomBes a,4 e, | a,4 cis | \oomD d8 c bes, a, |
}
bassClear = { aes,2 | ees,2 | g,2 | d,2 | aes,2 | ees,2 | \oomD d,8 d, e, fis, | }

pahG = { r8 <bes d' g'> r q | }
pahC = { r8 <c' ees' g'> r q | }
pahD = { r8 <c' d' fis'> r q | }
pahBes = { r8 <bes d' f'> r q | }
pahF = { r8 <a ees' f'> r q | }
pahA = { r8 <cis' e' g'> r q | }
reedsDrop = {
  \pahG \pahG \pahC \pahC \pahD \pahD \pahG \pahG \pahG r8 <b d' f'> r q | \pahC \pahC \pahG \pahD \pahG
  <bes d' g'>4 r |
}
reedsStack = {
  \pahBes \pahBes \pahF \pahF \pahC \pahC \pahF \pahBes \pahC \pahC \pahBes \pahBes \pahA \pahA \pahD \pahD
}
reedsClear = { <aes c' ees'>2 | <c' ees'>2 | <g bes d'>2~ | <g bes d'>2 | <aes c' ees'>2~ | <aes c' ees'>2 |
  \pahD \pahD }

polka = { \kick8 \hat <\kick \snare> \hat | }
drumsRow = { \repeat unfold 7 { \polka } \snare16 \snare \snare8 <\kick \tambourine>4 | }
drumsClear = { \repeat unfold 7 { \kick4 \clap | } \snare16 \snare \snare \snare \snare8 \snare | }

\score { program = 38 volume = 95 { \tempo 4 = 138 \time 2/4 \key g \minor \clef bass
  \oomG \oomG \bassDrop \bassStack \bassDrop \bassClear \bassStack \tempo 4 = 152 \bassDrop \bassClear
  g,4 d, | g,2~ | g,2 |
} }
\score { program = 80 volume = 110 { \time 2/4 \key g \minor
  R2 | r4 d'' | \leadDrop \leadStack \leadDrop \leadClear \leadStack \leadDrop \leadClear
  g'4 d'' | g''2~ | g''2 |
} }
\score { program = 21 volume = 90 { \time 2/4 \key g \minor
  \pahG \pahG \reedsDrop \reedsStack \reedsDrop \reedsClear \reedsStack \reedsDrop \reedsClear
  <bes d' g'>4 <a d' fis'> | <bes d' g'>2~ | <bes d' g'>2 |
} }
\score { program = 128 volume = 95 { \time 2/4
  \polka \polka \repeat unfold 6 { \drumsRow } \drumsClear \repeat unfold 4 { \drumsRow } \drumsClear
  \snare4 \snare | <\kick \crash>2 | R2 |
} }
