/*
 * Lets a seeded random user work on a two-track song and checks every edit in two ways. The song
 * before and after is flattened into sorted items, whose differences must look like one written
 * beat, and a stack of state strings, one per edit, is what undo must lead back through. An edit
 * is recognised by the host holding a new Scores object; actions that leave the old one in place
 * are skipped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include <random>
#include <set>

#include "core/elements/bar.h"
#include "core/elements/chord.h"
#include "core/score/scores.h"
#include "tests/core/view/editor/editing_host.h"

namespace marlo {
namespace {

const std::vector<test::Track> kSong = {
    {R"(\stringTuning <d, a, d g b e'> \clef "treble_8" \key d \major \tempo 4 = 96
        d'4\3\bendAfter #0-4#0-6 e'4\2\glissando a'4\2 <d, a, d>4~ |
        << { <d, a, d>4 fis'8( e') d'2\3\bendAfter #0-2-0#0-3-6 } \\ { g,2 \times 2/3 { a,4 b, cis } } >> |
        \repeat volta 2 { \grace { cis'8 } d'4\f r8 \letRing g8 \tempo 4 = 72 b2 } )",
     25},
    {R"(\capo 2 \clef bass << { c2 e4. g8 \key f \major bes1 } \\ { c,1 r2 f,4\p f, } >> \clef tenor a16 bes c'8 r4 r2)",
     33},
};

/// An element with what no edit elsewhere may change. Ties and slurs do depend on the neighbours.
struct Item {
  size_t track;
  uint32_t voice;  ///< 0 for a mark.
  double start;
  double end;
  bool sounds;
  std::string text;

  // Track, voice and start come first so that beats that follow each other in a voice are
  // neighbours in the set; the overlap check in expectOneEdit depends on this.
  bool operator<(const Item& other) const {
    return std::tie(track, voice, start, end, text) <
           std::tie(other.track, other.voice, other.start, other.end, other.text);
  }
};

using Items = std::multiset<Item>;

std::string describe(const Drawable& element) {
  const Chord* chord = element.as<Chord>();
  if (!chord) return element.isBeat() ? "rest" : element.lily(false, false);
  std::string text = std::to_string(chord->getDrawables().size());
  for (const auto& note : chord->getNotes()) {
    text += " " + std::to_string(note->getValue()) + "/" + std::to_string(note->getStringNumber()) + "/" +
            std::to_string(note->getBendPoints().size());
  }
  return text;
}

Items itemsOf(const Scores& song) {
  // Places are sums of fractions and may differ in their last digits. On this grid a triplet
  // eighth, 1/12, is 768 and a sixty-fourth is 144, so equal places become equal numbers.
  const auto rounded = [](double place) { return std::round(place * 9216); };
  Items items;
  for (size_t track = 0; track < song.parts.size(); ++track) {
    for (const auto& [position, element] : song.parts[track]->getStaffs().at(0)->getDrawables()) {
      const Beat* beat = element->as<Beat>();
      items.insert({track, beat ? beat->voice : 0, rounded(position), rounded(position + element->getTicks()),
                    element->as<Chord>() != nullptr, describe(*element)});
    }
  }
  return items;
}

std::vector<Item> without(const Items& all, const Items& some) {
  std::vector<Item> rest;
  // Needs both inputs sorted by Item's own order, which the multisets guarantee. Duplicates are
  // counted: two equal items against one leave one over.
  std::set_difference(all.begin(), all.end(), some.begin(), some.end(), std::back_inserter(rest));
  return rest;
}

/// One edit writes one beat, and rests, into one voice, and takes out only what that beat overlaps.
void expectOneEdit(const Items& before, const Items& after) {
  const std::vector<Item> gone = without(before, after);
  std::vector<Item> added = without(after, before);
  // Bar lines are left out because an edit in the last bar may make the staff grow, which adds new
  // ones.
  std::erase_if(added, [](const Item& item) { return item.text == EndMesure().lily(false, false); });
  EXPECT_LE(std::count_if(added.begin(), added.end(), [](const Item& item) { return item.sounds; }), 1);
  for (const Item& item : added) {
    EXPECT_NE(item.voice, 0u) << item.text;
    EXPECT_EQ(std::pair(item.track, item.voice), std::pair(added[0].track, added[0].voice));
  }
  // Looks for one added beat that overlaps everything removed, in the same track and voice. Beats
  // that merely touch do not count as overlapping, and a removed mark has voice 0, which no added
  // item may have, so losing a mark fails the test.
  const auto replacesAll = [&](const Item& beat) {
    return std::all_of(gone.begin(), gone.end(), [&](const Item& old) {
      return old.track == beat.track && old.voice == beat.voice && old.start < beat.end &&
             beat.start < old.end;
    });
  };
  // An edit that only fills a gap or extends the staff removes nothing, and that is accepted. One
  // that removes something without adding anything fails.
  EXPECT_TRUE(gone.empty() || std::any_of(added.begin(), added.end(), replacesAll));

  const auto overlap = [](const Item& a, const Item& b) {
    return a.track == b.track && a.voice == b.voice && b.start < a.end;
  };
  EXPECT_EQ(std::adjacent_find(after.begin(), after.end(), overlap), after.end());
}

/// In an order of its own: drawing sorts the notes of a chord, and with them the events of a copy.
std::string eventsOf(const Scores& song) {
  std::multiset<std::string> lines;
  for (const auto& [time, event] : song.getEvents()) {
    std::string text = std::to_string(time) + " kind " + std::to_string(static_cast<int>(event->what())) +
                       " track " + std::to_string(event->track) + " tick " +
                       std::to_string(event->expandTick);
    if (event->note) text += " note " + std::to_string(event->note->getValue());
    if (const auto* on = event->as<PlayerNoteOn>())
      text += " " + std::to_string(on->velocity) + " " + std::to_string(on->duration);
    if (const auto* bend = event->as<PlayerPitchBend>()) text += " " + std::to_string(bend->value);
    lines.insert(text + '\n');
  }
  return std::accumulate(lines.begin(), lines.end(), std::string());
}

/// A user who does anything at all, except undo.
class Monkey {
 public:
  Monkey(test::EditingHost& host, unsigned seed) : host_(host), random_(seed) {}

  // The count must not be 0. Taking the remainder gives the same sequence for a seed with every
  // standard library, which uniform_int_distribution does not promise.
  unsigned below(size_t count) { return random_() % count; }

  void act() {
    constexpr int kButtons[] = {0, 0, 0, 1, 100, 101, 102, 103, 104, 105, 110, 120, 121, 122, 7};
    constexpr Key kKeys[] = {'A',    'C',      'F',      'G',       '0',        '1',      '4',
                             kKeyUp, kKeyDown, kKeyLeft, kKeyRight, kKeyReturn, kKeySpace};
    // Out of 20 turns, on average 6 press a button, 6 press a key, 4 click a target, 2 click
    // anywhere, 1 steps and 1 changes the tracks and the display.
    const unsigned choice = below(20);
    if (choice < 6)
      return host_.onEditClickButton(static_cast<ButtonType>(kButtons[below(std::size(kButtons))]));
    if (choice < 12) return host_.keyPress(kKeys[below(std::size(kKeys))]);
    if (choice < 16) return host_.click(somewhere(true));
    if (choice < 18) return host_.click(somewhere(false));
    if (choice < 19) return host_.step(700);
    below(3) == 0 ? host_.selectAllTracks() : host_.selectTrack(below(2));
    below(3) == 0 ? host_.displayStaff() : host_.displayStaffTab();
  }

 private:
  test::Point somewhere(bool onTarget) {
    const auto& lines = host_.scoreView->getLines();
    const auto& targets = lines[below(lines.size())]->getSelectables();
    if (onTarget && !targets.empty()) {
      const SelectableObject& target = *targets[below(targets.size())];
      return {static_cast<int>(target.x), static_cast<int>(target.y)};
    }
    // Reaches up to 20 beyond the edges, so clicks outside the music occur too. The braces fix the
    // order: x is drawn before y.
    return {static_cast<int>(below(840)) - 20,
            static_cast<int>(below(static_cast<size_t>(host_.layoutHeight) + 40)) - 20};
  }

  test::EditingHost& host_;
  std::mt19937 random_;
};

TEST(RandomEdits, LeaveTheRestAloneAndCanAllBeUndone) {
  size_t edits = 0;
  for (unsigned seed = 0; seed < 25 && !HasFailure(); ++seed) {
    SCOPED_TRACE(seed);
    test::EditingHost host(kSong);
    host.selectAllTracks();  // A part with a capo has no strings until it has been drawn.
    Monkey monkey(host, seed);
    // Adds the playback events to the notation, so an undo that restored the text but not the
    // sound would be noticed.
    const auto state = [&] { return host.text() + eventsOf(*host.scores); };
    std::vector<std::string> states{state()};
    const auto undo = [&] {
      host.undo();
      // The top of the stack is the state that has just been undone; below it lies the one that
      // must have come back.
      states.pop_back();
      EXPECT_EQ(state(), states.back());
    };

    for (int turn = 0; turn < 120 && !HasFailure(); ++turn) {
      if (states.size() > 1 && monkey.below(15) == 0) undo();
      // Holding the old song keeps it alive for the comparison and ensures that a new song cannot
      // appear at the same address and pass for no edit.
      const std::shared_ptr<Scores> before = host.scores;
      monkey.act();
      if (host.scores == before) continue;
      ++edits;
      expectOneEdit(itemsOf(*before), itemsOf(*host.scores));
      states.push_back(state());
    }
    while (states.size() > 1 && !HasFailure()) undo();
  }
  // Guards against a run that passes because hardly anything was edited; there are at most 25
  // times 120 turns.
  EXPECT_GT(edits, 500u);
}

}  // namespace
}  // namespace marlo
