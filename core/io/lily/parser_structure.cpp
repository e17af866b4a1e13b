#include "core/base/error.h"
#include "core/io/lily/parser.h"
#include "core/io/lily/scoped_value.h"

// The bar lines of repeats and endings are added without their links: the staff's set-up makes those.
namespace marlo {

void Parser::score() {
  const ScopedValue piece(sequence_depth_, 0);
  out_.create_score();
  lilypond_single();
  out_.end_score();
}

void Parser::relative() {
  const ScopedValue reference(previous_note_, absolute_pitch());
  const ScopedValue octaves(relative_, true);
  const ScopedValue filters(relative_filters_, tag_filters_.size());
  lilypond_single();
}

/// The octave that it names is not applied: its music is read as written, in absolute octaves.
void Parser::fixed() {
  absolute_pitch();
  const ScopedValue absolute(relative_, false);
  lilypond_single();
}

void Parser::grace() {
  const ScopedValue graces(grace_, true);
  lilypond_single();
}

/// The marks written after the main note belong to it; the music after them is the graces. A fraction
/// before the main note only says where in it the graces begin, and they are played before the next beat.
void Parser::after_grace() {
  std::pair<int, int> fraction;
  in_.eat_blank();
  in_.eat_ratio(fraction);
  lilypond_single();
  const ScopedValue graces(grace_, true);
  for (in_.eat_blank(); !in_.at_block_end(); in_.eat_blank()) {
    const bool mark = std::string_view("-^_()~[]:\\").find(in_.peek()) != std::string_view::npos;
    const Beat* before = out_.last_beat();
    lilypond_single();
    if (!mark || out_.last_beat() != before) return;
  }
}

void Parser::repeat() {
  const std::string type = in_.eat_argument();
  const bool volta = type == "volta" || type == "volta2";
  if (!volta && type != "unfold" && type != "tremolo" && type != "percent") {
    raise_exception("Unexpected repeat:" + type);
  }
  const int count = type == "volta2" ? 2 : required_integer("Expected int after repeat type");
  const ScopedValue written_out(unfolding_, unfolding_ || !volta);
  if (out_.skip) {
    lilypond_single();
  } else if (unfolding_) {
    out_.begin_repeated();
    const ScoreBuilder::Passage body = out_.begin_passage();
    lilypond_single();
    if (endings_follow()) {
      unfold_endings(body, count);
    } else {
      out_.unfold(body, count);
    }
    out_.end_repeated();
  } else {
    out_.addDrawable(std::make_unique<StartRepeat>(count));
    lilypond_single();
    out_.addDrawable(std::make_unique<EndRepeat>(nullptr));
    has_repeat_ = true;
  }
}

bool Parser::endings_follow() {
  in_.eat_blank();
  if (!in_.equal("\\alternative")) return false;
  in_.save();
  in_.advance();
  const bool found = in_.get_command() == "alternative";
  found ? in_.unload() : in_.load();
  return found;
}

/// Each pass ends with its ending; the first ending serves the passes that the others leave, and endings
/// beyond the last pass are not played.
void Parser::unfold_endings(const ScoreBuilder::Passage& start, int count) {
  const size_t passes = static_cast<size_t>(std::max(count, 1));
  ScoreBuilder::Held body = out_.hold(start);
  std::vector<ScoreBuilder::Held> endings;
  require('{', "error in beg alternative group");
  for (in_.eat_blank(); !in_.at_block_end(); in_.eat_blank()) {
    if (endings.size() == passes) {
      skipped_element();
      continue;
    }
    out_.position = start.position + body.length;
    const ScoreBuilder::Passage ending = out_.begin_passage();
    lilypond_single();
    endings.push_back(out_.hold(ending));
  }
  require('}', "Error in alternative group");

  out_.position = start.position;
  ScoreBuilder::Held* first = endings.empty() ? nullptr : &endings.front();
  const size_t first_passes = passes - (endings.empty() ? 0 : endings.size() - 1);
  const auto play = [&](ScoreBuilder::Held* ending) {
    out_.place(body);
    if (ending) out_.place(*ending);
  };
  if (body.elements.empty() && (!first || first->elements.empty())) {
    // Nothing to write out: only the time passes.
    out_.position += static_cast<double>(first_passes) * (body.length + (first ? first->length : 0));
  } else {
    for (size_t pass = 0; pass < first_passes; ++pass) play(first);
  }
  for (size_t index = 1; index < endings.size(); ++index) play(&endings[index]);
}

void Parser::alternative() {
  require('{', "error in beg alternative group");
  unsigned number = 0;
  for (in_.eat_blank(); !in_.at_block_end(); in_.eat_blank()) {
    const bool marked = has_repeat_ && !unfolding_;
    if (marked) out_.addDrawable(std::make_unique<StartAlternative>(nullptr, ++number));
    lilypond_single();
    if (marked) out_.addDrawable(std::make_unique<EndAlternative>(nullptr, nullptr, nullptr));
  }
  require('}', "Error in alternative group");
}

void Parser::partcombine() {
  const double start = out_.position;
  for (int voice = 0; voice < 2; ++voice) {
    out_.position = start;
    out_.create_voice();
    lilypond_single();
    out_.end_voice();
  }
}

void Parser::end_measure() {
  in_.eat_blank();
  out_.addDrawableAt(std::make_unique<EndMesure>(), in_.eat_double());
  has_end_measures_ |= !out_.skip;
}

}  // namespace marlo
