/*
 * Applies edits to copies of a song and undoes them by replay. Each recorded step pairs an action
 * with the place and string settings of its staff, and the first one also keeps a clone of the
 * song before it. An undo starts from that clone, runs the steps except the last, then carries
 * over the present mix, tunings and capos. New edits and replays share one routine, so an action
 * meets the same staff settings both times.
 */
#include "core/view/editor/edit_history.h"

#include <algorithm>

#include "core/base/log.h"
#include "core/score/scores.h"
#include "core/view/editor/staff_tidying.h"

namespace marlo {
namespace {

std::shared_ptr<Scores> setUpCopy(const Scores& song) {
  std::shared_ptr<Scores> copy = song.clone();
  copy->init(true, false);
  return copy;
}

/// What the host sets is no edit, and so is not undone.
void copySettings(const Score& from, Score& to) {
  to.volume = from.volume;
  to.mute = from.mute;
  to.solo = from.solo;
  if (to.getProgram() != from.getProgram()) to.setProgram(from.getProgram());
  for (size_t index = 0; index < std::min(from.getStaffs().size(), to.getStaffs().size()); ++index) {
    const Staff& staff = *from.getStaffs()[index];
    to.getStaffs()[index]->changeTuningCapo(staff.getTuning(), staff.getCapo());
  }
}

}  // namespace

std::optional<EditHistory::Setting> EditHistory::settingOf(const Scores& song, const Staff* staff) {
  for (size_t track = 0; track < song.parts.size(); ++track) {
    const auto& staves = song.parts[track]->getStaffs();
    for (size_t index = 0; index < staves.size(); ++index) {
      if (staves[index].get() != staff) continue;
      // What is left once capo and transposition are taken off is what run hands to tunePitch: an
      // applied shift of 5 with capo 2 and no transposition gives 3.
      const int64_t shift = staff->getAppliedShift() - staff->getCapo() - staff->getTranspo();
      return Setting{track, index, staff->getTuning(), staff->getCapo(), static_cast<int>(shift)};
    }
  }
  return std::nullopt;
}

std::shared_ptr<Scores> EditHistory::run(const Step& step, std::shared_ptr<Scores> song) {
  // A step whose staff was missing changes nothing on replay.
  if (!step.setting) return song;
  const Setting& setting = *step.setting;
  Staff& staff = *song->parts.at(setting.track)->getStaffs().at(setting.staffIndex);
  staff.changeTuningCapo(setting.tuning, setting.capo);
  staff.tunePitch(setting.transposition);
  staff.prepareTabs();
  applyAndTidy(*step.action, staff);
  return setUpCopy(*song);
}

std::shared_ptr<Scores> EditHistory::apply(const Scores& song, const Staff* staff,
                                           std::unique_ptr<Action> action, bool record) {
  Step step{std::move(action), settingOf(song, staff)};
  if (!step.setting) MARLO_WARNING("not staff " + std::to_string(step.action->staffId));
  std::shared_ptr<Scores> edited = step.setting ? run(step, setUpCopy(song)) : nullptr;
  if (record) {
    // Once everything has been undone the list is empty, and the next recorded edit takes a new
    // snapshot.
    if (actions_.empty()) snapshot_ = song.clone();
    actions_.push_back(std::move(step));
  }
  return edited;
}

std::shared_ptr<Scores> EditHistory::undo(const Scores& song) {
  if (actions_.empty()) {
    MARLO_WARNING("no actions");
    return nullptr;
  }
  std::shared_ptr<Scores> earlier = setUpCopy(*snapshot_);
  // Of three actions, 0 and 1 run; of a single one, none.
  for (size_t index = 0; index + 1 < actions_.size(); ++index) earlier = run(actions_[index], earlier);
  for (size_t track = 0; track < std::min(song.parts.size(), earlier->parts.size()); ++track)
    copySettings(*song.parts[track], *earlier->parts[track]);
  earlier = setUpCopy(*earlier);  // The events depend on the programs and the strings.
  // Dropped last, because a replay that throws must leave the list whole.
  actions_.pop_back();
  return earlier;
}

}  // namespace marlo
