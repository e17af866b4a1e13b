/*
 * Pins the edge cases of the small helpers for errors, log lines, numbers, text and names. Each
 * test feeds literal values to free functions and compares the results, so no state passes between
 * tests. Error output is observed through the captured standard streams, and log lines through a
 * LogCapture.
 */
#include <gmock/gmock.h>

#include "core/base/error.h"
#include "core/base/log.h"
#include "core/base/names.h"
#include "core/base/numbers.h"
#include "core/base/text.h"
#include "tests/support/log_capture.h"

namespace {

using testing::ElementsAre;

TEST(Errors, AreWrittenToBothStreamsAndThrownOnlyWhenFlagged) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  // With the flag off, nothing is thrown and nothing is printed, as the expected stream contents
  // below show.
  raise_exception("unseen", false);
  // A flagged warning is printed but does not throw. An exception here would end the test.
  raise_warning("w", true);
  EXPECT_THAT([] { raise_exception("x", true); },
              testing::ThrowsMessage<MarloException>(testing::StrEq("x")));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Warning:w\nException:x\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Warning:w\nException:x\n");
}

TEST(Log, NamesTheCallerAndItsLine) {
  const test::LogCapture log;
  // The signature is cut down to the qualified name, without virtual, void, parameters or const.
  // The percent sign in the message is plain text, not a format.
  logLine(marlo::LogLevel::Warning, "virtual void marlo::A::b(marlo::C&) const", 215, "100%s");
  logLine(marlo::LogLevel::Info, "char parse(const std::string&)", 7, "hello");
  logLine(marlo::LogLevel::Info, "std::string marlo::A::lily(bool)", 1, "");
  EXPECT_THAT(log.lines(),
              ElementsAre("marlo Warning  marlo::A::b l.215 100%s", "marlo Info  parse l.7 hello",
                          "marlo Info  std::string marlo::A::lily l.1 "));
}

TEST(Numbers, ResolutionsMergeExactlyOrNotAtAll) {
  EXPECT_EQ(merge_resolution(4, 6), 12U);
  EXPECT_EQ(merge_resolution(0, 6), 0U);
  // The product of the two would need more than 32 bits, but their least common multiple, 15 <<
  // 20, fits.
  EXPECT_EQ(merge_resolution(3U << 20, 5U << 20), 15U << 20);
  // These numbers share no factor, so their least common multiple is their product, 4295229443,
  // which is above the 32-bit maximum of 4294967295.
  EXPECT_THROW(merge_resolution(65'537, 65'539), MarloException);
}

TEST(Numbers, NegativeAndHugeValuesAreSafe) {
  // The built-in remainder of -13 by 12 is -1. The result has to be moved up into the range from 0
  // to 11.
  EXPECT_EQ(mod(-13, 12), 11);
  // Wrapped into an octave, -11 would be 1, a black key. The expected false shows that negative
  // keys are not wrapped.
  EXPECT_FALSE(marlo::isBlackPiano(-11));
  EXPECT_EQ(marlo::truncated(-2.9), -2);
  // Converting an out-of-range double to an integer is undefined in C++, so the value has to be
  // clamped first.
  EXPECT_EQ(marlo::truncated(1e300), INT32_MAX);
  EXPECT_EQ(marlo::truncated(-1e300), INT32_MIN);
  EXPECT_EQ(marlo::truncated<uint32_t>(-5.0), 0U);
  EXPECT_EQ(marlo::truncated(std::nan("")), 0);
}

TEST(Text, SplitsEscapesAndWritesNumbers) {
  // Empty pieces at the start and in the middle are kept, while the one after the last separator
  // is dropped.
  EXPECT_THAT(split(",a,,b,", ','), ElementsAre("", "a", "", "b"));
  EXPECT_THAT(split("", ','), ElementsAre());
  // The second quote already has its backslash and does not get another.
  EXPECT_EQ(escape_quote(R"(a"b\"c)"), R"(a\"b\"c)");
  // Bytes are added as signed values: 65 for the letter and -1 for 0xFF.
  EXPECT_EQ(getSumOfString("A\xff"), 64);
  EXPECT_EQ(marlo::to_string('\xc8'), "200");
  EXPECT_EQ(marlo::to_string(int8_t{-5}), "-5");
  EXPECT_EQ(marlo::to_string(0.1F), "0.1");
  EXPECT_EQ(marlo::to_string(1234567.0), "1.23457e+06");
}

// The score server's tests hold the table of names; these are the bytes that it never receives.
TEST(Names, IllFormedBytesCountAsTheReplacementCharacterThatTheyAreSentAs) {
  using enum marlo::NameFault;
  // Read leniently, E0 80 A0 would give U+0020 and C0 8A would give U+000A. The expected None
  // shows that such bytes are not taken for the blanks they imitate.
  const std::pair<std::string, marlo::NameFault> cases[] = {
      {"\xE3\x80", None},                              // U+3000 cut short
      {"\xE0\x80\xA0", None},                          // an overlong space
      {"\xC0\x8A", None},                              // an overlong line feed
      {"\x80\xA0", None},                              // continuations alone
      {"\xE3\x80\x80\xF3\xA0\x80\xA0", ShowsNothing},  // U+3000 and the tag U+E0020, whole
      {"\xE3\x80\x80\xE2\x80\xA8", BreaksTheLine},     // U+3000 and U+2028, whole
  };
  for (const auto& [name, fault] : cases)
    EXPECT_EQ(marlo::nameFault(name), fault) << testing::PrintToString(name);
}

}  // namespace
