/*
 * Builds the fill and stroke styles from a hex colour, a palette entry or a gradient. Palette
 * entries are first turned into their strings, so both kinds of colour share one constructor and
 * one hash. The red, green and blue parts are read from the string again at each request.
 */
#include "core/canvas/style.h"

#include <array>
#include <utility>

#include "core/base/numbers.h"
#include "core/base/text.h"

namespace {

// Indexed by CANVAS_COLOR, so the order must match that enum exactly.
constexpr std::array<std::string_view, marlo::kPaletteSize> kPaletteColors = {
    MARLO_ORANGE_COLOR,
    MARLO_GREEN_COLOR,
    MARLO_RED_COLOR,
    MARLO_BLUE_COLOR,
    MARLO_QVXBLUE_COLOR,
    MARLO_GRAY_COLOR,
    MARLO_BLACK_COLOR,
    MARLO_WHITE_COLOR,
    MARLO_STAFF_0_COLOR,
    MARLO_STAFF_1_COLOR,
    MARLO_STAFF_2_COLOR,
    MARLO_STAFF_3_COLOR,
    MARLO_DIAGRAM_COLOR,
    MARLO_DIAGRAM_FINGER_0_COLOR,
    MARLO_DIAGRAM_FINGER_1_COLOR,
    MARLO_DIAGRAM_FINGER_2_COLOR,
    MARLO_DIAGRAM_FINGER_3_COLOR,
    MARLO_DIAGRAM_FINGER_4_COLOR,
};

int hexDigitAt(std::string_view color, size_t position) {
  // Reading past the end as '0' makes short strings acceptable: "#ff" is read as pure red.
  const char digit = position < color.size() ? color[position] : '0';
  if (marlo::isDigit(digit)) return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return 0;
}

/// 0 is red, 1 green and 2 blue.
int component(std::string_view color, size_t index) {
  // Position 0 holds the '#', so green in "#ff8c00" comes from positions 3 and 4: 16 * 8 + 12 =
  // 140.
  return 16 * hexDigitAt(color, 1 + 2 * index) + hexDigitAt(color, 2 + 2 * index);
}

int32_t styleHash(std::string_view color, float opacity) {
  // Unsigned because white brings the sum to 4,244,897,025, beyond int32_t; the cast on return
  // then makes it negative.
  uint32_t hash = 0;
  for (size_t index = 0; index < 3; ++index) hash = (hash + component(color, index)) * 255;
  return static_cast<int32_t>(hash + marlo::truncated(opacity * 255.0f) % 255);
}

}  // namespace

StyleContainer::StyleContainer(std::string_view color, float opacity)
    : color_(color), opacity_(opacity), hash_(styleHash(color, opacity)) {}

StyleContainer::StyleContainer(CANVAS_COLOR color, float opacity)
    : StyleContainer(kPaletteColors[marlo::isInPalette(color) ? color : WHITE], opacity) {}

StyleContainer::StyleContainer(std::shared_ptr<Gradient> gradient) : gradient_(std::move(gradient)) {
  // Without a gradient or a stop the colour stays empty, and getColor gives 0 for each component.
  if (gradient_ && !gradient_->getStops().empty()) color_ = gradient_->getStops().front().color;
}

void StyleContainer::getColor(float& red, float& green, float& blue) const {
  red = component(color_, 0) / 255.0f;
  green = component(color_, 1) / 255.0f;
  blue = component(color_, 2) / 255.0f;
}
