#include "core/io/lily/parser.h"

#include <algorithm>
#include <array>

#include "core/base/error.h"
#include "core/base/log.h"
#include "core/io/lily/scoped_value.h"

namespace marlo {
namespace {

enum class ContextKind { Staff, Voice, Group, Skipped };

struct ContextType {
  std::string_view name;
  ContextKind kind;
};

std::optional<ContextKind> kindOfContext(std::string_view type) {
  using enum ContextKind;
  static constexpr auto kTypes = std::to_array<ContextType>({
      {"Staff", Staff},
      {"MensuralStaff", Staff},
      {"KievanStaff", Staff},
      {"CueStaff", Staff},
      {"Voice", Voice},
      {"MensuralVoice", Voice},
      {"KievanVoice", Voice},
      {"CueVoice", Voice},
      {"StaffGroup", Group},
      {"PianoStaff", Group},
      {"GrandStaff", Group},
      {"Score", Group},
      {"ChoirStaff", Group},
      {"TabStaff", Skipped},
      {"TabVoice", Skipped},
      {"ChordNames", Skipped},
      {"", Skipped},
      {"DrumStaff", Skipped},
      {"DrumVoice", Skipped},
      {"RhythmicStaff", Skipped},
      {"VaticanaVoice", Skipped},
      {"VaticanaStaff", Skipped},
      {"NoteNames", Skipped},
      {"FretBoards", Skipped},
      {"Dynamics", Skipped},
      {"FiguredBass", Skipped},
      {"NullVoice", Skipped},
      {"Top", Skipped},
      {"Lyrics", Skipped},
  });
  for (const ContextType& known : kTypes) {
    if (known.name == type) return known.kind;
  }
  return std::nullopt;
}

}  // namespace

Parser::Parser(std::string text, std::string name, bool init_scores, uint32_t resolution,
               ReadingBudget& budget)
    : budget_(budget),
      in_(std::move(text), budget, [this] { func(false); }),
      out_(resolution, budget),
      name_(std::move(name)),
      init_scores_(init_scores) {}

std::shared_ptr<Scores> Parser::parse() {
  lilypond();
  out_.finish();
  if (init_scores_) out_.scores()->init(!has_end_measures_, false);
  return out_.scores();
}

/// Reads elements up to a closing bracket or the end.
void Parser::lilypond() {
  for (in_.eat_blank(); !in_.at_block_end(); in_.eat_blank()) lilypond_single();
}

/// Reads one element. Except at the end of a block it consumes something or raises, so loops over it end.
void Parser::lilypond_single() {
  const NestingLevel level(budget_);
  in_.eat_blank();
  if (in_.at_block_end()) return;
  const size_t start = in_.cursor();
  if (in_.equal_eat("<<")) {
    simultaneous_music();
    expect_closer(">>");
  } else if (in_.equal_eat('{')) {
    sequential_music("}");
  } else if (in_.equal_eat("#{")) {
    sequential_music("#}");
  } else if (!any_rule() || in_.cursor() == start) {
    raise_exception("Error while parsing lilypond single");
  }
}

void Parser::skipped_element() {
  const ScopedValue skipping(out_.skip, true);
  lilypond_single();
}

/// The element that a command stands before. Inside a chord that is the next note, which the chord reads.
void Parser::following_element(bool after_note) {
  if (!after_note) lilypond_single();
}

bool Parser::any_rule() {
  if (context()) return true;
  if (!markup_mode_ && (note() || rest() || chord() || assign())) return true;
  return command(false);
}

void Parser::sequential_music(std::string_view closer) {
  const double start = out_.position;
  {
    const ScopedValue inside(sequence_depth_, sequence_depth_ + 1);
    lilypond();
    expect_closer(closer);
  }
  // Braces that stand alone and leave no voice open are a piece of their own: the next starts where they did.
  if (sequence_depth_ == 0 && !out_.in_voice()) out_.position = start;
}

void Parser::simultaneous_music() {
  const double start = out_.position;
  double furthest_end = start;
  out_.begin_simultaneous();
  for (in_.eat_blank(); !in_.at_block_end(); in_.eat_blank()) {
    // Closing a staff of its own took the position back to 0, and a voice is chosen by where it begins.
    out_.position = start;
    const bool opened_staff = out_.create_voice(/*branch=*/true);
    lilypond_single();
    furthest_end = std::max(furthest_end, out_.position);
    out_.position = start;
    out_.end_branch(opened_staff);
  }
  out_.end_simultaneous();
  // What follows in the same voice or the same braces comes after the longest branch.
  if (out_.in_voice() || sequence_depth_ > 0) out_.position = furthest_end;
}

void Parser::expect_closer(std::string_view closer) {
  if (!in_.equal_eat(closer)) raise_exception("expected " + std::string(closer) + " in lilypond_single");
}

bool Parser::context() {
  if (!in_.equal("\\new") && !in_.equal("\\context")) return false;
  in_.save();
  in_.advance();
  if (const std::string word = in_.get_command(); word != "new" && word != "context") {
    in_.load();
    return false;
  }
  in_.unload();

  const std::string type = in_.eat_argument();
  in_.eat_blank();
  if (in_.equal_eat('=')) in_.eat_argument();
  const std::optional<ContextKind> kind = kindOfContext(type);
  if (!kind) MARLO_WARNING("Unknown new symbol:<" + type + ">");
  if (kind == ContextKind::Staff) out_.create_staff();
  if (kind == ContextKind::Voice) out_.create_voice();
  context_options();
  context_switch();

  if (kind == ContextKind::Skipped) {
    skip_context_content();
    return true;
  }
  const ScopedValue music(markup_mode_, false);
  lilypond_single();
  const double end = out_.position;
  if (kind == ContextKind::Staff) out_.end_staff();
  if (kind == ContextKind::Voice) out_.end_voice();
  // Closing the last voice took the position back to 0, but what follows in the same braces comes after.
  if (sequence_depth_ > 0) out_.position = end;
  return true;
}

void Parser::context_options() {
  const auto lyricsto = [this] {
    in_.eat_blank();
    if (in_.equal_eat("\\lyricsto")) in_.eat_argument();
    in_.eat_blank();
  };
  lyricsto();
  if (in_.equal_eat("\\with")) lilypond_single();
  lyricsto();
}

void Parser::skip_context_content() {
  const ScopedValue skipping(out_.skip, true);
  if (in_.isblock()) {
    in_.eat_block();
  } else if (!command(false)) {
    lilypond_single();
  }
}

void Parser::context_switch() {
  out_.forget_last_beat();
  last_note_ = nullptr;
  current_chord_ = nullptr;
  slide_next_ = dead_note_.next = harmonic_.next = false;
}

int Parser::integer() {
  in_.eat_blank();
  return in_.eat_int();
}

int Parser::required_integer(const std::string& missing) {
  const int number = integer();
  if (number == kNoNumber) raise_exception(missing);
  return number;
}

void Parser::require(char sign, const std::string& missing) {
  in_.eat_blank();
  if (!in_.equal_eat(sign)) raise_exception(missing);
}

}  // namespace marlo
