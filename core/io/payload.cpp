#include "core/io/payload.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <utility>

#include "core/base/base64.h"
#include "core/base/bzip2.h"
#include "core/base/error.h"
#include "core/base/limits.h"
#include "core/base/log.h"
#include "core/base/log_repeats.h"
#include "core/dump/dump.h"
#include "core/io/lily/parser.h"
#include "core/view/manager/abstract_score_manager.h"

namespace marlo {
namespace {

using Parts = std::vector<std::shared_ptr<Score>>;

constexpr uint32_t kFirstResolution = 4;
constexpr size_t kLargestBzip2Block = 900'000;
constexpr std::string_view kBzip2Signature = "BZh";
constexpr std::string_view kBase64Bzip2Signature = "Qlpo";
constexpr std::string_view kBase64Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
/// A payload made only of these is taken for base64 text.
constexpr std::string_view kBase64Characters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=!";

/// Each dump keeps to its own limits, but a song may have many.
void chargeFor(const Score& part, ReadingBudget& budget) {
  budget.stavesAndParts.spend(1 + part.getStaffs().size());
  for (const auto& staff : part.getStaffs())
    budget.elements.spend(staff->getDrawables().size() + staff->countSymbols());
}

/// Who a warning is about: the track by its name, or by its place in the song when it has none.
std::string trackCalled(const std::vector<std::string>& names, size_t index) {
  return index < names.size() ? "The track \"" + names[index] + "\"" : "Track " + std::to_string(index);
}

/// Where the reading of a base64 text stops while more of its data follows; npos when it reads to the end,
/// or stops only at padding.
size_t base64BreakOff(const std::string& text) {
  const size_t stop = text.find_first_not_of(kBase64Alphabet);
  return stop != std::string::npos && text.find_first_of(kBase64Alphabet, stop) != std::string::npos
             ? stop
             : std::string::npos;
}

std::string characterAt(size_t index) { return "character " + std::to_string(index + 1); }

/// The text of a bzip2 layer; empty, with `damage` saying why, when the stream cannot be unpacked whole. It
/// may unpack to no more than the song still may hold.
std::string unpack(const std::string& stream, ReadingBudget& budget, const std::string& track,
                   std::string& damage) {
  const size_t most = std::min(limits::kMaxUnpackedBytes, budget.payloadBytes.left());
  Bzip2Text text = unpack_bzip2(stream, most);
  if (text.failure == Bzip2Failure::TooLarge) {
    // Beyond what the song may still hold the budget refuses the stream, and beyond the bound of one stream
    // this does.
    budget.payloadBytes.spend(uint64_t{most} + 1);
    raise_exception(track + " unpacks to more than " + std::to_string(limits::kMaxUnpackedBytes >> 20) +
                    " MB");
  }
  // A stream of a few bytes can make the library decode a whole block before it gives up, and one that is
  // damaged late costs what came out before.
  if (text.bytes.empty() || text.failure != Bzip2Failure::None)
    budget.payloadBytes.spend(std::max(text.bytes.size(), kLargestBzip2Block));
  if (text.failure == Bzip2Failure::None) return std::move(text.bytes);
  damage = text.failure == Bzip2Failure::CutShort ? "its bzip2 data ends early" : "its bzip2 data is damaged";
  return {};
}

/// The parts of one payload. When one of its encodings cannot be taken off, there are none, and `damage`
/// says why.
Parts decode(std::string payload, bool& contentFlag, const std::string& name, ReadingBudget& budget,
             const std::string& track, std::string& damage) {
  for (int layers = 0; !payload.empty(); ++layers) {
    if (layers > limits::kMaxEncodingLayers) {
      raise_exception("A payload has more than " + std::to_string(limits::kMaxEncodingLayers) + " encodings");
    }
    if (payload.starts_with(kDumpSignature)) {
      auto part = std::make_shared<Score>();
      contentFlag = loadMemdump(*part, payload);
      chargeFor(*part, budget);
      return {part};
    }
    if (payload.starts_with(kBase64Bzip2Signature)) {
      const size_t breakOff = base64BreakOff(payload);
      payload = unpack(base64_decode(payload), budget, track, damage);
      if (!damage.empty() && breakOff != std::string::npos)
        damage = "its base64 text breaks off at " + characterAt(breakOff) + ", and " + damage;
    } else if (payload.starts_with(kBzip2Signature)) {
      payload = unpack(payload, budget, track, damage);
    } else if (payload.find_first_not_of(kBase64Characters) == std::string::npos) {
      const size_t breakOff = base64BreakOff(payload);
      payload = base64_decode(payload);
      if (payload.empty()) {
        damage = "its base64 text decodes to nothing";
      } else if (breakOff != std::string::npos) {
        MARLO_WARNING(track + " is read only up to " + characterAt(breakOff) +
                      " of its base64 text, where it breaks off");
      }
    } else {
      contentFlag = true;
      return Parser(std::move(payload), name, /*init_scores=*/false, 0, budget).parse()->parts;
    }
    if (!damage.empty()) return {};
    budget.payloadBytes.spend(payload.size());
  }
  return {};
}

struct Song {
  std::shared_ptr<Scores> scores;
  /// The payloads, by index, that are left out.
  std::vector<size_t> leftOut;
};

/// A track whose encodings cannot be taken off is left out with a warning; when every track is, the song
/// cannot be read at all.
Song songOf(const std::vector<std::string>& payloads, const std::vector<std::string>& names,
            const std::string& name, bool splitVoices) {
  const LogRepeats repeats;
  Song song{std::make_shared<Scores>(kFirstResolution), {}};
  ReadingBudget budget;
  bool contentFlag = false;
  for (size_t index = 0; index < payloads.size(); ++index) {
    const std::string track = trackCalled(names, index);
    std::string damage;
    const Parts parts = decode(payloads[index], contentFlag, name, budget, track, damage);
    if (!damage.empty()) {
      MARLO_WARNING(track + " is left out: " + damage);
      song.leftOut.push_back(index);
    }
    song.scores->parts.insert(song.scores->parts.end(), parts.begin(), parts.end());
  }
  if (!payloads.empty() && song.leftOut.size() == payloads.size())
    raise_exception("No track of the song can be unpacked");
  song.scores->init(contentFlag, splitVoices);
  return song;
}

/// The entries of the tracks that are not left out.
template <typename Entry>
std::vector<Entry> without(const std::vector<Entry>& entries, const std::vector<size_t>& leftOut) {
  std::vector<Entry> kept;
  for (size_t index = 0; index < entries.size(); ++index) {
    if (std::ranges::find(leftOut, index) == leftOut.end()) kept.push_back(entries[index]);
  }
  return kept;
}

}  // namespace

Parts convertScoreBase(const std::string& payload, bool& contentFlag, const std::string& name) {
  const LogRepeats repeats;
  ReadingBudget budget;
  std::string damage;
  const std::string track = "The payload";
  Parts parts = decode(payload, contentFlag, name, budget, track, damage);
  if (!damage.empty()) MARLO_WARNING(track + " is left out: " + damage);
  return parts;
}

std::shared_ptr<Scores> convertScores(const std::vector<std::string>& payloads, const std::string& name,
                                      bool splitVoices) {
  return songOf(payloads, {}, name, splitVoices).scores;
}

std::vector<size_t> addScores(AbstractScoreManager& manager, const std::vector<std::string>& payloads,
                              const std::vector<std::string>& names, const std::vector<int>& programs,
                              bool splitVoices) {
  const LogRepeats repeats;
  const Song song = songOf(payloads, names, "", splitVoices);
  // The parts after a track that is left out still take the names and programs of their own tracks.
  const std::vector<std::string> keptNames = without(names, song.leftOut);
  const std::vector<int> keptPrograms = without(programs, song.leftOut);
  const auto& parts = song.scores->parts;
  for (size_t part = 0; part < parts.size(); ++part) {
    if (part < keptNames.size()) parts[part]->trackName = keptNames[part];
    if (part < keptPrograms.size()) parts[part]->setProgram(keptPrograms[part]);
  }
  manager.add(song.scores);
  return song.leftOut;
}

std::vector<size_t> addScores(AbstractScoreManager& manager, const std::vector<std::string>& payloads) {
  std::vector<std::string> names;
  while (names.size() < payloads.size()) names.push_back(std::to_string(names.size()));
  return addScores(manager, payloads, names, std::vector<int>(payloads.size()), false);
}

}  // namespace marlo
