/*
 * Holds the table of notation commands that are read and then dropped. Each row joins a sequence
 * of operand kinds, in the order in which they are written, with the words that take exactly that
 * sequence. The operands matter although the command itself means nothing: with too few listed,
 * the rest would stay in the text and be read as something else, and with too many, the music that
 * follows would be swallowed. A command therefore belongs in the row whose whole sequence fits it.
 */
#include "core/io/lily/dropped_commands.h"

namespace marlo {

// The table is built on the first call and shared by all later ones; the language makes sure that
// this happens once, even when several threads call at the same moment. Since it lives inside the
// function, it is also ready for a caller that runs while other static objects are still being set
// up.
const std::vector<DroppedCommands>& dropped_commands() {
  using enum Operand;
  // The row with "cueDuring" reads two arguments and then music that still enters the score. The
  // compiler joins neighbouring literals without a gap, so each line that continues needs its
  // final space: without it, "autoBeamOn" and "balloonLengthOff" would become one word. Rows with
  // equal operands stay apart when their third member differs: "lyrics" raises its message if the
  // block is missing, while for "addlyrics", which has no message, the block is optional.
  static const std::vector<DroppedCommands> kCommands = {
      {{},
       "aikenHeads allowPageTurn arpeggioBracket arpeggioParenthesis autoBeamOff autoBeamOn "
       "balloonLengthOff balloonLengthOn bowH bowXH break breakDynamicSpan breve Clef compressFullBarRests "
       "crescHairpin crescTextCresc cueClefUnset dimHairpin dimTextDim dynamicDown dynamicUp easyHeadsOff "
       "easyHeadsOn eyeglasses funkHeads hideNotes hideSplitTiedTabNotes hideStaffSwitch high iiiStaff "
       "iiStaff iNotes inStaffSegno ivStaff kievanOff kievanOn longa low maininput markLengthOn maxima "
       "melisma melismaEnd middle natural newSpacingSection noBeam noBreak noDynamic noPageBreak "
       "noPageTurn null numericTimeSignature once oneVoice other-dynamics pageBreak pageTurn "
       "phrasingSlurDashed phrasingSlurDotted phrasingSlurDown phrasingSlurHalfDashed "
       "phrasingSlurHalfSolid phrasingSlurNeutral phrasingSlurSolid phrasingSlurUp print-all-headers "
       "repeatTie rest sacredHarpHeads sacredHarpHeadsMinor semiflat setTextCresc sharp "
       "showSplitTiedTabNotes showStaffSwitch single slurDashed slurDotted slurDown slurHalfDashed "
       "slurHalfSolid slurNeutral slurSolid slurUp sostenutoOff sostenutoOn southernHarmonyHeads "
       "startGroup startMeasureCount startStaff startTextSpan startTrillSpan stemDown stemNeutral stemUp "
       "stopGroup stopMeasureCount stopStaff stopTextSpan stopTrillSpan tabChordRepetition tabFullNotation "
       "table-of-contents temporary textLengthOff textLengthOn textSpannerDown textSpannerNeutral "
       "textSpannerUp thumb tieDashed tieDotted tieDown tieHalfDashed tieHalfSolid tieNeutral tieSolid "
       "tieUp treCorde tupletDown tupletNeutral tupletUp unaCorda undo unHideNotes varcoda voiceEight "
       "voiceFive voiceFour voiceNine voiceOne voiceSeven voiceSix voiceThree voiceTwo walkerHeads"},
      {{Number},
       "barNumberCheck hspace left-brace leftHandFinger ottava right-brace rightHandFinger tupletSpan "
       "vspace"},
      {{String},
       "compoundMeter description draw-line fret-diagram-terse fret-diagram-verbose fromproperty "
       "harp-pedal hide instrumentSwitch justify-field label lookup musicglyph omit "
       "pointAndClickTypes revert revertTimeSignatureSettings show-note-styles super "
       "triangle unset wordwrap-field"},
      {{String, String},
       "addInstrumentDefinition assertBeamQuant defineBarLine path phrasingSlurDashPattern slurDashPattern "
       "tieDashPattern transpose woodwind-diagram"},
      {{String, String, String}, "addChordShape beam draw-circle epsfile note note-by-number page-ref"},
      {{String, String, String, String}, "overrideTimeSignatureSettings"},
      {{Argument}, "accidentalStyle applyContext bar consists dynamic remove tagGroup version"},
      {{Argument, Argument}, "alterBroken applyOutput overrideProperty shape"},
      {{Argument, Argument, Argument}, "offset"},
      {{Block}, "addlyrics lyricmode midi paper"},
      {{String, Block}, "lyricsto"},
      {{Block}, "lyrics", "unexpected lyrics (no block)"},
      {{Block}, "chordmode", "unexpected chordmode (no block)"},
      {{Block}, "chords", "unexpected chords (no block)"},
      {{Block}, "paragraph", "weird paragraph"},
      {{Block}, "drummode", "unexpected drummnode (no block)"},
      {{Block}, "figuremode figures", "unexpected figureode (no block)"},
      {{Element},
       "autochange book bookpart crossStaff endSpanners frenchChords germanChords italianChords killCues "
       "makeClusters RemoveEmptyStaves retrograde score-lines semiGermanChords with"},
      {{String, Element},
       "applyMusic featherDurations harmonicByFret harmonicByRatio magnifyMusic magnifyStaff "
       "musicMap parallelMusic quoteDuring"},
      {{String, String, Element}, "inversion shiftDurations"},
      {{Argument, Argument, Element}, "cueDuring tweak"},
      {{Argument, Argument, Argument, Element}, "cueDuringWithClef"},
      {{SkippedElement}, "beamExceptions"},
      {{Argument, SkippedElement}, "addQuote"},
      {{String, String, SkippedElement, Element}, "modalInversion modalTranspose"},
      {{String, SkippedElement, Element}, "appendToTag pushToTag"},
      {{String, SkippedElement, String, String}, "storePredefinedDiagram"},
      {{SkippedElement, Element}, "pitchedTrill"},
      {{Markup},
       "bigger bold box bracket center-align center-column circle column concat cycle cycleI ellipse "
       "fill-line finger flat hbracket italic justified-lines justify justify-string larger left-align "
       "left-column line markuplist medium normal-size-super normal-text oval recursive-explosion "
       "right-align right-column roman rounded-box sans simple smallCaps smaller sub text toc-line "
       "transparent typewriter underline upcase vcenter whiteout wordwrap wordwrap-lines wordwrap-string"},
      // The font sizes, which in the music stand alone for the notes after them.
      {{MarkupInMarkup}, "huge large normalsize small teeny tiny"},
      {{Markup, Markup}, "combine fraction"},
      {{Number, Markup}, "abs-fontsize fontsize magnify"},
      {{String, Markup},
       "lower on-the-fly override-lines pad-around pad-markup page-link raise rotate scale translate "
       "with-color with-link with-url"},
      {{String, String, Markup}, "pad-to-box with-dimensions"},
      {{String, String, Markup, Markup, Markup}, "fill-with-pattern"},
      {{Argument, Markup}, "balloonText"},
      {{Argument, Argument, SilentMarkup}, "balloonGrobText"},
      {{SilentMarkup}, "tocItem"},
      {{SilentMarkup, SilentMarkup}, "auto-footnote"},
  };
  // The reference stays good until the program ends, and so do the views in `words`, which point
  // into string literals. A caller may keep a pointer to a row, or a view of a single word,
  // without copying it.
  return kCommands;
}

}  // namespace marlo
