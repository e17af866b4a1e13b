/*
 * Shows the notes as discs with fret numbers that slide left along one line for each string.
 * drawGuitarTab picks the time span and disc size that the notes are then drawn with, so it must
 * run before drawGuitarTabNotes. The span follows from the shortest gap between notes on one
 * string, which minStringGapMs finds beforehand.
 */
#include "core/player/instrument/tablature_view.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/base/text.h"
#include "core/elements/note.h"
#include "core/player/instrument/band.h"

namespace marlo {
namespace {

constexpr double kWidestStringGapMs = 2000;
constexpr double kLongestWindowMs = 5000;
/// Ends the zooming on a canvas too narrow for any note.
constexpr double kShortestWindowMs = 1;
constexpr double kZoomStep = 1.5;
constexpr double kSmallestRadiusPerLane = 0.3;
constexpr float kTextSizePerRadius = 1.2f;
constexpr float kLineWidth = 2;

}  // namespace

// Needs events in time order. Notes at the same time are no gap, so the result stays above zero:
// times 0, 500, 500 and 800 on one string give 300. Strings are told apart by number alone, so
// several staves share their entries.
double minStringGapMs(const EventList& events, const StaffSet& staves) {
  double gapMs = kWidestStringGapMs;
  std::map<unsigned, double> lastTimes;
  for (const auto& [timeMs, event] : events) {
    if (!event->as<PlayerNoteOn>() || !staves.contains(event->staff.get())) continue;
    double& lastMs = lastTimes.try_emplace(event->note->getString(), timeMs).first->second;
    if (lastMs != timeMs) gapMs = std::min(gapMs, timeMs - lastMs);
    lastMs = timeMs;
  }
  return gapMs;
}

float TablatureView::yOf(int string) const { return (static_cast<float>(string) + 0.75f) * laneHeight_; }

void TablatureView::drawGuitarTab(AbstractCanvas& canvas, int stringCount, double stringGapMs) {
  const auto height = static_cast<float>(canvas.getHeight());
  width_ = static_cast<float>(canvas.getWidth());
  stringCount_ = stringCount;
  // The extra half lane leaves room at both edges. Six strings on a height of 260 get lanes of 40,
  // with lines from 30 to 230.
  laneHeight_ = height / (static_cast<float>(stringCount) + 0.5f);

  const auto radius = [&] { return std::min(width_ / windowMs_ * stringGapMs, double{laneHeight_}) / 2; };
  windowMs_ = kLongestWindowMs;
  // The window shrinks until the discs exceed 0.3 of a lane, and they cannot exceed half a lane.
  // With a width of 800, lanes of 40 and a gap of 90 ms, 5000 ms gives a radius of 7.2, 3333 ms
  // gives 10.8 and 2222 ms gives 16.2, which is enough.
  while (radius() <= laneHeight_ * kSmallestRadiusPerLane && windowMs_ > kShortestWindowMs)
    windowMs_ /= kZoomStep;
  radius_ = static_cast<float>(radius());

  canvas.setColor(GRAY);
  // The line for the present stands just right of a sounding note's disc, which spans 0 to 2 *
  // radius_.
  canvas.fillRect(2 * radius_ + 1, 0, kLineWidth, height);
  for (int string = 0; string < stringCount; ++string) canvas.fillRect(0, yOf(string), width_, kLineWidth);
}

void TablatureView::drawGuitarTabNotes(AbstractCanvas& canvas, const NoteWindow& window) const {
  canvas.setFont(Font::ofSize(kTextSizePerRadius * radius_));
  for (const auto& [startMs, event] : window.playing) {
    if (window.shows(*event))
      drawGuitarTabNote(canvas, *event->note, 0, event->duration - (window.now - startMs));
  }
  for (const TimedEvent& timed : window.coming) {
    const double aheadMs = timed.time - window.now;
    if (aheadMs > windowMs_) break;
    if (const auto* event = window.shownNote(timed))
      drawGuitarTabNote(canvas, *event->note, aheadMs, event->duration);
  }
}

void TablatureView::drawGuitarTabNote(AbstractCanvas& canvas, const Note& note, double aheadMs,
                                      double lengthMs) const {
  const auto string = static_cast<int>(note.getString());
  if (string >= stringCount_) return;
  const auto left = static_cast<float>(aheadMs * width_ / windowMs_);
  const auto length = static_cast<float>(std::round(lengthMs * width_ / windowMs_));
  const CanvasPoint centre{left + radius_, yOf(string) + kLineWidth / 2};

  canvas.setColor(BLUE);
  // The band starts at the disc's centre, one radius in, so a length of a radius or less would
  // have it run backwards. The disc and the number are drawn over it.
  if (length > radius_) fillBand(canvas, centre, {left + length, centre.y}, radius_ / 2);
  canvas.disque(centre.x, centre.y, radius_);

  const std::string fret = to_string(note.getFret());
  const float textSize = kTextSizePerRadius * radius_;
  canvas.setColor(WHITE);
  canvas.fillText(fret, centre.x - AbstractCanvas::measureText(fret, textSize) / 2, centre.y + textSize / 3);
}

}  // namespace marlo
