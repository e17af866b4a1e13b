% Für Elise (Beethoven): the rondo theme around the first half of its F major episode, with soft strings.
% The theme stops one bar short, since its last bar leads somewhere else each time.

leadTheme = {
  e''16 dis'' e'' b' d'' c'' | a'8 r16 c' e' a' | b'8 r16 e' gis' b' | c''8 r16 e' e'' dis'' |
  e''16 dis'' e'' b' d'' c'' | a'8 r16 c' e' a' | <d' b'>8 r16 e' c'' b' |
}
leadMiddle = {
  a'8 r16 b' c'' d'' | e''8. g'16 f'' e'' | d''8. f'16 e'' d'' | c''8. e'16 d'' c'' |
  b'8 r16 e' e'' r | r16 e'' e''' r r dis'' | e''8 r16 dis'' e'' dis'' |
}
leadEpisode = {
  a'8 r16 c'' c'' <bes' c''> | c''4 f''16. e''32 | e''8 d'' bes''16. a''32 | a''16 g'' f'' e'' d'' c'' |
  bes'8 a' g'16 bes' | c''4 d''16 dis'' | e''8. e''16 f'' a' | c''4 d''16. b'32 | c''4 d''8 |
  e''8. b'16 e'' dis'' | e''8. dis''16 e'' dis'' |
}

handTheme = {
  R4. | a,16 e a r r8 | e,16 e gis r r8 | a,16 e a r r8 | R4. | a,16 e a r r8 | e,16 e gis r r8 |
}
handMiddle = {
  a,16 e a r r8 | c16 g c' r r8 | g,16 g b r r8 | a,16 e a r r8 |
  e,16 e e' r r e' | e''16 r r dis'' e'' r | r16 dis'' e'' r r8 |
}
handEpisode = {
  a,16 e a <bes c'> <a c'> <g bes c'> | f16 a c' a c' a | f16 bes d' bes d' bes |
  f16 e' <f g bes> e' <f g bes> e' | f16 a c' a c' a | f16 a c' a c' a | e16 a c' a <d d'> f |
  g16 e' g e' g f' | <c' e'>4 <f a>8 | <e gis b>4. | R4. |
}

veilTheme = { R4. | <c' e'>4. | <b e'>4. | <c' e'>4. | R4. | <c' e'>4. | <gis e'>4. | }
veilMiddle = { <a e'>4. | <e' g'>4. | <d' g'>4. | <c' e'>4. | <gis e'>4.~ | <gis e'>4. | R4. | }
veilEpisode = {
  <a e'>4. | <f' a'>4. | <f' bes'>4. | <g' bes'>4. | <c' f'>4. | <f' a'>4. | <e' a'>4 <d' a'>8 |
  <e' g'>4 <d' g'>8 | <e' g'>4 <f' a'>8 | <e' gis'>4. | R4. |
}

bassTheme = { R4. | a,4. | e,4. | a,4. | R4. | a,4. | e,4. | }
bassMiddle = { a,4. | c4. | g,4. | a,4. | e,4.~ | e,4. | R4. | }
bassEpisode = { a,4. | f,4. | bes,4. | c4. | f,4. | f,4. | e,4 d,8 | g,4. | c4 f,8 | e,4. | R4. | }

\score { program = 0 volume = 127 { \tempo 4 = 60 \time 3/8 \key a \minor
  r4 e''16 dis'' | \leadTheme \leadMiddle \leadTheme \leadEpisode \leadTheme \leadMiddle \leadTheme
  a'8 r16 d' f' a' | <d' b'>8 r16 e' c'' b' | a'4.~ | a'4. |
} }
\score { program = 0 volume = 127 { \time 3/8 \key a \minor \clef bass
  a,16 e a r r8 | \handTheme \handMiddle \handTheme \handEpisode \handTheme \handMiddle \handTheme
  d,16 d f r r8 | e,16 e gis r r8 | a,16 e a c' e'8~ | e'4. |
} }
\score { program = 49 volume = 85 { \time 3/8 \key a \minor
  <a e'>4. | \veilTheme \veilMiddle \veilTheme \veilEpisode \veilTheme \veilMiddle \veilTheme
  <a f'>4. | <gis e'>4. | <a c' e'>4.~ | <a c' e'>4. |
} }
\score { program = 42 volume = 77 { \time 3/8 \key a \minor \clef bass
  R4.*15 | \bassTheme \bassEpisode \bassTheme \bassMiddle \bassTheme d,4. | e,4. | a,4.~ | a,4. |
} }
