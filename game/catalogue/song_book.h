#pragma once

#include <deque>
#include <string>
#include <vector>

/// A song of the catalogue. Its progress is read from the settings store at every call.
struct Song {
  /// The song key, by which the settings store and the score server know it.
  std::string getSongId() const;
  int getHighScore() const;
  int getNbrStar() const;
  void setNbrStar(int stars) const;
  /// A song that has been scored is unlocked, whatever its flag says.
  bool isUnlock() const;
  void unlock() const;

  /// Names the notation among the assets and on the server.
  std::string scoreId;
  int track = 0;
  std::string title;
  std::string artist;
  std::string genre;
  /// "easy", "medium" or "hard".
  std::string difficulty;
  /// How much of the song is played and scored; -1 for all of it.
  double excerptSeconds = -1;
  int index = 0;
};

struct Genre {
  /// A genre with an unlocked song is open, whatever its flag says.
  bool isUnlock() const;
  void unlock() const;

  std::string name;
  /// From the hardest to the easiest.
  std::vector<const Song*> songs;
};

/// The built-in songs and their genres. Main thread only.
class SongBook {
 public:
  static SongBook* instance();
  static void destroyInstance();

  SongBook(const SongBook&) = delete;
  SongBook& operator=(const SongBook&) = delete;

  /// Throws std::out_of_range for an index outside the catalogue.
  const Song& getSong(int index) const { return songs_.at(static_cast<size_t>(index)); }
  /// A name that is new makes an empty genre.
  Genre& getGenre(const std::string& name);
  /// In the order of their first songs.
  const std::deque<Genre>& genres() const { return genres_; }

  /// Gives the song its index, and files it under its genre.
  void addSong(Song song, bool unlocked);

 private:
  SongBook();

  // Deques, so that a song or a genre never moves.
  std::deque<Song> songs_;
  std::deque<Genre> genres_;
};
