#include <optional>

#include "core/elements/lyrics.h"
#include "core/io/lily/parser.h"
#include "core/io/lily/scoped_value.h"

namespace marlo {
namespace {

/// The tag with which the lyrics that this program writes stand after their note.
constexpr std::string_view kSyllableTag = "texts";

template <typename Separator>
std::vector<std::string> names_in(std::string_view text, Separator is_separator) {
  std::vector<std::string> names;
  size_t begin = 0;
  for (size_t end = 0; end <= text.size(); ++end) {
    if (end < text.size() && !is_separator(text[end])) continue;
    if (end > begin) names.emplace_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  return names;
}

/// Takes a filter off when the music that it stands before has been read.
class FilterScope {
 public:
  FilterScope(TagFilters& filters, bool keep, std::vector<std::string> tags) : filters_(filters) {
    filters_.push(keep, std::move(tags));
  }
  ~FilterScope() { filters_.pop(); }
  FilterScope(const FilterScope&) = delete;
  FilterScope& operator=(const FilterScope&) = delete;

 private:
  TagFilters& filters_;
};

}  // namespace

/// Tagged music is read as any music unless a filter around it leaves it out; then it is read past and
/// takes no time. The tag "texts" alone carries a syllable of the lyrics.
void Parser::tag(const Call& call) {
  const std::vector<std::string> tags = tags_of_element();
  const std::optional<size_t> dropping = tag_filters_.innermost_dropping(tags);
  // A filter outside the innermost relative drops the music only once its octaves are counted.
  const bool moves_octaves =
      dropping && *dropping < relative_filters_ && (!out_.skip || dropped_notes_move_octaves_);
  const ScopedValue skipping(out_.skip, out_.skip || dropping);
  const ScopedValue octaves(dropped_notes_move_octaves_,
                            dropping ? moves_octaves : dropped_notes_move_octaves_);

  if (tags.size() == 1 && tags.front() == kSyllableTag) {
    const std::string syllable = markup_text();
    if (!syllable.empty()) add_at_beat(std::make_unique<Lyrics>(syllable, 0), call.after_note);
  } else if (!call.after_note) {
    lilypond_single();
  } else if (dropping && !internal_note(nullptr, false)) {
    // Inside a chord the tag stands before a note or a mark, which the chord reads when it is kept.
    command(true);
  }
}

void Parser::filter_tags(const Call& call) {
  const FilterScope filter(tag_filters_, call.word == "keepWithTag", tag_names());
  following_element(call.after_note);
}

/// The tags of every "\tag" written in a row before one piece of music, which carries them all.
std::vector<std::string> Parser::tags_of_element() {
  std::vector<std::string> tags = tag_names();
  while (another_tag_follows()) {
    for (std::string& name : tag_names()) tags.push_back(std::move(name));
  }
  return tags;
}

/// A symbol, a quoted list of symbols, or symbols joined by dots or commas.
std::vector<std::string> Parser::tag_names() {
  in_.eat_blank();
  if (in_.equal("#'(") || in_.equal("#`(")) {
    in_.eat_literal("#'");
    const size_t list = in_.cursor();
    in_.eat_block();
    return names_in(in_.since(list), [](char c) { return is_blank(c) || c == '(' || c == ')'; });
  }
  return names_in(in_.eat_argument(), [](char c) { return c == '.' || c == ','; });
}

bool Parser::another_tag_follows() {
  const size_t before = in_.cursor();
  in_.eat_blank();
  if (in_.eat_one_of("-^_")) in_.eat_blank();
  if (in_.equal_eat('\\') && in_.get_command() == "tag") return true;
  in_.go_back_to(before);
  return false;
}

}  // namespace marlo
