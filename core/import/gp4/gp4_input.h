#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/import/gp4/gp_input_base.h"
#include "core/import/gp4/gp_model.h"

namespace marlo {

/// Reads a Guitar Pro 4 file. Markers, chord diagrams, beat effects, mix changes, bends, grace notes and
/// tremolo picking are not supported: like a faulty file, they end the load with MarloException. So do a
/// content longer than a file may be, and more beats, notes and bars than a song may have.
class Gp4Input : public GpInputBase {
 public:
  void load_from_content(const std::string& content);
  std::shared_ptr<Scores> getScores() const { return model.getScores(); }

  GPModel model;

 private:
  void readInfo();
  void readLyrics();
  void readOtherInfo();
  void readBody();
  GPMeasure readMeasure();
  GPTrack readTrack();
  GPMeasureTrackPair readMeasureTrackPair();
  GPBeat readBeat();
  GPNote readNote();
  void readNoteEffects();
  /// Counts elements of the song before they are read.
  void count(uint64_t elements);

  size_t elements_ = 0;
};

}  // namespace marlo
