/*
 * Draws a keyboard fitted to a part's range and lets a bar fall to its key for each note.
 * drawPiano computes the layout, and the notes, the bar lines and the touch lookup all read it, so
 * it has to come first. Time becomes height through yOf alone, which keeps bars and bar lines in
 * step. Keys touched through tapOn are remembered and lit on each later frame.
 */
#include "core/player/instrument/piano_view.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/base/numbers.h"
#include "core/base/text.h"
#include "core/canvas/abstract_canvas.h"
#include "core/score/score.h"

namespace marlo {
namespace {

constexpr int kOctave = 12;
/// The time that a bar takes to fall to the keyboard.
constexpr double kLookAheadMs = 1500;
constexpr double kGapAboveKeys = 2;
/// The length of the bar of a note that has no duration.
constexpr double kStubLength = 10;
constexpr double kWidthPerFontSize = 55;
constexpr std::array kStaffColors = {BLUE, RED, GREEN};

}  // namespace

void PianoView::drawPiano(AbstractCanvas& canvas, const Score& part) {
  const auto [lowest, highest] = part.getMinMaxNote();
  // The range starts at a multiple of 12 and spans at least an octave: notes from 45 to 47 give
  // keys 36 to 48. This also ensures that there are white keys to divide the width by.
  const int lowKey = static_cast<int>(lowest) / kOctave * kOctave;
  width_ = static_cast<float>(canvas.getWidth());
  layOut(lowKey, std::max(static_cast<int>(highest), lowKey + kOctave),
         static_cast<float>(canvas.getHeight()));

  canvas.setColor(BLACK);
  // Keys come in ascending order, so a white key is drawn after the black key on its left. It is
  // only outlined, since a filled one would hide half of that black key.
  for (const auto& [key, x] : keyX_) {
    if (isBlackPiano(key)) {
      canvas.fillRect(x, keyTop_, blackWidth_, blackHeight_);
    } else {
      canvas.strokeRect(x, keyTop_, whiteWidth_, whiteHeight_);
    }
  }
  canvas.setColor(GRAY);
  for (const auto& [key, x] : keyX_) {
    // The extra key beyond the range may start an octave right at the canvas edge; it gets no
    // line.
    if (key % kOctave == 0 && x < width_ - 1) canvas.fillRect(x, 0, 1, keyTop_);
  }
}

// Needs width_ to be set already. For keys 36 to 48 on 800 by 300, eight white keys are 100 wide
// and min(120, 500) = 120 high, the black keys are 50 by 72, and the keyboard starts at y 180.
// Black key 37 is centred on the border at 100, so its left edge is at 75.
void PianoView::layOut(int lowKey, int highKey, float height) {
  int whites = 0;
  for (int key = lowKey; key <= highKey; ++key) whites += isBlackPiano(key) ? 0 : 1;
  whiteWidth_ = width_ / static_cast<float>(whites);
  blackWidth_ = whiteWidth_ / 2;
  whiteHeight_ = std::min(std::floor(2 * height / 5), 5 * whiteWidth_);
  blackHeight_ = whiteHeight_ * 3 / 5;
  keyTop_ = height - whiteHeight_;

  keyX_.clear();
  float x = 0;
  // One key more, since half of a black key may reach into the picture.
  for (int key = lowKey; key <= highKey + 1; ++key) {
    keyX_[key] = isBlackPiano(key) ? x - blackWidth_ / 2 : x;
    if (!isBlackPiano(key)) x += whiteWidth_;
  }
}

float PianoView::widthOf(int key) const { return isBlackPiano(key) ? blackWidth_ : whiteWidth_; }

void PianoView::drawPianoNotes(AbstractCanvas& canvas, const NoteWindow& window) {
  canvas.setFont(Font::ofSize(width_ / kWidthPerFontSize));
  canvas.setColor(BLUE);
  // Touched keys come first, so that a sounding note's colour covers them.
  for (uint8_t key : touchedKeys_) fillKey(canvas, key, 0);

  for (const auto& [startMs, note] : window.playing) {
    if (!window.shows(*note)) continue;
    canvas.setColor(getStaffColor(note->staff.get()));
    fillKey(canvas, pitchOf(*note), 1);
    drawBar(canvas, *note, startMs - window.now);
  }
  for (const TimedEvent& timed : window.coming) {
    const double aheadMs = timed.time - window.now;
    // The events are taken to be in time order, so the first one beyond the look-ahead ends the
    // loop.
    if (aheadMs > kLookAheadMs) break;
    if (const auto* note = window.shownNote(timed)) drawBar(canvas, *note, aheadMs);
    if (const auto* measure = timed.event->as<PlayerMeasure>()) drawBarLine(canvas, measure->number, aheadMs);
  }
}

void PianoView::fillKey(AbstractCanvas& canvas, int key, float inset) const {
  const auto place = keyX_.find(key);
  if (place == keyX_.end()) return;
  const float left = place->second + inset;
  const float width = widthOf(key) - 2 * inset;
  if (isBlackPiano(key)) {
    canvas.fillRect(left, keyTop_ + inset, width, blackHeight_ - 2 * inset);
    return;
  }
  // The upper part of a white key shows only between its black neighbours.
  const float leftCover = isBlackPiano(key + kOctave - 1) ? blackWidth_ / 2 : 0;
  const float rightCover = isBlackPiano(key + 1) ? blackWidth_ / 2 : 0;
  canvas.fillRect(left + leftCover, keyTop_ + inset, width - leftCover - rightCover,
                  whiteHeight_ - 2 * inset);
  canvas.fillRect(left, keyTop_ + blackHeight_ + inset, width, whiteHeight_ - blackHeight_ - 2 * inset);
}

// With the keyboard at 180, something due now is at 178, something 750 ms away at 89 and something
// 1500 ms away at 0. Later times give negative values, above the canvas.
double PianoView::yOf(double aheadMs) const {
  return std::floor(keyTop_ - kGapAboveKeys) * (1 - aheadMs / kLookAheadMs);
}

void PianoView::drawBar(AbstractCanvas& canvas, const PlayerNoteOn& note, double aheadMs) {
  const auto place = keyX_.find(pitchOf(note));
  if (place == keyX_.end()) return;
  const double top = note.duration > 0 ? yOf(aheadMs + note.duration) : yOf(aheadMs) - kStubLength;
  // The bar is cut off at the keyboard, so a sounding note shows only what is left of it. With the
  // keyboard at 180, a note of 750 ms that began 300 ms ago runs from yOf(450) = 124.6 to 178.
  // Once nothing is left, no bar is drawn.
  const double length = std::min(yOf(aheadMs), yOf(0)) - top;
  if (length <= 0) return;

  const float x = place->second + 1;
  const float width = widthOf(place->first) - 2;
  const auto height = static_cast<float>(std::max(length - 1, 0.0));
  canvas.setColor(getStaffColor(note.staff.get()));
  canvas.fillRect(x, static_cast<float>(top), width, height);
  canvas.setColor(BLACK);
  canvas.strokeRect(x, static_cast<float>(top), width, height);
}

void PianoView::drawBarLine(AbstractCanvas& canvas, int number, double aheadMs) const {
  const auto y = static_cast<float>(yOf(aheadMs));
  canvas.setColor(GRAY);
  canvas.fillRect(0, y, width_, 1);
  canvas.fillText(to_string(number), 2, y - 2);
}

int PianoView::keyAt(TouchPoint point) const {
  if (point.y < keyTop_) return -1;
  int white = -1;
  // A white key is only remembered, because the black key on its right comes later and may cover
  // the point. With the layout of 100 wide white keys above, x 90 gives key 37 at y 200 but key 36
  // at y 260, below the black keys.
  for (const auto& [key, x] : keyX_) {
    if (!(point.x >= x && point.x < x + widthOf(key))) continue;
    if (!isBlackPiano(key)) {
      white = key;
    } else if (point.y < keyTop_ + blackHeight_) {
      return key;
    }
  }
  return white;
}

std::vector<uint8_t> PianoView::tapOn(const std::vector<TouchPoint>& points) {
  // Each call replaces the lit keys, so an empty list puts them all out. Points beside the
  // keyboard give -1 and are dropped, as are repeated keys.
  touchedKeys_.clear();
  for (const TouchPoint& point : points) {
    const int key = keyAt(point);
    const bool isNew = std::find(touchedKeys_.begin(), touchedKeys_.end(), key) == touchedKeys_.end();
    if (key >= 0 && isNew) touchedKeys_.push_back(static_cast<uint8_t>(key));
  }
  return touchedKeys_;
}

CANVAS_COLOR PianoView::getStaffColor(const Staff* staff) {
  const CANVAS_COLOR next = kStaffColors[staffColors_.size() % kStaffColors.size()];
  // try_emplace keeps the colour of a known staff and uses the next one only for a new staff. The
  // fourth staff starts again with blue.
  return staffColors_.try_emplace(staff, next).first->second;
}

}  // namespace marlo
