#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/canvas/canvas_types.h"

namespace marlo {

class AbstractCanvas;
struct Options;

/// Places texts in rows so that they do not overlap, and keeps what does not fit for the next printed line.
class TextEmplacement {
 public:
  TextEmplacement(int fontSize, Policy policy) : fontSize_(fontSize), policy_(policy) {}

  /// Frees every row for a new drawing.
  void clear() { rows_.clear(); }
  /// Writes as many words as fit before the end of the line.
  void drawText(AbstractCanvas& canvas, int x, std::string_view text, const Options& options);
  void printText(AbstractCanvas& canvas, float x, float y, const std::string& text,
                 const Options& options) const;
  /// Continues the texts that were cut at the end of the line before.
  void atFirst(const TextEmplacement& previous, AbstractCanvas& canvas, const Options& options);

  int baseY = 0;  ///< Of the first row.

 private:
  struct Row {
    std::string pending;
    int endX = 0;
  };

  Font font(const Options& options) const;

  int fontSize_;
  Policy policy_;
  std::vector<Row> rows_;
};

}  // namespace marlo
