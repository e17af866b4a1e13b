#pragma once

namespace marlo {

class Action;
class Staff;

/// Applies the action to a staff that is set up, and tidies up after it:
/// - the staff grows by whole bars, so that there is room to write after its last chord;
/// - the beats of the edited voice that the edited beat now covers go;
/// - rests fill the gaps of that voice in the bars that the edit reached.
/// Nothing else changes. The staff is then fit only to be copied. Raises MarloException beyond the limits.
void applyAndTidy(Action& action, Staff& staff);

}  // namespace marlo
