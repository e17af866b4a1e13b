/*
 * Starts the learning, practice and video modes and passes microphone samples to the player. For
 * video, the JSON text becomes seconds by position, then seconds by tick, and the player gets that
 * last map.
 */
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "core/analysis/signal.h"
#include "core/analysis/tuner.h"
#include "core/base/log.h"
#include "core/base/numbers.h"
#include "core/score/score.h"
#include "core/view/manager/abstract_score_manager.h"

namespace marlo {
namespace {

// Reads the digits at the front: "12a" gives 12 and "abc" gives 0. The sum is kept as a double, so
// a long row of digits does not wrap round while it is read.
unsigned leadingNumber(const std::string& text) {
  double number = 0;
  for (const char digit : text.substr(0, text.find_first_not_of("0123456789"))) {
    number = number * 10 + (digit - '0');
  }
  return truncated<unsigned>(number);
}

/// Members that do not hold a time are left out.
std::map<unsigned, float> secondsByPosition(const std::string& text) {
  // With exceptions turned off, malformed text yields a discarded value, which is no object and so
  // ends in the warning below.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) {
    MARLO_WARNING("The video map is not a JSON object");
    return {};
  }
  std::map<unsigned, float> points;
  for (const auto& [name, value] : json.items()) {
    // The range is checked as a double because a number too large for a float must not reach the
    // conversion.
    if (value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max()) {
      points[leadingNumber(name)] = value.get<float>();
    }
  }
  return points;
}

// Scales positions so that the largest falls on lastTick. With lastTick 4800 and positions 0, 50
// and 100 the factor is 48, and 50 lands on tick 2400. If there are no points, or only position 0,
// the factor is 0 and nothing is divided by zero.
std::map<unsigned, float> secondsByTick(const std::map<unsigned, float>& points, unsigned lastTick) {
  const unsigned largest = points.empty() ? 0 : points.rbegin()->first;
  const float ticksPerPosition =
      largest == 0 ? 0 : static_cast<float>(lastTick) / static_cast<float>(largest);
  std::map<unsigned, float> ticks;
  for (const auto& [position, seconds] : points) {
    // Close positions can round to the same tick; try_emplace then keeps the time of the lower
    // position.
    ticks.try_emplace(truncated<unsigned>(std::round(ticksPerPosition * static_cast<float>(position))),
                      seconds);
  }
  return ticks;
}

}  // namespace

void AbstractScoreManager::heroModeLearning() {
  switchMode(PlayMode::Learning);
  player->learning_mode(false);
}

void AbstractScoreManager::heroModePractise() {
  switchMode(PlayMode::Practice);
  player->learning_mode(true);
}

void AbstractScoreManager::heroModeLearningWithPiano() {
  switchMode(PlayMode::Piano);
  selectPiano();
  player->learning_mode_with_piano();
}

void AbstractScoreManager::heroModePracticeWithPiano() {
  switchMode(PlayMode::Piano);
  selectPiano();
  player->practice_mode_with_piano();
}

void AbstractScoreManager::videoMode(unsigned track, const std::string& syncMap) {
  if (!part(track)) return;
  // Worked out before the mode changes; an unknown track has already returned and leaves the
  // current mode alone.
  const auto ticks = secondsByTick(secondsByPosition(syncMap), part(track)->getLastPlayableTick());
  switchMode(PlayMode::Video);
  selectTrack(track);
  player->video_mode(ticks, track);
}

void AbstractScoreManager::syncVideoToScore(float seconds) { player->syncVideoToScore(seconds); }

void AbstractScoreManager::set_tuner_active(bool active) {
  signal::constructor();
  if (active) {
    tuner::enable();
  } else {
    tuner::disable();
  }
}

void AbstractScoreManager::processSignal(const float* samples, int count) {
  player->processSignal(samples, count);
}

}  // namespace marlo
