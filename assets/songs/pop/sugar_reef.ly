% Sugar Reef: fizzing bubblegum pop in F, with handclaps, bouncing octaves and a sugar-rush break.
\include "drums.ly"

leadFizz = { c''16 d'' f''8 c'' a' g' a' r c'' | d''16 f'' g''8 f'' d'' c''4 r | }
leadVerse = {
  a'8 a' c'' a' g' f' g' a' | r8 g' g' e' g' a' g'4 | f'8 f' a' f' d'' c'' a' f' | r8 g' g' f' g' bes' d''4 |
  a'8 a' c'' a' f'' e'' c'' a' | r8 g' g' e' g' c'' e''4 | d''8 d''16 d'' bes'8 g' d'' d''16 d'' bes'8 g' |
  c''8 d'' e'' g'' r c'' d'' e'' |
}
leadChorus = {
  f''8. f''16~ f''8 d'' f'' g'' f'' d'' | g''8. g''16~ g''8 e'' c''4 d''8 e'' |
  e''8. e''16~ e''8 c'' e'' g'' e'' c'' |
  d''16 e'' f''8 d'' a' r a' c'' d'' | bes'8 d'' g'' d'' bes' d'' g'' a'' |
  g''8. e''16~ e''8 c'' g' c'' d'' e'' |
  f''8 f''16 f'' g''8 a'' g'' f'' d'' c'' | f''8 c''16 d'' f''8 f'' r c'' d'' e'' |
}
leadRush = {
  des''16 des'' des''8 f'' des'' aes' des'' f''4 | ees''16 ees'' ees''8 g'' ees'' bes' ees'' g''4 |
  a''8 g'' f'' c'' a'' g'' f'' c'' | a'16 bes' c''8 a' g' f'4 r |
}

hopF = { f,8 f f, f f, f c f | }
hopC = { c,8 c c, c c, c g, c | }
hopD = { d,8 d d, d d, d a, d | }
hopBes = { bes,,8 bes, bes,, bes, bes,, bes, f, bes, | }
hopG = { g,8 g g, g g, g d g | }
hopA = { a,8 a a, a a, a e a | }
bassVerse = { \hopF \hopC \hopD \hopBes \hopF \hopC \hopG \hopC }
bassChorus = { \hopBes \hopC \hopA \hopD \hopG \hopC \hopF \hopF }
bassRush = { des4. des8 r des des4 | ees4. ees8 r ees ees4 | \hopF \hopF }

keysF = { <a c' f'>8. q16~ <a c' f'>8 q r q r q | }
keysC = { <g c' e'>8. q16~ <g c' e'>8 q r q r q | }
keysD = { <a d' f'>8. q16~ <a d' f'>8 q r q r q | }
keysBes = { <bes d' f'>8. q16~ <bes d' f'>8 q r q r q | }
keysG = { <bes d' g'>8. q16~ <bes d' g'>8 q r q r q | }
keysVerse = { \keysF \keysC \keysD \keysBes \keysF \keysC \keysG \keysC }
keysChorus = { \keysBes \keysC <a c' e'>8. q16~ <a c' e'>8 q r q r q | \keysD \keysG \keysC \keysF \keysF }
keysRush = { <aes des' f'>1 | <bes ees' g'>1 | \keysF \keysF }

sprinkles = {
  bes''2 d''' | c'''2 g'' | a''2 c''' | d'''2 a'' | bes''2 d''' | e'''2 c''' | a''2 c''' |
  f'''8 c''' a'' f'' r2 |
}

skip = { <\kick \hat>8 \hat <\clap \hat> \clap <\kick \hat> \hat <\clap \hat> \hat | }
bounce = { \kick8 \openHat <\kick \clap> \openHat \kick \openHat <\kick \clap> \tambourine16 \tambourine | }
pop = { \kick8 \clap \kick \clap \snare16 \snare \snare \snare \highTom8 \splash | }
drumsRound = { \repeat unfold 7 { \skip } \pop \repeat unfold 7 { \bounce } \pop }

\score { program = 80 volume = 112 { \tempo 4 = 138 \time 4/4 \key f \major
  R1 | \leadFizz \leadVerse \leadChorus \leadFizz \leadVerse \leadRush \leadRush \leadChorus
  f''8 f'' r c'' f''2 | R1 |
} }
\score { program = 38 volume = 92 { \time 4/4 \key f \major \clef bass
  \hopF \hopF \hopBes \bassVerse \bassChorus \hopF \hopBes \bassVerse \bassRush \bassRush \bassChorus
  f,8 f, r c f,2 | R1 |
} }
\score { program = 1 volume = 92 { \time 4/4 \key f \major
  \keysF \keysF \keysBes \keysVerse \keysChorus \keysF \keysBes \keysVerse \keysRush \keysRush \keysChorus
  <a c' f'>8 q r q q2 | R1 |
} }
\score { program = 11 volume = 100 { \time 4/4 \key f \major
  R1*11 | \sprinkles R1*18 | \sprinkles r2 f''8 a'' c''' d''' | f'''1 |
} }
\score { program = 128 volume = 100 { \time 4/4
  \pop \bounce \bounce \drumsRound \bounce \bounce \repeat unfold 7 { \skip } \pop
  \repeat unfold 2 { \kick4 \kick \kick \kick | \kick \kick \kick \kick | \skip \pop }
  \repeat unfold 7 { \bounce } \pop <\kick \clap>8 q r q <\kick \crash>2 | R1 |
} }
