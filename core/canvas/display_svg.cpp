#include <algorithm>
#include <array>
#include <charconv>

#include "core/canvas/abstract_canvas.h"

namespace marlo {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

/// Takes the first `count` characters off `text`, or all that it has.
std::string_view take(std::string_view& text, size_t count) {
  const std::string_view taken = text.substr(0, count);
  text.remove_prefix(taken.size());
  return taken;
}

/// Takes the next token and the blank that ends it, and gives the token's leading number.
float takeNumber(std::string_view& text) {
  take(text, text.find_first_not_of(kWhiteSpace));
  std::string_view token = take(text, text.find_first_of(kWhiteSpace));
  take(text, 1);
  if (token.starts_with('+')) token.remove_prefix(1);
  float value = 0;
  std::from_chars(token.data(), token.data() + token.size(), value);
  return std::isfinite(value) ? value : 0;
}

template <size_t Count>
std::array<float, Count> takeNumbers(std::string_view& text, double scale) {
  std::array<float, Count> numbers;
  for (float& number : numbers) number = takeNumber(text) * scale;
  return numbers;
}

void tracePathData(AbstractCanvas& canvas, std::string_view data, double scale) {
  while (!data.empty()) {
    const char command = take(data, 1).front();
    if (command == 'M') {
      const auto [x, y] = takeNumbers<2>(data, scale);
      canvas.moveTo(x, y);
    } else if (command == 'L') {
      const auto [x, y] = takeNumbers<2>(data, scale);
      canvas.lineTo(x, y);
    } else if (command == 'C') {
      const auto [x1, y1, x2, y2, x, y] = takeNumbers<6>(data, scale);
      canvas.bezierCurveTo(x1, y1, x2, y2, x, y);
    }
  }
}

/// Takes the text up to the next double quote, and that quote.
std::string_view takeToQuote(std::string_view& text) {
  const std::string_view taken = take(text, text.find('"'));
  take(text, 1);
  return taken;
}

}  // namespace

void AbstractCanvas::displaySVG(std::string_view svg, double scale) {
  while (true) {
    take(svg, svg.find('#'));
    const StyleContainer style(takeToQuote(svg), 1);
    takeToQuote(svg);
    if (svg.empty()) return;
    setFillStyle(style);
    setStrokeStyle(style);
    beginPath();
    tracePathData(*this, takeToQuote(svg), scale);
    closePath();
    fill();
  }
}

}  // namespace marlo
