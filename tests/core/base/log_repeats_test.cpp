/*
 * Checks how LogRepeats limits the lines that one logging statement writes. Two helpers, each
 * holding a single statement, are called in loops while a LogCapture collects the output. The
 * capture is declared before the LogRepeats scope and so outlives it, which matters because the
 * "left out" counts are written when the scope ends. The tests compare the number of lines before
 * and after that moment, for plain, nested, throwing and threaded use.
 */
#include <gmock/gmock.h>

#include <string>
#include <thread>

#include "core/base/error.h"
#include "core/base/limits.h"
#include "core/base/log.h"
#include "core/base/log_repeats.h"
#include "tests/support/log_capture.h"

namespace {

using marlo::LogRepeats;
using marlo::limits::kMaxLinesPerLogStatement;
using testing::Each;
using testing::EndsWith;
using testing::HasSubstr;

// Each helper is one logging statement, however often it is called.
void warnAgain(size_t times) {
  // The running number shows which lines were kept: the last one within the share ends in
  // kMaxLinesPerLogStatement - 1.
  for (size_t time = 0; time < times; ++time) MARLO_WARNING("again " + std::to_string(time));
}

void informAgain(size_t times) {
  for (size_t time = 0; time < times; ++time) MARLO_INFO("note");
}

size_t countOf(const std::vector<std::string>& lines, const std::string& part) {
  return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.find(part) != std::string::npos;
  }));
}

TEST(LogRepeats, EachStatementWritesItsFirstLinesThenItsCountWhenTheScopeEnds) {
  const test::LogCapture log;
  {
    const LogRepeats repeats;
    warnAgain(kMaxLinesPerLogStatement + 15);
    // The two calls share one allowance, since both reach the same statement. Together they ask
    // for three lines too many.
    informAgain(3);
    informAgain(kMaxLinesPerLogStatement);
    // The scope is still open, so no count has been written yet.
    EXPECT_EQ(log.lines().size(), 2 * kMaxLinesPerLogStatement);
    EXPECT_THAT(log.lines().back(), EndsWith(" note"));
  }
  const std::vector<std::string> lines = log.lines();
  ASSERT_EQ(lines.size(), 2 * kMaxLinesPerLogStatement + 2);
  EXPECT_THAT(lines[kMaxLinesPerLogStatement - 1],
              EndsWith(" again " + std::to_string(kMaxLinesPerLogStatement - 1)));

  // The count keeps the level, the function and the line of the statement that it stands for.
  const std::string warned = lines.front().substr(0, lines.front().rfind(" again"));
  // The lines of warnAgain fill the indexes below kMaxLinesPerLogStatement, so this index holds
  // the first line of informAgain.
  const std::string informed =
      lines[kMaxLinesPerLogStatement].substr(0, lines[kMaxLinesPerLogStatement].rfind(" note"));
  EXPECT_THAT(warned, testing::StartsWith("marlo Warning  {anonymous}::warnAgain l."));
  EXPECT_THAT(informed, testing::StartsWith("marlo Info  {anonymous}::informAgain l."));
  EXPECT_EQ(lines[2 * kMaxLinesPerLogStatement], warned + " left out 15 more lines from here");
  EXPECT_EQ(lines[2 * kMaxLinesPerLogStatement + 1], informed + " left out 3 more lines from here");
}

TEST(LogRepeats, OutsideAScopeEveryLineIsWrittenAndAStatementWithinItsShareWritesNoCount) {
  const test::LogCapture log;
  // These lines come before the scope and must not use up the share of the statement within it.
  warnAgain(2 * kMaxLinesPerLogStatement);
  {
    const LogRepeats repeats;
    warnAgain(kMaxLinesPerLogStatement);
  }
  EXPECT_EQ(log.lines().size(), 3 * kMaxLinesPerLogStatement);
  EXPECT_EQ(countOf(log.lines(), "left out"), 0U);
}

TEST(LogRepeats, AnInnerScopeCountsIntoTheOuterOne) {
  const test::LogCapture log;
  {
    const LogRepeats load;
    for (int reader = 0; reader < 3; ++reader) {
      const LogRepeats inner;
      // One round stays within the share, but three exceed it. With a limit of 10, each round
      // would write 6 lines, 18 in total, and 8 would be left out.
      warnAgain(kMaxLinesPerLogStatement / 2 + 1);
    }
    // The inner scopes have ended by now without writing a count of their own.
    EXPECT_EQ(countOf(log.lines(), "left out"), 0U);
  }
  const size_t leftOut = 3 * (kMaxLinesPerLogStatement / 2 + 1) - kMaxLinesPerLogStatement;
  EXPECT_EQ(log.lines().size(), kMaxLinesPerLogStatement + 1);
  EXPECT_THAT(log.lines().back(), EndsWith(" left out " + std::to_string(leftOut) + " more lines from here"));
}

TEST(LogRepeats, ALoadThatThrowsStillWritesItsCountAndLeavesNothingToTheNext) {
  const test::LogCapture log;
  const auto failingLoad = [] {
    const LogRepeats repeats;
    warnAgain(kMaxLinesPerLogStatement + 2);
    raise_exception("cannot go on");
  };
  // raise_exception prints its message to both streams. Capturing and dropping the text keeps it
  // out of the test report.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  EXPECT_THROW(failingLoad(), MarloException);
  testing::internal::GetCapturedStdout();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(log.lines().size(), kMaxLinesPerLogStatement + 1);
  EXPECT_THAT(log.lines().back(), EndsWith(" left out 2 more lines from here"));

  {
    // A full share is available again, which shows that the two lines left out above were not
    // carried over.
    const LogRepeats next;
    warnAgain(kMaxLinesPerLogStatement);
  }
  warnAgain(1);
  EXPECT_EQ(log.lines().size(), 2 * kMaxLinesPerLogStatement + 2);
  EXPECT_EQ(countOf(log.lines(), "left out"), 1U);
}

TEST(LogRepeats, LinesOfOtherThreadsAreNeverSilenced) {
  const test::LogCapture log;
  {
    const LogRepeats repeats;
    warnAgain(kMaxLinesPerLogStatement);
    std::thread audio([] { warnAgain(3 * kMaxLinesPerLogStatement); });
    // The thread must have finished before the lines are counted.
    audio.join();
    EXPECT_EQ(log.lines().size(), 4 * kMaxLinesPerLogStatement);
    // This thread has used up its share, so the line is left out, although the other thread has
    // just written three times as many.
    warnAgain(1);
  }
  EXPECT_EQ(log.lines().size(), 4 * kMaxLinesPerLogStatement + 1);
  EXPECT_THAT(log.lines().back(), EndsWith(" left out 1 more line from here"));
  EXPECT_THAT(log.lines(), Each(HasSubstr("warnAgain l.")));
}

}  // namespace
