#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/io/reading_budget.h"

namespace marlo {

/// The text as the scanner sees it: with every reference to a variable replaced by the variable's value,
/// and with included files in their place.
///
/// Rewriting the rest of the text at each assignment would cost variables x length. The text is therefore
/// produced a chunk at a time, just ahead of the scanner; an assignment or an inclusion takes back the
/// little that was produced beyond it.
class SourceText {
 public:
  SourceText(std::string text, ReadingBudget& budget);
  SourceText(const SourceText&) = delete;
  SourceText& operator=(const SourceText&) = delete;

  /// Whether the text has a byte at `index`.
  bool reaches(size_t index) { return index < text_.size() || produceUpTo(index); }

  /// The byte at an index that `reaches` has confirmed.
  char operator[](size_t index) const { return text_[index]; }

  /// Up to `count` bytes from `begin`, which is at most the length of the text.
  std::string slice(size_t begin, size_t count);

  /// From `end` on, a reference to `name` stands for the bytes from `begin` to `end`.
  void define(const std::string& name, size_t begin, size_t end);

  /// Puts `text` before the byte at `index`. `origin` says where it comes from, such as the folder of an
  /// included file; the text given at the start has none.
  void insert(size_t index, std::string text, std::string origin);

  /// Where the byte at an index that `reaches` has confirmed comes from. The value of a variable comes from
  /// where it was written.
  const std::string& originOf(size_t index) const { return origins_[chunks_[chunkAt(index)].origin]; }

 private:
  /// A point in a stretch of unexpanded text.
  struct Place {
    size_t stretch;
    size_t offset;
  };

  /// Bytes that wait to be expanded: the input, an inserted text or the value of a variable.
  struct Stretch {
    const std::string* bytes;
    size_t end;
    /// Only later definitions apply inside a value, so no variable can expand into itself.
    size_t definition;
    Place continuation;
    /// Of an inserted text; the value of a variable takes it from the chunks it was copied from.
    size_t origin;
  };

  struct Variable {
    size_t begin;
    size_t end;
    size_t definition;
  };

  /// Where the bytes of `text_` from `begin` on were copied from.
  struct Chunk {
    size_t begin;
    Place beforeReferences;
    Place source;
    size_t origin;
  };

  /// A backslash with the name after it.
  struct Reference {
    size_t length;
    const Variable* variable;
  };

  enum class Comment { None, Line, Block };

  size_t chunkAt(size_t index) const;
  bool produceUpTo(size_t index);
  bool produceChunk();
  bool enterReferences();
  size_t plainLength(std::string_view rest, size_t most);
  void noteCommentSign(std::string_view rest);
  Reference referenceAt(std::string_view rest) const;
  std::string_view restOfStretch() const;
  void enter(const std::string& bytes, size_t begin, size_t end, size_t definition, size_t origin);
  void takeBackFrom(size_t index);

  ReadingBudget& budget_;
  std::string text_;
  std::deque<std::string> inputs_;
  std::vector<std::string> origins_;
  std::unordered_map<std::string, size_t> originIndices_;
  std::vector<Stretch> stretches_;
  std::vector<Chunk> chunks_;
  std::unordered_map<std::string, Variable> variables_;
  size_t definitions_ = 0;
  Place next_{0, 0};
  Comment comment_ = Comment::None;
};

}  // namespace marlo
