% Voyage of the Manta: a gliding horn theme in E flat, lifted by a Lydian F major, in a broad 9/8.
\include "drums.ly"

leadWings = {
  ees'4 bes8 ees' f' g' bes'4. | a'4 f'8 c''4. a'8 g' f' |
  aes'4 g'8 f' ees' f' c'4 ees'8 | g'4 f'8 ees'4. bes4. |
  ees'4 bes8 ees' f' g' bes'4. | a'4 f'8 c''4. d''8 c'' a' |
}
leadOnward = { c''4 bes'8 aes' g' aes' f'4 ees'8 | f'4 g'8 f'4. r8 c' d' | }
leadLanding = { c''4 aes'8 f' g' aes' bes'4 d'8 | ees'4 f'8 ees'2. | }
leadDeep = {
  c'8 d' ees' g'4. g'8 f' ees' | f'4 ees'8 c'4. ees'4 f'8 |
  g'8 aes' bes' ees'4. g'8 f' ees' | f'4 d'8 bes4. d'4 f'8 |
  c'8 ees' g' c''4. c''8 bes' g' | aes'4 f'8 c'4. f'8 g' aes' | bes'4 ges'8 des'4. ges'8 aes' bes' |
  bes'4 f'8 d' f' aes' bes'4. |
}

harpEes = { ees8 bes ees' g' bes' ees'' bes' g' ees' | }
harpF = { f8 c' f' a' c'' f'' c'' a' f' | }
harpAes = { aes8 c' ees' aes' c'' ees'' c'' aes' ees' | }
harpBes = { bes,8 f bes d' f' bes' f' d' bes | }
harpC = { c8 g c' ees' g' c'' g' ees' c' | }
harpWings = { \harpEes \harpF \harpAes \harpEes \harpEes \harpF }
harpOnward = { \harpAes \harpBes }
harpLanding = { f8 c' f' aes' f' c' bes, f bes | \harpEes }
harpDeep = {
  \harpC \harpAes \harpEes \harpBes \harpC f8 c' f' aes' c'' f'' c'' aes' f' |
  ges8 des' ges' bes' des'' ges'' des'' bes' ges' | \harpBes
}

seaWings = {
  <g' bes' ees''>2.~ <g' bes' ees''>4. | <a' c'' f''>2.~ <a' c'' f''>4. |
  <aes' c'' ees''>2.~ <aes' c'' ees''>4. | <g' bes' ees''>2.~ <g' bes' ees''>4. |
  <bes' ees'' g''>2.~ <bes' ees'' g''>4. | <c'' f'' a''>2.~ <c'' f'' a''>4. |
}
seaOnward = { <c'' ees'' aes''>2.~ <c'' ees'' aes''>4. | <bes' d'' f''>2.~ <bes' d'' f''>4. | }
seaLanding = { <c'' f'' aes''>2. <bes' d'' f''>4. | <g' bes' ees''>2.~ <g' bes' ees''>4. | }
seaDeep = {
  <g c' ees'>2.~ <g c' ees'>4. | <aes c' ees'>2.~ <aes c' ees'>4. | <g bes ees'>2.~ <g bes ees'>4. |
  <f bes d'>2.~ <f bes d'>4. |
  <g c' ees'>2.~ <g c' ees'>4. | <aes c' f'>2.~ <aes c' f'>4. | <bes des' ges'>2.~ <bes des' ges'>4. |
  <bes d' f'>2.~ <bes d' f'>4. |
}

bassWings = { ees,2. bes,4. | ees,2. f,4. | aes,2. aes,4. | ees,2. bes,4. | ees,2. g,4. | f,2. f,4. | }
bassOnward = { aes,2. aes,4. | bes,2. bes,4. | }
bassLanding = { f,2. bes,4. | ees,2. ees,4. | }
bassDeep = {
  c2. bes,4. | aes,2. aes,4. | g,2. ees,4. | bes,2. bes,4. |
  c2. g,4. | f,2. f,4. | ges,2. ges,4. | bes,4. bes, bes, |
}

swellBeat = { \kick4. \snare8 \snare \snare \snare4 \kick8 | }
swellLine = {
  <\kick \crash>2. \snare4 \snare8 | \repeat unfold 6 { \swellBeat }
  \kick4. \snare8 \snare \snare \lowTom \lowTom \floorTom |
}
calmLine = { \repeat unfold 4 { <\kick \triangle>2. r4. | \kick2. \floorTom4 \floorTom8 | } }

\score { program = 60 volume = 98 { \tempo 4 = 132 \time 9/8 \key ees \major
  r2. r8 c' d' | \leadWings \leadOnward \leadWings \leadLanding \leadDeep \leadWings \leadLanding \leadDeep
  \leadWings \leadLanding b4 ees'8 ges'4. ges'8 f' ees' |
  des'4 f'8 aes'4. aes'8 bes' des'' | bes'2.~ bes'4. |
} }
\score { program = 46 volume = 66 { \time 9/8 \key ees \major
  \harpBes \harpWings \harpOnward \harpWings \harpLanding \harpDeep \harpWings \harpLanding \harpDeep
  \harpWings \harpLanding b,8 ges b ees' ges' b' ges' ees' b | des8 aes des' f' aes' des'' aes' f' des' |
  ees8 bes g' ees''2. |
} }
\score { program = 48 volume = 32 { \time 9/8 \key ees \major
  <f' bes'>2.~ <f' bes'>4. | \seaWings \seaOnward \seaWings \seaLanding \seaDeep \seaWings \seaLanding \seaDeep
  \seaWings \seaLanding <ges' b' ees''>2.~ <ges' b' ees''>4. | <aes' des'' f''>2.~ <aes' des'' f''>4. |
  <bes' ees'' g''>2.~ <bes' ees'' g''>4. |
} }
\score { program = 43 volume = 82 { \time 9/8 \key ees \major \clef bass
  bes,2. bes,4. | \bassWings \bassOnward \bassWings \bassLanding \bassDeep \bassWings \bassLanding \bassDeep
  \bassWings \bassLanding b,2. b,4. | des2. des4. | ees,2.~ ees,4. |
} }
\score { program = 128 volume = 80 { \time 9/8
  r2. r4. | \calmLine \swellLine \calmLine \swellLine \swellLine \swellLine
  \swellBeat \swellBeat <\kick \crash>2. r4. |
} }
