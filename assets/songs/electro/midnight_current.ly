% Midnight Current: a night drive in C minor, with a pulsing bass and big slow toms.
\include "drums.ly"

leadDrift = {
  r8 g' g' f' g'4 c''8 bes' | g'4. f'8 ees' f' g'4 | r8 ees' ees' f' aes'4 c''8 bes' |
  aes'4. g'8 f' ees' c'4 |
  r8 f' f' g' aes'4 c''8 ees'' | c''4. aes'8 f' g' aes'4 | g'8 f' d' f' g'4 c''8 d'' | b'4. g'8 f' g' d'4 |
}
leadNeon = {
  ees''4 ees''8 f''~ f'' ees'' c''4 | d''4 d''8 f''~ f'' d'' bes'4 | bes'8 d'' f'' g''~ g'' f'' d'' bes' |
  ees''8 d'' c'' g'~ g'4 c''8 d'' | ees''4 ees''8 f''~ f'' ees'' aes''4 | f''4 f''8 g''~ g'' f'' d'' bes' |
  ees''8 f'' g'' ees''~ ees'' d'' bes' d'' | c''2 r8 g' bes' c'' |
}
leadTunnel = {
  f''8. c''16~ c''8 aes' f'4 aes'8 c'' | ees''8. bes'16~ bes'8 g' ees'4 g'8 bes' |
  f''8. des''16~ des''8 aes' f'4 aes'8 des'' | d''8. b'16~ b'8 g' d''8 f'' g''4 |
}

pulseC = { \repeat unfold 4 { c,8 c16 c, } }
pulseAes = { \repeat unfold 4 { aes,,8 aes,16 aes,, } }
pulseF = { \repeat unfold 4 { f,8 f16 f, } }
pulseG = { \repeat unfold 4 { g,,8 g,16 g,, } }
pulseBes = { \repeat unfold 4 { bes,,8 bes,16 bes,, } }
bassDrift = { \pulseC \pulseC \pulseAes \pulseAes \pulseF \pulseF \pulseG \pulseG }
bassNeon = { \pulseAes \pulseBes \pulseG \pulseC \pulseAes \pulseBes ees,4 ees, bes,, bes,, | \pulseC }
bassTunnel = { f,2. f,4 | ees,2. ees,4 | des,2. des,4 | \pulseG }

padDrift = {
  <g c' ees'>1~ | <g c' ees'>1 | <aes c' ees'>1~ | <aes c' ees'>1 | <f aes c'>1~ | <f aes c'>1 | <g c' d'>1 |
  <g b d'>1 |
}
padNeon = {
  <c' ees' aes'>1 | <d' f' bes'>1 | <d' g' bes'>1 | <c' ees' g'>1 |
  <c' ees' aes'>1 | <d' f' bes'>1 | <ees' g' bes'>2 <d' f' bes'> | <c' ees' g'>1 |
}
padTunnel = { <aes c' f'>1 | <g bes ees'>1 | <aes des' f'>1 | <g b d'>1 | }
lightsNeon = {
  r4 aes'' c''' ees''' | r4 bes'' d''' f''' | r4 g'' bes'' d''' | c'''2 g'' |
  r4 aes'' c''' ees''' | r4 bes'' d''' f''' | g'''2 f''' | ees'''4 d''' c'''2 |
}

cruise = { <\kick \hat>8 \hat <\tightSnare \clap> \hat <\kick \hat> \kick <\tightSnare \clap> \hat | }
bigToms = { \kick8 \hat \tightSnare \highTom16 \highTom \midTom8 \midTom16 \lowTom \lowTom8 \floorTom | }
drumsRoad = {
  <\kick \crash>4 \tightSnare \kick8 \kick \tightSnare \hat | \repeat unfold 6 { \cruise } \bigToms
}
drumsTunnel = { \repeat unfold 3 { \kick4 \hat8 \hat \clap4 \hat8 \hat | } \bigToms }

\score { program = 62 volume = 122 { \tempo 4 = 100 \time 4/4 \key c \minor
  R1 | \leadDrift \leadDrift \leadNeon \leadTunnel \leadDrift \leadNeon \leadTunnel \leadNeon c''1 |
} }
\score { program = 39 volume = 88 { \time 4/4 \key c \minor \clef bass
  \pulseC \bassDrift \bassDrift \bassNeon \bassTunnel \bassDrift \bassNeon \bassTunnel \bassNeon c,1 |
} }
\score { program = 89 volume = 66 { \time 4/4 \key c \minor
  <g c'>1 | \padDrift \padDrift \padNeon \padTunnel \padDrift \padNeon \padTunnel \padNeon <g c' ees'>1 |
} }
\score { program = 98 volume = 85 { \time 4/4 \key c \minor
  R1*17 | \lightsNeon R1*12 | \lightsNeon R1*4 | \lightsNeon g''1 |
} }
\score { program = 128 volume = 100 { \time 4/4
  \bigToms \drumsTunnel \drumsTunnel \drumsRoad \drumsRoad \drumsTunnel \drumsRoad \drumsRoad \drumsTunnel
  \drumsRoad <\kick \crash>1 |
} }
