#pragma once

// What the MusicXML reader remembers of each part and each staff while it fills them.

#include <map>
#include <memory>
#include <vector>

#include "core/base/allowance.h"
#include "core/elements/bar.h"
#include "core/elements/chord.h"
#include "core/import/musicxml/part_position.h"
#include "core/score/score.h"

namespace marlo::musicxml {

/// In place of a staff number; any negative number means the same.
inline constexpr int kEveryStaff = -1;
inline constexpr int kDefaultPlayCount = 2;

struct RepeatState {
  double startPosition = 0;
  int playCount = kDefaultPlayCount;
  /// A section has begun whose start repeat is not made yet.
  bool pending = false;
  bool endingOpen = false;
  StartRepeat* start = nullptr;
  /// Set for as long as endings may follow.
  EndRepeat* end = nullptr;
  StartAlternative* ending = nullptr;
};

struct StaffTree {
  /// Puts the element on the staff, and answers it.
  template <typename Element>
  Element* addDrawable(std::unique_ptr<Element> element, double position) {
    Element* added = element.get();
    elements.spend(1);
    if (added->isBeat() && !repeat.endingOpen) repeat.end = nullptr;
    staff->addDrawable(std::move(element), position);
    return added;
  }

  int number;
  std::shared_ptr<Staff> staff;
  Allowance& elements;
  /// From written to sounding pitch, in semitones.
  int transposition = 0;
  /// Whether the key, at concert pitch, has flats.
  bool flatKey = false;
  RepeatState repeat{};
  /// They wait for the next chord of the staff.
  std::vector<std::unique_ptr<Chord>> graces{};
  /// Where each began, by slur number.
  std::map<int, Chord*> openSlurs{};
};

/// The tied chords that the last note became. The further notes of its chord join them.
struct LastChord {
  std::vector<Chord*> pieces;
  double position = 0;
};

enum class FirstRepeat { None = 0, Backward = 1, Forward = 2 };

struct ScoreTree {
  explicit ScoreTree(Allowance& allowance) : elements(allowance) {}

  /// Makes the staff when it is first asked for.
  StaffTree& get_staff_tree(int number);

  /// Visits one staff, or for kEveryStaff all that there are.
  template <typename Visitor>
  void forStaves(int number, Visitor visit) {
    if (number >= 0) return visit(get_staff_tree(number));
    for (const auto& tree : staves) visit(*tree);
  }

  /// Puts a copy of the mark on one staff or on all, at the part's position.
  void addMetaDrawable(const Drawable& mark, int number);
  /// Warns, and answers 1, while the part has given none.
  int divisionsInForce() const;
  /// Settles what is still open when the document ends.
  void finish();

  std::shared_ptr<Score> score = std::make_shared<Score>();
  Allowance& elements;
  /// In the order in which they were first asked for.
  std::vector<std::unique_ptr<StaffTree>> staves;
  PartPosition position;
  /// In a quarter note; 0 until the part gives them.
  int divisions = 0;
  FirstRepeat firstRepeat = FirstRepeat::None;
  LastChord lastChord;
};

}  // namespace marlo::musicxml
