/*
 * Translates canvas calls into SVG text. Path calls gather in one string until fill or stroke
 * writes it out as an element, while rectangles and texts are written at once. Between
 * startCaching and stopCaching the elements go into the definitions instead of the body, and
 * drawCache later places such a group by its number. svg() joins the header, the definitions and
 * the body pieces.
 */
#include "tests/support/svg/svg_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tests/support/svg/svg_text.h"

namespace test {
namespace {

// A new piece starts once the current one has fewer than 500 characters left, that is, above
// 31,500. Elements up to that length therefore fit without the piece being reallocated.
constexpr size_t kPieceCapacity = 32'000;
constexpr size_t kLongElement = 500;

}  // namespace

SvgCanvas::SvgCanvas(uint32_t width, uint32_t height, std::string id)
    : BlankCanvas(width, height, std::move(id)) {
  setCaching(true);
}

std::string SvgCanvas::svg() const {
  std::string document;
  append(document, R"(<svg xmlns="http://www.w3.org/2000/svg" width=")", getWidth(), R"(" height=")",
         getHeight(), R"(" viewBox="0 0 )", getWidth(), ' ', getHeight(),
         R"(" stroke-linejoin="bevel" font-family=")", to_string(marlo::Policy::Default),
         ", Carlito, Arial, sans-serif\">\n", R"(<rect width="100%" height="100%" fill="#ffffff"/>)",
         "\n<defs>\n", definitions_, "</defs>\n");
  // Counts every piece at its full capacity, which normally makes one allocation enough for the
  // whole body.
  document.reserve(document.size() + body_.size() * kPieceCapacity + kLongElement);
  for (const std::string& piece : body_) document += piece;
  document += "</svg>\n";
  return document;
}

std::string SvgCanvas::body() const {
  std::string whole;
  for (const std::string& piece : body_) whole += piece;
  return whole;
}

std::string& SvgCanvas::out() {
  if (defining_) return definitions_;
  // One element asks for its target several times and may be split between two pieces. That does
  // no harm, because the pieces are joined with nothing in between.
  if (body_.empty() || body_.back().size() + kLongElement > kPieceCapacity)
    body_.emplace_back().reserve(kPieceCapacity);
  return body_.back();
}

int SvgCanvas::startCaching(const marlo::GlyphSize&) {
  defining_ = true;
  // Numbers start at 1, and the handle returned is the number in the id: the first group is g1.
  // The state is a single flag, so definitions cannot be nested.
  append(definitions_, "<g id=\"g", ++pictures_, "\">\n");
  return pictures_;
}

void SvgCanvas::stopCaching(int) {
  definitions_ += "</g>\n";
  defining_ = false;
}

void SvgCanvas::drawCache(int handle, float x, float y) {
  append(out(), "<use href=\"#g", handle, "\" x=\"", x, "\" y=\"", y, "\"/>\n");
}

void SvgCanvas::closePath() {
  // A lone Z is not valid path data, and it would also make fill and stroke take the path for a
  // drawn one.
  if (!path_.empty()) path_ += 'Z';
}

void SvgCanvas::fill() {
  // The path is kept after drawing, so a stroke can follow a fill on the same outline until
  // beginPath clears it.
  if (path_.empty()) return;
  append(out(), "<path d=\"", path_, '"');
  appendFill();
  out() += "/>\n";
}

void SvgCanvas::stroke() {
  if (path_.empty()) return;
  append(out(), "<path d=\"", path_, '"');
  closeStroked();
}

void SvgCanvas::moveTo(float x, float y) { append(path_, 'M', x, ' ', y); }

// Path data must begin with a move, so the first point of an empty path becomes one. The curves
// below start at their first control point for the same reason.
void SvgCanvas::lineTo(float x, float y) { append(path_, path_.empty() ? 'M' : 'L', x, ' ', y); }

void SvgCanvas::quadraticCurveTo(float controlX, float controlY, float x, float y) {
  if (path_.empty()) moveTo(controlX, controlY);
  append(path_, 'Q', controlX, ' ', controlY, ' ', x, ' ', y);
}

void SvgCanvas::bezierCurveTo(float x1, float y1, float x2, float y2, float x, float y) {
  if (path_.empty()) moveTo(x1, y1);
  append(path_, 'C', x1, ' ', y1, ' ', x2, ' ', y2, ' ', x, ' ', y);
}

void SvgCanvas::arc(float x, float y, float radius, float startAngle, float endAngle, bool anticlockwise) {
  constexpr float kTurn = 2 * std::numbers::pi_v<float>;
  const float sign = anticlockwise ? -1 : 1;
  float sweep = sign * (endAngle - startAngle);
  // Brings the sweep into one turn, measured in the drawing direction. From 0 to a quarter turn,
  // clockwise gives a quarter; anticlockwise gives minus a quarter, which wraps to three quarters.
  // A full turn or more is cut to exactly one, as the remainder alone would make it 0.
  sweep = std::abs(sweep) >= kTurn ? kTurn : std::fmod(sweep + kTurn, kTurn);
  lineTo(x + radius * std::cos(startAngle), y + radius * std::sin(startAngle));
  // One SVG arc cannot close a circle, so every arc is drawn in two halves.
  for (const float angle : {startAngle + sign * sweep / 2, startAngle + sign * sweep}) {
    // Each half spans at most half a turn, so the large-arc flag stays 0 and only the last flag,
    // the direction, changes.
    append(path_, 'A', radius, ' ', radius, anticlockwise ? " 0 0 0 " : " 0 0 1 ",
           x + radius * std::cos(angle), ' ', y + radius * std::sin(angle));
  }
}

void SvgCanvas::rect(float x, float y, float width, float height) {
  append(path_, 'M', x, ' ', y, 'h', width, 'v', height, 'h', -width, 'Z');
}

void SvgCanvas::fillText(const std::string& text, float x, float y) {
  append(out(), "<text x=\"", x, "\" y=\"", y, "\" font-size=\"", getFont().size, '"');
  if (getFont().bold) out() += " font-weight=\"bold\"";
  if (getFont().italic) out() += " font-style=\"italic\"";
  appendFill();
  out() += '>';
  appendEscaped(out(), text);
  out() += "</text>\n";
}

void SvgCanvas::clearRect(float x, float y, float width, float height) {
  // Clearing the whole page drops the body but keeps the definitions, because handles given out
  // earlier must still find their groups. A smaller area is painted over in white.
  if (x <= 0 && y <= 0 && x + width >= getWidth() && y + height >= getHeight()) return body_.clear();
  openRect(x, y, width, height);
  out() += " fill=\"#ffffff\"/>\n";
}

void SvgCanvas::fillRect(float x, float y, float width, float height) {
  openRect(x, y, width, height);
  appendFill();
  out() += "/>\n";
}

void SvgCanvas::strokeRect(float x, float y, float width, float height) {
  openRect(x, y, width, height);
  closeStroked();
}

void SvgCanvas::openRect(float x, float y, float width, float height) {
  // SVG does not allow negative sizes, so the corner moves instead: x 10 with width -4 becomes x 6
  // with width 4. The element stays open for the caller to add its paint and close it.
  append(out(), "<rect x=\"", std::min(x, x + width), "\" y=\"", std::min(y, y + height), "\" width=\"",
         std::abs(width), "\" height=\"", std::abs(height), '"');
}

void SvgCanvas::appendPaint(const char* attribute, const StyleContainer& style) {
  append(out(), ' ', attribute, "=\"");
  appendEscaped(out(), style.getColor());
  out() += '"';
  // Style opacity and global alpha multiply, so 0.5 and 0.5 give 0.25. A fully opaque paint needs
  // no attribute.
  const float opacity = style.getOpacity() * getGlobalAlpha();
  if (opacity < 1) append(out(), ' ', attribute, "-opacity=\"", opacity, '"');
}

void SvgCanvas::appendFill() {
  const StyleContainer& style = getFillStyle();
  // SVG fills with opaque black when nothing is said, so that case is left out to keep the
  // document short.
  const bool isSvgDefault =
      style.getColor() == MARLO_BLACK_COLOR && style.getOpacity() * getGlobalAlpha() >= 1;
  if (!isSvgDefault) appendPaint("fill", style);
}

void SvgCanvas::closeStroked() {
  // Without this, SVG would fill the inside of the outline with black. The width and cap below are
  // written only where they differ from the SVG defaults, 1 and butt.
  out() += " fill=\"none\"";
  appendPaint("stroke", getStrokeStyle());
  if (getLineWidth() != 1) append(out(), " stroke-width=\"", getLineWidth(), '"');
  if (getLineCap() == marlo::LineCap::Round) out() += " stroke-linecap=\"round\"";
  if (getLineCap() == marlo::LineCap::Square) out() += " stroke-linecap=\"square\"";
  out() += "/>\n";
}

}  // namespace test
