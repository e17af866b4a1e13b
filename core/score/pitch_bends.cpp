/*
 * Turns a note's bend points, slide and vibrato into one stream of pitch bend values.
 * `addPitchBends` lays out a step every 10 ms, has `sampleCurve` write the bend curve into those
 * steps, then adds slide and vibrato to each and sends it to the sink. All three are offsets from
 * the centre, so one that is absent adds nothing. The steps stay in ascending time, which the
 * search in `sampleSegment` needs.
 */
#include "core/score/pitch_bends.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/base/numbers.h"
#include "core/elements/note.h"

namespace marlo {
namespace {

constexpr double kStepMs = 10;
constexpr int kCentre = PlayerPitchBend::kCentre;
constexpr int kHighestBend = 2 * kCentre - 1;
constexpr double kUnitsPerSemitone = kCentre / 12.0;
/// A slide into or out of a note goes two semitones down.
constexpr int kOpenSlideTarget = 6826;
constexpr float kUnitsPerBendHeight = 512;
/// A bend point is placed in twelfths of its note.
constexpr double kBendPlaces = 12;
constexpr double kVibratoDepth = 1500;
constexpr double kVibratoMsPerRadian = 30;

bool slidesOpenly(const Note& note) {
  return note.getSlide() == SlideType::Into || note.getSlide() == SlideType::OutOf;
}

int slideTarget(const Note& note) {
  if (const Note* next = note.getSlideTo()) {
    // Two semitones up is (2 + 12) * 682.67, cut to 9557. An octave up gives 16384, which is
    // clamped to 16383.
    return std::clamp(truncated((next->getValue() - note.getValue() + 12) * kUnitsPerSemitone), 0,
                      kHighestBend);
  }
  return slidesOpenly(note) ? kOpenSlideTarget : kCentre;
}

struct Step {
  double time;
  /// The bend curve, where it has a sample at exactly this time.
  std::optional<int> sample;
};

struct CurvePoint {
  double time;
  double value;
};

void sampleSegment(CurvePoint from, CurvePoint to, std::vector<Step>& steps, EventSink& sink) {
  if (to.time < from.time) return;
  // The + 1 keeps the slope finite when both points share a time. From 8192 to 8704 over 100 ms it
  // is 512 / 11 per step, so the sample at 100 ms is 8657.
  const double slope = (to.value - from.value) / ((to.time - from.time) / kStepMs + 1);
  auto step =
      std::partition_point(steps.begin(), steps.end(), [&](const Step& s) { return s.time < from.time; });
  for (double time = from.time; time <= to.time && step != steps.end(); time += kStepMs) {
    sink.countSteps(1);
    while (step != steps.end() && step->time < time) ++step;
    // Where two segments meet on a step, the earlier one's sample stays.
    if (step != steps.end() && step->time == time && !step->sample) {
      step->sample = truncated(from.value + slope * (time - from.time) / kStepMs);
    }
  }
}

/// Fills in the samples, and answers the value at which the curve comes to rest.
double sampleCurve(const Note& note, double start, double duration, std::vector<Step>& steps,
                   EventSink& sink) {
  sink.countSteps(note.getBendPoints().size());
  CurvePoint from{start, kCentre};
  for (const auto& [height, place] : note.getBendPoints()) {
    const CurvePoint to{start + duration * place / kBendPlaces, kCentre + kUnitsPerBendHeight * height};
    if (!std::isfinite(to.time)) break;
    sampleSegment(from, to, steps, sink);
    from = to;
  }
  return from.value;
}

}  // namespace

bool changesPitch(const Note& note) {
  return slidesOpenly(note) || note.getSlideTo() || !note.getBendPoints().empty();
}

void addPitchBends(EventSink& sink, const EventSource& source, double start, double duration, bool vibrato) {
  const double end = start + duration;
  std::vector<Step> steps;
  for (double time = start; time < end; time += kStepMs) {
    if (steps.size() >= limits::kMaxEvents) EventSink::raiseTooLong();
    steps.push_back({time, std::nullopt});
  }
  const double restValue = sampleCurve(*source.note, start, duration, steps, sink);

  const double target = slideTarget(*source.note);
  // The braced list makes `minmax` return values; with two plain arguments it would return
  // references, one of them to a temporary.
  const auto [lowest, highest] = std::minmax({target, double{kCentre}});
  double slide = kCentre;
  for (const Step& step : steps) {
    const double wave = vibrato ? kVibratoDepth * std::sin((step.time - start) / kVibratoMsPerRadian) : 0;
    const double bent =
        std::trunc(std::trunc(kCentre + wave) + (step.sample ? *step.sample : restValue) - kCentre);
    sink.add<PlayerPitchBend>(step.time, source, truncated(bent + slide - kCentre));
    // Moves on after the event is sent, so the first step has no slide. Over 1000 ms a target of
    // 9557 adds 13.65 per step.
    slide = std::clamp(slide + (target - kCentre) / (duration / kStepMs), lowest, highest);
  }
  sink.add<PlayerPitchBend>(end, source, kCentre);
}

}  // namespace marlo
