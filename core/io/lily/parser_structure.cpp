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
  lilypond_single();
}

void Parser::grace() {
  const ScopedValue graces(grace_, true);
  lilypond_single();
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
    const ScoreBuilder::Passage body = out_.begin_passage();
    lilypond_single();
    out_.unfold(body, count);
  } else {
    out_.addDrawable(std::make_unique<StartRepeat>(count));
    lilypond_single();
    out_.addDrawable(std::make_unique<EndRepeat>(nullptr));
    has_repeat_ = true;
  }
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
