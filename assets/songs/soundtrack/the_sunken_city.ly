% The Sunken City: a cor anglais lament in C sharp minor over harp, with a drowned choir and its bells.

leadStreets = {
  gis'4. fis'8 gis'4 cis'' | b'4 a'8 gis' fis'2 | e'4. dis'8 e'4 a' | gis'4 fis'8 e' dis'2 |
  gis'4. fis'8 gis'4 e'' | dis''4 cis''8 b' fis'2 | a'4 gis'8 fis' e'4 dis' | cis'2. r4 |
}
leadTowers = {
  cis''4 e''8 cis'' a'4. b'8 | b'4 dis''8 b' fis'2 | gis'8 a' b'4 e'' dis''8 b' | cis''2 gis'4 e' |
  fis'4 a'8 cis'' fis''4. e''8 | d''4 a'8 fis' d''4. cis''8 |
  cis''4 gis'8 fis' gis'4 cis'' | bis'2 gis'4 fis' |
}

harpCis = { cis8 gis cis' dis' e' cis' gis e | }
harpB = { b,8 fis b cis' dis' b fis dis | }
harpA = { a,8 e a b cis' a e cis | }
harpStreets = {
  \harpCis \harpB \harpA gis,8 dis gis ais b gis dis b, |
  \harpCis \harpB fis,8 cis fis a gis, dis gis b | \harpCis
}
harpTowers = {
  \harpA \harpB e8 b e' fis' gis' e' b gis | \harpCis
  fis8 cis' fis' gis' a' fis' cis' a | d8 a d' e' fis' d' a fis |
  gis,8 dis gis cis' dis' cis' gis dis | gis,8 dis gis bis dis' bis gis dis |
}

veilStreets = {
  <gis e'>1 | <fis dis'>1 | <e cis'>1 | <dis b>1 | <gis e'>1 | <fis dis'>1 | <a cis'>2 <gis b> | <e gis>1 |
}
veilTowers = {
  <a cis' e'>1 | <b dis' fis'>1 | <b e' gis'>1 | <cis' e' gis'>1 |
  <cis' fis' a'>1 | <d' fis' a'>1 | <cis' dis' gis'>1 | <bis dis' gis'>1 |
}
bassStreets = { cis1 | b,1 | a,1 | gis,1 | cis1 | b,1 | fis,2 gis, | cis,1 | }
bassTowers = { a,1 | b,1 | e,1 | cis2. gis,4 | fis,1 | d,1 | gis,1 | gis,1 | }
bellTowers = { a'1 | fis'1 | gis'1 | cis'1 | fis'1 | d'1 | gis'1 | R1 | }

\score { program = 69 volume = 120 { \tempo 4 = 76 \time 4/4 \key cis \minor
  R1 | \leadStreets \leadTowers \leadStreets \leadTowers
  gis'4. fis'8 gis'4 cis'' | a'4 fis' d'2 | cis'1 |
} }
\score { program = 46 volume = 78 { \time 4/4 \key cis \minor \clef bass
  \harpCis \harpStreets \harpTowers \harpStreets \harpTowers
  \harpCis d8 a d' e' fis' d' a fis | cis8 gis cis' eis' gis'2 |
} }
\score { program = 49 volume = 75 { \time 4/4 \key cis \minor \clef bass
  <gis cis'>1 | \veilStreets \veilTowers \veilStreets \veilTowers <gis e'>1 | <a fis'>1 | <gis eis'>1 |
} }
\score { program = 43 volume = 85 { \time 4/4 \key cis \minor \clef bass
  cis1 | \bassStreets \bassTowers \bassStreets \bassTowers cis1 | d1 | cis1 |
} }
\score { program = 52 volume = 82 { \time 4/4 \key cis \minor
  R1*17 | <e' gis'>1 | <dis' b'>1 | <e' cis''>1 | <gis' b'>1 | <gis' cis''>1 | <fis' b'>1 |
  <fis' cis''>2 <gis' b'> | <e' gis'>1 | \veilTowers <e' gis'>1 | <fis' a'>1 | <eis' gis'>1 |
} }
\score { program = 14 volume = 82 { \time 4/4 \key cis \minor
  cis'1 | R1*8 | \bellTowers R1*8 | \bellTowers R1*2 | cis'1 |
} }
