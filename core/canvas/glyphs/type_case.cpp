/*
 * Turns the pen drawings into a table indexed by element id, built on the first call of glyphOf
 * and only read after that. handOutline keeps its single outline apart, in a static of its own.
 */
#include "core/canvas/glyphs/type_case.h"

#include <array>

namespace marlo {
namespace {

/// Every outline, cast once from its drawing and constant from then on.
struct CastGlyphs {
  CastGlyphs() {
    using namespace glyphs;
    TypeCase drawings;
    for (const auto add : {addClefsAndAccidentals, addNotesAndRests, addMarks, addDigits, addLetters})
      add(drawings);
    // Each drawn id must be below kGlyphCount, since it indexes both arrays without a check.
    for (const auto& [id, pen] : drawings) {
      const auto index = static_cast<size_t>(id);
      commands[index] = pen.commands();
      byId[index] = {commands[index], pen.size()};
    }
  }

  std::array<std::vector<PathCommand>, kGlyphCount> commands;
  std::array<Glyph, kGlyphCount> byId;
};

}  // namespace

const Glyph& glyphOf(ElementId id) {
  static const CastGlyphs kGlyphs;
  static constexpr Glyph kNone;
  const auto index = static_cast<size_t>(id);
  // An id past the table yields the shared default glyph, so the reference is valid for any id.
  return index < kGlyphs.byId.size() ? kGlyphs.byId[index] : kNone;
}

Outline handOutline() {
  static const std::vector<PathCommand> kHand = glyphs::hand().commands();
  return kHand;
}

}  // namespace marlo
