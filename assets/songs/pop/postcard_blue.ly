% Postcard Blue: a wistful piano waltz in A flat, written home from somewhere far away.
\include "drums.ly"

leadDear = {
  r8 ees' aes' bes' c''4 | bes'4. g'8 ees'4 | r8 f' aes' bes' c''4 | ees''4. c''8 bes'4 |
  r8 f' aes' bes' des''4 | c''4. bes'8 aes'4 |
}
leadVerse = {
  \leadDear bes'4 f'8 g' aes' f' | bes'2 r4 | \leadDear bes'4 des''8 c'' bes' g' | aes'4 r8 aes' c'' ees'' |
}
leadChorus = {
  f''4. ees''8 des'' f'' | ees''4 bes'4. bes'8 | ees''4. des''8 c'' bes' | c''4 aes'8 bes' c'' aes' |
  des''4. c''8 bes' f'' | e''4 g''8 e'' c'' bes' | aes'4 c''8 f'' g'' aes'' | ges''4. ees''8 c'' ees'' |
  f''4. ees''8 des'' f'' | fes''4 bes'4. des''8 | c''4 ees''8 c'' bes' aes' | a'4 c''8 ees'' c'' a' |
  bes'4 des''8 f'' des'' bes' | g'4 bes'8 ees'' des'' bes' | aes'4. bes'8 c'' bes' | aes'2 r4 |
}
leadStamp = {
  gis'8 b' e''4 b' | fis''8 e'' b'2 | ges'8 bes' des''4 bes' | aes''8 ges'' des''2 |
  aes'8 des'' f''4 des'' | bes'8 des'' f''4 aes'' | g''4 f''8 ees'' des'' c'' | bes'2 r4 |
}

bassDear = { aes,2 aes,4 | g,2 g,4 | f,2 f,4 | ees,2 c4 | des2 des4 | c2 aes,4 | }
bassVerse = { \bassDear bes,2 f,4 | ees,4 f, g, | \bassDear ees2 ees,4 | aes,4 bes, c | }
bassChorus = {
  des2 des4 | ees2 des4 | c2 g,4 | f,2 aes,4 | bes,2 bes,4 | c2 e,4 | f,2 f4 | ees2 aes,4 |
  des2 des4 | des2 des4 | c2 aes,4 | f,2 a,4 | bes,2 f,4 | ees,2 g,4 | aes,2 ees,4 | aes,2. |
}
bassStamp = { e,2.~ | e,2. | ges,2.~ | ges,2. | des2. | bes,2. | ees2. | ees,4 f, g, | }

inAes = { r4 <aes c' ees'> q | }
inEes = { r4 <g bes ees'> q | }
inF = { r4 <aes c' f'> q | }
inDes = { r4 <aes des' f'> q | }
inBes = { r4 <bes des' f'> q | }
inC = { r4 <g c' ees'> q | }
guitarDear = { \inAes \inEes \inF \inC \inDes \inAes }
guitarVerse = { \guitarDear \inBes \inEes \guitarDear \inEes \inAes }
guitarChorus = {
  \inDes \inEes \inC \inF \inBes r4 <g c' e'> q | \inF r4 <ges c' ees'> q |
  \inDes r4 <aes des' fes'> q | \inAes r4 <a c' f'> q | \inBes \inEes \inAes <aes c' ees'>2. |
}
guitarStamp = {
  \repeat unfold 2 { e8 gis b e' b gis | } \repeat unfold 2 { ges8 bes des' ges' des' bes |
  } \inDes \inBes \inEes \inEes
}

celloChorus = {
  aes2. | g2 bes4 | c'2 g4 | aes2. | f2 bes4 | g2 e4 | f2 aes4 | c'2. |
  des'2. | bes2 aes4 | aes2 c'4 | c'2 a4 | f2 bes4 | bes2 g4 | ees2. | aes2. |
}

brush = { \kick4 \pedalHat \rim | }
whirl = { <\kick \ride>4 <\snare \ride>8 \ride \ride4 | }
flourish = { \kick4 \snare8 \snare \lowTom \floorTom | }
drumsChorus = { \repeat unfold 2 { \repeat unfold 7 { \whirl } \flourish } }

\score { program = 1 volume = 127 { \tempo 4 = 152 \time 3/4 \key aes \major
  R2. | \leadVerse \leadChorus \leadStamp \leadVerse \leadChorus r8 f' aes' bes' des''4 |
  fes''4 des'' bes' | <c'' ees''>2.~ | <c'' ees''>2. |
} }
\score { program = 32 volume = 98 { \time 3/4 \key aes \major \clef bass
  aes,2. | \bassVerse \bassChorus \bassStamp \bassVerse \bassChorus des2. | des2. | aes,2.~ | aes,2. |
} }
\score { program = 24 volume = 78 { \time 3/4 \key aes \major
  \inAes \guitarVerse \guitarChorus \guitarStamp \guitarVerse \guitarChorus
  \inDes <aes des' fes'>2. | <aes c' ees'>2.~ | <aes c' ees'>2. |
} }
\score { program = 42 volume = 72 { \time 3/4 \key aes \major \clef bass
  R2.*17 | \celloChorus b2.~ | b2. | bes2.~ | bes2. | aes2. | f2. | g2.~ | g2. | R2.*16 | \celloChorus
  f2. | fes2. | ees2.~ | ees2. |
} }
\score { program = 128 volume = 92 { \time 3/4
  R2. | \repeat unfold 15 { \brush } \flourish \drumsChorus \repeat unfold 8 { \ride2. | }
  \repeat unfold 15 { \brush } \flourish \drumsChorus \brush \brush <\kick \ride>2. | R2. |
} }
