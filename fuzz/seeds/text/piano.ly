tune = \relative c' { \partial 4 g4\p | \repeat volta 2 { c8.( d16) \tuplet 3/2 { e8-. f-> g~ } g2\< }
  \alternative { { \grace a16 <c e g>1\f\arpeggio } { r2 q:16\trill } } }
\score { \new PianoStaff << \new Staff { \tempo 4 = 90 \key es \major \time 4/4 \mark \default \tune }
  \new Staff { \clef bass \rhythmMark \rhyMarkIIEighths \rhyMarkTriplets << { c2\sustainOn d\sustainOff } \\ { s4 R1*2/3 } >> } >> }
