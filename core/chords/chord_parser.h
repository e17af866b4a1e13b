#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/chords/chord_name.h"

namespace marlo {

/// Reads one chord symbol. A fault is logged and sets the name's error flag; every text gives a chord.
class ParserChordName {
 public:
  explicit ParserChordName(std::string_view text);

  const ChordName& result() const { return result_; }

 private:
  uint8_t parseNote();
  ACCIDENTIAL parseAccidential();
  TYPE_CHORD parseTypeChord();
  /// Moves past the lower-case `pattern` when the text goes on with it, in either case.
  bool isEqualString(std::string_view pattern);
  void error();

  /// The text from the cursor on.
  std::string_view rest() const;
  /// Moves past `bytes` when the text goes on with exactly those.
  bool accept(std::string_view bytes);

  std::string text_;
  size_t position_ = 0;
  ChordName result_;
};

/// Replaces `name` by the chord that `text` spells.
void parseChordName(std::string_view text, ChordName& name);

}  // namespace marlo
