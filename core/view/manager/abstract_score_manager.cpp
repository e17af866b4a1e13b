/*
 * Takes a song in, builds the view and the editor on its first part, and lets all of them go
 * again. A new song passes through add, which empties the manager with clearSong and then has
 * update build the view. These three steps each hold a ScorePlayer::SongChange, so the scopes nest
 * when add runs the other two. The transport calls hand over to the player.
 */
#include "core/view/manager/abstract_score_manager.h"

#include <utility>

#include "core/elements/rest.h"
#include "core/score/scores.h"
#include "core/view/editor/score_editor.h"

namespace marlo {
namespace {

constexpr int kViewSize = 800;
constexpr int kQuartersPerWhole = 4;
constexpr int kRestsOfNewPiece = 16;

}  // namespace

AbstractScoreManager::AbstractScoreManager(bool highlight, SoundOutput output)
    : options(std::make_shared<Options>(1.0f, kViewSize, kViewSize)),
      player(std::make_unique<ScorePlayer>(*this, highlight, std::move(output))) {}

AbstractScoreManager::~AbstractScoreManager() = default;

void AbstractScoreManager::add(std::shared_ptr<Scores> song) {
  // A null song or one without parts is refused here, before anything of the current song is
  // dropped.
  if (!song || song->parts.empty()) return;
  const ScorePlayer::SongChange change(*player);
  // Must come before the assignment: clearSong ends by resetting `scores`, which would drop the
  // new song too.
  clearSong();
  scores = std::move(song);
  update();
}

void AbstractScoreManager::clearSong() {
  const ScorePlayer::SongChange change(*player);
  selection = {};
  player->soloActive = false;
  player->reset();
  player->back(false);
  // The editor was built on the view and the view on a part, so they go in that order and the song
  // last.
  editor.reset();
  replaceView(nullptr);
  scores.reset();
}

void AbstractScoreManager::update() {
  if (!part(0)) return;
  const ScorePlayer::SongChange change(*player);
  replaceView(part(0));
  // The editor takes the current scoreView, so replaceView has to run first.
  editor = std::make_shared<ScoreEditor>(scoreView, *this);
}

void AbstractScoreManager::setNewScoreGui() {
  auto song = std::make_shared<Scores>(kQuartersPerWhole);
  const auto staff = song->parts.emplace_back(std::make_shared<Score>())->addStaff();
  for (int rest = 0; rest < kRestsOfNewPiece; ++rest) {
    // Positions count in whole notes: rest 5 lies at 5 / 4 = 1.25.
    staff->addDrawable(std::make_unique<Rest>(), static_cast<double>(rest) / kQuartersPerWhole);
  }
  song->init(true, false);
  add(std::move(song));
}

std::shared_ptr<Score> AbstractScoreManager::part(unsigned track) const {
  return scores ? scores->getScore(track) : nullptr;
}

void AbstractScoreManager::verifyExpandTicks() {
  if (!scores) return;
  for (const auto& part : scores->parts) {
    for (const auto& staff : part->getStaffs()) staff->verifyExpandTicks();
  }
}

void AbstractScoreManager::play() {
  if (interactionMode == InteractionMode::Edit) player->reset();
  player->play(false);
}

void AbstractScoreManager::pause() { player->pause(true); }

void AbstractScoreManager::stop() { player->stop(); }

void AbstractScoreManager::setupInstrumentCanvas(std::shared_ptr<AbstractCanvas> background,
                                                 std::shared_ptr<AbstractCanvas> notes) {
  instrumentCanvas = std::move(background);
  notesCanvas = std::move(notes);
}

void AbstractScoreManager::setupProgressCanvas(std::shared_ptr<AbstractCanvas> canvas) {
  progressCanvas = std::move(canvas);
}

}  // namespace marlo
