/*
 * Decides where playback goes after a bar line, and gives the LilyPond text of each kind. The walk
 * keeps its state in the bars: the pass in the StartRepeat, a visited flag in each EndAlternative.
 * Clones carry no links, so a copied staff needs its repeats linked again.
 */
#include "core/elements/bar.h"

#include <limits>

namespace marlo {
namespace {

unsigned jumpTo(const Bar& target, bool& noJump) {
  noJump = false;
  return target.getTick();
}

}  // namespace

// A plain bar never jumps. The 0 is only a filler, to be ignored while `noJump` is set.
unsigned Bar::getNextTick(bool& noJump) {
  noJump = true;
  return 0;
}

std::unique_ptr<Drawable> Bar::clone() const { return std::make_unique<Bar>(); }

std::string Bar::lily(bool /*plain*/, bool /*tab*/) const { return "\\bar \"|.\""; }

std::unique_ptr<Drawable> EndMesure::clone() const { return std::make_unique<EndMesure>(); }

std::string EndMesure::lily(bool /*plain*/, bool /*tab*/) const { return "% endMesure\n"; }

// Only the play count is copied. The pass and the number of linked end repeats start from their
// defaults.
std::unique_ptr<Drawable> StartRepeat::clone() const { return std::make_unique<StartRepeat>(times); }

std::string StartRepeat::lily(bool /*plain*/, bool /*tab*/) const {
  // One block for each end repeat that will close one.
  std::string text;
  for (unsigned block = 0; block < endCount; ++block) {
    text += (block == 0 ? "\n" : " \n") + ("\\repeat volta " + std::to_string(times) + " {\n");
  }
  return text;
}

std::unique_ptr<Drawable> StartAlternative::clone() const {
  return std::make_unique<StartAlternative>(nullptr, number);
}

std::string StartAlternative::lily(bool /*plain*/, bool /*tab*/) const {
  return std::string(first ? "\n\\alternative { \n" : "") + "{ % alternative field\n";
}

// The first visit to an ending that is not the last jumps back. Later visits, and endings without
// a linked start, let the walk run on.
unsigned EndAlternative::getNextTick(bool& noJump) {
  if (visited || !startRepeat) return Bar::getNextTick(noJump);
  visited = true;
  return last_ ? Bar::getNextTick(noJump) : jumpTo(*startRepeat, noJump);
}

std::unique_ptr<Drawable> EndAlternative::clone() const {
  auto copy = std::make_unique<EndAlternative>(nullptr, nullptr, nullptr);
  copy->setLast(last_);
  return copy;
}

std::string EndAlternative::lily(bool /*plain*/, bool /*tab*/) const {
  return "} %end alternative field\n" + std::string(last_ ? " \n} % end alternative block\n" : "");
}

void EndRepeat::addAlternative(StartAlternative* alternative) {
  if (alternatives_.empty()) alternative->first = true;
  alternatives_.push_back(alternative);
  alternative->number = static_cast<unsigned>(alternatives_.size());
}

// The previous holder of the last mark gives it up, so after three calls only the third end has
// it.
void EndRepeat::addEndAlternative(EndAlternative* end) {
  if (endAlternatives_.empty()) {
    end->setFirst(true);
  } else {
    endAlternatives_.back()->setLast(false);
  }
  end->setLast(true);
  endAlternatives_.push_back(end);
}

StartAlternative* EndRepeat::getAlternativeOf(unsigned number) const {
  return number >= 1 && number <= alternatives_.size() ? alternatives_[number - 1] : nullptr;
}

// Played twice without endings, pass 1 jumps back and pass 2 goes on. With two endings, pass 1
// goes to ending 1 and pass 2 to ending 2, whatever `times` says. The counter stops at the largest
// int rather than overflow.
unsigned EndRepeat::getNextTick(bool& noJump) {
  if (!startRepeat) return Bar::getNextTick(noJump);
  const int pass = startRepeat->pass;
  if (pass < std::numeric_limits<int>::max()) ++startRepeat->pass;
  if (const StartAlternative* ending = getAlternativeOf(static_cast<unsigned>(pass)))
    return jumpTo(*ending, noJump);
  return pass < startRepeat->times ? jumpTo(*startRepeat, noJump) : Bar::getNextTick(noJump);
}

std::unique_ptr<Drawable> EndRepeat::clone() const { return std::make_unique<EndRepeat>(nullptr); }

// Closes one of the blocks that StartRepeat::lily opens, which is why that one counts its end
// repeats.
std::string EndRepeat::lily(bool /*plain*/, bool /*tab*/) const { return " \n} % end volta\n"; }

}  // namespace marlo
