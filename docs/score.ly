% The text behind score.png: score-probe svg docs/score.ly | rsvg-convert --zoom 2 -o docs/score.png
<<
  \new Staff {
    \key d \major \time 3/4 \tempo 4=104
    fis'8\p a' d''4 cis''8 d'' |
    \repeat volta 2 {
      e''4.( cis''8) a'4 |
      b'8\cresc cis'' \times 2/3 { d''8 e'' fis'' } g''4-. |
      fis''4\f \grace { g''8 } fis''8 e'' d''8. cis''16 |
      b'16 cis'' d'' e'' fis''4 gis'4 |
      a'2\trill r8 a'8 |
      << { d''4\mp e'' fis'' } \\ { fis'4 a'2 } >> |
    }
    \alternative {
      { <g' b' e''>4-> <g' b'>8 r8 <fis' d''>4 | }
      { <g' b' e''>4 <g' a' cis''>2 | }
    }
    fis''16\dim e'' d'' cis'' b'8 a' g' e' |
    <d' fis' a' d''>2.\arpeggio\pp\fermata
  }
  \new Staff {
    \clef bass \key d \major \time 3/4
    d4 <fis a> <fis a> |
    \repeat volta 2 {
      a,4 <e g> <e g> | g,4 <g b> r | d4 <fis a> <fis a> | e2 e4 | a,8 cis e a g e | d4 cis d |
    }
    \alternative { { g,4 a, d | } { g,4 a,2 | } }
    d4 g, a, | <d, d>2.
  }
>>
