#include "core/view/editor/staff_tidying.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/base/log.h"
#include "core/elements/bar.h"
#include "core/elements/chord.h"
#include "core/elements/rest.h"
#include "core/elements/time_change.h"
#include "core/score/staff.h"
#include "core/view/editor/action.h"

// Places and lengths are in whole notes here: an edit may need finer ticks than the staff has yet.
namespace marlo {
namespace {

constexpr double kTolerance = 1e-9;
constexpr uint16_t kLongestRestBase = 4;
constexpr uint16_t kShortestRestBase = 64;

bool isBefore(double a, double b) { return a < b - kTolerance; }

struct Span {
  double start = 0;
  double end = 0;

  void include(Span other) { *this = {std::min(start, other.start), std::max(end, other.end)}; }
};

struct PlacedBeat : Span {
  const Beat* beat;
};

double placeOf(const Staff& staff, uint32_t tick) {
  return static_cast<double>(tick) / staff.getResolution();
}

/// In ascending start, with those that wait for the next set-up.
std::vector<PlacedBeat> beatsOf(const Staff& staff, uint32_t voice) {
  std::vector<PlacedBeat> beats;
  for (const auto& [position, element] : staff.getDrawables()) {
    const Beat* beat = element->as<Beat>();
    if (beat && beat->voice == voice) beats.push_back({{position, position + beat->getTicks()}, beat});
  }
  std::stable_sort(beats.begin(), beats.end(),
                   [](const Span& a, const Span& b) { return a.start < b.start; });
  return beats;
}

/// The start of the staff and its bar lines, ascending.
std::vector<double> barLinesOf(const Staff& staff) {
  std::vector<double> places{0};
  for (const auto& [tick, entry] : staff.getByTicks()) {
    if (entry.isEndMeasure() && tick != 0) places.push_back(placeOf(staff, tick));
  }
  return places;
}

void removeBeat(Staff& staff, const Beat& beat) {
  MARLO_WARNING("remove " + beat.lily(false, false));
  staff.remove(&beat);
}

/// Takes out what the edited beat overlaps in its voice, and answers the stretch that this concerns.
Span makeRoom(Staff& staff, const PlacedBeat& edited, bool isNew) {
  std::vector<PlacedBeat> overlapped = beatsOf(staff, edited.beat->voice);
  std::erase_if(overlapped, [&](const PlacedBeat& other) {
    const bool startsInside = isBefore(edited.start, other.start) && isBefore(other.start, edited.end);
    const bool runsInto = isBefore(other.start, edited.start) && isBefore(edited.start, other.end);
    return !startsInside && !(isNew && runsInto);
  });
  // A rest gives way to a note that starts inside it; a chord that still sounds does not.
  const auto stillSounds = [&](const PlacedBeat& other) {
    return other.start < edited.start && other.beat->as<Chord>();
  };
  if (std::any_of(overlapped.begin(), overlapped.end(), stillSounds)) {
    removeBeat(staff, *edited.beat);
    return {};
  }
  Span concerned = edited;
  for (const PlacedBeat& other : overlapped) {
    concerned.include(other);
    removeBeat(staff, *other.beat);
  }
  return concerned;
}

/// Adds bars like the last one until they pass `editEnd` and leave a whole note after the last chord.
/// Answers the stretch from the end of the music to the new end; an empty one when no bar is needed.
Span extend(Staff& staff, double editEnd) {
  double lastChord = 0;
  double lastElement = 0;
  double musicEnd = 0;
  for (const auto& [position, element] : staff.getDrawables()) {
    lastElement = std::max(lastElement, position);
    if (element->as<Chord>()) lastChord = std::max(lastChord, position);
    if (element->isBeat()) musicEnd = std::max(musicEnd, position + element->getTicks());
  }
  const double wanted =
      std::max(editEnd, isBefore(lastElement, lastChord + 1) ? std::trunc(lastChord) + 2 : 0);
  const double oldEnd = barLinesOf(staff).back();
  if (!isBefore(oldEnd, wanted)) return {};

  MARLO_WARNING("il faut ajouter des silences!!!");
  const uint32_t resolution = staff.getResolution();
  uint32_t tick = toTick(oldEnd, resolution);
  const uint32_t barLength = staff.getTimeSignatures().at(tick)->getBarDuration(resolution);
  while (isBefore(placeOf(staff, tick), wanted)) {
    tick = checkedTick(int64_t{tick} + (barLength > 0 ? barLength : resolution));
    staff.addDrawablePostInit(std::make_unique<EndMesure>(), tick);
  }
  return {std::min(musicEnd, oldEnd), placeOf(staff, tick)};
}

/// The longest rests go last. What is left over, less than the shortest, stays empty at the start.
void fillWithRests(Staff& staff, uint32_t voice, Span gap) {
  if (isBefore(gap.end - gap.start, 1.0 / kShortestRestBase)) return;
  MARLO_WARNING("silence!!!! " + std::to_string(toTick(gap.end, staff.getResolution())) + " " +
                std::to_string(toTick(gap.start, staff.getResolution())));
  for (uint16_t base = kLongestRestBase; base <= kShortestRestBase; base *= 2) {
    while (!isBefore(gap.end - 1.0 / base, gap.start)) {
      gap.end -= 1.0 / base;
      auto rest = std::make_unique<Rest>(NoteDuration(base, 0), true);
      rest->voice = voice;
      staff.addDrawable(std::move(rest), gap.end);
    }
  }
}

/// Fills the gaps of the voice in every bar that the stretch reaches into.
void fillBars(Staff& staff, uint32_t voice, Span stretch) {
  const std::vector<PlacedBeat> beats = beatsOf(staff, voice);
  const std::vector<double> barLines = barLinesOf(staff);
  auto next = beats.begin();
  double cursor = 0;
  for (size_t bar = 1; bar < barLines.size() && isBefore(barLines[bar - 1], stretch.end); ++bar) {
    const double barEnd = barLines[bar];
    const auto advanceTo = [&](double place) {
      if (isBefore(stretch.start, barEnd)) fillWithRests(staff, voice, {cursor, place});
      cursor = std::max(cursor, place);
    };
    for (; next != beats.end() && isBefore(next->start, barEnd); ++next) {
      advanceTo(next->start);
      cursor = std::max(cursor, next->end);
    }
    advanceTo(barEnd);
  }
}

}  // namespace

void applyAndTidy(Action& action, Staff& staff) {
  const double start = placeOf(staff, action.tickOn(staff));
  const auto currentBeat = [&] {
    const Beat* beat = action.getCurrentBeat(staff);
    return PlacedBeat{{start, start + (beat ? beat->getTicks() : 0)}, beat};
  };
  const PlacedBeat before = currentBeat();
  action.apply(staff);
  const PlacedBeat after = currentBeat();
  if (!after.beat) return;
  // Drawing would sort the notes before the next edit; a replay, which does not draw, must count them alike.
  if (Chord* chord = action.getCurrentChord(staff)) chord->prepareTick();

  Span changed;
  if (after.end != before.end) {
    changed = makeRoom(staff, after, !before.beat);
    if (before.beat) changed.include(before);
  }
  const Span added = extend(staff, changed.end);
  fillBars(staff, action.voice, changed);
  fillBars(staff, action.voice, added);
}

}  // namespace marlo
