/*
 * Measures a song for the catalogue test. Chart walks the events once and gathers the times,
 * chords and lanes of the played track; brokenRules() turns those figures into a list of the rules
 * that fail, empty for a good song. Loudness works on rendered samples instead and needs no chart.
 */
#include "tests/songs/chart.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "core/elements/note.h"
#include "core/player/synth_driver.h"

namespace test {
namespace {

constexpr double kLeadIn = marlo::kLeadInMs / 1000;

struct Pace {
  double slowest;
  double fastest;
};
const std::map<std::string_view, Pace> kChordsPerSecond = {
    {"easy", {1, 2}}, {"medium", {2, 3.5}}, {"hard", {3.5, 6}}};

bool partsEndTogether(const marlo::Scores& song) {
  return std::all_of(song.parts.begin(), song.parts.end(),
                     [&](const auto& part) { return part->getLastExpandTick() == song.getLastExpandTick(); });
}

}  // namespace

// Events must come in time order: the last one gives the length of the song, and notes with equal
// times count as one chord. An excerpt length that is not positive means the whole song.
Chart::Chart(const marlo::Scores& song, const songs::CatalogueRow& row)
    : songEnd(song.getEvents().moments().back().time / 1000),
      playEnd(row.excerptSeconds > 0 ? row.excerptSeconds : songEnd) {
  size_t chordSize = 0;
  for (const auto& [ms, event] : song.getEvents()) {
    const double time = ms / 1000;
    // The third bar begins where the second ends.
    if (const auto* bar = event->as<marlo::PlayerMeasure>(); bar && bar->number == 3) secondBarEnd = time;
    const auto* note = event->as<marlo::PlayerNoteOn>();
    if (!note || note->track != row.track || time >= playEnd) continue;
    if (chordTimes.empty() || chordTimes.back() != time) {
      chordTimes.push_back(time);
      chordSize = 0;
    }
    largestChord = std::max(largestChord, ++chordSize);
    ++noteCount;
    // The lane is the sounding pitch modulo 4, so pitch 62 falls in lane 2.
    ++laneNotes[(note->note->getValue() + note->transposition) % laneNotes.size()];
  }
}

double Chart::chordsPerSecond() const { return static_cast<double>(chordTimes.size()) / (playEnd - kLeadIn); }

std::vector<std::string> brokenRules(const marlo::Scores& song, const songs::CatalogueRow& row) {
  const Chart chart(song, row);
  // With fewer than two chords there is no gap to measure, and the iterators below would point at
  // nothing.
  if (chart.chordTimes.size() < 2) return {"the played track has notes"};
  std::vector<double> gaps(chart.chordTimes.size());
  std::adjacent_difference(chart.chordTimes.begin(), chart.chordTimes.end(), gaps.begin());
  // The first element is skipped because adjacent_difference() copies the first time there
  // unchanged, and it is not a gap.
  const auto [shortestGap, longestGap] = std::minmax_element(gaps.begin() + 1, gaps.end());
  const double lastGap = chart.playEnd - chart.chordTimes.back();
  const Pace pace = kChordsPerSecond.at(row.difficulty);
  const bool isExcerpt = row.excerptSeconds > 0;

  // Ratios are multiplied out to stay in whole numbers. With at most two notes in a chord, 100
  // chords may hold 125 notes: 25 pairs and 75 single notes.
  const std::pair<bool, const char*> rules[] = {
      {song.parts.size() >= 3, "there are lead, bass and harmony"},
      {partsEndTogether(song), "the parts end together"},
      {!song.parts[row.track]->isPercussion(), "the played track is not the drums"},
      {!isExcerpt || (chart.songEnd >= chart.playEnd && lastGap <= 2), "an excerpt has notes up to its end"},
      {isExcerpt || (chart.songEnd - kLeadIn >= 60 && chart.songEnd <= 150),
       "a whole song lasts 60 to 150 s"},
      {chart.largestChord <= 2, "a chord has two notes at most"},
      {chart.noteCount * 4 <= chart.chordTimes.size() * 5, "three of four chords are single notes"},
      {chart.chordTimes.front() < chart.secondBarEnd, "the chart starts within two bars"},
      {std::max(*longestGap, lastGap) <= 6, "no rest is longer than 6 s"},
      {*shortestGap >= 0.1, "no two chords are closer than 100 ms"},
      {*std::min_element(chart.laneNotes.begin(), chart.laneNotes.end()) * 10 >= chart.noteCount,
       "every lane has a tenth of the notes"},
      {chart.chordsPerSecond() >= pace.slowest && chart.chordsPerSecond() <= pace.fastest,
       "the pace fits the difficulty"},
  };
  std::vector<std::string> broken;
  for (const auto& [holds, rule] : rules) {
    if (!holds) broken.emplace_back(rule);
  }
  return broken;
}

Loudness::Loudness(const std::vector<float>& stereoSamples) {
  double energy = 0;
  for (const float sample : stereoSamples) {
    peak = std::max(peak, std::abs(sample));
    energy += sample * sample;
  }
  // The energy is divided by the samples after the lead-in only, counting two channels, so the
  // silent start does not lower the mean. A mean power of 0.0001 gives -40 dB.
  decibels = 10 * std::log10(energy / (static_cast<double>(stereoSamples.size()) -
                                       kLeadIn * 2 * marlo::kSynthSampleRate));
}

}  // namespace test
