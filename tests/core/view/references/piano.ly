% Two staves, two voices, beams, tuplets, grace notes, dynamics and the pedal.
<<
  \new Staff {
    \key d \major
    fis'8\p\cresc a' d''8. e''16 \times 2/3 { fis''8 e'' d'' } a''4-. |
    \grace { cis''8 } b'4\f\trill <g' a' cis''>4-> gis'16 a' bes' c'' r8 d''8 |
    << { fis''4( e'') d''2 } \\ { a'4 g' fis'2 } >> |
    <d' fis' a' d''>1\arpeggio
  }
  \new Staff {
    \clef bass \key d \major
    d4\sustainOn a fis d\sustainOff | g,2 a,4. a8 | a,8 e a cis' d'4 r | <d, d>1
  }
>>
