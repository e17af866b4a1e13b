#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/dump/fields.h"
#include "core/elements/drawable.h"

namespace marlo {
class Beat;
}

namespace marlo::dump {

enum class Layout { Current, Older };

struct ElementRecord {
  /// Null for a record of an unknown or retired kind.
  std::unique_ptr<Drawable> element;
  /// Fret diagrams and syllables that were stored with a beat but belong on the staff beside it.
  std::vector<std::unique_ptr<Drawable>> extras;
};

/// Reads the element records of one dump, and holds all of them together to the limits.
class ElementReader {
 public:
  ElementReader(FieldReader& in, Layout layout) : in_(in), layout_(layout) {}

  ElementRecord read();

 private:
  std::unique_ptr<Drawable> readBody(ElementKind kind);
  std::unique_ptr<Drawable> readChord();
  std::unique_ptr<Drawable> readRest();
  void readBeatTail(Beat& beat);
  void countRecord();

  FieldReader& in_;
  Layout layout_;
  std::vector<std::unique_ptr<Drawable>> extras_;
  size_t records_ = 0;
  int nesting_ = 0;
};

}  // namespace marlo::dump
