/*
 * Carries out the words that follow a backslash in the notation text. A vocabulary shared by all
 * parsers maps each word to an action; command_word reads the word, looks it up and runs the
 * action on the current parser. Actions read their own operands at the cursor, then change the
 * parser's state or add to the score builder. Words listed as dropped go through read_dropped,
 * which steps over their operands by kind.
 */
#include <functional>
#include <unordered_map>

#include "core/base/error.h"
#include "core/base/log.h"
#include "core/base/text.h"
#include "core/elements/key_change.h"
#include "core/io/lily/parser.h"
#include "core/io/lily/scoped_value.h"

namespace marlo {

/// What each command word does.
struct Parser::Vocabulary {
  using Action = std::function<void(Parser&, const Call&)>;

  Vocabulary() {
    addStructure();
    addSigns();
    addMarks();
    addGuitar();
    addSettings();
    addIrregularDropped();
    // These come last because emplace never replaces an entry: a word that was given its own
    // action above keeps it. The lambda holds a reference, so the list must live as long as the
    // vocabulary.
    for (const DroppedCommands& dropped : dropped_commands()) {
      add(dropped.words, [&dropped](Parser& p, const Call& call) { p.read_dropped(dropped, call); });
    }
  }

  /// Null for an unknown word.
  const Action* find(const std::string& word) const {
    // Longer runs such as "fffff" share the action of "f". The call still carries the word as
    // written, so the dynamic keeps its full name.
    const bool extreme_dynamic = word.starts_with("ffff") || word.starts_with("pppp");
    const auto found = actions_.find(extreme_dynamic ? "f" : word);
    return found == actions_.end() ? nullptr : &found->second;
  }

 private:
  /// `action` takes the parser and, if it needs it, the call.
  template <typename Callable>
  void add(std::string_view words, Callable action) {
    for (const std::string& word : split(words, ' ')) {
      // A callable that needs only the parser is wrapped so that the call is dropped. std::invoke
      // lets member functions and lambdas take the same path.
      if constexpr (std::is_invocable_v<Callable, Parser&>) {
        actions_.emplace(word, [action](Parser& p, const Call&) { std::invoke(action, p); });
      } else {
        actions_.emplace(word, action);
      }
    }
  }

  /// A mark on the previous beat; without a `name` it is named after its word.
  void addMark(std::string_view words, DirectionType type, std::string_view name = {}, bool flag = true) {
    add(words,
        [=](Parser& p, const Call& call) { p.add_direction(type, flag, name.empty() ? call.word : name); });
  }

  void addStructure() {
    add("score", &Parser::score);
    add("relative", &Parser::relative);
    add("fixed", &Parser::fixed);
    add("repeat", &Parser::repeat);
    add("alternative", &Parser::alternative);
    add("simultaneous", [](Parser& p) {
      p.in_.eat_blank();
      // With a brace the branches end at "}". Without one, the next element, such as "<< ... >>",
      // brings its own closer.
      if (!p.in_.equal_eat('{')) return p.lilypond_single();
      p.simultaneous_music();
      p.expect_closer("}");
    });
    add("unfoldRepeats", [](Parser& p) {
      const ScopedValue written_out(p.unfolding_, true);
      p.lilypond_single();
    });
    add("times tuplet", &Parser::tuplet);
    add("scaleDurations", &Parser::scale_durations);
    add("skip", &Parser::skip_command);
    add("partial", &Parser::partial);
    add("endMeasure", &Parser::end_measure);
    add("grace acciaccatura slashedGrace appoggiatura", &Parser::grace);
    add("afterGrace", &Parser::after_grace);
    add("partcombine partcombineUp partcombineDown partcombineApart partcombineApartOnce partcombineChords "
        "partcombineChordsOnce partcombineAutomatic partcombineAutomaticOnce partcombineUnisono "
        "partcombineUnisonoOnce partcombineSoloI partcombineSoloII partcombineSoloIOnce "
        "partcombineSoloIIOnce",
        &Parser::partcombine);
    add("cadenzaOn", [](Parser& p) { p.out_.cadenza = true; });
    add("cadenzaOff", [](Parser& p) { p.out_.cadenza = false; });
  }

  void addSigns() {
    add("clef cueClef",
        [](Parser& p) { p.out_.addDrawable(std::make_unique<KeyChange>(p.in_.eat_argument())); });
    add("key", &Parser::key);
    add("time", &Parser::time);
    add("tempo", &Parser::tempo);
    add("mark", &Parser::mark);
    add("section", &Parser::section);
    add("rhythmMark", &Parser::rhythm_mark);
    add("tag", &Parser::tag);
    add("keepWithTag removeWithTag", &Parser::filter_tags);
    add("markup", [](Parser& p, const Call& call) { p.markup(false, call.after_note); });
    add("p pp ppp mp mf f ff fff fp fz rf rfz sf sff sffz sfp sfpp sfz sfzp sp spp sz", [](Parser& p,
                                                                                           const Call& call) {
      p.out_.countText(call.word);
      p.out_.addDrawablePreviousByTick(std::make_unique<Direction>(DirectionType::Dynamic, true, call.word));
    });
  }

  void addMarks() {
    using enum DirectionType;
    addMark("cresc cr", Wedge, "crescendo");
    addMark("dim decresc decr", Wedge, "diminuendo");
    addMark("enddecr", Wedge, "endo", false);
    addMark("sustainOn", Pedal, "sustain");
    addMark("sustainOff", Pedal, "sustain", false);
    addMark("accent espressivo marcato portato staccatissimo staccato tenuto", Articulation);
    addMark("fermata fermataMarkup shortfermata longfermata verylongfermata", Articulation, "fermata");
    addMark("breathe caesura virgula divisioMinima divisioMaior divisioMaxima finalis", Articulation,
            "breathe");
    addMark("upbow downbow flageolet snappizzicato open halfopen stopped lheel rheel ltoe rtoe", Technique);
    add("prall prallup pralldown upprall downprall prallprall lineprall prallmordent mordent upmordent "
        "downmordent trill turn reverseturn",
        [](Parser& p, const Call& call) {
          p.add_direction(DirectionType::Ornament, true, call.word);
          // Inside a chord the next note is left to the chord. At the end of a block there is
          // nothing to read and the call simply returns.
          p.following_element(call.after_note);
        });
    add("arpeggio", [](Parser& p) {
      p.add_direction(DirectionType::Arpeggio, true, "", static_cast<uint8_t>(p.out_.arpeggio_direction));
    });
    addArpeggioMode("arpeggioNormal", ARPEGGIO_MODE::Plain);
    addArpeggioMode("arpeggioArrowUp", ARPEGGIO_MODE::Up);
    addArpeggioMode("arpeggioArrowDown", ARPEGGIO_MODE::Down);
  }

  void addArpeggioMode(std::string_view word, ARPEGGIO_MODE mode) {
    add(word, [mode](Parser& p) {
      // A mode command in skipped music, such as the value of a variable, must not change the mode
      // for the music that is kept.
      if (!p.out_.skip) p.out_.arpeggio_direction = mode;
    });
  }

  void addGuitar() {
    // The first take() uses up `next`, while `on` lasts until it is switched off. An Off word
    // leaves a pending `next` alone, so one more note still gets the effect.
    add("deadNote", [](Parser& p) { p.dead_note_.next = true; });
    add("deadNotesOn", [](Parser& p) { p.dead_note_.on = true; });
    add("deadNotesOff", [](Parser& p) { p.dead_note_.on = false; });
    add("harmonic", [](Parser& p) { p.harmonic_.next = true; });
    add("harmonicOn", [](Parser& p) { p.harmonic_.on = true; });
    add("harmonicOff", [](Parser& p) { p.harmonic_.on = false; });
    add("palmMute", &Parser::palm_mute);
    add("palmMuteOn", [](Parser& p) { p.palm_mute_.on = true; });
    add("palmMuteOff", [](Parser& p) { p.palm_mute_.on = false; });
    // The |= keeps a request that is already pending when the same word turns up in skipped music.
    add("letring letRing", [](Parser& p) { p.let_ring_.next |= !p.out_.skip; });
    add("hammer", [](Parser& p) { p.hammer_next_ |= !p.out_.skip; });
    add("glissando", [](Parser& p) { p.slide_next_ |= !p.out_.skip && p.last_note_; });
    add("laissezVibrer", &Parser::laissez_vibrer);
    add("bendAfter", &Parser::bend);
    add("slide", &Parser::slide);
    add("fret-diagram", &Parser::fret_diagram);
    add("capo", &Parser::capo);
    add("stringTuning", &Parser::handle_tuning);
  }

  void addSettings() {
    // The bool answer is dropped: when no "name =" follows, assign consumes nothing and the text
    // is read on as ordinary elements.
    add("set", &Parser::assign);
    add("include", &Parser::include);
    add("transposition", &Parser::transposition);
    add("language", [](Parser& p) { p.language(false); });
    add("languageSaveAndChange", [](Parser& p) { p.language(true); });
    add("languageRestore", &Parser::restore_language);
  }

  /// The dropped commands whose operands are no fixed list.
  void addIrregularDropped() {
    actions_.emplace("", [](Parser& p, const Call&) { p.in_.eat_one_of("><!"); });
    add("layout", &Parser::layout);
    // any_rule asks context() first, so a "\context" met there does not get this far. This entry
    // serves rules that call command() directly, as skip_context_content does.
    add("context", &Parser::real_context);
    add("override", &Parser::override_command);
    add("change", [](Parser& p) {
      p.in_.eat_argument();
      p.require('=', "expected = in change cmd");
      p.in_.eat_argument();
    });
    add("header", [](Parser& p) { p.out_.skip ? void(p.in_.eat_block()) : p.lilypond_single(); });
    add("parenthesize", [](Parser& p, const Call& call) {
      if (p.markup_mode_) p.markup(false, call.after_note);
    });
    add("tabChordRepeats", [](Parser& p) {
      p.in_.eat_blank();
      if (p.in_.equal("#")) p.in_.get_string(true);
      p.lilypond_single();
    });
    add("footnote", [](Parser& p, const Call& call) {
      p.in_.eat_blank();
      if (p.in_.equal("\\")) p.markup(true, call.after_note);
      p.in_.get_string(true);
      p.following_element(call.after_note);
    });
  }

  std::unordered_map<std::string, Action> actions_;
};

/// What follows a backslash: a string number or a word of the vocabulary.
bool Parser::command_word(bool after_note) {
  // The caller has already consumed the backslash, so it lies one place before the cursor.
  const size_t backslash = in_.cursor() - 1;
  if (const int string = in_.eat_int(); string >= 0) {
    // In "\3" the number names a string for the last note. It counts as read even when there is no
    // note to mark.
    if (Note* note = note_to_mark("No last note, cant string")) note->setString(string);
    return true;
  }
  const std::string word = in_.get_command();
  // Going back lets context() read "\new" from its start. skip_context_content relies on the false
  // answer to turn to lilypond_single.
  if (word == "new") {
    in_.go_back_to(backslash);
    return false;
  }
  // Built at the first command word and kept for the rest of the run, which is why actions are
  // handed the parser instead of holding one.
  static const Vocabulary vocabulary;
  // The call refers to the local word, so an action must not keep it after returning.
  if (const Vocabulary::Action* action = vocabulary.find(word)) {
    (*action)(*this, {word, after_note});
  } else {
    MARLO_WARNING("Lily parser: Unknown command:" + word);
  }
  // An unknown word counts as read too, so it does not stop the parse; whatever follows it is read
  // as ordinary elements.
  return true;
}

void Parser::read_dropped(const DroppedCommands& dropped, const Call& call) {
  for (const Operand operand : dropped.operands) {
    switch (operand) {
      case Operand::Number:
        number();
        break;
      case Operand::String:
      case Operand::Argument:
        in_.get_string(operand == Operand::String);
        break;
      case Operand::Block:
        if (!in_.eat_block() && !dropped.missingBlock.empty())
          raise_exception(std::string(dropped.missingBlock));
        break;
      case Operand::Element:
        following_element(call.after_note);
        break;
      case Operand::SkippedElement:
        skipped_element();
        break;
      case Operand::Markup:
      case Operand::SilentMarkup:
        markup(operand == Operand::SilentMarkup, call.after_note);
        break;
      case Operand::MarkupInMarkup:
        if (markup_mode_) markup(false, call.after_note);
        break;
    }
  }
}

/// A signed number, which may have decimals. Its value is not needed.
void Parser::number() {
  in_.eat_blank();
  const size_t start = in_.cursor();
  in_.equal_eat('#');
  in_.eat_one_of("-+");
  const size_t digits = in_.cursor();
  in_.eat_double();
  // For "#-2.5" the part after the sign is "2.5" and the cursor stays behind it. For "#-x" that
  // part is empty, so the "#" and "-" are given back.
  if (const std::string read = in_.since(digits); read.empty() || read == ".") in_.go_back_to(start);
}

void Parser::override_command() {
  in_.eat_blank();
  if (in_.equal("#'(") || in_.equal("#'{")) {
    in_.eat_literal("#'");
    in_.eat_block();
    return;
  }
  // The old form of the path may have blanks around its dots: Score . RehearsalMark.
  for (std::string path = in_.eat_argument(); true; path = in_.eat_argument()) {
    // In "Score . RehearsalMark" the first turn reads "Score" and the dot, the second
    // "RehearsalMark". No dot follows that, so the cursor returns to the end of the word and the
    // loop ends.
    const size_t after_word = in_.cursor();
    in_.eat_blank();
    if (!in_.equal_eat('.') && !path.ends_with('.')) {
      in_.go_back_to(after_word);
      break;
    }
    in_.eat_blank();
  }
  in_.eat_argument();
  in_.eat_blank();
  // A further argument before the "=" is optional, so it is read only if the "=" is not next.
  if (!in_.equal("=")) in_.eat_argument();
  in_.eat_blank();
  // A block may stand as the value without "="; any other value needs the sign, or the text is
  // refused.
  if (in_.equal("{")) {
    in_.eat_block();
    return;
  }
  require('=', "expected = or { in override");
  in_.eat_argument();
}

}  // namespace marlo
