\language "english"
\score { program = 25 { \set Staff.stringTunings = #'(4 -1 -5 -10 -15 -22) \capo 2 \clef "treble_8" \transposition bf
  \section \markup { Verse } e4\2 \bendAfter #0-1#0-2 \fret-diagram "Am;x02210" \hammer fs \slide 1 g \glissando
  \deadNote a \palmMute { b8 b } \letRing <e\4-1 g\harmonic>2\prall \tag #'texts \markup { la }
  \repeat unfold 3 { c16^"text" } \endMeasure 4 } }
\score { program = 128 { c,4 <d, fs,>\breve } }
