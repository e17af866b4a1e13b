/*
 * Keeps the best score of each device for each song in SQLite, beside a count of players that a
 * trigger maintains. Uploads go through one conditional insert, a batch to a transaction; a
 * ranking is put together from three queries. Both methods hold the mutex throughout, because the
 * connection serves one thread at a time and the three answers must agree.
 */
#include "server/score_store.h"

namespace server {
namespace {

// `arrival` orders equal scores. A better score replaces its row, and so arrives anew.
// `players` spares every list request a count of all the song's rows.
constexpr const char* kSchema = R"(
  PRAGMA journal_mode = WAL;
  PRAGMA synchronous = FULL;
  PRAGMA mmap_size = 1073741824;
  CREATE TABLE IF NOT EXISTS best (
    arrival INTEGER PRIMARY KEY AUTOINCREMENT,
    song TEXT NOT NULL,
    device TEXT NOT NULL,
    username TEXT NOT NULL,
    score INTEGER NOT NULL,
    UNIQUE (song, device));
  CREATE INDEX IF NOT EXISTS ranking ON best (song, score DESC, arrival);
  CREATE TABLE IF NOT EXISTS players (song TEXT PRIMARY KEY, count INTEGER NOT NULL);
  CREATE TRIGGER IF NOT EXISTS new_player BEFORE INSERT ON best
  WHEN NOT EXISTS (SELECT 1 FROM best WHERE song = new.song AND device = new.device) BEGIN
    INSERT INTO players VALUES (new.song, 1) ON CONFLICT (song) DO UPDATE SET count = count + 1;
  END;)";

// With 500 stored, another 500 inserts nothing and keeps its earlier arrival, while 501 replaces
// the row. The trigger runs before the old row is removed, so a replacement does not count as a
// new player.
constexpr const char* kKeepBest = R"(
  INSERT OR REPLACE INTO best (song, device, username, score) SELECT ?1, ?2, ?3, ?4
  WHERE NOT EXISTS (SELECT 1 FROM best WHERE song = ?1 AND device = ?2 AND score >= ?4))";

constexpr const char* kBestRows =
    "SELECT username, score FROM best WHERE song = ?1 ORDER BY score DESC, arrival LIMIT ?2";

constexpr const char* kPlayerCount = "SELECT count FROM players WHERE song = ?1";

// Counts the rows ahead: higher scores, then equal ones that arrived earlier. With 900, 700 and a
// later 700 of its own, a device gets 1 + 1 = 2. Without a score it gets no row.
constexpr const char* kPosition = R"(
  SELECT (SELECT count(*) FROM best WHERE song = ?1 AND score > own.score) +
         (SELECT count(*) FROM best WHERE song = ?1 AND score = own.score AND arrival < own.arrival)
  FROM best AS own WHERE song = ?1 AND device = ?2)";

}  // namespace

ScoreStore::ScoreStore(const std::string& path) : database_(path) { database_.execute(kSchema); }

void ScoreStore::keepBests(std::span<const Upload> uploads) {
  const std::scoped_lock lock(mutex_);
  database_.execute("BEGIN IMMEDIATE");
  try {
    for (const Upload& upload : uploads) {
      // query only prepares; next runs the insert. The statement is gone by the end of the line,
      // before the COMMIT.
      database_.query(kKeepBest, {upload.songKey, upload.deviceId, upload.username, upload.score}).next();
    }
    database_.execute("COMMIT");
  } catch (...) {
    database_.rollBack();
    throw;
  }
}

Ranking ScoreStore::ranking(const std::string& songKey, const std::string& deviceId) {
  const std::scoped_lock lock(mutex_);
  Ranking ranking;
  for (Rows rows = database_.query(kBestRows, {songKey, kListLength}); rows.next();) {
    ranking.best.push_back({rows.text(0), rows.number(1)});
  }
  // A song that nobody has played has no row, and the count stays 0.
  if (Rows rows = database_.query(kPlayerCount, {songKey}); rows.next()) ranking.playerCount = rows.number(0);
  if (Rows rows = database_.query(kPosition, {songKey, deviceId}); rows.next())
    ranking.position = rows.number(0);
  return ranking;
}

}  // namespace server
