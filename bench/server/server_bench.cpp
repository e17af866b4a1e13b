/*
 * Times score-list requests against a server whose store holds a million made-up scores. The store
 * is filled before the server starts; then one client asks, request after request, for the list
 * around a randomly drawn score. storedScore depends on nothing but the index, so the loop can
 * name a stored song and device without looking them up.
 */
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "assets/songs/catalogue_rows.h"
#include "server/score_store.h"
#include "tests/support/server/running_server.h"
#include "tests/support/temp_folder.h"

namespace {

constexpr size_t kStoredScores = 1'000'000;

server::Upload storedScore(size_t index) {
  // One player gets a score on each catalogue row before the next player begins.
  const songs::CatalogueRow& song = songs::kCatalogue[index % songs::kCatalogue.size()];
  const std::string player = std::to_string(index / songs::kCatalogue.size());
  // Spreads the scores over 0 to 50,020: index 10 gives 79,190 % 50,021 = 29,169.
  return {songs::songKey(song.scoreId, song.track), "device-" + player, "Player " + player,
          static_cast<int64_t>(index * 7919 % 50'021)};
}

void fillStore(const std::string& path) {
  std::vector<server::Upload> uploads;
  for (size_t index = 0; index < kStoredScores; ++index) uploads.push_back(storedScore(index));
  server::ScoreStore(path).keepBests(uploads);
}

/// Every request opens its own connection, with the TLS handshake, as the game's do.
void ListOfAMillionScores(benchmark::State& state) {
  const test::TempFolder folder;
  fillStore(folder / "scores.sqlite");
  const test::RunningServer server(folder.path());
  const auto client = server.https();

  // A fixed seed, so that each run asks for the same sequence of lists.
  std::mt19937 random(1);
  std::vector<double> times;
  for (auto _ : state) {
    const server::Upload own = storedScore(random() % kStoredScores);
    const auto start = std::chrono::steady_clock::now();
    const auto reply = client->Get("/rhythm/score?song_id=" + own.songKey + "&device_id=" + own.deviceId);
    times.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (!reply || reply->body.find("position") == std::string::npos) return state.SkipWithError("no list");
  }
  std::sort(times.begin(), times.end());
  // With 2,000 iterations this is times[1980], so 19 requests took at least as long.
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
}
BENCHMARK(ListOfAMillionScores)->Iterations(2000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
