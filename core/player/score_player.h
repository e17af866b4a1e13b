#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/player/abstract_midi_synth.h"
#include "core/player/event_timer.h"
#include "core/player/player_host.h"
#include "core/player/practice/video_table.h"
#include "core/player/scoreboard.h"
#include "core/player/synth_driver.h"
#include "core/player/touch_point.h"

namespace marlo {

class Instrument;
class LaneJudge;
class Playhead;
class SoundingNotes;
class Staff;
struct NoteWindow;
struct PlayerNoteOn;
struct Practice;
struct TickPosition;
struct TimedEvent;

/// Plays its host's song against the frame clock, drives the instrument view and judges rhythm taps.
/// Game thread only. The clock is in score_player.cpp, the sound in score_player_dispatch.cpp, the
/// instrument view and the judge in score_player_instrument.cpp, the practice modes and video in
/// score_player_practice.cpp, and the keys of the piano view in score_player_piano.cpp.
class ScorePlayer {
 public:
  /// While one lives, the player holds nothing of the song, so the song may be edited or replaced and its
  /// events rebuilt. Afterwards playback goes on from the same time. They may nest.
  class SongChange {
   public:
    explicit SongChange(ScorePlayer& player);
    ~SongChange();
    SongChange(const SongChange&) = delete;
    SongChange& operator=(const SongChange&) = delete;

   private:
    ScorePlayer& player_;
  };

  /// `smoothHighlight` asks for the host's highlightTickSmooth on every step.
  ScorePlayer(PlayerHost& host, bool smoothHighlight, SoundOutput output = {});
  ~ScorePlayer();

  // The clock

  /// Advances by `frameTimeMs` and dispatches what has come due. The host calls it once a frame.
  void frameStep();
  void play(bool skipCountIn);
  /// A full pause stops playing; a soft one only holds the clock until the next `play`.
  void pause(bool full);
  void stop();
  /// Clears the score and returns to the start of the selection or the song. `report` announces "restart".
  void back(bool report);
  /// Moves nothing unless the tick is an expand tick of the shown part.
  void goToTick(unsigned expandTick);
  /// Silences and rewinds without touching the score.
  void reset();
  /// Sets and returns the speed against the song's initial tempo. A tempo of 0 changes nothing.
  double changeTempo(unsigned bpm);
  /// Follows the host to another shown part.
  void changeTrack();
  /// Dispatches what is due at the clock's time and tells the host.
  void internal_delta_process();

  bool playing() const { return playing_; }
  double scoreTimeMs() const;
  double speedRatio() const { return speedRatio_; }
  /// The end of the excerpt, at or after which no note starts; infinite without one.
  double timeLimitMs() const { return timeLimitMs_; }
  /// The share of the excerpt, or else of the song, that has been played.
  float getPercProgress() const;

  // Sound

  /// Previews a chord.
  void play_notes(const std::vector<uint8_t>& pitches, double holdMs);
  /// Releases every sounding note.
  void stop_sound();
  /// Releases the sounding notes of the shown part.
  void stop_sound_track();

  // The instrument view

  Instrument& instrument() { return *instrument_; }
  void selectGuitar(int neckHeightSetting, bool centreNeck, bool reverseStrings, bool nutOnRight);
  /// Redraws the instrument, when one is selected.
  void update_instru_canvas();
  /// Draws the background; with `refresh`, a stopped player has the notes drawn too.
  void drawInstrument(bool refresh);
  /// Draws the notes and, in the rhythm lanes, decides which chord may be hit now.
  void update_playing_notes(bool redrawInstrument);

  // The rhythm game

  void rhythm_mode();
  /// Lane keys are '1' to '4', or the unshifted keys of a French number row.
  void key_press(int key);
  void key_release(int key);
  /// Takes every finger that is down now.
  void tapOn(const std::vector<TouchPoint>& points);
  /// Ends the excerpt at `seconds` of score time (none unless positive) and counts its best possible score.
  void compute_perfect_score_limit(double seconds);
  const Scoreboard& scoreboard() const { return scoreboard_; }

  // Practice: the user plays the shown part. Learning waits at every chord; practising goes on.

  /// Plain playback.
  void midi_mode() { reset_mode(false); }
  /// Into the microphone. Only the player that entered such a mode last is listened for.
  void learning_mode(bool practice);
  void learning_mode_with_piano() { enterPianoMode(false); }
  void practice_mode_with_piano() { enterPianoMode(true); }
  /// Forgets the chords that wait for an answer.
  void reset_mode(bool keepMode);
  /// Whether one of the four practice modes is on.
  bool heroMode() const;
  /// Takes mono microphone samples at 8000 Hz.
  void processSignal(const float* samples, int count);
  /// The results since the last `back`. The host's heroCallback gets the same JSON at the end of the song.
  float getFinalScore() const;
  std::string getJsonScore() const;

  // Video

  /// Rewinds, and takes the times in a video at which some expand ticks are played.
  void video_mode(const std::map<unsigned, float>& tickToSeconds, unsigned track);
  /// Sets the clock by the video's. A time beyond the last sync point changes nothing.
  void syncVideoToScore(float seconds);

  PlayerHost& host() { return host_; }

  /// The length of the current frame. Unless it is positive, the frame step reads the wall clock.
  double frameTimeMs = -1;
  /// While set, the frame step does nothing.
  bool holdClock = false;
  /// Only the parts marked solo sound.
  bool soloActive = false;
  /// Never null. A MidiSynth, unless the host puts its own here.
  std::unique_ptr<AbstractMidiSynth> synth;

 private:
  using WallClock = std::chrono::steady_clock;

  bool hasSong() const;
  void releaseSong();
  void followSong();
  void countInStep();
  void metronome(double ms);
  bool isBeyondSelection(unsigned expandTick) const;
  void dispatchAndShow(const TickPosition& position);
  void finish();

  void process_event(const TimedEvent& timed);
  void noteOn(const PlayerNoteOn& event);
  unsigned velocityOf(const PlayerNoteOn& event) const;

  void followShownPart();
  void refreshInstrument();
  bool showsLanes() const;
  NoteWindow noteWindow() const;
  void tapOnLanes(const std::vector<TouchPoint>& points);
  void pressLane(int lane);
  void chooseCandidates();
  void breakStreak(const char* judgement);

  bool isLearning() const;
  void enterPracticeMode(bool practice);
  void enterPianoMode(bool practice);
  void restartPractice();
  /// Gathers a note that the user has to play, and tells whether the synthesizer must keep silent.
  bool leaveToUser(const PlayerNoteOn& event);
  void practiceStep(unsigned expandTick);
  void finishPractice();
  void recordResult(unsigned expandTick, bool timeout, int elapsedMicroseconds, int mark);
  void tapOnPiano(const std::vector<TouchPoint>& points);
  void judgePianoKeys();
  void missPianoChord();

  PlayerHost& host_;
  const bool smoothHighlight_;
  bool playing_ = false;
  bool advancing_ = true;
  int songChanges_ = 0;
  double speedRatio_ = 1;
  double timeLimitMs_;
  WallClock::time_point lastStep_;
  EventTimer timer_;
  Scoreboard scoreboard_;
  /// The staves of the shown part: the ones that the user plays.
  std::unordered_set<const Staff*> selectedStaffs_;
  std::unique_ptr<Playhead> playhead_;
  std::unique_ptr<SoundingNotes> soundingNotes_;
  std::unique_ptr<Instrument> instrument_;
  std::unique_ptr<LaneJudge> judge_;
  std::unique_ptr<Practice> practice_;
  VideoTable videoTable_;
};

}  // namespace marlo
