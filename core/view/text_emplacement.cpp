/*
 * Lays out texts in rows, and cuts those that would pass the right edge. A row remembers where its
 * last text ends, which decides whether another text may follow there, and the words that were
 * cut. When the next printed line begins, atFirst reads those words from the previous object and
 * sends them through drawText, so they can be cut and carried again.
 */
#include "core/view/text_emplacement.h"

#include <algorithm>

#include "core/base/limits.h"
#include "core/canvas/abstract_canvas.h"
#include "core/layout/options.h"

namespace marlo {
namespace {

constexpr float kRowHeight = 20;

/// The length of the longest run of whole words that is narrower than `room`; all of it when that fits.
size_t fittingLength(std::string_view text, double room, int fontSize) {
  if (AbstractCanvas::measureText(text, fontSize) <= room) return text.size();
  size_t length = 0;
  while (length < text.size()) {
    // A word includes the space after it. With no space left, find answers npos, and the minimum
    // turns that into the end of the text.
    const size_t wordEnd = std::min(text.find(' ', length), text.size() - 1) + 1;
    room -= AbstractCanvas::measureText(text.substr(length, wordEnd - length), fontSize);
    if (room <= 0) break;
    length = wordEnd;
  }
  return length;
}

}  // namespace

Font TextEmplacement::font(const Options& options) const {
  return {policy_, truncated(fontSize_ * options.scale), false, false};
}

void TextEmplacement::drawText(AbstractCanvas& canvas, int x, std::string_view text, const Options& options) {
  // The search runs from the newest row back to the first; if none ends before x, a new row is
  // opened, up to the limit, beyond which the text is dropped.
  auto row = std::find_if(rows_.rbegin(), rows_.rend(), [x](const Row& used) { return used.endX < x; });
  if (row == rows_.rend()) {
    if (rows_.size() == limits::kMaxTextRows) return;
    rows_.emplace_back();
    row = rows_.rbegin();
  }

  const int size = font(options).size;
  const size_t length =
      fittingLength(text, static_cast<double>(options.width) + options.marginLeft - x, size);
  const std::string shown(text.substr(0, length));
  if (length < text.size()) row->pending = text.substr(length, limits::kMaxCarriedText);
  // The reverse iterator is turned into an index from the top: with three rows, the newest gives 3
  // - 0 - 1 = 2.
  printText(canvas, x, baseY + (rows_.rend() - row - 1) * kRowHeight * options.scale, shown, options);
  row->endX = truncated(x + AbstractCanvas::measureText(shown, size));
}

void TextEmplacement::printText(AbstractCanvas& canvas, float x, float y, const std::string& text,
                                const Options& options) const {
  canvas.save();
  canvas.setFont(font(options));
  canvas.fillText(text, x, y + 10 * options.scale);
  canvas.restore();
}

void TextEmplacement::atFirst(const TextEmplacement& previous, AbstractCanvas& canvas,
                              const Options& options) {
  for (const Row& row : previous.rows_) {
    if (!row.pending.empty())
      drawText(canvas, truncated(options.marginLeft + 10 * options.scale), row.pending, options);
  }
}

}  // namespace marlo
