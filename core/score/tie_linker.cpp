/*
 * Ties the notes of a staff tick by tick. Each tick first settles the ties that earlier ticks left
 * open and then opens those of its own continued notes, so a note can end one tie and begin the
 * next. Three ordered sets hold numbers into one growing list, which lets each closing rule find
 * its ties by a range search.
 */
#include "core/score/tie_linker.h"

#include "core/elements/chord.h"
#include "core/score/tick_set.h"

namespace marlo {
namespace {

template <typename Visitor>
void forEachNote(const std::vector<Chord*>& chords, Visitor visit) {
  for (const Chord* chord : chords) {
    for (const auto& note : chord->getNotes()) visit(*chord, *note);
  }
}

}  // namespace

void TieLinker::link(uint32_t tick, const std::vector<Chord*>& chords) {
  // A link that a reader made would otherwise silence a note whose tie is cut here.
  forEachNote(chords, [](const Chord&, Note& note) { note.clearTieLinks(); });

  if (!byVoiceAndValue_.empty()) {
    forEachNote(chords, [&](const Chord& chord, Note& note) {
      if (!chord.grace) close(byVoiceAndValue_, chord.voice, note.getValue(), note.getValue(), &note);
    });
    // A note already tied within its voice is passed over; the others take a tie that ends exactly
    // here, whatever its voice.
    forEachNote(chords, [&](const Chord& chord, Note& note) {
      if (chord.grace || note.getTiePrevious()) return;
      close(byEndAndValue_, tick, note.getValue(), note.getValue(), &note);
    });
    // This runs last, as it cuts what no note took. At tick 480 a tie ending at 480 is cut, but
    // one ending at 960 stays open.
    for (const Chord* chord : chords) {
      if (!chord->grace) close(byVoiceAndEnd_, chord->voice, 0, tick, nullptr);
    }
  }

  forEachNote(chords, [&](const Chord& chord, Note& note) {
    if (!note.getContinued()) return;
    open({&note, chord.voice, note.getValue(), tick + toTick(chord.getTicks(), resolution_)});
  });
}

void TieLinker::finish() {
  for (const auto& [voice, value, index] : byVoiceAndValue_) ties_[index].note->untie();
}

void TieLinker::open(const Tie& tie) {
  byVoiceAndValue_.emplace(tie.voice, tie.value, ties_.size());
  byEndAndValue_.emplace(tie.end, tie.value, ties_.size());
  byVoiceAndEnd_.emplace(tie.voice, tie.end, ties_.size());
  ties_.push_back(tie);
}

void TieLinker::close(const Index& index, uint32_t first, uint32_t lowest, uint32_t highest, Note* target) {
  for (auto next = index.lower_bound({first, lowest, 0}); next != index.end();) {
    // The values are copied and the iterator moves on before the erasures below, because `index`
    // is itself one of the three sets.
    const auto [foundFirst, foundSecond, number] = *next++;
    if (foundFirst != first || foundSecond > highest) return;
    const Tie& tie = ties_[number];
    if (target) {
      tie.note->tieTo(target);
    } else {
      tie.note->untie();
    }
    byVoiceAndValue_.erase({tie.voice, tie.value, number});
    byEndAndValue_.erase({tie.end, tie.value, number});
    byVoiceAndEnd_.erase({tie.voice, tie.end, number});
  }
}

}  // namespace marlo
