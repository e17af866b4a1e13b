/*
 * Works out where one staff, its tablature and the rows of marks between them lie within a printed
 * line, and turns positions on the page back into pitches and strings. Measuring comes first:
 * place() reserves room from the box and the number of lyric rows gathered over the line's ticks.
 * The positions that place() stores are then read by the drawing code and by the lookups from y.
 */
#include "core/view/staff_line.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/elements/lyrics.h"
#include "core/layout/options.h"
#include "core/score/staff.h"
#include "core/view/line.h"
#include "core/view/row_stack.h"

namespace marlo {
namespace {

constexpr int kLastNumberedVerse = 90;
constexpr int kFirstUnnumberedVerse = 100;
constexpr float kLeastStaffBlock = 60;
constexpr float kLyricRowHeight = 15;
constexpr float kAboveTablature = 12;
/// Without a staff, stems and beams hang under the strings.
constexpr float kTabStemRoom = 35;

template <typename Visitor>
void forEachEntry(Staff& staff, const Line& line, Visitor visit) {
  auto& entries = staff.getByTicks();
  // Entries are ordered by tick, and both ends of the line are included.
  for (auto entry = entries.lower_bound(line.firstTick);
       entry != entries.end() && entry->first <= line.lastTick; ++entry) {
    visit(entry->second);
  }
}

/// The nearest whole number of steps; 0 before the steps have a size.
int stepsIn(double distance, double step) { return step > 0 ? truncated(std::round(distance / step)) : 0; }

}  // namespace

void StaffLine::measure() {
  box = {};
  forEachEntry(*staff, *line, [&](const ByTick& entry) { box.addForStaffBar(entry.getDimensions()); });
  prepareLyrics();
}

void StaffLine::prepareLyrics() {
  lyricRows = 0;
  if (!staff->hasLyrics()) return;
  std::map<int, std::vector<Lyrics*>> verses;
  forEachEntry(*staff, *line, [&](const ByTick& entry) {
    int unnumbered = kFirstUnnumberedVerse;
    for (Drawable* element : entry.getDrawables()) {
      Lyrics* syllable = element->as<Lyrics>();
      if (!syllable) continue;
      // Counting starts again at 100 for each tick, so the second unnumbered syllable of any tick
      // joins verse 101. These numbers lie above 90, so measuring again assigns them anew instead
      // of taking them for real verses.
      if (syllable->number == 0 || syllable->number > kLastNumberedVerse) syllable->number = unnumbered++;
      verses[syllable->number].push_back(syllable);
    }
  });
  // The map is sorted, so gaps close and unnumbered verses go last: verses 1, 3 and 100 take rows
  // 0, 1 and 2.
  for (const auto& [number, syllables] : verses) {
    for (Lyrics* syllable : syllables) syllable->row = lyricRows;
    ++lyricRows;
  }
}

void StaffLine::place(RowStack& rows, const Options& options) {
  const float s = options.scale;
  const auto placeTablature = [&] {
    setTabY(truncated(rows.y + 1.0 * kAboveTablature * s), options);
    rows.y = getTabBottom();
  };

  if (options.showsStaff()) {
    blockTop = rows.y;
    // A negative yMin is what rises above staffY, so that much room is left first; a positive one
    // must not pull the staff up.
    rows.skip(-1.0 * std::min(box.yMin, 0));
    setStaffY(rows.y, options);
    rows.skip(std::max(box.yMax, truncated(s * kLeastStaffBlock)));
    blockBottom = rows.y;
  } else {
    placeTablature();
    rows.skip(kTabStemRoom * s);
  }
  rows.skipHalfUnit();
  dynamicsY = rows.take(box.dynamicsRow);
  pedalY = rows.take(box.pedalRow);
  lyrics_.baseY = lyricsTopY = rows.take(kLyricRowHeight * lyricRows * s);
  span(SpanKind::LetRing).y = rows.take(box.letRingRow);
  span(SpanKind::PalmMute).y = rows.take(box.palmMuteRow);
  span(SpanKind::Harmonic).y = rows.take(box.harmonicRow);
  if (options.display == DisplayMode::StaffAndTablature) placeTablature();
  rows.skipHalfUnit();
}

void StaffLine::setStaffY(int y, const Options& options) {
  staffY = y;
  spacing = staffSpacing(options.scale);
}

int StaffLine::getPitch(float y) const { return stepsIn(y - getStaffMiddle(), spacing * 0.5); }

void StaffLine::setTabY(int y, const Options& options) {
  tabTopY = y;
  stringSpacing = truncated(options.scale * 12);
  // The subtraction is done in floating point, so an empty tuning gives -1, raised to 0, and does
  // not wrap round. Six strings 12 apart give 60.
  tabHeight = truncated(stringSpacing * std::max(staff->getTuning().size() - 1.0, 0.0));
}

int StaffLine::getYOfStringForTabs(int string) const {
  return truncated(tabTopY + 1.0 * string * stringSpacing);
}

int StaffLine::getString(float y, const std::vector<int>& tuning) const {
  // The lower bound is applied last, so an empty tuning answers 0 and not -1.
  return std::max(std::min(stepsIn(y - tabTopY, stringSpacing), static_cast<int>(tuning.size()) - 1), 0);
}

int StaffLine::getFirstLine(const Options& options) const {
  return options.showsStaff() ? getStaffFirstLine() : tabTopY;
}

int StaffLine::getLastLine(const Options& options) const {
  return options.showsTablature() ? getTabBottom() : staffLineY(6);
}

}  // namespace marlo
