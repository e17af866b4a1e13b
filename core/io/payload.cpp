#include "core/io/payload.h"

#include <string_view>
#include <utility>

#include "core/base/base64.h"
#include "core/base/bzip2.h"
#include "core/base/error.h"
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
constexpr std::string_view kBase64Characters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=!";

/// Each dump keeps to its own limits, but a song may have many.
void chargeFor(const Score& part, ReadingBudget& budget) {
  budget.stavesAndParts.spend(1 + part.getStaffs().size());
  for (const auto& staff : part.getStaffs())
    budget.elements.spend(staff->getDrawables().size() + staff->countSymbols());
}

std::string unpack(const std::string& stream, ReadingBudget& budget) {
  std::string bytes = decompress_bzip2(stream);
  // A stream of a few bytes can make the library decode a whole block before it gives up.
  if (bytes.empty()) budget.payloadBytes.spend(kLargestBzip2Block);
  return bytes;
}

Parts decode(std::string payload, bool& contentFlag, const std::string& name, ReadingBudget& budget) {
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
      payload = unpack(base64_decode(payload), budget);
    } else if (payload.starts_with(kBzip2Signature)) {
      payload = unpack(payload, budget);
    } else if (payload.find_first_not_of(kBase64Characters) == std::string::npos) {
      payload = base64_decode(payload);
    } else {
      contentFlag = true;
      return Parser(std::move(payload), name, /*init_scores=*/false, 0, budget).parse()->parts;
    }
    budget.payloadBytes.spend(payload.size());
  }
  return {};
}

}  // namespace

Parts convertScoreBase(const std::string& payload, bool& contentFlag, const std::string& name) {
  const LogRepeats repeats;
  ReadingBudget budget;
  return decode(payload, contentFlag, name, budget);
}

std::shared_ptr<Scores> convertScores(const std::vector<std::string>& payloads, const std::string& name,
                                      bool splitVoices) {
  const LogRepeats repeats;
  auto song = std::make_shared<Scores>(kFirstResolution);
  ReadingBudget budget;
  bool contentFlag = false;
  for (const std::string& payload : payloads) {
    const Parts parts = decode(payload, contentFlag, name, budget);
    song->parts.insert(song->parts.end(), parts.begin(), parts.end());
  }
  song->init(contentFlag, splitVoices);
  return song;
}

void addScores(AbstractScoreManager& manager, const std::vector<std::string>& payloads,
               const std::vector<std::string>& names, const std::vector<int>& programs, bool splitVoices) {
  const LogRepeats repeats;
  const std::shared_ptr<Scores> song = convertScores(payloads, "", splitVoices);
  for (size_t track = 0; track < song->parts.size(); ++track) {
    if (track < names.size()) song->parts[track]->trackName = names[track];
    if (track < programs.size()) song->parts[track]->setProgram(programs[track]);
  }
  manager.add(song);
}

void addScores(AbstractScoreManager& manager, const std::vector<std::string>& payloads) {
  std::vector<std::string> names;
  while (names.size() < payloads.size()) names.push_back(std::to_string(names.size()));
  addScores(manager, payloads, names, std::vector<int>(payloads.size()), false);
}

}  // namespace marlo
