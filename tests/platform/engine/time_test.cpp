/*
 * Steps the clock by hand to test actions, timers, scene fades and tasks from other threads. Steps
 * of 0.25 or 0.0625 seconds are exact in binary, so most results can be compared exactly. Each
 * step runs the due callbacks, which may add or remove nodes and actions while the frame is still
 * being worked through.
 */
#include <thread>

#include "platform/engine/nodes/actions.h"
#include "tests/platform/engine/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using TimeTest = Stage;

TEST_F(TimeTest, ActionsRunSideBySideAndEndExactlyOnTheirTargets) {
  Sprite& star = layer->add<Sprite>({}, 0, "red.png", 2);
  star.run(glide({100, 300}, 1));
  star.run(zoom(1, 1));
  star.run(fadeAway(0.5));
  // Set after the glide was added but before its first step, so the glide starts here: a quarter
  // of the way from (20, 100) to (100, 300) is (40, 150).
  star.setPosition({20, 100});
  screen.step(1, 0.25f);
  EXPECT_EQ(star.position(), Point(40, 150));
  EXPECT_EQ(star.scale(), 1.75f);
  EXPECT_EQ(star.opacity(), 0.5f);

  // Far beyond every duration; the values must stop at their targets instead of overshooting.
  screen.step(1, 7);
  EXPECT_EQ(star.position(), Point(100, 300));
  EXPECT_EQ(star.opacity(), 0);
  star.setScale(5);
  screen.step();
  EXPECT_EQ(star.scale(), 5) << "a finished action lets go";
}

TEST_F(TimeTest, BlinksFlipBooksAndTimersKeepTheirBeat) {
  Sprite& sprite = layer->add<Sprite>({}, 0, "red.png");
  sprite.run(blink(2, 2));
  sprite.run(flipBook({"red.png", "blue.png"}, 0.75));
  std::string ticks;
  // The callback marks the frame in which it fires by turning that frame's dot into a 't'.
  const ActionId timer = sprite.run(every(1, [&] { ticks.back() = 't'; }));
  std::string shown;
  std::string pictures;
  for (int frame = 0; frame < 12; ++frame) {
    if (frame == 10) sprite.stopAction(timer);
    ticks += '.';
    screen.step(1, 0.25f);
    shown += sprite.isVisible() ? '#' : '.';
    pictures += sprite.picture()[0];
  }
  // Two blinks in 2 seconds take 1 second each and hide the sprite from 0.5 up to 1. Pictures
  // change at 0.75, 1.5, 2.25 and 3. The timer fires at 1 and 2 and is stopped before 3.
  EXPECT_EQ(shown, "#..##..#####");
  EXPECT_EQ(pictures, "rrbbbrrrbbbr");
  EXPECT_EQ(ticks, "...t...t....");
}

TEST_F(TimeTest, FrameCallbacksMayRemoveAnythingAndStartActions) {
  Node& first = layer->add<Node>({}, 0);
  Node& second = layer->add<Node>({}, 0);
  first.run(every(0, [&] {
    // Twenty additions make the list of actions grow while it is being run; then the nodes
    // themselves go, and none of the other callbacks may follow.
    for (int i = 0; i < 20; ++i) first.run(every(0, noting("late action")));
    layer->removeChildren();
    events.push_back("first");
  }));
  first.run(every(0, noting("removed action")));
  first.listenToFrames([&](float) { events.push_back("removed listener"); });
  second.run(every(0, noting("second")));
  screen.step(2);
  EXPECT_THAT(events, ElementsAre("first"));
}

TEST_F(TimeTest, AFadeGoesThroughItsColourAndSwapsTheScenesHalfway) {
  layer->setColor(kRed);
  const std::weak_ptr<Node> old = layer->weak_from_this();
  layer->listenToFrames([&](float) {
    events.push_back("old");
    // Two requests in one frame: the later one wins, and only its layer is ever seen.
    showLayer({0.5});
    ColorLayer* last = showLayer({0.5});
    last->setColor(kBlue);
    last->listenToFrames([&](float) { events.push_back("new"); });
  });
  const auto colorAfter = [&](int frames) {
    screen.step(frames, 0.0625f);
    return screen.colorsAt({{5, 5}})[0];
  };
  // At 16 frames a second the fade takes 8 frames. The first only requests it, two more bring red
  // halfway to white, and the fourth is fully white and swaps the scenes.
  EXPECT_EQ(colorAfter(1), kRed);
  EXPECT_NEAR(colorAfter(2).green, 128, 2);
  EXPECT_FALSE(old.expired());
  EXPECT_EQ(colorAfter(2), kWhite);
  EXPECT_TRUE(old.expired());
  // The old layer was heard just once, so its frames stop as soon as the switch is requested.
  EXPECT_THAT(events, ElementsAre("old", "new"));
  EXPECT_EQ(colorAfter(4), kBlue);
  EXPECT_FALSE(director().isSwitching());
}

TEST_F(TimeTest, WithoutAnimationOnlyTasksFromOtherThreadsRun) {
  layer->listenToFrames([&](float) { events.push_back("frame"); });
  director().stopAnimation();
  // Joining proves that the task was handed over before the check, yet it waits for the next step
  // on the main thread.
  std::thread([&] { runOnMainThread(noting("task")); }).join();
  EXPECT_THAT(events, testing::IsEmpty());
  screen.step(2);
  director().startAnimation();
  screen.step();
  EXPECT_THAT(events, ElementsAre("task", "frame"));
}

}  // namespace
}  // namespace engine
