/*
 * Draws a guitar neck that narrows towards the nut and, over it, a finger and a vibrating string
 * for each sounding note. drawFretboard has to run first, because it stores the size, string count
 * and capo from which the note and finger drawing work out their places. Places are handled as a
 * distance from the nut's end plus a share of the neck's height, and pointAt turns them into
 * canvas coordinates, which is where the mirroring and the narrowing take effect.
 */
#include "core/player/instrument/fretboard_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "core/elements/note.h"
#include "core/player/instrument/band.h"

namespace marlo {
namespace {

constexpr int kLastFret = 20;
constexpr int kOctaveFret = 12;
constexpr std::array kDottedFrets = {3, 5, 7, 9, 15, 17, 19};
/// Each fret takes this share of the string that is left: a semitone.
constexpr float kFretShare = 1 / 17.817f;
/// The strings go on beyond the canvas.
constexpr float kStringLengthPerWidth = 1.4f;
constexpr float kHeightAtNut = 0.85f;

constexpr float kNutDistance = 30;
constexpr float kNutWidth = 8;
constexpr float kCapoWidth = 16;
constexpr float kDotRadius = 9;
constexpr float kFingerRadius = 13;
constexpr float kVibrationWidth = 8;
constexpr int kWoundStrings = 3;

constexpr char kNutColor[] = "#B3B3B3";
constexpr char kSteelColor[] = "#FFFFFF";
constexpr char kBronzeColor[] = "#FFDCB4";

StyleContainer shaded(CanvasPoint centre, float radius, const char* inner, const char* outer) {
  auto gradient = std::make_shared<Gradient>(centre.x, centre.y, radius);
  gradient->addColor(0, inner);
  gradient->addColor(1, outer);
  return StyleContainer(gradient);
}

void fillDot(AbstractCanvas& canvas, CanvasPoint centre, float radius) {
  canvas.disque(centre.x, centre.y, radius);
}

}  // namespace

// Each fret leaves 1 - 1/17.817 of the string before it, so twelve frets leave about half. On a
// canvas 1030 wide the string is 1000 * 1.4 = 1400 long, which puts fret 0 at 30, fret 12 near 730
// and fret 20 near 989, still inside the picture.
float FretboardView::fretDistance(int fret) const {
  const float stringLength = (width_ - kNutDistance) * kStringLengthPerWidth;
  return kNutDistance + stringLength * (1 - std::pow(1 - kFretShare, static_cast<float>(fret)));
}

// An open string has no fret before it, so its finger lies midway between the canvas edge and the
// nut, at 15.
float FretboardView::fingerDistance(int fret) const {
  return ((fret == 0 ? 0 : fretDistance(fret - 1)) + fretDistance(fret)) / 2;
}

// The neck's height grows from 85% at distance 0 to 100% at the far edge, around a fixed middle
// line, so 0.5 across gives the same y at any distance. The lower bound of 1 avoids a division by
// zero before a width is known.
CanvasPoint FretboardView::pointAt(float distance, float across) const {
  const float height = neckHeight_ * std::lerp(kHeightAtNut, 1.0f, distance / std::max(width_, 1.0f));
  return {style.nutOnLeft ? distance : width_ - distance,
          neckTop_ + neckHeight_ / 2 + height * (across - 0.5f)};
}

// The half puts a string in the middle of its slot. With six strings, string 0 takes slot 5 by
// default, at 5.5/6 of the way down, and slot 0 when the strings are reversed.
CanvasPoint FretboardView::pointOnString(float distance, int string) const {
  const int slot = style.reverseStrings ? string : stringCount_ - 1 - string;
  return pointAt(distance, (static_cast<float>(slot) + 0.5f) / static_cast<float>(stringCount_));
}

void FretboardView::fillAcross(AbstractCanvas& canvas, float from, float to) const {
  fillPolygon(canvas, {pointAt(from, 0), pointAt(to, 0), pointAt(to, 1), pointAt(from, 1)});
}

void FretboardView::drawFretboard(AbstractCanvas& canvas, int stringCount, int capo) {
  const auto height = static_cast<float>(canvas.getHeight());
  width_ = static_cast<float>(canvas.getWidth());
  neckHeight_ = style.neckHeight < 1 ? height : std::min(static_cast<float>(style.neckHeight), height);
  // Half of the spare height goes above a centred neck; otherwise all of it does, which puts the
  // neck at the bottom.
  neckTop_ = (height - neckHeight_) / (style.centreNeck ? 2.0f : 1.0f);
  stringCount_ = stringCount;
  capo_ = capo;

  // Each layer covers the one before: the strings run over the frets and dots, and the capo lies
  // on the strings.
  drawNeck(canvas);
  drawFrets(canvas);
  drawStrings(canvas);
  if (capo_ > 0 && capo_ <= kLastFret) drawCapo(canvas);
}

void FretboardView::drawNeck(AbstractCanvas& canvas) const {
  const CanvasPoint centre{width_ / 2, static_cast<float>(canvas.getHeight()) - neckHeight_ / 2};
  canvas.setFillStyle(
      shaded(centre, std::hypot(width_, neckHeight_), MARLO_GRAY_1_COLOR, MARLO_GRAY_2_COLOR));
  fillAcross(canvas, 0, width_);
  canvas.setFillStyle({kNutColor, 1});
  fillAcross(canvas, kNutDistance - kNutWidth, kNutDistance);
}

void FretboardView::drawFrets(AbstractCanvas& canvas) const {
  canvas.setFillStyle({kSteelColor, 1});
  // Fret 0 gets a line as well, at the edge where the nut ends.
  for (int fret = 0; fret <= kLastFret; ++fret)
    fillAcross(canvas, fretDistance(fret) - 1, fretDistance(fret) + 1);
  for (int fret : kDottedFrets) fillDot(canvas, pointAt(fingerDistance(fret), 0.5f), kDotRadius);
  // The octave is marked by two dots, a third and two thirds of the way across, instead of one in
  // the middle.
  for (float across : {1 / 3.0f, 2 / 3.0f})
    fillDot(canvas, pointAt(fingerDistance(kOctaveFret), across), kDotRadius);
}

void FretboardView::drawStrings(AbstractCanvas& canvas) const {
  for (int fromLowest = 0; fromLowest < stringCount_; ++fromLowest) {
    const int string = stringCount_ - 1 - fromLowest;
    // Six strings get 3, 2.5, 2, 1.5, 1 and 0.5 from the lowest up; the lower bound keeps further
    // strings visible.
    const float thickness = std::max(3 - static_cast<float>(fromLowest) / 2, 0.5f);
    canvas.setFillStyle({fromLowest < kWoundStrings ? kBronzeColor : kSteelColor, 1});
    fillBand(canvas, pointOnString(0, string), pointOnString(width_, string), thickness);
  }
}

void FretboardView::drawCapo(AbstractCanvas& canvas) const {
  // The capo stops 2 short of its fret, so that the fret's line, which reaches 1 to either side,
  // stays visible.
  const float end = fretDistance(capo_) - 2;
  canvas.setFillStyle(shaded(pointAt(end, 0.5f), neckHeight_ / 2, "#222222", "#111111"));
  fillAcross(canvas, end - kCapoWidth, end);
}

void FretboardView::drawFinger(AbstractCanvas& canvas, int string, int fret) const {
  fillDot(canvas, pointOnString(fingerDistance(fret), string), kFingerRadius);
}

void FretboardView::drawFretboardNotes(AbstractCanvas& canvas, const NoteWindow& window,
                                       CANVAS_COLOR noteColor) const {
  for (const PlayingNote& playing : window.playing) {
    const auto string = static_cast<int>(playing.event->note->getString());
    // A note's fret counts from the capo, so fret 2 with a capo at 3 is drawn at fret 5. The sum
    // is made in 64 bits, so that a huge fret cannot overflow and slip past the check against the
    // last fret.
    const int64_t place = int64_t{playing.event->note->getFret()} + capo_;
    if (!window.shows(*playing.event) || string >= stringCount_ || place > kLastFret) {
      continue;
    }
    const auto fret = static_cast<int>(place);
    const auto elapsed = static_cast<float>(window.elapsedShare(playing));
    // Blue notes fade with the square of the elapsed share, slowly at first: halfway through, the
    // opacity is still 0.75. Other colours stay opaque. The finger below uses the same fill, so it
    // fades with its string.
    canvas.setFillStyle({noteColor, noteColor == BLUE ? 1 - elapsed * elapsed : 1});
    fillBand(canvas, pointOnString(fingerDistance(fret), string), pointOnString(width_, string),
             kVibrationWidth);
    drawFinger(canvas, string, fret);
  }
}

void FretboardView::drawFingers(AbstractCanvas& canvas, const std::vector<int>& frets) const {
  canvas.setColor(BLUE);
  // The shorter of the two lists sets the end, so a missing fret means no dot. The capo is not
  // added here: these frets count from the nut.
  for (int string = 0; string < stringCount_ && string < std::ssize(frets); ++string) {
    const int fret = frets[static_cast<size_t>(string)];
    if (fret >= 1 && fret <= kLastFret) drawFinger(canvas, string, fret);
  }
}

}  // namespace marlo
