/*
 * Gathers a beamed group by walking back from its last chord, and chooses the stem direction from
 * the options or the clef. init must come before setStemsDirection, which reaches only the
 * gathered chords.
 */
#include "core/elements/beam.h"

#include <algorithm>

#include "core/elements/chord.h"
#include "core/elements/key_change.h"
#include "core/layout/options.h"

namespace marlo {

void Beam::reset() {
  previous = nullptr;
  next = nullptr;
  chords_.clear();
}

void Beam::init() {
  chords_.clear();
  // The links run backwards, so the list is reversed into playing order. An owner without a
  // predecessor forms a group of one.
  for (Chord* chord = owner_; chord; chord = chord->beam.previous) chords_.push_back(chord);
  std::reverse(chords_.begin(), chords_.end());
}

void Beam::setStemDirection(const Options& options) {
  const auto automatic = [&] { return options.currentClef->getStemDirection(owner_->getPitch()); };
  if (options.stemPolicy == STEM_DIRECTION::Automatic) {
    stemDirection = automatic();
  } else if (stemDirection == STEM_DIRECTION::Opposite) {
    stemDirection = pointsUp(automatic()) ? STEM_DIRECTION::Down : STEM_DIRECTION::Up;
  } else {
    stemDirection = options.stemPolicy;
  }
}

void Beam::setStemsDirection(const Options& options) {
  setStemDirection(options);
  for (Chord* chord : chords_) chord->setStemDirection(stemDirection);
}

}  // namespace marlo
