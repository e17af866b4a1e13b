#include "core/io/lily/voice_pool.h"

#include <algorithm>
#include <limits>

#include "core/elements/chord.h"

namespace marlo {
namespace {

constexpr double kSilent = -std::numeric_limits<double>::infinity();
/// The end that a voice shows in the tree while no music may take it.
constexpr double kUnavailable = std::numeric_limits<double>::infinity();

bool holdsTie(const Chord& chord) {
  const auto& notes = chord.getNotes();
  return std::any_of(notes.begin(), notes.end(), [](const auto& note) { return note->getContinued(); });
}

/// Whether a tie from `tied` can go on to a note of `next`.
bool tiesInto(const Chord& tied, const Chord& next) {
  for (const auto& from : tied.getNotes()) {
    if (!from->getContinued()) continue;
    for (const auto& to : next.getNotes()) {
      if (to->getValue() == from->getValue()) return true;
    }
  }
  return false;
}

}  // namespace

std::optional<unsigned> VoicePool::reuse(double start) {
  if (leaves_ == 0 || !(ends_[1] <= start)) return std::nullopt;
  size_t node = 1;
  while (node < leaves_) node = ends_[2 * node] <= start ? 2 * node : 2 * node + 1;
  return take(node - leaves_, /*resumed=*/false);
}

std::optional<unsigned> VoicePool::resume(unsigned number, double start) {
  const Voice* voice = find(number);
  if (!voice) return std::nullopt;
  const auto index = static_cast<size_t>(voice - voices_.data());
  if (!(keyOf(index) <= start)) return std::nullopt;
  return take(index, /*resumed=*/true);
}

unsigned VoicePool::take(size_t index, bool resumed) {
  Voice& voice = voices_[index];
  voice.released = false;
  voice.sounded = false;
  voice.tiedOver = voice.last && holdsTie(*voice.last);
  voice.resumed = resumed;
  update(index);
  return voice.number;
}

void VoicePool::add(unsigned number) {
  voices_.push_back({number, kSilent, nullptr, kSilent, false, false, false, false, false, false});
  if (voices_.size() > leaves_) {
    rebuild();
  } else {
    update(voices_.size() - 1);
  }
}

bool VoicePool::close(unsigned number) {
  const Voice* voice = find(number);
  return voice && voice->sounded;
}

void VoicePool::release(unsigned number) {
  Voice* voice = find(number);
  if (!voice || voice->retired) return;
  voice->released = true;
  update(static_cast<size_t>(voice - voices_.data()));
}

bool VoicePool::keep(unsigned number) {
  Voice* voice = find(number);
  if (!voice || voice->kept) return false;
  voice->kept = true;
  update(static_cast<size_t>(voice - voices_.data()));
  return true;
}

void VoicePool::letGo(unsigned number) {
  Voice* voice = find(number);
  if (!voice) return;
  voice->kept = false;
  update(static_cast<size_t>(voice - voices_.data()));
}

void VoicePool::sound(unsigned number, double end, const Chord* chord) {
  Voice* voice = find(number);
  if (!voice) return;
  // An end that is not a number leaves the voice as it was.
  voice->end = std::max(voice->end, end);
  voice->sounded = true;
  if (chord) {
    voice->last = chord;
    voice->lastEnd = end;
  }
  update(static_cast<size_t>(voice - voices_.data()));
}

bool VoicePool::admits(unsigned number, double where, const Chord* chord) {
  Voice* voice = find(number);
  if (!voice || !voice->tiedOver) return true;
  voice->tiedOver = false;
  // A tie goes on past rests to the next chord of its voice. Where the tied chord ends, the music that goes
  // on with the voice is what the tie was written for; other music, or later, a note of its pitch was never
  // meant to be tied.
  if (chord && ((voice->resumed && where == voice->lastEnd) || !tiesInto(*voice->last, *chord))) return true;
  voice->retired = true;
  update(static_cast<size_t>(voice - voices_.data()));
  return false;
}

VoicePool::Voice* VoicePool::find(unsigned number) {
  const auto found =
      std::lower_bound(voices_.begin(), voices_.end(), number,
                       [](const Voice& voice, unsigned wanted) { return voice.number < wanted; });
  return found != voices_.end() && found->number == number ? &*found : nullptr;
}

double VoicePool::keyOf(size_t index) const {
  const Voice& voice = voices_[index];
  return voice.released && !voice.kept && !voice.retired ? voice.end : kUnavailable;
}

void VoicePool::update(size_t index) {
  size_t node = leaves_ + index;
  ends_[node] = keyOf(index);
  for (node /= 2; node > 0; node /= 2) ends_[node] = std::min(ends_[2 * node], ends_[2 * node + 1]);
}

void VoicePool::rebuild() {
  leaves_ = std::max<size_t>(1, leaves_);
  while (leaves_ < voices_.size()) leaves_ *= 2;
  ends_.assign(2 * leaves_, kUnavailable);
  for (size_t index = 0; index < voices_.size(); ++index) ends_[leaves_ + index] = keyOf(index);
  for (size_t node = leaves_ - 1; node > 0; --node)
    ends_[node] = std::min(ends_[2 * node], ends_[2 * node + 1]);
}

}  // namespace marlo
