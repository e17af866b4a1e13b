% Still Buffering: a sleepy lo-fi loop in D flat, whose tune keeps sticking on one note before it goes on.
\include "drums.ly"

leadLoop = { r8 f'' des'' bes' ees''4. des''8 | c''8 ees''4 aes'8~ aes'2 | r8 ees'' c'' aes' bes'4. c''8 | }
leadStuck = { des''8 bes'4. r4 f'8 aes' | }
leadWheel = { f''8 f'' r f'' r f'' r4 | }
leadLoaded = {
  ges''4. f''8 ees''4 bes' | c''4. ees''8 ges''4 f''8 ees'' | f''2 aes''4 ees'' | d''4. f''8 bes'2 |
  ges'8 bes' des''4 f''4. ees''8 | ees''4 des''8 a'~ a'2 |
  aes'4 c''8 ees''~ ees''4 des'' | c''8 c'' r c'' r c'' r4 |
}

keysGes = { <bes des' f'>4. q8~ <bes des' f'>2 | }
keysLoop = {
  \keysGes <ges c' ees'>4. q8~ <ges c' ees'>2 | <aes c' ees'>4. q8~ <aes c' ees'>2 |
  <aes des' f'>4. q8~ <aes des' f'>2 |
}
keysWheel = {
  \keysGes <ges c' ees'>4. q8~ <ges c' ees'>2 | <aes c' ees'>4. q8~ <aes c' ees'>2 | <aes d' f'>8 q r q r q r4 |
}
keysLoaded = {
  <ges bes des'>2. q4 | <ges c' ees'>2. q4 | <aes c' f'>2. q4 | <aes d' f'>2. q4 |
  <ges bes des'>2. q4 | <a des' ees'>2. q4 | <aes c' f'>2. q4 | <ges c' ees'>8 q r q r q r4 |
}

bassLoop = { ges,4. ges,8 r4 des8 bes, | aes,4. aes,8 r4 ees8 ges, | f,4. f,8 r4 c8 aes, | }
bassStuck = { bes,4. bes,8 r4 aes,8 f, | }
bassWheel = { bes,8 bes, r bes, r bes, r4 | }
bassLoaded = {
  ees,2 r8 bes, ees4 | aes,2 r8 ees aes,4 | f,2 r8 c f,4 | bes,2 r8 f, d,4 |
  ees,2 r8 bes, ees4 | ges,2 r8 des ges,4 | f,2 r8 c f,4 | aes,8 aes, r aes, r aes, r4 |
}

hazeLoaded = {
  <ees' bes'>1 | <ees' aes'>1 | <f' aes'>1 | <f' bes'>1 | <ees' bes'>1 | <ges' a'>1 | <f' aes'>1 | R1 |
}

lazyBar = {
  <\kick \hat>8 \tuplet 3/2 { \hat8 \hat16 } <\rim \hat>8 \tuplet 3/2 { \hat8 \kick16 }
  \hat8 <\kick \hat> <\rim \hat> \tuplet 3/2 { \hat8 \shaker16 } |
}
stuckBar = { <\kick \rim>8 q r q r q r \openHat | }
lazyLine = { \repeat unfold 7 { \lazyBar } \stuckBar }

\score { program = 26 volume = 127 { \tempo 4 = 74 \time 4/4 \key des \major
  R1 | \leadLoop \leadStuck \leadLoop \leadWheel \leadLoaded \leadLoop \leadStuck \leadLoop \leadWheel
  ges''4. f''8 ees''4 bes' | ees''4 des''8 a'~ a'2 |
  aes'4 c''8 ees''~ ees''4 c'' | des''8 des'' r des'' r des''4.~ |
  des''1 |
} }
\score { program = 4 volume = 86 { \time 4/4 \key des \major
  <aes des' f'>1 | \keysLoop \keysWheel \keysLoaded \keysLoop \keysWheel
  <ges bes des'>2. q4 | <a des' ees'>1 | <ges c' ees'>1 | <aes ees' f'>8 q r q r q4.~ | <aes ees' f'>1 |
} }
\score { program = 33 volume = 100 { \time 4/4 \key des \major \clef bass
  bes,2. aes,4 |
  \bassLoop \bassStuck \bassLoop \bassWheel \bassLoaded \bassLoop \bassStuck \bassLoop \bassWheel
  ees,2 r8 bes, ees4 | ges,1 | aes,1 | des8 des r des r des,4.~ | des,1 |
} }
\score { program = 89 volume = 68 { \time 4/4 \key des \major
  R1*9 | \hazeLoaded \repeat unfold 2 { <ges' bes'>1 | <ees' aes'>1 | <f' aes'>1 | <f' bes'>1 | }
  <ees' bes'>1 | <ges' a'>1 | <ees' aes'>1 | <f' aes'>1~ | <f' aes'>1 |
} }
\score { program = 128 volume = 105 { \time 4/4
  \lazyBar \repeat unfold 3 { \lazyLine } \lazyBar \lazyBar \lazyBar \stuckBar R1 |
} }
