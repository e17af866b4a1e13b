#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/layout/options.h"
#include "core/player/player_host.h"
#include "core/player/score_player.h"
#include "core/view/editor/button_type.h"
#include "core/view/highlight_positions.h"
#include "core/view/manager/key.h"

namespace marlo {

class Diagram;
class ScoreEditor;
class ScoreGui;

/// Where input on the score view goes.
enum class InteractionMode { Edit = 0, Help = 1, Play = 2 };

/// What the player was last switched to. The rhythm game and microphone learning share a code.
enum class PlayMode { Synthesizer = 1, Video = 2, Rhythm = 3, Learning = 3, Practice = 4, Piano = 5 };

/// The controller of one loaded piece, and the seam to the screen that shows it: a host derives from it and
/// overrides the hooks it needs, its own and those of PlayerHost. A track is a part of the song, counted
/// from 0. An operation whose song, view or track is missing does nothing, or gives a neutral result.
/// Game thread only.
class AbstractScoreManager : public PlayerHost {
 public:
  /// `highlight` asks for highlightTickSmooth while playing.
  explicit AbstractScoreManager(bool highlight, SoundOutput output = {});
  ~AbstractScoreManager() override;
  AbstractScoreManager(const AbstractScoreManager&) = delete;
  AbstractScoreManager& operator=(const AbstractScoreManager&) = delete;

  // The song, its view and its playback (abstract_score_manager.cpp, manager_view.cpp)

  /// Makes a song that is set up the current one, rewinds, and shows its first part without drawing it.
  void add(std::shared_ptr<Scores> song);
  /// Lets go of the song, its view and its editor.
  void clearSong();
  /// Puts a new view on the first part, and a new editor on that.
  void update();
  /// Puts another version of the song in its place, and draws the same tracks of it. Playback goes on.
  void showEditedSong(std::shared_ptr<Scores> song);
  /// Starts an empty piece: one staff of sixteen quarter rests.
  void setNewScoreGui();

  std::shared_ptr<ScoreGui> getScoreToDraw() const { return scoreView; }
  Score* shownPart() const override;
  /// Shows a view, draws it, and has the player follow it.
  void setScoreGui(std::shared_ptr<ScoreGui> view);
  void selectTrack(unsigned track);
  void selectAllTracks();
  /// Shows the listed tracks in one view, which keeps the marked ticks.
  void selectTracks(const std::vector<unsigned>& tracks);

  /// Applies the pending transposition, tuning and capo, and lays the view out.
  void beforeDraw();
  virtual void drawScore();
  void verifyExpandTicks();

  void play();
  void pause();
  void back();
  void stop();

  void setupInstrumentCanvas(std::shared_ptr<AbstractCanvas> background,
                             std::shared_ptr<AbstractCanvas> notes);
  void setupProgressCanvas(std::shared_ptr<AbstractCanvas> canvas);

  // Modes and hooks (manager_modes.cpp, manager_view.cpp)

  virtual void midiMode();
  virtual void rhythmMode();
  virtual void helpMode();
  /// Starts a new editor, with nothing to undo.
  virtual void editMode();

  virtual void resizeScoreView() {}
  /// The view has been laid out.
  virtual void createScoreCtx() {}
  virtual void highlightTickSmoothDraw(float /*fraction*/, int /*x*/, int /*y*/, int /*height*/) {}
  virtual void highlightSelectionDraw(const HightlightPositionBeetween& /*bars*/) {}
  virtual void setClickable(const std::string& /*canvasId*/, bool /*clickable*/) {}
  virtual void onHover(const std::string& /*canvasId*/, unsigned /*x*/, unsigned /*y*/, unsigned /*width*/,
                       unsigned /*height*/) {}
  virtual void onBarHover(const std::string& /*canvasId*/, unsigned /*x*/, unsigned /*y*/, unsigned /*width*/,
                          unsigned /*height*/) {}
  virtual void openConceptMenu(const std::string& /*name*/, int /*x*/, int /*y*/, int /*width*/,
                               int /*height*/) {}

  // The editor's menu, which it draws anew after every change.
  virtual void resetEditButton() {}
  virtual void addEditButton(ButtonType /*button*/) {}
  virtual void highlightEditButton(ButtonType /*button*/) {}
  virtual void disableEditButton(ButtonType /*button*/) {}
  virtual void onEditClickButton(ButtonType button);

  virtual void clearHighlight();
  virtual void clearHighlightSelection();
  void clearColors() override;
  virtual void highlightTick(unsigned tick);
  void markTick(unsigned tick, CANVAS_COLOR color, int mark) override;
  /// Highlights every concept of that name.
  virtual void drawConcept(const std::string& name);
  /// The names of the concepts in the view, joined by ", ". The first answer that is not empty is kept.
  virtual std::string getAllConcepts();

  void refreshInstrument(bool notesOnly) override;
  virtual void realrefreshInstrument(bool notesOnly);
  /// Fills the played share of the progress canvas, which the host clears when playback goes back.
  void updateProgressView() override;
  void displayCountdown(unsigned beat, unsigned beatCount) override;
  void gameNoteScore(const ScoreReport& report) override;

  // Input (manager_input.cpp)

  /// Takes every finger that is down now.
  void tapOnInstrumentView(const std::vector<TouchPoint>& points);
  /// Seeks to the same share of the song as x is of the progress canvas.
  void tapOnProgressView(float x, float y);
  void keyPress(Key key, uint32_t modifiers = 0);
  void keyRelease(Key key, uint32_t modifiers = 0);

  // Practice, the tuner and video (manager_practice.cpp)

  /// The user plays into the microphone, which needs the host's fft_external (core/analysis/hooks.h).
  virtual void heroModeLearning();
  virtual void heroModePractise();
  /// The user plays on the piano view.
  virtual void heroModeLearningWithPiano();
  virtual void heroModePracticeWithPiano();
  /// The notes that it hears go to the host's tuner_callback.
  void set_tuner_active(bool active);
  /// Takes mono microphone samples at 8000 Hz.
  void processSignal(const float* samples, int count);

  /// Shows a track that follows a video. The map is a JSON object such as {"0": 1.5, "50": 12, "100": 30}:
  /// positions, of which the largest stands for the track's last chord, with their seconds in the video.
  virtual void videoMode(unsigned track, const std::string& syncMap);
  void syncVideoToScore(float seconds);

  // The pointer on the score view (manager_pointer.cpp). It edits, explains or seeks and selects, by the
  // interaction mode. The two taps take x as the view measures it, the others as the host does.

  void tapOnScoreView(int x, int y);
  void tapOnScoreHelpView(int x, int y);
  void selectOnScoreMousePress(int x, int y);
  /// The pointer has moved, pressed or not.
  void selectOnScoreMouse(int x, int y);
  void selectOnScoreMouseRelease(int x, int y);
  /// Selects the bars between two points; `go` also shows them and seeks there. Gives the x at which they
  /// start, times 16384, plus the x at which they end.
  int moveMarkers(int x1, int y1, int x2, int y2, bool go);

  // Settings (manager_settings.cpp)

  unsigned getInitialTempo() const override;
  void changeTempo(unsigned bpm);
  void changeTempoWithRatio(double ratio);

  int getVolumeTrack(unsigned track) const;
  /// The volume is kept within 0 to 127.
  void setVolumeTrack(unsigned track, int volume);
  bool getMuteTrack(unsigned track) const;
  void setMuteTrack(unsigned track, bool muted);
  bool getSoloTrack(unsigned track) const;
  void setSoloTrack(unsigned track, bool solo);
  void setProgramTrack(unsigned track, int program);

  void changeZoom(unsigned percent);
  void displayStaff() { display(DisplayMode::StaffOnly); }
  void displayTab() { display(DisplayMode::TablatureOnly); }
  void displayStaffTab() { display(DisplayMode::StaffAndTablature); }
  void changeTranspo(int semitones);
  void changeTuningCapo(const std::vector<int>& tuning, int capo);
  void changeTuningCapo(INSTRUMENT_TYPE instrumentType, int capo);

  /// JSON that names the part best suited to a ukulele and its transposition, or "{}". Every part that fits
  /// is reduced to one line on the way.
  std::string can_i_be_a_ukulele();
  void ukulelize();
  /// Reduces a part as Score::monophonicy does, and gives the transposition.
  int monophonicy(unsigned track, int notes, int low, int high, bool octavesOnly,
                  const std::vector<int>& tuning);

  void selectPiano();
  void selectGuitar(int neckHeight = 10000, bool centreNeck = true, bool reverseStrings = false,
                    bool nutOnRight = false);
  void selectGuitarTab();
  void selectDrums();
  void selectNoInstrument();

  // Queries and previews (manager_queries.cpp)

  /// Each sounding pitch of a part with the first tick at which it sounds.
  virtual std::unordered_map<uint32_t, uint32_t> getAllNotes(unsigned track);
  std::string getAllNotesString(unsigned track);
  bool hasTickOn(unsigned tick) const;
  unsigned getNextTick(unsigned tick) const;
  /// The first expand tick above any value; 0 when there is none.
  unsigned getNextTickNear(unsigned tick) const;
  unsigned getLastTick() const;
  unsigned getResolution() const;
  std::string getJsonScore() const { return "{}"; }
  void resetStats() {}

  void play_notes(const std::vector<uint8_t>& pitches, double ms);
  void play_diagram(const Diagram& diagram, double ms);
  void play_diagram(const std::string& text, double ms);

  const std::shared_ptr<Options> options;
  std::shared_ptr<ScoreGui> scoreView;
  std::shared_ptr<ScoreEditor> editor;
  std::shared_ptr<AbstractCanvas> progressCanvas;
  InteractionMode interactionMode = InteractionMode::Play;
  PlayMode playMode = PlayMode::Synthesizer;
  /// The height of the view after the last beforeDraw.
  float layoutHeight = 0;
  /// The bars that bound the last selection made by dragging.
  HightlightPositionBeetween selectionHighlight;
  /// For a host to keep its cursor in; cleared by every layout.
  HighLightPositionSmooth smoothPosition;
  /// A press on the score view is in progress, and where it began.
  bool pressed = false;
  int pressX = 0;
  int pressY = 0;
  const std::unique_ptr<ScorePlayer> player;

 private:
  /// Null when there is no such track.
  std::shared_ptr<Score> part(unsigned track) const;
  std::shared_ptr<ScoreGui> mergedView(const std::vector<unsigned>& tracks) const;
  /// In the order of the view.
  std::vector<unsigned> shownTracks() const;
  void showTracks(std::shared_ptr<ScoreGui> view);
  /// Puts a view that is not laid out on the part; none for null.
  void replaceView(std::shared_ptr<Score> shown);
  void switchMode(PlayMode mode);
  void display(DisplayMode mode);
  /// Empty outside edit mode. The copy keeps the editor alive when one of its hooks replaces it.
  std::shared_ptr<ScoreEditor> activeEditor() const {
    return interactionMode == InteractionMode::Edit ? editor : nullptr;
  }
  float viewX(int hostX) const;
  void hoverOverConcept(int x, int y);
  void hoverOverBar(int x, int y);
  /// Runs something that takes notes out of the song, and applies the transposition that it may ask for.
  void reduceSong(const std::function<std::optional<int>()>& reduce);

  std::string conceptNames_;
};

}  // namespace marlo
