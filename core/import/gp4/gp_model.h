#pragma once

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// What a Guitar Pro 4 file holds, as far as the reader supports it.
namespace marlo {

class Scores;

template <typename Value>
class Nullable : public std::optional<Value> {
 public:
  using std::optional<Value>::operator=;

  Value get() const {
    if (!this->has_value()) throw std::logic_error("Value of Nullable is not set.");
    return **this;
  }
};

struct GPMeasure {
  int number = 0;
  Nullable<int> numerator;
  Nullable<int> denominator;
  bool beginRepeat = false;
  Nullable<int> numberRepeat;
  Nullable<int> numberOfAlternateEnding;
  Nullable<int> keySignatureKey;
  Nullable<int> keySignatureType;
  bool doubleBar = false;
};

struct GPTrack {
  int number = 0;
  std::string name;
  int stringNumber = 0;
  std::array<int, 7> tuning{};
  int port = 0;
  int channel = 0;
  int channelE = 0;
  int fretNumber = 0;
  int capoHeight = 0;
};

struct GPNote {
  static constexpr int kFirstString = 6;

  /// From kFirstString for the highest string down to 1 for the sixth.
  int string = 0;
  Nullable<int> duration;
  Nullable<int> tuplet;
  Nullable<int> fretNumber;
};

struct GPBeat {
  static constexpr int kWhole = -2;
  static constexpr int kSixtyFourth = 4;

  bool empty = false;
  bool rest = false;
  bool dotted = false;
  /// Each step from kWhole to kSixtyFourth halves the length.
  int duration = 0;
  Nullable<int> tuplet;
  std::string text;
  std::vector<GPNote> notes;
};

struct GPMeasureTrackPair {
  int measure = 0;
  int track = 0;
  std::vector<GPBeat> beats;
};

struct GPModel {
  /// The song, set up: one part with a guitar staff for each track. Only frets and plain note values reach
  /// it.
  std::shared_ptr<Scores> getScores() const;

  /// Writes the whole model to the log.
  void toString() const;

  std::string title;
  std::string subtitle;
  std::string interpret;
  std::string album;
  std::string author;
  std::string copyright;
  std::string writer;
  std::string instructional;
  std::vector<std::string> comments;
  bool triplet = false;
  int tempo = 0;
  int key = 0;
  int octave = 0;
  std::vector<GPMeasure> measures;
  std::vector<GPTrack> tracks;
  /// Measure by measure, and within each track by track.
  std::vector<GPMeasureTrackPair> pairs;
};

}  // namespace marlo
