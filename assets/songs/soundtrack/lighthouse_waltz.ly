% Lighthouse Waltz: a harbour musette for accordion, in F minor, that turns to the major as the lamp is lit.
\include "drums.ly"

leadDusk = {
  c''2 f''4 | aes''2 g''8 f'' | des''2. | bes'2 des''4 | c''2 e''4 | g''2 bes'4 | aes'4. bes'8 aes'4 | f'2. |
}
leadAsk = {
  c''2 f''4 | a''2 g''8 f'' | bes''2. | f''2 des''4 | d''2 f''4 | b'2 d''4 | c''2. | g'4 aes' bes' |
}
leadTell = { c''2 f''4 | a''2 g''8 f'' | bes''2. | f''2 des''4 | c''2 aes'4 | bes'2 g'4 | f'2.~ | f'4 r r | }
leadLamp = {
  a'4 c'' f'' | a''2. | g''4 f'' d'' | bes'2. | g'4 bes' e'' | g''2. | f''4 e'' d'' | c''2. |
  a'4 c'' ees'' | fis''2 a''4 | bes''2 g''4 | d''2. | c''2 a''4 | g''2 e''4 | f''2. | c''2. |
}

strumF = { r4 <aes c' f'> q | }
strumBes = { r4 <bes des' f'> q | }
strumC = { r4 <bes c' e'> q | }
strumSeventh = { r4 <a c' ees'> q | }
strumMajor = { r4 <a c' f'> q | }
strumG = { r4 <g bes d'> q | }
strumDusk = { \strumF \strumF \strumBes \strumBes \strumC \strumC \strumF \strumF }
strumTurn = { \strumSeventh \strumSeventh \strumBes \strumBes }
strumAsk = { \strumTurn r4 <b d' f'> q | r4 q q | \strumC <bes c' e'>4 r r | }
strumTell = { \strumTurn \strumF \strumC \strumF <aes c' f'>4 r r | }
strumLamp = {
  \strumMajor \strumMajor \strumG \strumG \strumC \strumC \strumMajor \strumMajor
  \strumSeventh r4 <a c' fis'> q | \strumG \strumG \strumMajor \strumC \strumMajor \strumC
}

bassDusk = { f,2. | c2. | bes,2. | f,2. | c2. | e,2. | f,2. | c4 aes, g, | }
bassAsk = { f,2. | a,2. | bes,2. | des2. | g,2. | d2. | c2. | c4 bes, g, | }
bassTell = { f,2. | a,2. | bes,2. | g,2. | c2. | c,2. | f,2. | f,4 c e, | }
bassLamp = {
  f,2. | c2. | g,2. | d2. | c2. | e,2. | f,2. | a,2. | f,2. | d2. |
  g,2. | bes,2. | c2. | c,2. | f,2. | c4 bes, g, |
}

violinDusk = { aes'2. | c''2. | bes'4 f' bes' | f'2. | g'2. | e'2 g'4 | f'2. | aes'4 c'' bes' | }
violinTell = { a'2. | c''2 ees''4 | des''4 c'' des'' | bes'2. | aes'2 f'4 | e'2. | aes'4 c' aes' | f'2 r4 | }
beamLamp = {
  R2. | c'''4 f''' c''' | R2. | d'''4 g''' d''' | R2. | e'''4 c''' bes'' | R2. | a''4 c''' f''' |
  R2.*3 | bes''4 d''' g''' | R2.*2 | f'''4 c''' a'' | R2. |
}

brushLine = { \repeat unfold 7 { \kick4 \pedalHat \pedalHat | } \kick4 \pedalHat \triangle | }

\score { program = 21 volume = 120 { \tempo 4 = 150 \time 3/4 \key f \minor
  R2. | r4 aes' bes' | \leadDusk \leadAsk \leadDusk \leadTell \leadLamp \leadLamp \leadDusk \leadTell
  des''2 bes'4 | g'2 e''4 | f''2. |
} }
\score { program = 24 volume = 86 { \time 3/4 \key f \minor
  \strumF \strumF \strumDusk \strumAsk \strumDusk \strumTell \strumLamp \strumLamp \strumDusk \strumTell
  \strumBes \strumC <a c' f'>2. |
} }
\score { program = 32 volume = 105 { \time 3/4 \key f \minor \clef bass
  f,2. | c2. | \bassDusk \bassAsk \bassDusk \bassTell \bassLamp \bassLamp \bassDusk \bassTell
  bes,2. | c2. | f,2. |
} }
\score { program = 40 volume = 84 { \time 3/4 \key f \minor
  R2.*18 | \violinDusk \violinTell R2.*16 |
  f'2. | c''2. | bes'2. | g'2. | e'2. | bes'2. | a'2. | f'2. |
  f'2. | a'2 c''4 | d''2 bes'4 | g'2. | a'2 c''4 | bes'2. | a'2. | g'2. |
  \violinDusk \violinTell f'2. | e'2 bes'4 | a'2. |
} }
\score { program = 9 volume = 90 { \time 3/4 \key f \minor
  R2.*34 | \beamLamp \beamLamp R2.*18 | f'''2. |
} }
\score { program = 128 volume = 82 { \time 3/4
  R2.*2 | \repeat unfold 10 { \brushLine } R2.*2 | \triangle2. |
} }
