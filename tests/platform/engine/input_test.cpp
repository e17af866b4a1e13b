/*
 * Sends touches, keys and text to a headless screen and checks who hears them, in which order.
 * Layer listeners and button actions write into the shared event list, so one comparison covers
 * both order and silence. Lane keys act as fingers until an edit box has the focus; then keys edit
 * its text. Tests often clear the list after their setup, so that only later events are compared.
 */
#include <array>

#include "platform/engine/nodes/button.h"
#include "platform/engine/nodes/edit_box.h"
#include "tests/platform/engine/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point kMiddle{200, 300};

// A stage whose layer reports each touch and key it hears; the base class has already made the
// layer when the constructor listens to it.
class InputTest : public Stage {
 protected:
  InputTest() { listen(*layer, "layer"); }

  void listen(Node& node, const std::string& name) {
    node.listenToTouches([this, name](TouchPhase phase, const std::vector<Touch>& touches) {
      // Indexed by the value of TouchPhase, so the order must match that enum.
      constexpr std::array kPhases{" began", " moved", " ended", " cancelled"};
      events.push_back(name + kPhases[static_cast<int>(phase)]);
      last = touches.at(0);
    });
    node.listenToKeys([this, name](Key) { events.push_back(name + " key"); });
  }

  Button& addButton(std::function<void()> action, int z = 1) {
    return layer->add<Button>(kMiddle, z, "red.png", 1, std::move(action));
  }

  EditBox& addBox() { return layer->add<EditBox>(kMiddle, 1, Size(300, 40), "red.png", font); }

  Touch last;
};

// The button does not keep its touches, so the layer hears both ends as well. The action runs on
// release, ahead of the layer's own end, and a hidden button is passed over despite its higher z.
TEST_F(InputTest, TheTopmostShownButtonActsBeforeItsLayerHearsTheEnd) {
  addButton(noting("top"), 2);
  addButton(noting("below"), 1);
  addButton(noting("hidden"), 3).setVisible(false);
  screen.tap(kMiddle);
  EXPECT_THAT(events, ElementsAre("layer began", "top", "layer ended"));
}

TEST_F(InputTest, AButtonNeedsBothEndsOfATouchAndASwitchOnlyTheFirst) {
  Button& button = addButton(noting("action"));
  // From here on the layer hears nothing of touches that begin on the button, so an empty list
  // also proves that no action ran.
  button.keepTouches();
  screen.drag(kMiddle, {0, 0});
  screen.touch(TouchPhase::Began, kMiddle);
  screen.touch(TouchPhase::Cancelled, kMiddle);
  EXPECT_THAT(events, IsEmpty());

  screen.drag({0, 0}, kMiddle);
  EXPECT_THAT(events, testing::Not(testing::Contains("action")));
  // The layer did hear this drag, which began outside the button, up to its end on the button.
  EXPECT_EQ(last.position, kMiddle);

  events.clear();
  button.actOnPress();
  // The action runs at the press, and leaving the button afterwards neither repeats nor undoes it.
  screen.drag(kMiddle, {0, 0});
  EXPECT_THAT(events, ElementsAre("action"));
}

TEST_F(InputTest, HitsFollowScrollingScaleAndRotation) {
  Button& button = addButton({});
  button.setScale(2);
  button.setRotation(45);
  layer->setPosition({0, 100});
  // The button is 200 x 80 around (200, 400) once doubled and scrolled. Offset (60, -60) lies 85
  // along its turned length, within 100; (60, 60) lies 85 across it, beyond 40; (80, -80) lies 113
  // along it, beyond 100.
  EXPECT_TRUE(button.contains({260, 340})) << "clockwise, so the right end points down";
  EXPECT_FALSE(button.contains({260, 460}));
  EXPECT_FALSE(button.contains({280, 320}));
}

TEST_F(InputTest, TwoFingersOnOneButtonActOnce) {
  addButton(noting("action")).keepTouches();
  // Both fingers go down before either is lifted, so the touches overlap.
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    screen.touch(phase, kMiddle, 1);
    screen.touch(phase, kMiddle, 2);
  }
  EXPECT_THAT(events, ElementsAre("action"));
}

TEST_F(InputTest, NothingIsHeardFromTheRequestOfASceneUntilItsFadeIsOver) {
  addButton([this] {
    events.push_back("pay");
    listen(*showLayer({0.5}), "next");
  });
  // D goes down in the old scene and comes up after the fade; the new scene must not hear that
  // release.
  screen.keyDown(Key::D);
  events.clear();
  screen.tap(kMiddle);
  // These 29 frames stay within the half-second fade, during which neither scene hears taps or
  // Escape.
  for (int frame = 0; frame < 29; ++frame) {
    screen.tap(kMiddle);
    screen.pressKey(Key::Escape);
    screen.step();
  }
  // This finger goes down during the fade and up after it, so its end belongs to nobody.
  screen.touch(TouchPhase::Began, kMiddle);
  screen.step(3);
  screen.touch(TouchPhase::Ended, kMiddle);
  screen.keyUp(Key::D);
  EXPECT_THAT(events, ElementsAre("layer began", "pay")) << "fingers from before are not the new scene's";

  screen.pressKey(Key::Escape);
  EXPECT_EQ(events.back(), "next key");
}

TEST_F(InputTest, CallbacksMayRemoveTheirOwnNodeAndThoseStillToBeCalled) {
  // Declared first because the action captures it by reference and needs the button that the call
  // returns.
  Button* button = nullptr;
  // 40 characters do not fit inside a string object, so the name lives on the heap. Reading it
  // after the removal works only if the running callback is kept alive until it returns.
  button = &addButton([&, name = std::string(40, 'x')] {
    button->removeFromParent();
    events.push_back(name.substr(0, 1));
  });
  Node& upper = layer->add<Node>({}, 5);
  upper.listenToTouches([&](TouchPhase phase, const auto&) {
    if (phase != TouchPhase::Ended) return;
    // Replaces the very listener that is running, then removes the layer, which is next in line
    // and so never hears the end.
    upper.listenToTouches({});
    layer->removeFromParent();
    events.push_back("upper");
  });
  const std::weak_ptr<Node> watched = button->weak_from_this();
  screen.tap(kMiddle);
  EXPECT_THAT(events, ElementsAre("layer began", "x", "upper"));
  // Once the tap is over, nothing may still hold the removed button.
  EXPECT_TRUE(watched.expired());
}

TEST_F(InputTest, TheLaneKeysAreFourFingersThatButtonsNeverSee) {
  // Scaled 50 times, the button spans the screen and would catch any real finger.
  layer->add<Button>(kMiddle, 1, "red.png", 50, noting("button")).keepTouches();
  std::set<std::int64_t> ids;
  // The x values are the middles of four lanes, each 100 wide on the 400-wide stage.
  for (const auto& [key, x] : {std::pair(Key::D, 50), {Key::F, 150}, {Key::J, 250}, {Key::K, 350}}) {
    screen.keyDown(key);
    // A repeat of a held key must not begin a second touch, hence four events in all.
    screen.engine().input().keyDown(key, /*repeated=*/true);
    EXPECT_EQ(last.position.x, x);
    EXPECT_LT(last.position.y, 100);
    ids.insert(last.id);
  }
  EXPECT_EQ(ids.size(), 4u);
  EXPECT_THAT(events, testing::AllOf(testing::SizeIs(4), testing::Each("layer began")));

  events.clear();
  screen.keyUp(Key::D);
  screen.pressKey(Key::Enter);
  screen.pressKey(Key::Escape);
  screen.engine().enterBackground();
  screen.keyUp(Key::F);
  // D ends normally and Enter is not passed on. Going to the background cancels F, J and K, which
  // are still held, so releasing F later has no effect.
  EXPECT_THAT(events, ElementsAre("layer ended", "layer key", "layer cancelled", "layer cancelled",
                                  "layer cancelled"));
}

TEST_F(InputTest, KeysAreTextWhileAnEditBoxHasTheFocus) {
  EditBox& box = addBox();
  box.setSendAction(noting("send"));
  screen.type("unheard");
  screen.tap(box);
  events.clear();
  screen.pressKey(Key::D);
  screen.type("d");
  screen.pressKey(Key::Escape);
  screen.type("unheard");
  EXPECT_EQ(box.text(), "d");
  EXPECT_THAT(events, IsEmpty()) << "that Escape only ended the typing";

  box.setFocus(true);
  screen.pressKey(Key::Enter);
  screen.pressKey(Key::Escape);
  // Enter sends and also gives up the focus; otherwise the box would have taken this Escape.
  EXPECT_THAT(events, ElementsAre("send", "layer key"));

  box.setFocus(true);
  screen.tap(Point(5, 5));
  EXPECT_FALSE(box.hasFocus());
}

TEST_F(InputTest, ABoxThatKeepsItsFocusOnEscapeTakesTheEscapeAndGoesOnTyping) {
  EditBox& box = addBox();
  box.setSendAction(noting("send"));
  box.keepFocusOnEscape();
  screen.tap(box);
  events.clear();
  screen.type("A");
  for (int escapes = 0; escapes < 2; ++escapes) screen.pressKey(Key::Escape);
  EXPECT_TRUE(box.hasFocus());
  EXPECT_TRUE(screen.engine().input().isTyping());
  screen.type("da");
  screen.pressKey(Key::Enter);
  EXPECT_EQ(box.text(), "Ada");
  EXPECT_THAT(events, ElementsAre("send")) << "nobody else hears those Escapes";

  box.setFocus(true);
  screen.tap(Point(5, 5));
  EXPECT_FALSE(box.hasFocus()) << "a tap elsewhere still takes the focus";
  screen.pressKey(Key::Escape);
  EXPECT_EQ(events.back(), "layer key");
}

TEST_F(InputTest, KeysHeldFromBeforeTheFocusAndLaneKeysThatTheBoxIgnoresAreNoText) {
  EditBox& box = addBox();
  box.setText("ab");
  // Mimics a keyboard, where a key press and the text it produces arrive as separate events.
  const auto pressWithText = [&](Key key, const char* text, bool repeated = false) {
    screen.engine().input().keyDown(key, repeated);
    screen.type(text);
  };
  // Both keys are down before the focus arrives, so their repeats must neither type nor delete
  // until they have been released.
  screen.keyDown(Key::D);
  screen.keyDown(Key::Backspace);
  box.setFocus(true);
  box.ignoreLaneKeysFor(1);
  // During the ignored second the held D, the held Backspace and the fresh F change nothing; only
  // "x" is added.
  pressWithText(Key::D, "d", /*repeated=*/true);
  pressWithText(Key::Backspace, "", /*repeated=*/true);
  pressWithText(Key::F, "f");
  screen.keyUp(Key::F);
  screen.type("x");
  EXPECT_EQ(box.text(), "abx") << "other keys type at once";

  screen.wait(1);
  // The time is up, but D is still the old press and types nothing. The new F gives "abxf", the
  // fresh Backspace takes it back to "abx", and the fresh D makes "abxd".
  pressWithText(Key::D, "d", /*repeated=*/true);
  pressWithText(Key::F, "f");
  screen.keyUp(Key::Backspace);
  pressWithText(Key::Backspace, "");
  screen.keyUp(Key::D);
  pressWithText(Key::D, "d");
  EXPECT_EQ(box.text(), "abxd");

  box.ignoreLaneKeysFor(1);
  screen.tap(box);
  // The tap also moves the cursor, so End puts it behind the text again.
  screen.pressKey(Key::End);
  pressWithText(Key::K, "k");
  EXPECT_EQ(box.text(), "abxdk") << "a tap on the box is a wish to type";
}

TEST_F(InputTest, AnEditBoxEditsWholeCharactersAndTakesWhatFits) {
  EditBox& box = addBox();
  screen.tap(box);
  screen.type("Zoë€\n🎵");
  // The line break was never taken, so Backspace removes the note and two steps left put the
  // cursor before "ë". Typing "é" and deleting the "ë" behind it leaves "Zoé€".
  for (const Key key : {Key::Backspace, Key::Left, Key::Left}) screen.pressKey(key);
  screen.type("é");
  screen.pressKey(Key::Delete);
  EXPECT_EQ(box.text(), "Zoé€");

  // Backspace and Left at the start and Delete at the end do nothing; only the Backspace after
  // Right removes the "Z".
  for (const Key key :
       {Key::Home, Key::Backspace, Key::Left, Key::Right, Key::Backspace, Key::End, Key::Delete}) {
    screen.pressKey(key);
  }
  // The box begins at x 50, so this tap puts the cursor before the first letter.
  screen.tap(Point(52, 300));
  screen.type("<");
  EXPECT_EQ(box.text(), "<oé€");

  screen.type(std::string(500, 'W'));
  // Only as many letters as the width of 300 can show are taken, rather than all or none.
  EXPECT_LT(Label(box.text(), font).size().width, 300);
  EXPECT_GT(Label(box.text(), font).size().width, 250);
}

}  // namespace
}  // namespace engine
