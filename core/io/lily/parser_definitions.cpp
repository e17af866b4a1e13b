#include <algorithm>

#include "core/base/log.h"
#include "core/io/lily/include_files.h"
#include "core/io/lily/parser.h"
#include "core/io/lily/scoped_value.h"

namespace marlo {
namespace {

/// A name that ends in an octave mark is a note with an octave check.
bool isVariableName(const std::string& name) {
  return !name.empty() && name.find_first_of("^\"=") == std::string::npos && !name.ends_with(',') &&
         !name.ends_with('\'');
}

}  // namespace

bool Parser::assign() {
  const std::optional<std::string> name = assigned_name();
  if (!name) return false;
  const std::string key = name->substr(name->rfind('.') + 1);
  if (key == "program") {
    const int program = leading_integer(in_.eat_argument());
    if (Score* part = out_.part()) part->setProgram(program);
  } else if (key == "volume") {
    const int volume = std::clamp(leading_integer(in_.eat_argument()), 0, Score::kFullVolume);
    if (Score* part = out_.part()) part->volume = static_cast<uint32_t>(volume);
  } else if (key == "stringTunings") {
    handle_tuning();
  } else {
    const size_t value = in_.cursor();
    const bool is_number = isDigit(in_.peek());
    const NoteDuration in_force = current_duration_;
    skipped_element();
    // The number in "opus = 27" reads like a duration, but it is not the value of the notes to come.
    if (is_number) current_duration_ = in_force;
    // Files define these two for engraving; the reader's own commands must keep working.
    if (key != "deadNote" && key != "palmMute") in_.text().define(*name, value, in_.cursor());
  }
  return true;
}

/// Consumes "name =" and the blanks after it, or nothing.
std::optional<std::string> Parser::assigned_name() {
  in_.save();
  in_.eat_blank();
  if (isLetter(in_.peek()) || in_.equal("\"") || in_.equal("@")) {
    const std::string name = in_.eat_argument();
    in_.eat_blank();
    if (isVariableName(name) && in_.equal_eat('=')) {
      in_.eat_blank();
      if (!in_.equal("'") && !in_.equal(",")) {
        in_.unload();
        return name;
      }
    }
  }
  in_.load();
  return std::nullopt;
}

void Parser::include() {
  const std::string file = in_.eat_argument();
  // In the value of a variable the command is kept, and includes the file wherever the variable is used.
  if (out_.skip) return;
  budget_.includes.spend(1);
  // An include inside an included file is looked for beside that file first.
  const std::string& from = in_.text().originOf(in_.cursor() - 1);
  std::optional<IncludedFile> found = read_included_file(file, from, name_);
  if (found) {
    in_.text().insert(in_.cursor(), std::move(found->text), std::move(found->folder));
  } else if (const std::optional<LANGUAGE> language = language_of_file(file)) {
    // LilyPond's own file that does nothing but choose the pitch names.
    language_ = *language;
  } else if (file != "this-should-fail.ly") {
    MARLO_WARNING("FAILED TO LOAD INCLUDE FROM LILY:<" + file + ">");
  }
}

void Parser::language(bool save) {
  const std::string word = in_.get_string(true);
  if (out_.skip) return;
  budget_.elements.spend(1);
  if (save) language_stack_.push_back(language_);
  language_ = language_switch(word);
}

void Parser::restore_language() {
  if (out_.skip || language_stack_.empty()) return;
  language_ = language_stack_.back();
  language_stack_.pop_back();
}

void Parser::markup(bool first, bool after_note) {
  const size_t start = markup_text_.size();
  read_markup();
  if (markup_mode_) return;
  if (!first && !out_.skip && (after_note || out_.last_beat()))
    add_text(markup_text_.substr(start), after_note);
  markup_text_.resize(start);
}

std::string Parser::markup_text() {
  const size_t start = markup_text_.size();
  read_markup();
  std::string text = out_.skip ? "" : markup_text_.substr(start);
  out_.countText(text);
  if (!markup_mode_) markup_text_.resize(start);
  return text;
}

/// Appends the words of one markup to the collected text.
void Parser::read_markup() {
  in_.eat_blank();
  for (const std::string_view opening : {"^\\markup", "-\\markup", "_\\markup", "\\markup"}) {
    if (in_.equal_eat(opening)) break;
  }
  const ScopedValue words(markup_mode_, true);
  lilypond_single();
}

void Parser::layout() {
  in_.eat_blank();
  if (in_.equal_eat('\\')) {
    if (in_.get_command() == "context") real_context();
  } else if (in_.equal_eat('{')) {
    body_of(&Parser::layout);
  } else if (!in_.equal_eat('=')) {
    in_.get_string(true);
  }
}

void Parser::real_context() {
  in_.eat_blank();
  if (in_.equal_eat('\\')) {
    const std::string word = in_.get_command();
    if (word == "remove" || word == "consists") in_.get_string(true);
  } else if (in_.equal_eat('{')) {
    body_of(&Parser::real_context);
  } else if (!assign()) {
    in_.get_string(true);
  }
}

/// Reads items up to the closing brace, and steps over whatever is no item.
void Parser::body_of(void (Parser::*item)()) {
  const NestingLevel level(budget_);
  for (in_.eat_blank(); !in_.at_end() && !in_.equal_eat('}'); in_.eat_blank()) {
    const size_t before = in_.cursor();
    (this->*item)();
    if (in_.cursor() == before) in_.advance();
  }
}

}  // namespace marlo
