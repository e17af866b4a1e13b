#include "core/base/error.h"
#include "core/io/lily/exact_length.h"
#include "core/io/lily/parser.h"

// Scheme is not run. Of an expression only a duration or the definition of a function has an effect.
namespace marlo {
namespace {

constexpr std::string_view kMakeDuration = "make-duration";
/// Room for an opening parenthesis and a prefix such as "ly:".
constexpr size_t kLatestMakeDuration = 7;
constexpr int kShortestLog = 15;

/// What follows the first `mark`; nothing without one.
std::optional<std::string_view> after(std::optional<std::string_view> text, std::string_view mark) {
  const size_t found = text ? text->find(mark) : std::string_view::npos;
  if (found == std::string_view::npos) return std::nullopt;
  return text->substr(found + mark.size());
}

size_t countWords(std::string_view text) {
  size_t words = 0;
  for (size_t index = 0; index < text.size(); ++index) {
    if (!is_blank(text[index]) && (index == 0 || is_blank(text[index - 1]))) ++words;
  }
  return words;
}

}  // namespace

/// Consumes a "#(...)". With `duration_only` it answers whether that was a duration.
bool Parser::func(bool duration_only) {
  in_.eat_blank();
  if (!in_.equal("#(")) return false;
  const NestingLevel level(budget_);
  in_.advance();
  const size_t start = in_.cursor();
  in_.eat_block();
  const std::string expression = in_.since(start);
  const bool is_duration = expression.find(kMakeDuration) <= kLatestMakeDuration;
  if (!out_.skip && !duration_only) {
    if (const auto definition = after(expression, "define-music-function")) {
      function_definition(*definition, true);
    } else if (const auto event = after(expression, "define-event-function")) {
      function_definition(*event, false);
    }
  }
  if (!out_.skip && is_duration) make_duration(*after(expression, kMakeDuration));
  return is_duration || !duration_only;
}

/// A definition stands where a variable that holds it was used, so it is a call: its body is read as it is,
/// and the arguments after it are dropped.
void Parser::function_definition(std::string_view definition, bool with_body) {
  const std::optional<std::string_view> types = after(after(definition, ")"), "(");
  const std::optional<std::string_view> rest = after(types, ")");
  if (!rest) return;
  Scanner body(std::string(*rest), budget_);
  body.eat_blank();
  if (const size_t start = body.cursor(); with_body && body.equal("#{")) {
    body.eat_block();
    in_.text().insert(in_.cursor(), body.since(start), in_.text().originOf(in_.cursor() - 1));
    lilypond_single();
  }
  for (size_t count = countWords(types->substr(0, types->find(')'))); count > 0; --count) in_.eat_argument();
}

/// From the logarithm of the base, the dots and an optional factor.
void Parser::make_duration(std::string_view numbers) {
  Scanner in(std::string(numbers), budget_);
  const auto next = [&in] {
    in.eat_blank();
    return isDigit(in.peek()) ? in.eat_unsigned_int() : 0;
  };
  const int log = next();
  const int dots = next();
  const int numerator = next();
  in.eat_blank();
  in.equal_eat('/');
  const int denominator = next();

  if (log < 0 || log > kShortestLog || dots < 0 || !is_note_value(1 << log, dots))
    raise_exception("Weird duration");
  NoteDuration value(static_cast<uint16_t>(1 << log), static_cast<uint8_t>(dots));
  // A length written as a function is scaled by the tuplets around it, as a written one is.
  value.setTimes(tuplet_);
  if (denominator != 0 && !scale_written_length(value, numerator, denominator))
    raise_exception("Weird duration");
  current_duration_ = value;
}

}  // namespace marlo
