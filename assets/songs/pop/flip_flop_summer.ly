% Flip-Flop Summer: a beach calypso in B flat for steel drums; the tune flips up and flops down.
\include "drums.ly"

leadFlip = { f''8 c'' r4 d''8 bes' r4 | c''8. c''16~ c''8 d'' c'' a' f'4 | }
leadVerse = {
  r8 f' bes' c'' d''8. c''16~ c''8 bes' | c''8 g' r g' ees''4 c'' | r8 f' a' bes' c''8. bes'16~ bes'8 a' |
  bes'8 f' r f' d''4 r |
  r8 g' bes' c'' d''8. f''16~ f''8 d'' | ees''8 c'' r g' c''4 ees'' |
  d''8. bes'16~ bes'8 d'' c''8. a'16~ a'8 c'' | bes'4 r r8 bes' c'' d'' |
}
leadChorus = {
  g''8 ees'' r4 g''8 ees'' r g'' | f''8. d''16~ d''8 bes' f'4 r | f''8 c'' r4 f''8 c'' r ees'' |
  d''8. c''16~ c''8 bes' d''4 r |
  g''8 ees'' r4 g''8 e'' r g'' | f''8. d''16~ d''8 f'' g''4 d'' | ees''8 c'' g' c'' a'8. c''16~ c''8 a' |
  bes'8 bes' r f' bes'4 r |
}
leadLimbo = {
  g'8. bes'16~ bes'8 d'' g''4 d'' | f'8. a'16~ a'8 c'' f''4 c'' | ees'8. g'16~ g'8 bes' ees''4 bes' |
  c''16 c'' c''8 r c'' f'' ees'' d'' c'' |
}

bassBes = { bes,8. d16~ d8 f bes,4 f, | }
bassC = { c8. ees16~ ees8 g c4 g, | }
bassF = { f,8. a,16~ a,8 c f4 c | }
bassG = { g,8. bes,16~ bes,8 d g4 d | }
bassEes = { ees,8. g,16~ g,8 bes, ees4 bes, | }
bassVerse = { \bassBes \bassC \bassF \bassBes \bassG \bassC f,4. f,8 f4 c | \bassBes }
bassChorus = {
  \bassEes \bassBes \bassF \bassBes ees4. ees8 e4. e8 | f4. f8 g4 g, | c4. c8 f,4 f, |
  bes,8 bes, r f, bes,4 r |
}

skankBes = { r8 <d' f' bes'>-. r q16 q }
skankC = { r8 <ees' g' c''>-. r q16 q }
skankF = { r8 <c' f' a'>-. r q16 q }
skankG = { r8 <d' g' bes'>-. r q16 q }
skankEes = { r8 <ees' g' bes'>-. r q16 q }
skankFlip = { \skankBes \skankBes | \skankF \skankF | }
skankVerse = {
  \skankBes \skankBes | \skankC \skankC | \skankF \skankF | \skankBes \skankBes |
  \skankG \skankG | \skankC \skankC | \skankBes \skankF | \skankBes \skankBes |
}
skankChorus = {
  \skankEes \skankEes | \skankBes \skankBes | \skankF \skankF | \skankBes \skankBes |
  \skankEes r8 <e' g' bes'>-. r q16 q | \skankBes \skankG | \skankC \skankF | <d' f' bes'>8 q r4 q r |
}

hornsChorus = {
  r4 <g' bes'>8 q r4 q8 r | r2 r4 <f' bes'>8 q | r4 <f' a'>8 q r4 q8 r | r2 r4 <f' bes'>8 q |
  <g' bes'>1 | <f' bes'>2 <g' bes'> | <ees' g'>2 <ees' f'> | <d' f'>8 q r4 q r |
}

sandals = {
  <\kick \shaker>8 \shaker16 \rim \shaker8 \rim <\kick \shaker> \highConga16 \rim \lowConga8 \rim |
}
carnival = {
  <\kick \cowbell>8 \hat16 \snare <\kick \hat>8 \snare <\kick \cowbell> \hat16 \snare <\kick \hat>8 \snare |
}
timbales = {
  \kick8 \highBongo16 \highBongo \lowBongo8 \highConga16 \highConga \lowConga8 \highTom \lowTom \splash |
}
drumsRound = {
  \sandals \timbales \repeat unfold 7 { \sandals } \timbales \repeat unfold 7 { \carnival } \timbales
}

\score { program = 114 volume = 127 { \tempo 4 = 104 \time 4/4 \key bes \major
  R1 | \repeat unfold 2 { \leadFlip \leadVerse \leadChorus } \leadLimbo
  f''8 c'' r4 d''8 bes' r4 | c''8 d'' r f'' bes''2 | R1 |
} }
\score { program = 33 volume = 94 { \time 4/4 \key bes \major \clef bass
  R1 | \repeat unfold 2 { \bassBes \bassF \bassVerse \bassChorus } \bassG \bassF \bassEes \bassF
  \bassBes f,8 f, r f, bes,2 | R1 |
} }
\score { program = 27 volume = 78 { \time 4/4 \key bes \major
  \skankBes \skankBes | \repeat unfold 2 { \skankFlip \skankVerse \skankChorus }
  \skankG \skankG | \skankF \skankF | \skankEes \skankEes | \skankF \skankF |
  \skankBes \skankBes | <c' f' a'>8 q r q <d' f' bes'>2 | R1 |
} }
\score { program = 61 volume = 118 { \time 4/4 \key bes \major
  R1 | \repeat unfold 2 { R1*10 | \hornsChorus } <bes d'>1 | <a c'>1 | <g bes>1 | <a c'>2 r |
  r4 <f' bes'>8 q r4 q8 q | <f' a'>8 q r q <f' bes'>2 | R1 |
} }
\score { program = 128 volume = 94 { \time 4/4
  \sandals \drumsRound \drumsRound \sandals \sandals \sandals \timbales \carnival
  <\kick \snare>8 q r q <\kick \crash>2 | R1 |
} }
