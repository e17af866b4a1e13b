% Call Me Ashore: bittersweet dance pop in C minor whose hook rings like a telephone.
\include "drums.ly"

leadRing = { g''8 f'' g'' f'' r c'' ees''4 | f''8 ees'' f'' ees'' r bes' d''4 | }
leadVerse = {
  r4 g'8 g' f' g'4 ees'8 | f'4 g'8 c'~ c'4 r | r4 aes'8 aes' g' aes'4 f'8 | g'4 bes'8 f'~ f'4 r |
  r4 g'8 g' f' g'4 c''8 | bes'4 g'8 ees'~ ees'4 r8 ees' | f'8 aes' c''4 bes'8 aes' f'4 | g'4. f'8 d'4 r |
}
leadWaiting = {
  c''8 c'' r c'' bes'4 aes' | d''8 d'' r d'' c''4 bes' | ees''8 ees'' r ees'' f''4 ees'' |
  d''4 b' g'8 b' d'' f'' |
}
leadChorus = {
  g''8 f'' g'' ees''~ ees''4 c'' | f''4. d''8 bes'4 r | f''8 d'' f'' d''~ d''4 bes' |
  ees''8 d'' c''4 r8 c'' ees'' f'' |
  aes''8 g'' aes'' f''~ f''4 c'' | f''4. d''8 bes'4 d''8 f'' | ees''4 c''8 ees'' d''4 b'8 d'' | c''2 r |
}
leadAdrift = {
  f'4. aes'8 des''4 f'' | ees''8 des'' aes'2 r4 | g'4. bes'8 ees''4 g'' | f''8 ees'' bes'2 r4 |
  aes'8 c'' f''4 aes'8 c'' f''4 | g'8 b' d''4 g'8 b' d'' f'' |
}

bassC = { c8. c16 r8 c r g, bes, c | }
bassAes = { aes,8. aes,16 r8 aes, r ees, g, aes, | }
bassF = { f,8. f,16 r8 f, r c ees f | }
bassBes = { bes,8. bes,16 r8 bes, r f, aes, bes, | }
bassG = { g,8. g,16 r8 g, r d f g | }
bassEes = { ees8. ees16 r8 ees r bes, c ees | }
bassVerse = { \bassC \bassAes \bassF \bassBes \bassC \bassEes \bassF \bassG }
bassWaiting = { f,4 f, f, f, | g,4 g, g, g, | aes,4 aes, aes, aes, | g,8 g g, g g, g g, g | }
bassChorus = { \bassAes \bassBes \bassG \bassC \bassF \bassBes aes,8 aes aes, aes g, g g, g | \bassC }

keysC = { <g c' ees'>4. q8 r4 q | }
keysAes = { <aes c' ees'>4. q8 r4 q | }
keysF = { <aes c' f'>4. q8 r4 q | }
keysBes = { <bes d' f'>4. q8 r4 q | }
keysG = { <g b d'>4. q8 r4 q | }
keysVerse = { \keysC \keysAes \keysF \keysBes \keysC <g bes ees'>4. q8 r4 q | \keysF \keysG }
keysWaiting = { <aes c' f'>1 | <g bes d'>1 | <aes c' ees'>1 | \keysG }
keysChorus = {
  \keysAes \keysBes <g bes d'>4. q8 r4 q | \keysC \keysF \keysBes <aes c' ees'>2 <g b d'> | \keysC
}

padChorus = {
  <ees' c''>1 | <f' d''>1 | <g' d''>1 | <g' c''>1 | <aes' c''>1 | <f' bes'>1 | aes'2 g' |
  g'4 r c''8 d'' ees'' f'' |
}

walk = { <\kick \hat>8 \hat <\kick \rim> \hat <\kick \hat> \hat <\kick \rim> \hat16 \hat | }
dance = { \kick8 \openHat <\kick \snare \clap> \openHat \kick \openHat <\kick \snare \clap> \openHat | }
lift = { \kick8 \snare <\kick \snare> \snare \snare16 \snare \snare \snare \clap8 \clap | }
drumsChorus = { <\kick \crash>4 <\kick \clap> \kick <\kick \clap> | \repeat unfold 7 { \dance } }
drumsRound = { \dance \dance \repeat unfold 11 { \walk } \lift \drumsChorus }

\score { program = 81 volume = 102 { \tempo 4 = 116 \time 4/4 \key c \minor
  R1 | \repeat unfold 2 { \leadRing \leadVerse \leadWaiting \leadChorus } \leadAdrift \leadChorus c''1 |
} }
\score { program = 36 volume = 100 { \time 4/4 \key c \minor \clef bass
  \bassC \repeat unfold 2 { \bassC \bassBes \bassVerse \bassWaiting \bassChorus }
  des1~ | des1 | ees1~ | ees1 | \bassF \bassG \bassChorus c,1 |
} }
\score { program = 4 volume = 80 { \time 4/4 \key c \minor
  \keysC \repeat unfold 2 { \keysC \keysBes \keysVerse \keysWaiting \keysChorus }
  <aes des' f'>1 | q1 | <bes ees' g'>1 | q1 | \keysF \keysG \keysChorus <g c' ees'>1 |
} }
\score { program = 50 volume = 72 { \time 4/4 \key c \minor
  R1 | \repeat unfold 2 { R1*14 | \padChorus } f'1~ | f'1 | g'1~ | g'1 | aes'1 | b'1 |
  \padChorus <ees' g'>1 |
} }
\score { program = 128 volume = 98 { \time 4/4
  \walk \drumsRound \drumsRound \repeat unfold 4 { \kick4 \shaker8 \shaker \clap4 \shaker | } \walk \lift
  \drumsChorus <\kick \crash>1 |
} }
