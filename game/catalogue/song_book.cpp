/*
 * Builds the songs and genres from the catalogue's rows at the first `instance`, and keeps the
 * player's progress in the settings store, under a song key or genre name plus a suffix. The
 * objects hold no progress themselves, which is why their setters can be const. Genres point into
 * the book's own songs, so no song, genre or pointer to one may be used after `destroyInstance`.
 */
#include "game/catalogue/song_book.h"

#include <algorithm>
#include <memory>

#include "assets/songs/catalogue_rows.h"
#include "core/base/log.h"
#include "game/catalogue/stored_keys.h"
#include "platform/engine/engine.h"

namespace {

std::unique_ptr<SongBook> theSongBook;

bool hasUnlockFlag(const std::string& owner) { return engine::settings().getBool(owner + stored::kUnlocked); }

void setUnlockFlag(const std::string& owner) {
  const std::string key = owner + stored::kUnlocked;
  MARLO_INFO(key);
  engine::settings().setBool(key, true);
}

}  // namespace

std::string Song::getSongId() const { return songs::songKey(scoreId, track); }

int Song::getHighScore() const { return engine::settings().getInt(getSongId() + stored::kBestScore); }

int Song::getNbrStar() const { return engine::settings().getInt(getSongId() + stored::kStars); }

void Song::setNbrStar(int stars) const { engine::settings().setInt(getSongId() + stored::kStars, stars); }

bool Song::isUnlock() const { return getHighScore() > 0 || hasUnlockFlag(getSongId()); }

void Song::unlock() const { setUnlockFlag(getSongId()); }

bool Genre::isUnlock() const {
  return std::any_of(songs.begin(), songs.end(), [](const Song* song) { return song->isUnlock(); }) ||
         hasUnlockFlag(name);
}

void Genre::unlock() const { setUnlockFlag(name); }

SongBook* SongBook::instance() {
  // `std::make_unique` cannot reach the private constructor.
  if (!theSongBook) theSongBook.reset(new SongBook);
  return theSongBook.get();
}

void SongBook::destroyInstance() { theSongBook.reset(); }

SongBook::SongBook() {
  // Nothing is sorted here, so the order of the rows decides the indexes, the order of the genres
  // and the order of songs within each genre.
  for (const songs::CatalogueRow& row : songs::kCatalogue) {
    addSong({.scoreId = std::string(row.scoreId),
             .track = row.track,
             .title = std::string(row.title),
             .artist = std::string(row.artist),
             .genre = std::string(row.genre),
             .difficulty = std::string(row.difficulty),
             .excerptSeconds = row.excerptSeconds},
            row.unlocked);
  }
}

Genre& SongBook::getGenre(const std::string& name) {
  for (Genre& genre : genres_) {
    if (genre.name == name) return genre;
  }
  return genres_.emplace_back(Genre{name, {}});
}

void SongBook::addSong(Song song, bool unlocked) {
  // Taken before the song is inserted, so the first gets 0 and the index is always the position
  // that `getSong` looks up.
  song.index = static_cast<int>(songs_.size());
  // A locked row writes nothing, so a flag that the player has earned survives the next start.
  if (unlocked) song.unlock();
  const Song& added = songs_.emplace_back(std::move(song));
  getGenre(added.genre).songs.push_back(&added);
}
