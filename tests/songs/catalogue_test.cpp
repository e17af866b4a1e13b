/*
 * Runs every song of the catalogue through one parameterized test: it loads the sheet, checks the
 * chart against brokenRules(), measures the rendered sound and lets the bot play the track. The
 * early checks are assertions, so a song that loads with warnings or breaks a rule is neither
 * rendered nor played. A separate test checks the ids.
 */
#include <gmock/gmock.h>

#include <set>

#include "audio/offline_render.h"
#include "core/base/files.h"
#include "core/io/import_entry.h"
#include "tests/songs/chart.h"
#include "tests/support/bot/bot.h"
#include "tests/support/log_capture.h"

namespace {

// A band of 6 dB that every song lies in, so that nobody reaches for the volume between two of them.
constexpr double kQuietestDecibels = -40;
constexpr double kLoudestDecibels = -34;

class EverySong : public testing::TestWithParam<size_t> {};

TEST_P(EverySong, LoadsMeetsTheChartRulesCanBePlayedPerfectlyAndSoundsRight) {
  const songs::CatalogueRow& row = songs::kCatalogue[GetParam()];
  SCOPED_TRACE(row.title);
  const test::LogCapture log;
  marlo::AbstractScoreManager manager(false);
  marlo::convertFromString(manager, read_whole_file(SHEET_FOLDER + std::string(row.scoreId)), "json");
  ASSERT_THAT(log.warnings(), testing::IsEmpty());
  ASSERT_THAT(test::brokenRules(*manager.scores, row), testing::IsEmpty());

  const test::Loudness loudness(marlo::renderSong(*manager.player, SOUNDFONT));
  // A peak of 1 is full scale, so staying below it leaves the sound unclipped.
  EXPECT_LT(loudness.peak, 1);
  EXPECT_GT(loudness.decibels, kQuietestDecibels);
  EXPECT_LT(loudness.decibels, kLoudestDecibels);

  manager.selectTrack(row.track);
  const marlo::ScoreReport report = test::playWithBot(manager, 60, row.excerptSeconds);
  EXPECT_EQ(report.score, report.maxScore);
  // An unbroken streak as long as the number of chords shows that none was missed or skipped.
  EXPECT_EQ(report.bestStreak, test::Chart(*manager.scores, row).chordTimes.size());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EverySong, testing::Range<size_t>(0, songs::kCatalogue.size()));

TEST(Catalogue, GivesEverySongAnIdOfItsOwn) {
  std::set<std::string> ids;
  for (const songs::CatalogueRow& row : songs::kCatalogue) ids.emplace(row.scoreId);
  // The set drops duplicates, so two songs sharing an id would make it smaller than 56.
  EXPECT_EQ(ids.size(), 56U);
  EXPECT_THAT(ids, testing::Each(testing::MatchesRegex("[0-9a-f]{24}")));
}

}  // namespace
