% Chord boxes, a bend, a slide, a hammer-on and a pull-off, a dead note, palm mute and let ring.
{
  \clef "treble_8"
  <a, e a c' e'>2-\fret-diagram #"Am;x-0-2-2-1-0" \hammer a8\3 b\3 \hammer d'\2 c'\2 |
  d'2\3\bendAfter #0-4#0-6 e'4\2\glissando a'4\2 |
  \palmMuteOn f,8-\fret-diagram #"F;1-3-3-2-1-1" f, f, f, \palmMuteOff \deadNote c8 r8 f4 |
  \letRing c4-\fret-diagram #"C;x-3-2-0-1-0" \letRing g \letRing c'8. \letRing e'16 e''4
}
