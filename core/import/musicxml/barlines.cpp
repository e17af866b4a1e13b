// Repeats and their endings.

#include "core/base/log.h"
#include "core/import/musicxml/measure_elements.h"

namespace marlo::musicxml {
namespace {

/// Makes the repeat signs of one staff at one bar line.
class RepeatBuilder {
 public:
  RepeatBuilder(StaffTree& tree, double position) : tree_(tree), state_(tree.repeat), position_(position) {}

  // Only remembers where the section starts. The start sign is added once the section ends, so a
  // forward repeat that is never closed leaves no sign behind.
  void beginSection(int playCount) {
    state_.startPosition = position_;
    state_.playCount = playCount;
    state_.pending = true;
  }

  // Adds both signs, the start one back at the remembered position. The end sign is returned
  // because an alternative ending has to refer to it.
  EndRepeat* endSection(int playCount) {
    state_.pending = false;
    state_.start = tree_.addDrawable(std::make_unique<StartRepeat>(playCount), state_.startPosition);
    return tree_.addDrawable(std::make_unique<EndRepeat>(state_.start), position_);
  }

  void markEnding(std::string_view type) {
    if (type == "start") {
      openEnding();
    } else if (type == "stop" || type == "discontinue") {
      closeEnding();
    } else {
      MARLO_WARNING("UNEXPECTED ENDING TYPE 2");
    }
  }

 private:
  /// A section with endings is played once for each of them.
  void openEnding() {
    // The first ending closes the section with a count of 0, and each ending then adds 1, so two
    // endings give 2. For later endings `pending` is false and the same section is used again.
    if (state_.pending) state_.end = endSection(0);
    if (!state_.end) return;
    // Ends an alternative that the file left open before the next one begins.
    closeEnding();
    state_.endingOpen = true;
    if (state_.start->times < INT32_MAX) ++state_.start->times;
    state_.ending = tree_.addDrawable(std::make_unique<StartAlternative>(state_.start, 0), position_);
  }

  // Does nothing unless an ending is open, so a stray or repeated "stop" adds no second end.
  void closeEnding() {
    if (!state_.end || !state_.endingOpen) return;
    state_.endingOpen = false;
    tree_.addDrawable(std::make_unique<EndAlternative>(state_.start, state_.ending, state_.end), position_);
  }

  StaffTree& tree_;
  // Belongs to the staff, not to the builder, so a section or an ending stays open from one bar
  // line to the next.
  RepeatState& state_;
  double position_;
};

std::string_view directionOf(Node repeat) { return repeat.attribute("direction").value(); }

}  // namespace

// The first direction found decides; later bar lines change nothing.
void noteFirstRepeat(ScoreTree& part, Node barline) {
  if (part.firstRepeat != FirstRepeat::None) return;
  const std::string_view direction = directionOf(barline.child("repeat"));
  if (direction == "backward") part.firstRepeat = FirstRepeat::Backward;
  if (direction == "forward") part.firstRepeat = FirstRepeat::Forward;
}

// When the first repeat points backward, no sign opened its section. Setting `pending` lets
// openEnding close that section; otherwise an ending that comes before the backward sign would be
// ignored.
void add_init_repeat(ScoreTree& part) {
  if (part.firstRepeat != FirstRepeat::Backward) return;
  for (const auto& tree : part.staves) tree->repeat.pending = true;
}

// Both children are collected before either is used, so their order within the element does not
// matter.
void parse_barline(ScoreTree& part, Node barline) {
  Node repeat;
  Node ending;
  readChildren(barline, on("repeat", [&](Node node) { repeat = node; }),
               on("ending", [&](Node node) { ending = node; }), passOver("bar-style"));
  const pugi::xml_attribute times = repeat.attribute("times");
  for (const auto& tree : part.staves) {
    // The voice that was read last may stop short of the bar line.
    RepeatBuilder builder(*tree, part.position.furthest());
    if (directionOf(repeat) == "forward") {
      builder.beginSection(times.as_int(kDefaultPlayCount));
    } else if (repeat && !ending) {
      // Left out when the bar line also has an ending, since openEnding has already placed the
      // section's end. Without "times", the count given at the forward sign applies.
      builder.endSection(times.as_int(tree->repeat.playCount));
    }
    if (ending) builder.markEnding(typeOf(ending));
  }
}

}  // namespace marlo::musicxml
