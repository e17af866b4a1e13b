#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/canvas/palette.h"
#include "core/view/editor/button_type.h"
#include "core/view/editor/edit_history.h"
#include "core/view/manager/key.h"
#include "core/view/selectable.h"

namespace marlo {

class AbstractScoreManager;
class NoteDuration;
class ScoreGui;

/// Edits the song of a score manager, in the view that is shown. It tells its state through the manager's
/// edit-button hooks and marks the overlay and marks canvases of the printed lines. Every edit and every
/// undo replaces the manager's song and view. Game thread only.
class ScoreEditor {
 public:
  using Target = std::shared_ptr<SelectableObject>;

  /// What lies under the pointer.
  struct Spot {
    StaffLine* staffLine = nullptr;  ///< Null outside the lines.
    bool onTab = false;
    uint32_t tick = 0;
    int columnX = 0;
  };

  /// `viewRef` is the manager's own field, so that the editor always sees the view of the moment.
  ScoreEditor(const std::shared_ptr<ScoreGui>& viewRef, AbstractScoreManager& manager);

  // Buttons, keys and the menu (score_editor.cpp)

  void onButton(ButtonType button);
  void keyPress(Key key, uint32_t modifiers);
  /// Types a digit of the open fret entry, or ends it with kEndOfFret. Gives the action once it is complete.
  std::unique_ptr<Action> tabKey(int digit);
  /// Each of these sets the current value, and gives the action that passes it to the selected target, if
  /// any.
  std::unique_ptr<Action> setDuration(uint16_t base, bool dotted);
  std::unique_ptr<Action> setAccidental(int accidental);
  void setDuration(const NoteDuration& duration);
  void drawMenu();
  void drawMenuNote();

  /// An edit that would take the song beyond the limits is logged and left out.
  void applyAction(std::unique_ptr<Action> action, bool record);
  void cancelLastAction();
  /// For when the song has changed in a way that replaying would take back.
  void forgetActions() { history_ = {}; }

  // The selection (score_editor_selection.cpp)

  const Target& getSelected() const { return selected_; }
  void setSelectable(Target target);
  /// Finds the selection again when the view has been rebuilt, or drops it.
  void verifyLastSelectable();
  Target getFromNewScore(const Target& target) const;
  /// The neighbours in the same staff and voice, or none.
  Target getNextSelectable(const Target& target) const;
  Target getPreviousSelectable(const Target& target) const;
  Target getSelectable(int x, int y) const;
  /// Moves on to the staff's next tick at which the current voice is free to start a beat.
  void selectSelectableNextTick();

  // The pointer and the marks (score_editor_pointer.cpp)

  void selectOnScoreMousePress(int x, int y);
  void selectOnScoreMouse(int x, int y);
  void selectOnScoreMouseRelease(int x, int y);
  Spot get(int x, int y) const;
  static void highlight(SelectableObject& target, CANVAS_COLOR colour);
  void refresh(bool withMenu);

  static constexpr int kEndOfFret = -1;

 private:
  static constexpr int kNoFretEntry = -1;

  std::unique_ptr<Action> actionOf(ButtonType button);
  std::unique_ptr<Action> actionOf(Key key, uint32_t modifiers);
  /// At the current tick, staff and voice; `pitch` is a diatonic number.
  std::unique_ptr<Action> newNote(int pitch) const;
  /// Shows the song that `change` makes of the present one, if it makes any.
  void changeSong(const std::function<std::shared_ptr<Scores>(const Scores&)>& change);

  /// The staff of the view with that id, or null.
  Staff* shownStaff(uint8_t id) const;
  uint32_t resolution() const;
  /// Works on in the first voice of that staff.
  void moveTo(const Staff& staff);
  const SelectableNote* selectedNote() const;
  /// Makes the value and the accidental of the selected target the current ones.
  void adoptValues();
  /// The first target of the view, in the order of its lines, that `wanted` picks.
  Target findTarget(const std::function<bool(const Target&)>& wanted) const;

  void drawHover(const Spot& spot, int x, int y) const;
  void drawFretEntry() const;

  ButtonType tool_ = ButtonType::Select;
  uint16_t base_ = 4;
  bool dotted_ = false;
  bool restSelected_ = false;
  int accidental_ = 0;
  bool mouseDown_ = false;
  int fretBoxX_ = 0;
  int fretBoxY_ = 0;
  int pendingFret_ = kNoFretEntry;
  int stringIndex_ = 0;
  uint32_t currentTick_ = 0;
  uint8_t currentStaffId_ = 0;
  uint32_t currentVoice_ = 1;
  Target selected_;
  EditHistory history_;
  const std::shared_ptr<ScoreGui>& view_;
  AbstractScoreManager& manager_;
};

}  // namespace marlo
