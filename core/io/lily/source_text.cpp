/*
 * Copies bytes from a chain of stretches onto the end of one growing string, a chunk at a time, as
 * far as the caller asks through `reaches` or `slice`. At a reference to a variable, reading moves
 * into the value's bytes, which lie in that same string, and then returns to the place after the
 * reference. Each chunk records where its bytes came from; a definition or an insertion uses that
 * to drop the output beyond its index and read on from there.
 */
#include "core/io/lily/source_text.h"

#include <algorithm>
#include <utility>

#include "core/io/lily/characters.h"

namespace marlo {
namespace {

/// Small, because every assignment throws away what is left of a chunk.
constexpr size_t kChunkBytes = 64;

}  // namespace

SourceText::SourceText(std::string text, ReadingBudget& budget) : budget_(budget) {
  insert(0, std::move(text), {});
}

std::string SourceText::slice(size_t begin, size_t count) {
  if (count > 0) reaches(begin + count - 1);
  return text_.substr(begin, count);
}

void SourceText::define(const std::string& name, size_t begin, size_t end) {
  // What lies beyond was expanded with the old definitions, so it has to be produced anew.
  takeBackFrom(end);
  variables_[name] = {begin, end, ++definitions_};
}

void SourceText::insert(size_t index, std::string text, std::string origin) {
  budget_.textBytes.spend(text.size());
  takeBackFrom(index);
  // A deque does not move its elements when it grows at the end, so the stretches' pointers to
  // them stay good.
  const std::string& input = inputs_.emplace_back(std::move(text));
  // Many texts come from few places.
  const auto [known, added] = originIndices_.try_emplace(origin, origins_.size());
  if (added) origins_.push_back(std::move(origin));
  enter(input, 0, input.size(), 0, known->second);
}

/// The last chunk that begins at or before `index`, which holds it.
size_t SourceText::chunkAt(size_t index) const {
  const auto after = std::upper_bound(chunks_.begin(), chunks_.end(), index,
                                      [](size_t wanted, const Chunk& chunk) { return wanted < chunk.begin; });
  return static_cast<size_t>(after - chunks_.begin()) - 1;
}

bool SourceText::produceUpTo(size_t index) {
  while (index >= text_.size()) {
    if (!produceChunk()) return false;
  }
  return true;
}

bool SourceText::produceChunk() {
  // When this chunk is taken back from its first byte, a reference in front of it must be read
  // again, as its variable may have changed.
  const Place beforeReferences = next_;
  if (!enterReferences()) return false;
  size_t origin = stretches_[next_.stretch].origin;
  size_t most = kChunkBytes;
  if (stretches_[next_.stretch].bytes == &text_) {
    // A value copied from the text so far: a chunk of it ends about where the chunk that it copies ends.
    const size_t copied = chunkAt(next_.offset);
    origin = chunks_[copied].origin;
    // With the copy at 120 and the next chunk beginning at 128, `most` becomes 8.
    if (copied + 1 < chunks_.size()) most = std::min(most, chunks_[copied + 1].begin - next_.offset);
  }
  const size_t length = plainLength(restOfStretch(), most);
  chunks_.push_back({text_.size(), beforeReferences, next_, origin});
  text_.append(*stretches_[next_.stretch].bytes, next_.offset, length);
  next_.offset += length;
  return true;
}

/// Moves on to the next byte that stands for itself; false at the end of the input.
bool SourceText::enterReferences() {
  while (true) {
    const std::string_view rest = restOfStretch();
    if (rest.empty()) {
      // The first stretch has no place to go back to.
      if (next_.stretch == 0) return false;
      next_ = stretches_[next_.stretch].continuation;
      continue;
    }
    if (rest.front() != '\\' || comment_ != Comment::None) return true;
    const auto [length, variable] = referenceAt(rest);
    if (!variable) return true;
    // Uses are counted as well as bytes, since an empty value spends no bytes.
    budget_.variableUses.spend(1);
    budget_.textBytes.spend(variable->end - variable->begin);
    // The offset has to pass the reference before `enter` saves it as the place to return to.
    next_.offset += length;
    enter(text_, variable->begin, variable->end, variable->definition, 0);
  }
}

/// How many bytes to copy as they are: about `most`, but not into a reference to a variable.
size_t SourceText::plainLength(std::string_view rest, size_t most) {
  size_t length = 0;
  while (length < std::min(rest.size(), most)) {
    const char c = rest[length];
    if (c == '%') {
      noteCommentSign(rest.substr(length++));
    } else if (c == '\\' && comment_ == Comment::None) {
      const Reference reference = referenceAt(rest.substr(length));
      if (reference.variable) break;
      // Two backslashes are stepped over together, so that the second does not start a reference.
      length += reference.length;
    } else {
      if (c == '\n' && comment_ == Comment::Line) comment_ = Comment::None;
      ++length;
    }
  }
  return length;
}

void SourceText::noteCommentSign(std::string_view rest) {
  if (comment_ == Comment::None) {
    comment_ = rest.starts_with("%{") ? Comment::Block : Comment::Line;
  } else if (comment_ == Comment::Block && rest.starts_with("%}")) {
    comment_ = Comment::None;
  }
}

SourceText::Reference SourceText::referenceAt(std::string_view rest) const {
  if (rest.starts_with("\\\\")) return {2, nullptr};
  std::string_view name = rest.substr(1);
  size_t length = 1;
  if (name.starts_with('"')) {
    const size_t closingQuote = name.find('"', 1);
    if (closingQuote == std::string_view::npos) return {2, nullptr};
    name = name.substr(1, closingQuote - 1);
    length += 2;
  } else {
    name = name.substr(0, std::find_if(name.begin(), name.end(), is_command_stop) - name.begin());
    if (ends_in_prefix(name)) name.remove_suffix(1);
  }
  const auto found = variables_.find(std::string(name));
  // Inside a value with definition 3, a variable with definition 5 applies, but the value's own
  // variable does not.
  const bool applies =
      found != variables_.end() && found->second.definition > stretches_[next_.stretch].definition;
  // The length covers backslash and quotes: 4 for \foo, 6 for \"foo".
  return {length + name.size(), applies ? &found->second : nullptr};
}

std::string_view SourceText::restOfStretch() const {
  const Stretch& stretch = stretches_[next_.stretch];
  return std::string_view(*stretch.bytes).substr(next_.offset, stretch.end - next_.offset);
}

void SourceText::enter(const std::string& bytes, size_t begin, size_t end, size_t definition, size_t origin) {
  // Stretches are never removed, so the indices held by chunks and continuations stay valid.
  stretches_.push_back({&bytes, end, definition, next_, origin});
  next_ = {stretches_.size() - 1, begin};
}

void SourceText::takeBackFrom(size_t index) {
  comment_ = Comment::None;
  if (index >= text_.size()) return;
  budget_.rereadBytes.spend(text_.size() - index);
  while (chunks_.back().begin > index) chunks_.pop_back();
  const Chunk chunk = chunks_.back();
  if (chunk.begin == index) {
    next_ = chunk.beforeReferences;
    chunks_.pop_back();
  } else {
    // A chunk copies consecutive bytes of one stretch: if it begins at 64 and was copied from
    // offset 100, index 80 leads back to offset 116.
    next_ = {chunk.source.stretch, chunk.source.offset + (index - chunk.begin)};
  }
  text_.resize(index);
}

}  // namespace marlo
