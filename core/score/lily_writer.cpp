// Writes a part as LilyPond text: a block for each staff, and in it a context for each voice.

#include <algorithm>
#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "core/base/error.h"
#include "core/base/limits.h"
#include "core/elements/lily_names.h"
#include "core/elements/pitches.h"
#include "core/elements/rest.h"
#include "core/score/score.h"

namespace marlo {
namespace {

constexpr std::array<std::string_view, 4> kVoiceCommands = {"\\voiceOne ", "\\voiceTwo ", "\\voiceThree ",
                                                            "\\voiceFour "};

/// Beats that follow one another without overlap, in time order.
struct BeatRun {
  std::vector<const Beat*> beats;
  uint32_t end = 0;
};

/// One walk over the ticks of a staff, which writes one context.
struct Pass {
  size_t index;
  /// Null in the last pass, which carries the time signatures.
  const BeatRun* run;
  bool plain;
  bool tab;
};

/// A run for each voice. Text can only put one beat after another, so a beat that begins while its
/// voice still sounds goes into a further run.
std::map<uint32_t, std::vector<BeatRun>> runsByVoice(const Staff& staff) {
  std::map<uint32_t, std::vector<BeatRun>> voices;
  for (const uint32_t voice : staff.getVoices()) voices[voice].emplace_back();
  size_t runCount = voices.size();
  for (const auto& [tick, entry] : staff.getByTicks()) {
    for (const Drawable* element : entry.getDrawables()) {
      const Beat* beat = element->as<Beat>();
      if (!beat) continue;
      std::vector<BeatRun>& runs = voices[beat->voice];
      auto run = runs.begin();
      while (run != runs.end() && run->end > tick) ++run;
      if (run == runs.end()) {
        run = runs.emplace(run);
        ++runCount;
      }
      if (runCount > limits::kMaxWrittenVoices) raise_exception("Too many voices to write as text");
      run->beats.push_back(beat);
      run->end = tick + toTick(beat->getTicks(), staff.getResolution());
    }
  }
  return voices;
}

template <typename Iterator, typename TextOf>
std::string joined(Iterator first, Iterator last, TextOf textOf) {
  std::string text;
  for (Iterator item = first; item != last; ++item) text += (item == first ? "" : " ") + textOf(*item);
  return text;
}

std::string tuningLine(const std::vector<int>& tuning, const Pass& pass) {
  if (tuning.empty() || (pass.plain && !pass.tab)) return "";
  if (pass.plain) {
    const auto pitch = [](int midi) { return midi_to_lily(midi); };
    return "\\set Staff.stringTunings = \\stringTuning <" + joined(tuning.rbegin(), tuning.rend(), pitch) +
           ">\n";
  }
  const auto offset = [](int midi) { return std::to_string(int64_t{midi} - kMiddleC); };
  return "\\set TabStaff.stringTunings = #'(" + joined(tuning.begin(), tuning.end(), offset) + ")\n";
}

std::string contextOpening(const Staff& staff, const Pass& pass) {
  std::string text = pass.tab ? "\\context TabVoice" : "\\context Voice";
  text += " = \"voicen" + std::to_string(pass.index) + "\"{\n";
  if (!pass.plain) text += "\\capo " + std::to_string(staff.getCapo()) + "\n";
  text += tuningLine(staff.getTuning(), pass);
  text += kVoiceCommands[pass.index % kVoiceCommands.size()];
  if (staff.getTranspo() != 0) {
    // A pitch name grows with its octave, and a dump may hold any number here.
    const int semitones = std::clamp(staff.getTranspo(), -kMiddleC, 127);
    text += "\\transposition " + midi_to_lily(kMiddleC + semitones) + " ";
  }
  return text;
}

std::string spacerText(uint32_t ticks, uint32_t resolution, const Pass& pass) {
  NoteDuration duration(4, 0);
  duration.setTicks(ticks, resolution);
  return Rest(duration, false).lily(pass.plain, pass.tab) + " ";
}

/// What the pass writes for an element that is no beat.
std::string markText(const Drawable& mark, const Pass& pass) {
  const ElementKind kind = mark.whoAmI();
  if ((kind == ElementKind::TimeSignature) == (pass.run != nullptr)) return "";
  // These hang on a note in LilyPond, so a spacer without length carries them, once.
  const bool needsCarrier =
      kind == ElementKind::Tempo || kind == ElementKind::Lyrics || kind == ElementKind::Direction;
  if (needsCarrier && pass.index != 0) return "";
  const std::string text = mark.lily(pass.plain, pass.tab);
  if (text.empty()) return "";
  return (needsCarrier ? "s4*0 " : "") + text + " ";
}

std::string contextText(const Staff& staff, const Pass& pass) {
  std::string text = contextOpening(staff, pass);
  uint32_t writtenUntil = 0;
  size_t nextBeat = 0;
  for (const auto& [tick, entry] : staff.getByTicks()) {
    if (writtenUntil < tick) text += spacerText(tick - writtenUntil, staff.getResolution(), pass);
    uint32_t length = 0;
    for (const Drawable* element : entry.getDrawables()) {
      const Beat* beat = element->as<Beat>();
      if (!beat) {
        text += markText(*element, pass);
      } else if (pass.run && nextBeat < pass.run->beats.size() && beat == pass.run->beats[nextBeat]) {
        ++nextBeat;
        length = toTick(beat->getTicks(), staff.getResolution());
        text += beat->lily(pass.plain, pass.tab) + " ";
      }
    }
    writtenUntil = std::max(writtenUntil, tick + length);
  }
  return text + "\n}\n";
}

std::string staffBlocks(const Score& part, bool plain, bool tab, bool tabFullNotation) {
  std::string text;
  for (const auto& staff : part.getStaffs()) text += staff->lily(plain, tab, tabFullNotation);
  return text;
}

}  // namespace

std::string Staff::lily(bool plain, bool tab, bool tabFullNotation) const {
  std::string text = tab ? "\\new TabStaff <<\n" : "\\new Staff <<\n";
  if (tab && tabFullNotation) text += "\\tabFullNotation\n";
  size_t index = 0;
  for (const auto& [voice, runs] : runsByVoice(*this)) {
    for (const BeatRun& run : runs) text += contextText(*this, {index++, &run, plain, tab});
  }
  return text + contextText(*this, {index, nullptr, plain, tab}) + "\n>>\n\n";
}

std::string Score::lily(bool wrap, bool withoutHeader) const {
  const std::string blocks = staves_.empty() ? "\\new Staff {}\n" : staffBlocks(*this, wrap, false, false);
  return (withoutHeader ? "" : lily_header()) + (wrap ? "\n<<\n" + blocks + "\n>>\n" : blocks);
}

std::string Score::print(bool staves, bool tabs, int /*unused*/) const {
  return (staves ? staffBlocks(*this, true, false, false) : "") +
         (tabs ? staffBlocks(*this, true, true, !staves) : "");
}

}  // namespace marlo
