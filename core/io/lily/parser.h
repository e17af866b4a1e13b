#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/elements/bar.h"
#include "core/elements/direction.h"
#include "core/io/lily/dropped_commands.h"
#include "core/io/lily/note_names.h"
#include "core/io/lily/scanner.h"
#include "core/io/lily/score_builder.h"
#include "core/io/lily/tag_filters.h"

namespace marlo {

struct LengthFactor;

/// Reads one notation text, once, by recursive descent. Each rule looks at the text at the cursor and
/// consumes what it recognises; those that answer a bool tell whether they did. `after_note` is set for
/// what stands between the "<" and ">" of a chord.
class Parser {
 public:
  /// `name` is the first folder searched for included files. With `init_scores`, parse sets the song up.
  Parser(std::string text, std::string name, bool init_scores, uint32_t resolution, ReadingBudget& budget);

  /// Raises MarloException for a text that cannot be read.
  std::shared_ptr<Scores> parse();

 private:
  struct Pitch {
    int step = 0;
    int accidental = 0;
    int octave = 0;

    /// The MIDI number without the accidental.
    int natural() const;
  };

  /// An effect that is switched on for the next note only, or until further notice.
  struct Effect {
    bool next = false;
    bool on = false;

    bool take() { return std::exchange(next, false) || on; }
  };

  /// A command word met in the text.
  struct Call {
    const std::string& word;
    bool after_note;
  };

  /// What duration() found. A number that is no note value is harmless unless a beat needs it.
  enum class Written { Nothing, Value, Nonsense };

  struct Vocabulary;

  // Blocks and contexts (parser.cpp)
  void lilypond();
  void lilypond_single();
  void sequential_music(std::string_view closer);
  void skipped_element();
  void following_element(bool after_note);
  bool any_rule();
  void simultaneous_music();
  void expect_closer(std::string_view closer);
  bool context();
  void context_options();
  void skip_context_content();
  void context_switch();
  /// After blanks. The two raise `missing` when the text has something else.
  int integer();
  int required_integer(const std::string& missing);
  void require(char sign, const std::string& missing);

  // Notes, chords and rests (parser_notes.cpp)
  bool note();
  bool chord();
  bool rest();
  bool rest_follows();
  void add_rest(bool visible);
  void repeat_chord(bool bracketed);
  std::optional<Pitch> pitch();
  std::optional<Pitch> absolute_pitch();
  bool internal_note(Chord* chord, bool single);
  static void set_pitch(Note& note, const Pitch& written);
  void take_effects(Note* note);
  void marks_in_chord();
  std::unique_ptr<Chord> chord_notes();
  void finish_chord(std::unique_ptr<Chord> chord);
  Chord* chord_to_mark();

  // Note values (parser_durations.cpp)
  Written duration();
  void beat_duration();
  Written written_value(int base, int multiplier);
  bool length_factors(LengthFactor& factor);
  Written dots_after_function();
  int dots();
  void tuplet(const Call& call);
  void scale_durations(const Call& call);
  void scaled_music(int64_t numerator, int64_t denominator, const Call& call);
  void skip_command();
  void partial();

  // Punctuation and marks without a word (parser_shorthands.cpp)
  bool command(bool after_note);
  void markup_word(bool allow_block);
  bool sign(bool after_note);
  bool prefixed_sign();
  bool mark_sign(bool after_note, bool prefixed);
  bool plain_word(bool after_note, bool prefixed);
  void slur(bool Beat::*end, bool after_note);
  void tie(bool after_note);
  void tremolo();
  Note* note_to_mark(const std::string& missing);
  void add_direction(DirectionType type, bool flag, std::string_view name, uint8_t value = 0);
  void add_text(std::string_view text, bool after_note);
  void add_at_beat(std::unique_ptr<Drawable> element, bool after_note);

  // Command words (parser_commands.cpp)
  bool command_word(bool after_note);
  void read_dropped(const DroppedCommands& dropped, const Call& call);
  void number();
  void override_command();

  // Commands that shape the music (parser_structure.cpp)
  void score();
  void relative();
  void fixed();
  void grace();
  void after_grace();
  void repeat();
  bool endings_follow();
  void unfold_endings(const ScoreBuilder::Passage& start, int count);
  void alternative();
  void partcombine();
  void end_measure();

  // Commands for the signs of a staff (parser_signs.cpp)
  void tempo();
  void key();
  void time();
  void mark();
  void section();
  void rhythm_mark();
  void transposition();
  void skip_to_digit();

  // Tagged music (parser_tags.cpp)
  void tag(const Call& call);
  void filter_tags(const Call& call);
  std::vector<std::string> tags_of_element();
  std::vector<std::string> tag_names();
  bool another_tag_follows();

  // Commands for fretted instruments (parser_guitar.cpp)
  void palm_mute();
  void laissez_vibrer(const Call& call);
  void bend(const Call& call);
  void slide(const Call& call);
  void fret_diagram();
  void capo();
  void handle_tuning();
  std::vector<int> tuning_list();
  void tuning_chord();
  void set_tuning(std::vector<int> tuning);

  // What is not music (parser_definitions.cpp)
  bool assign();
  std::optional<std::string> assigned_name();
  void include();
  void language(bool save);
  void restore_language();
  /// Reads one markup. With `first`, or inside another markup, it makes no text direction.
  void markup(bool first, bool after_note);
  /// Reads one markup and only answers its words.
  std::string markup_text();
  void read_markup();
  void layout();
  void real_context();
  void body_of(void (Parser::*item)());

  // Scheme expressions (parser_scheme.cpp)
  bool func(bool duration_only);
  void function_definition(std::string_view definition, bool with_body);
  void make_duration(std::string_view numbers);

  ReadingBudget& budget_;
  Scanner in_;
  ScoreBuilder out_;
  std::string name_;
  bool init_scores_;
  bool has_end_measures_ = false;
  /// The braces open around the music being read, in the piece being read.
  int sequence_depth_ = 0;

  LANGUAGE language_ = LANGUAGE::Nederlands;
  std::vector<LANGUAGE> language_stack_;
  bool relative_ = false;
  /// What relative octaves are counted from.
  std::optional<Pitch> previous_note_;

  TagFilters tag_filters_;
  /// The filters that stood around the innermost "\relative" when it began. Music that one of them leaves
  /// out was still written inside that relative, so its notes move the octaves on.
  size_t relative_filters_ = 0;
  /// Skipped notes move the octaves on, as such music does.
  bool dropped_notes_move_octaves_ = false;

  /// The last chord and note read. The song owns them, or the builder, or a rule that is still running.
  Chord* current_chord_ = nullptr;
  Note* last_note_ = nullptr;
  /// The last chord written between "<" and ">", which "q" strikes again; owned as the current chord.
  Chord* written_chord_ = nullptr;

  NoteDuration current_duration_{4, 0};
  /// The ratios of all open tuplets, multiplied.
  DurationTimes tuplet_;
  int tremolo_ = 0;
  bool grace_ = false;

  Effect dead_note_;
  Effect harmonic_;
  Effect palm_mute_;
  Effect let_ring_;
  BendPoints pending_bend_;
  SlideType pending_slide_ = SlideType::None;
  bool slide_next_ = false;
  bool hammer_next_ = false;
  bool hammer_open_ = false;

  /// Inside a repeat that is written out.
  bool unfolding_ = false;
  bool has_repeat_ = false;

  bool markup_mode_ = false;
  std::string markup_text_;
};

}  // namespace marlo
