/*
 * Collects what a practice run produces and writes it as JSON. addSignal condenses microphone
 * samples into a waveform, and record stores a chord's result along with the waveform's length at
 * that moment, which ties the result to a place in the recording. The signal that precedes a chord
 * must therefore be added before the chord is recorded.
 */
#include "core/player/practice/practice_results.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/base/text.h"

namespace marlo {
namespace {

constexpr int kPromptMicroseconds = 400'000;
constexpr double kAccuracyWeight = 0.3;
constexpr double kReactivityWeight = 0.7;
constexpr unsigned kSamplesPerLevel = 160;
constexpr unsigned kMsPerLevel = 20;

// The value is inserted as it stands, so it must already be valid JSON.
std::string member(const std::string& name, const std::string& value) { return '"' + name + "\":" + value; }

std::string joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : ",") + item;
  return text;
}

std::string object(const std::vector<std::string>& members) { return '{' + joined(members) + '}'; }

}  // namespace

ResultHero ResultHero::of(bool timeout, int elapsedMicroseconds, float credit) {
  if (timeout) return {true, 0, 0, RED};
  // The limit itself is late: at 400,000 microseconds a credit of 1 gives accu 1 and reac 0.5.
  if (elapsedMicroseconds < kPromptMicroseconds) return {false, credit, credit, GREEN};
  return {false, credit, credit / 2, ORANGE};
}

std::string ResultHero::toString() const {
  return object({member("timeout", timeout ? "1" : "0"), member("accu", to_string(accu)),
                 member("reac", to_string(reac)), member("color", to_string(static_cast<int>(color)))});
}

void PracticeResults::addSignal(std::span<const float> samples) {
  // JSON has no way to write a number that is not finite.
  constexpr double kLoudest = std::numeric_limits<float>::max();
  for (const float sample : samples) {
    // A sample that is not finite adds nothing but is still counted below, so each level spans 160
    // samples, which is 20 ms at 8000 Hz. A partial sum carries over to the next call.
    if (std::isfinite(sample)) level_ += std::abs(sample);
    if (++levelSamples_ < kSamplesPerLevel) continue;
    // The sum of 160 large floats can exceed the float range, so it is capped before the cast.
    waveform_.push_back(static_cast<float>(std::min(std::exchange(level_, 0), kLoudest)));
    levelSamples_ = 0;
  }
}

void PracticeResults::record(unsigned expandTick, const ResultHero& result) {
  // Only finished levels count towards the time: 150 of them give 150 * 20 / 1000 = 3 seconds.
  entries_.try_emplace(expandTick, Entry{result, static_cast<float>(waveform_.size()) * kMsPerLevel / 1000});
  const double before = resultCount_++;
  // Updates the mean without a stored sum: after a single 1.0, a result of 0.5 gives (0.5 + 1 *
  // 1.0) / 2 = 0.75.
  accuracy_ = (result.accu + before * accuracy_) / resultCount_;
  reactivity_ = (result.reac + before * reactivity_) / resultCount_;
}

float PracticeResults::finalScore(double worth) const {
  // Accuracy 0.9 and reactivity 0.5 with a worth of 100 give (0.27 + 0.35) * 100 = 62.
  return static_cast<float>((accuracy_ * kAccuracyWeight + reactivity_ * kReactivityWeight) * worth);
}

std::string PracticeResults::json(double worth) const {
  std::vector<std::string> levels, sync, results;
  for (const float level : waveform_) levels.push_back(to_string(level));
  for (const auto& [tick, entry] : entries_) {
    sync.push_back(member(to_string(tick), to_string(entry.syncSeconds)));
    results.push_back(member(to_string(tick), entry.result.toString()));
  }
  const std::string waveform =
      object({member("ms_size", to_string(kMsPerLevel)), member("data", '[' + joined(levels) + ']')});
  return object({member("accuracy", to_string(accuracy_)), member("reactivity", to_string(reactivity_)),
                 member("total", to_string(finalScore(worth))), member("waveform", waveform),
                 member("sync", object(sync)), member("results", object(results))});
}

}  // namespace marlo
