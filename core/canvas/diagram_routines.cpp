// Chord boxes, the hand, the keyboard diagram and the menu box.

#include <algorithm>
#include <array>
#include <cmath>

#include "core/base/log.h"
#include "core/canvas/diagram_layout.h"
#include "core/canvas/polyline.h"

namespace marlo {
namespace {

// Written over frets in a working copy, so it must differ from kMutedString (-1) and from real
// frets (0 and up).
constexpr int kUnderBarre = -2;
constexpr int kFingers = 5;

// Relies on the finger colours being consecutive values. There is no range check, so callers keep
// finger within 0 to kFingers - 1.
CANVAS_COLOR fingerColor(int finger) { return static_cast<CANVAS_COLOR>(DIAGRAM_FINGER_0 + finger); }

// The finger list may be shorter than the fret list; strings beyond its end count as having no
// finger.
int fingerAt(const std::vector<int>& fingers, size_t string) {
  return string < fingers.size() ? fingers[string] : kNoFinger;
}

/// Where the strings and frets of a chord box lie.
struct ChordGrid {
  ChordGrid(const std::vector<int>& frets, float x, float y, float scale)
      : s(scale),
        strings(frets.size()),
        column(diagramStringSpacing(frets.size()) * s),
        left(x + column),
        top(y + 15 * s) {
    int highest = 0;
    for (const int fret : frets) {
      // Open and muted strings have no place in the rows, so they must not widen the range.
      if (fret <= 0) continue;
      lowest = std::min(lowest, fret);
      highest = std::max(highest, fret);
    }
    // Frets 5 to 8 differ by 3 and fit four rows; 5 to 9 differ by 4 and need five. The rows get
    // lower in that case, so the box stays about as tall: 80 against 75 at scale 1.
    rows = highest - lowest < 4 ? 4 : 5;
    rowHeight = (rows == 4 ? 20 : 15) * s;
    shifted = highest > 4;
  }

  float stringX(size_t string) const { return std::trunc(left + string * column); }
  // Gives the middle of a row. With lowest 5 and the box shifted, fret 7 falls in row 3, which is
  // 2.5 row heights below top.
  float fretY(int fret) const { return top + ((shifted ? fret - lowest + 1 : fret) - 0.5f) * rowHeight; }

  void draw(AbstractCanvas& canvas, float x) const {
    // The count is a signed int, so an empty chord gives -1 here and then a width of 0 instead of
    // wrapping round.
    const float width = std::max(strings - 1, 0) * column;
    if (shifted) {
      canvas.setFont(Font::ofSize(12 * s));
      // A two-digit fret number starts 6 * s further left to make room for its extra digit.
      canvas.fillText(std::to_string(lowest), lowest <= 9 ? x + 2 * s : x - 4 * s, top + rowHeight - 2 * s);
    } else {
      canvas.fillRect(left, top, width, 2 * s);
    }
    canvas.setLineWidth(1);
    for (int string = 0; string < strings; ++string)
      canvas.fillRect(left + string * column, top, s, 1 + rowHeight * rows);
    for (int row = 0; row <= rows; ++row) canvas.fillRect(left, top + row * rowHeight, width, s);
  }

  // Members are initialised in this order: column needs s, and left needs column.
  float s;
  int strings;
  float column;
  float left;
  float top;
  // Stays 50 when no string is fretted; the difference to highest is then negative and selects
  // four rows.
  int lowest = 50;
  int rows;
  float rowHeight;
  bool shifted;
};

/// Marks the later strings that the finger on `string` also holds down, and gives the last of them.
size_t coverBarre(std::vector<int>& frets, const std::vector<int>& fingers, size_t string) {
  const int finger = fingerAt(fingers, string);
  size_t last = string;
  // Finger 0 and kNoFinger never form a barre. With frets 1 3 3 2 1 1 and fingers 1 3 4 2 1 1,
  // string 0 covers strings 4 and 5 and the result is 5; the strings between keep their own dots.
  for (size_t other = string + 1; finger > 0 && other < frets.size(); ++other) {
    if (frets[other] != frets[string] || fingerAt(fingers, other) != finger) continue;
    frets[other] = kUnderBarre;
    last = other;
  }
  return last;
}

void drawFinger(AbstractCanvas& canvas, CanvasPoint at, float endX, int finger, CANVAS_COLOR outline,
                float s) {
  const float radius = 5 * s;
  const auto traceBarre = [&] {
    // The extra two radii let the rounded ends reach past the outer strings, as a single dot
    // would.
    canvas.drawChordBarre(at.x - radius, at.y - radius, 2 * radius, endX - at.x + 2 * radius);
  };
  // Without a valid finger the current colour stays, which is the diagram's own, since each mark
  // ends by setting the outline colour.
  if (finger >= 0 && finger < kFingers) canvas.setColor(fingerColor(finger));
  // Exact comparison works because both values come from stringX, which gives the same result for
  // the same string.
  if (endX == at.x) {
    canvas.disque(at.x, at.y, radius);
    canvas.setColor(outline);
    canvas.cercle(at.x, at.y, radius);
    return;
  }
  traceBarre();
  canvas.fill();
  canvas.setColor(outline);
  traceBarre();
  canvas.stroke();
}

}  // namespace

void AbstractCanvas::drawChordDiagram(const std::vector<int>& frets, const std::vector<int>& fingers, float x,
                                      float y, float s, CANVAS_COLOR color) {
  const ChordGrid grid(frets, x, y, s);
  setColor(color);
  grid.draw(*this, x);
  // Must follow grid.draw, which sets a smaller font when it writes the fret number.
  setFont(Font::ofSize(14 * s));
  // coverBarre overwrites entries, so it works on a copy and the caller's frets stay intact.
  std::vector<int> remaining = frets;
  for (size_t string = 0; string < remaining.size(); ++string) {
    const int fret = remaining[string];
    const float stringX = grid.stringX(string);
    if (fret > 0) {
      const float endX = grid.stringX(coverBarre(remaining, fingers, string));
      drawFinger(*this, {stringX, grid.fretY(fret)}, endX, fingerAt(fingers, string), color, s);
    } else if (fret == 0) {
      fillText("o", stringX - 4 * s, grid.top - 4 * s);
    } else if (fret == kMutedString) {
      fillText("x", stringX - 3 * s, grid.top - 4 * s);
    } else if (fret != kUnderBarre) {
      MARLO_WARNING(std::to_string(fret));
    }
  }
  // Drops the path of the last barre, so that a later fill or stroke does not draw it again.
  beginPath();
}

// Only builds the path; the caller fills or strokes it. Height comes before width, and half the
// height is the corner radius.
void AbstractCanvas::drawChordBarre(float x, float y, float height, float width) {
  const float radius = height / 2, right = x + width, bottom = y + height;
  beginPath();
  moveTo(x + radius, y);
  lineTo(right - radius, y);
  quadraticCurveTo(right, y, right, y + radius);
  quadraticCurveTo(right, bottom, right - radius, bottom);
  lineTo(x + radius, bottom);
  quadraticCurveTo(x, bottom, x, y + radius);
  quadraticCurveTo(x, y, x + radius, y);
}

void AbstractCanvas::drawHand(float x, float y, float s, CANVAS_COLOR color) {
  constexpr CanvasPoint kTips[kFingers] = {{91, 65}, {67, 10}, {38, 0}, {18, 7}, {0.5f, 26}};
  save();
  setColor(color);
  // The outline is stored at a sixth of its size, hence 6 * s, while the fingertips below are
  // scaled by s alone.
  drawPaths(handOutline(), x, y + 6 * s, 6 * s);
  for (int finger = 0; finger < kFingers; ++finger) {
    setColor(fingerColor(finger));
    disque(x + kTips[finger].x * s, y + kTips[finger].y * s, 5 * s);
  }
  setColor(color);
  for (const CanvasPoint& tip : kTips) cercle(x + tip.x * s, y + tip.y * s, 5 * s);
  restore();
}

void AbstractCanvas::drawPianoDiagram(const std::vector<uint8_t>& notes, int x, int y, float s) {
  // At scale 1 a white key is 12 wide and a black one 6. The 14 white keys take 168 of 180, so the
  // first starts at x + 6 + 10.
  const float white = std::trunc(s * 90 / 7);
  const float black = std::trunc(white / 2);
  float keyX = std::trunc(x + std::floor((180 - 14 * white) / 2) + 10 * s);
  setColor(WHITE);
  fillRect(keyX, y, 14 * white, 5 * white);
  setColor(BLACK);
  std::array<float, kDiagramKeys> positions;
  for (int key = 0; key < kDiagramKeys; ++key) {
    strokeRect(keyX, y, white, 5 * white);
    if (isBlackPiano(key)) {
      // keyX has already moved to the edge between two white keys, so the black key is centred on
      // that edge and does not advance it.
      fillRect(keyX - black / 2, y, black, 3 * white);
      positions[key] = std::trunc(keyX - black / 2);
    } else {
      positions[key] = keyX;
      keyX += white;
    }
  }
  setColor(QVXBLUE);
  for (const uint8_t note : notes) {
    // Notes are key indexes from 0; this check also keeps the lookup in positions within bounds.
    if (note >= kDiagramKeys) continue;
    if (isBlackPiano(note)) {
      fillRect(positions[note], y, black, 3 * white);
    } else {
      drawWhiteNote(truncated(positions[note]), y, note, truncated(white), truncated(5 * white),
                    truncated(black), truncated(3 * white));
    }
  }
}

void AbstractCanvas::drawWhiteNote(int x, int y, int note, int width, int height, int blackWidth,
                                   int blackHeight) {
  const float left = x, top = y, right = left + width, notchY = top + blackHeight;
  // A black key straddles the edge, so it takes half its width from each neighbour.
  const int notch = blackWidth / 2;
  const int pitchClass = mod(note, 12);
  beginPath();
  moveTo(left, top + height);
  // Adding 11 looks at the key to the left without going below 0. Key 2 is cut on both sides,
  // while key 0 is cut only on the right.
  if (isBlackPiano(pitchClass + 11)) {
    lineTo(left, notchY);
    lineTo(left + notch, notchY);
    lineTo(left + notch, top);
  } else {
    lineTo(left, top);
  }
  if (isBlackPiano(pitchClass + 1)) {
    lineTo(right - notch, top);
    lineTo(right - notch, notchY);
    lineTo(right, notchY);
  } else {
    lineTo(right, top);
  }
  lineTo(right, top + height);
  fill();
}

void AbstractCanvas::openMenu(const std::string& title, float x, float y, float width, float height,
                              float s) {
  const float bar = 30 * s, right = x + width * s;
  // y is the top of the menu body and the title bar lies above it. This comes first because it
  // clears the area.
  addBouton(x, y - bar, width * s, height * s + bar);
  strokeRect(right - bar, y - bar, bar, bar);
  beginPath();
  tracePolyline(*this, {{right - 25 * s, y - 25 * s}, {right - 5 * s, y - 5 * s}});
  tracePolyline(*this, {{right - 25 * s, y - 5 * s}, {right - 5 * s, y - 25 * s}});
  stroke();
  fillRect(x, y, width * s, 1);
  setFont(Font::ofSize(22 * s));
  fillText(title, x + (width * s - measureText(title, 22 * s)) / 2, y - 5 * s);
}

void AbstractCanvas::addBouton(float x, float y, float width, float height) {
  clearRect(x, y, width, height);
  strokeRect(x, y, width, height);
}

}  // namespace marlo
