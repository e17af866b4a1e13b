/*
 * Walks lists of bar lines as playback would and checks where each visit leads, then checks the
 * LilyPond text that the same kinds of bars write. Passes are counted between visits, so one bar
 * listed twice may answer differently, and the order inside a list is part of each case.
 */
#include "core/elements/bar.h"

#include <gmock/gmock.h>

namespace marlo {
namespace {

using testing::ElementsAre;

constexpr int kGoesOn = -1;

/// Where the playback walk is sent at each of the bar lines in turn.
std::vector<int> visit(std::initializer_list<Bar*> bars) {
  std::vector<int> targets;
  for (Bar* bar : bars) {
    // Reset for each bar, so only a bar that raises the flag itself counts as passed.
    bool noJump = false;
    const unsigned tick = bar->getNextTick(noJump);
    targets.push_back(noJump ? kGoesOn : static_cast<int>(tick));
  }
  return targets;
}

TEST(Repeat, LeadsBackUntilItsPassesAreUsedUp) {
  StartRepeat start(3);
  start.setTick(4);
  EndRepeat end(&start);
  EndRepeat orphan(nullptr);
  EXPECT_THAT(visit({&start, &orphan, &end, &end, &end}), ElementsAre(kGoesOn, kGoesOn, 4, 4, kGoesOn));

  // The copy sits at tick 0, not 4, and the end that had used up its jumps has two again.
  const auto copy = start.clone();
  end.startRepeat = copy->as<StartRepeat>();
  EXPECT_THAT(visit({&end, &end, &end}), ElementsAre(0, 0, kGoesOn));
  EXPECT_EQ(copy->as<EndRepeat>(), nullptr);
}

TEST(Repeat, OpensOneBlockForEachOfItsEnds) {
  StartRepeat start(3);
  start.endCount = 2;
  EXPECT_EQ(start.lily(false, false), "\n\\repeat volta 3 {\n \n\\repeat volta 3 {\n");
  start.endCount = 0;
  EXPECT_EQ(start.lily(false, false), "");
}

TEST(Repeat, SendsEachPassToItsEnding) {
  StartRepeat start(5);
  EndRepeat end(&start);
  StartAlternative first(&start, 0);
  StartAlternative second(&start, 0);
  EndAlternative firstEnd(&start, &first, &end);
  EndAlternative secondEnd(&start, &second, &end);
  start.setTick(2);
  first.setTick(4);
  second.setTick(8);
  end.addAlternative(&first);
  end.addEndAlternative(&firstEnd);
  end.addAlternative(&second);
  end.addEndAlternative(&secondEnd);

  // Five passes are allowed, but two endings need one jump back: to 4, back to 2, to 8, then on.
  EXPECT_THAT(visit({&end, &firstEnd, &end, &secondEnd, &firstEnd}), ElementsAre(4, 2, 8, kGoesOn, kGoesOn));

  std::string text;
  for (const Bar* bar : std::initializer_list<Bar*>{&end, &first, &firstEnd, &second, &secondEnd}) {
    text += bar->lily(false, false);
  }
  EXPECT_EQ(text,
            " \n} % end volta\n"
            "\n\\alternative { \n{ % alternative field\n} %end alternative field\n"
            "{ % alternative field\n} %end alternative field\n \n} % end alternative block\n");
}

}  // namespace
}  // namespace marlo
