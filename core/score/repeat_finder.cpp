#include "core/score/repeat_finder.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace marlo {
namespace {

constexpr uint32_t kShortestRun = 20;
constexpr uint32_t kLongestRun = 399;
constexpr size_t kFewestRepeats = 2;
constexpr size_t kMostRepeats = 12;

/// The ascending starts of windows that hold the same text.
using Starts = std::vector<uint32_t>;

struct Run {
  Starts starts;
  uint32_t length = 0;

  size_t score() const {
    const size_t count = starts.size();
    return count >= kFewestRepeats && count <= kMostRepeats ? count * count * length : 0;
  }

  bool beats(const Run& other) const {
    if (score() != other.score()) return score() > other.score();
    return length == other.length && starts < other.starts;
  }
};

/// Counting stops one past kMostRepeats, where the score is 0 anyway.
Run withoutOverlaps(const Starts& group, uint32_t length) {
  Run run{{}, length};
  for (auto next = group.begin(); next != group.end() && run.starts.size() <= kMostRepeats;) {
    run.starts.push_back(*next);
    next = std::lower_bound(next, group.end(), *next + length);
  }
  return run;
}

/// Makes every window one character longer, which splits the groups by that character. A window that
/// is left alone, or that reaches a barred index, can never count again and is dropped.
std::vector<Starts> lengthen(std::vector<Starts> groups, uint32_t offset, const std::string& text,
                             const std::vector<char>& barred) {
  const auto byCharacter = [&](uint32_t a, uint32_t b) { return text[a + offset] < text[b + offset]; };
  std::vector<Starts> longer;
  for (Starts& group : groups) {
    std::erase_if(group, [&](uint32_t start) { return barred[start + offset]; });
    if (!std::is_sorted(group.begin(), group.end(), byCharacter)) {
      std::stable_sort(group.begin(), group.end(), byCharacter);
    }
    for (auto first = group.begin(); first != group.end();) {
      const auto last = std::upper_bound(first, group.end(), *first, byCharacter);
      if (last - first > 1) longer.emplace_back(first, last);
      first = last;
    }
  }
  return longer;
}

}  // namespace

NamedRuns get_sections(const std::string& text, const std::string& name, const std::set<uint32_t>& used) {
  if (text.empty()) return {};
  std::vector<char> barred(text.size());
  barred.back() = true;  // A section's end index must itself be a slice.
  for (const uint32_t index : used) {
    if (index < barred.size()) barred[index] = true;
  }

  std::vector<Starts> groups(1, Starts(text.size()));
  std::iota(groups[0].begin(), groups[0].end(), 0);
  Run best;
  for (uint32_t length = 1; length <= kLongestRun && !groups.empty(); ++length) {
    groups = lengthen(std::move(groups), length - 1, text, barred);
    if (length < kShortestRun) continue;
    for (const Starts& group : groups) {
      Run run = withoutOverlaps(group, length);
      if (run.beats(best)) best = std::move(run);
    }
  }

  NamedRuns runs;
  size_t number = best.starts.size();
  for (const uint32_t start : best.starts) {
    runs.emplace(name + " " + std::to_string(number--), std::pair(start, start + best.length));
  }
  return runs;
}

}  // namespace marlo
