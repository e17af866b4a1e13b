#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/view/editor/action.h"

namespace marlo {

class Scores;

/// The actions made so far and the song before them. Undo does not invert an action: it replays the others.
/// The songs that go in are left as they are, and those that come out are new and set up. A song beyond the
/// limits raises MarloException, and the history then stays as it was.
class EditHistory {
 public:
  /// The song after the action, whose staff is `staff`. Empty, with a warning, when the song lacks that
  /// staff.
  std::shared_ptr<Scores> apply(const Scores& song, const Staff* staff, std::unique_ptr<Action> action,
                                bool record);
  /// The song before the last recorded action, with the mix, tunings and capos that it has now.
  /// Empty, with a warning, when there is nothing to undo.
  std::shared_ptr<Scores> undo(const Scores& song);

 private:
  /// Where an action was made, and how that staff was shown then: its pitches and frets are those seen.
  struct Setting {
    size_t track;
    size_t staffIndex;
    std::vector<int> tuning;
    int capo;
    int transposition;
  };

  struct Step {
    std::unique_ptr<Action> action;
    std::optional<Setting> setting;  ///< Empty when the staff was missing.
  };

  static std::optional<Setting> settingOf(const Scores& song, const Staff* staff);
  /// Uses `song` up.
  static std::shared_ptr<Scores> run(const Step& step, std::shared_ptr<Scores> song);

  std::shared_ptr<Scores> snapshot_;
  std::vector<Step> actions_;
};

}  // namespace marlo
