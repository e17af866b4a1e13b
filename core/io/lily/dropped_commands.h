#pragma once

#include <string_view>
#include <vector>

namespace marlo {

/// One thing that a command reads after its word.
enum class Operand {
  /// Signed, with or without decimals.
  Number,
  String,
  Argument,
  Block,
  /// Music that enters the score.
  Element,
  SkippedElement,
  /// Becomes a text direction when it stands in the music.
  Markup,
  SilentMarkup,
  /// A markup inside markup; written in the music, the word reads nothing.
  MarkupInMarkup,
};

/// Commands that mean nothing to the score model and read the same operands.
struct DroppedCommands {
  std::vector<Operand> operands;
  /// Separated by single spaces.
  std::string_view words;
  /// Raised when a Block operand is missing; without a message the block is optional.
  std::string_view missingBlock = {};
};

const std::vector<DroppedCommands>& dropped_commands();

}  // namespace marlo
