/*
 * Flattens the staves into one list by tick, then walks the moments of the played song and plays
 * what the staves hold at each moment's tick. A context for each staff carries its dynamic level
 * and pedal from tick to tick, so moments must be played in order. The chord expander adds its
 * events to the same sink as the builder. Velocities wait for the last moment, when the loudest
 * level of each staff is known. The events are then moved out, so a builder serves one build.
 */
#include "core/score/event_builder.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/base/log.h"
#include "core/elements/chord.h"
#include "core/elements/direction.h"
#include "core/elements/pitches.h"
#include "core/elements/tempo_change.h"
#include "core/score/chord_expander.h"
#include "core/score/scores.h"
#include "core/score/song_clock.h"

namespace marlo {
namespace {

struct DynamicLevel {
  std::string_view name;
  int velocity;
};

constexpr auto kDynamics = std::to_array<DynamicLevel>({{"ppp", 40},
                                                        {"pp", 50},
                                                        {"p", 60},
                                                        {"mp", 70},
                                                        {"mf", 90},
                                                        {"f", 100},
                                                        {"fp", 110},
                                                        {"ff", 120},
                                                        {"fff", 126}});
/// For the longer names that begin like these.
constexpr auto kExtremeDynamics = std::to_array<DynamicLevel>({{"ppp", 25}, {"fff", 127}});
constexpr auto kSforzandos = std::to_array<std::string_view>({"sf", "sfz", "fz", "rfz", "sfp"});
constexpr int kSforzandoBoost = 15;
constexpr size_t kUsualEventsPerVisit = 4;

// An unknown name keeps the level in force. A sforzando adds to that level, and the caller stores
// the sum: after mf (90), sfz gives 105, and another one 120.
int velocityAfter(std::string_view dynamic, int velocity) {
  if (std::find(kSforzandos.begin(), kSforzandos.end(), dynamic) != kSforzandos.end()) {
    return std::min(velocity + kSforzandoBoost, kMaxVelocity);
  }
  // Whole names go first: ppp must give 40 here, while pppp finds no equal and falls through to
  // the prefix ppp, which gives 25.
  for (const DynamicLevel& level : kDynamics) {
    if (dynamic == level.name) return level.velocity;
  }
  for (const DynamicLevel& level : kExtremeDynamics) {
    if (dynamic.starts_with(level.name)) return level.velocity;
  }
  return velocity;
}

/// One tick of one staff, and the index of that staff's context.
struct StaffTick {
  uint32_t tick;
  // An index, since contexts_ may move its elements while staves are still being added.
  uint32_t context;
  const ByTick* entry;
};

class EventBuilder {
 public:
  explicit EventBuilder(const Scores& song) : song_(song), chords_(sink_, song.getResolution()) {
    size_t visits = 0;
    for (const auto& part : song.parts) {
      for (const auto& staff : part->getStaffs()) visits += staff->getVisits().size();
    }
    staffTicks_.reserve(visits);
    sink_.reserve(visits * kUsualEventsPerVisit);
    for (size_t track = 0; track < song.parts.size(); ++track) {
      for (const auto& staff : song.parts[track]->getStaffs()) addStaff(track, staff);
    }
    // The ticks of a single staff must already ascend. With more staves, the stable sort keeps
    // their order within a tick: two staves with ticks 0 and 480 give 0, 0, 480, 480, the first
    // staff leading each pair.
    if (contexts_.size() > 1) {
      std::stable_sort(staffTicks_.begin(), staffTicks_.end(),
                       [](const StaffTick& a, const StaffTick& b) { return a.tick < b.tick; });
    }
    next_ = staffTicks_.begin();
  }

  EventList build() {
    std::vector<Moment> moments = momentsOf(song_);
    for (Moment& moment : moments) play(moment);
    scaleVelocities();
    warnOfUnplayedNotes();
    return {sink_.take(), std::move(moments)};
  }

 private:
  void addStaff(size_t track, const std::shared_ptr<Staff>& staff) {
    const auto index = static_cast<uint32_t>(contexts_.size());
    EventSource& source = contexts_.emplace_back().source;
    source.track = static_cast<uint16_t>(track);
    source.staff = staff;
    source.part = song_.parts[track];
    for (const auto& [tick, entry] : staff->getByTicks()) staffTicks_.push_back({tick, index, &entry});
  }

  void play(Moment& moment) {
    // The tick is the next in line unless the music has jumped.
    if (next_ == staffTicks_.end() || next_->tick != moment.tick) {
      // After a jump from tick 1920 back to 0, this finds the first entry not before 0. If no
      // staff holds the tick, the loop below does nothing.
      next_ = std::partition_point(staffTicks_.begin(), staffTicks_.end(),
                                   [&](const StaffTick& other) { return other.tick < moment.tick; });
    }
    const double msPerTick = song_.getLastTempoChange(moment.tick)->getMsPerTick(song_.getResolution(), 1);
    uint16_t track = 0;
    for (; next_ != staffTicks_.end() && next_->tick == moment.tick; ++next_) {
      Context& context = contexts_[next_->context];
      // Within a tick the staves of a part are adjacent, so for tracks 0, 0, 1 the note-on is
      // taken before the third entry, once part 0 is done.
      if (std::exchange(track, context.source.track) != context.source.track) keepNoteOn(moment);
      context.source.tick = moment.tick;
      context.source.expandTick = moment.expandTick;
      context.source.note = nullptr;
      playStaff(*next_->entry, moment.time, msPerTick, context);
    }
    keepNoteOn(moment);
  }

  /// The first part after which any note has been struck settles the note-on of a moment.
  void keepNoteOn(Moment& moment) const {
    if (moment.noteOn) return;
    // If nothing has been struck at this moment, this is the note-on of an earlier one.
    moment.noteOn = chords_.lastNoteOn();
    moment.noteOnTime = chords_.lastNoteOnTime();
  }

  void playStaff(const ByTick& entry, double time, double msPerTick, Context& context) {
    sink_.countSteps(entry.getDrawables().size());
    // Several staves may end a measure at the same time, and only the first adds the event. The
    // number counts measures as played, so a repeated one gets a new number; the first event
    // carries 2.
    if (entry.isEndMeasure() && time != lastMeasureTime_) {
      sink_.add<PlayerMeasure>(time, context.source, ++measure_);
      lastMeasureTime_ = time;
    }
    // Directions stand before the chords of their tick, and so apply to them.
    for (const Drawable* element : entry.getDrawables()) {
      if (const Chord* chord = element->as<Chord>()) {
        chords_.expand(*chord, time, msPerTick, context);
      } else if (const Direction* direction = element->as<Direction>()) {
        follow(*direction, time, context);
      }
    }
  }

  void follow(const Direction& direction, double time, Context& context) {
    if (direction.type == DirectionType::Dynamic) {
      context.velocity = velocityAfter(direction.text, context.velocity);
    } else if (direction.type == DirectionType::Pedal) {
      // Pressing the pedal makes no event. The flag instead reaches the notes struck later on this
      // staff, through their note-ons and note-offs.
      context.pedalDown = direction.flag;
      if (!context.pedalDown) sink_.add<PlayerStopPedal>(time);
    }
  }

  /// One line for the whole song, however many notes it concerns.
  void warnOfUnplayedNotes() const {
    const size_t count = chords_.unplayedNotes();
    if (count == 0) return;
    MARLO_WARNING("Left out what MIDI cannot play: " + std::to_string(count) +
                  (count == 1 ? " note" : " notes") + " with a pitch outside 0 to " +
                  std::to_string(kHighestMidiNote));
  }

  /// The loudest level of each staff plays at full strength.
  void scaleVelocities() {
    for (const Context& context : contexts_) {
      for (PlayerNoteOn* noteOn : context.noteOns) {
        // With a loudest level of 90, velocity 45 becomes 63. Grace notes and tremolos do not
        // raise the loudest level, so 120 would become 169; the cap keeps that within range. The
        // level starts at 1, so the division never meets zero.
        const int scaled = noteOn->velocity * kMaxVelocity / context.loudest;
        noteOn->velocity = static_cast<uint8_t>(std::min(scaled, kMaxVelocity));
      }
    }
  }

  const Scores& song_;
  EventSink sink_;
  ChordExpander chords_;
  std::vector<Context> contexts_;
  /// By tick, then in the order of the parts and their staves.
  std::vector<StaffTick> staffTicks_;
  std::vector<StaffTick>::iterator next_;
  int measure_ = 1;
  double lastMeasureTime_ = -1;
};

}  // namespace

EventList load_player_events(const Scores& song) { return EventBuilder(song).build(); }

}  // namespace marlo
