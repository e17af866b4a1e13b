/*
 * Checks the scanner one reading method at a time. The scan helper runs the method on a fresh
 * Scanner and joins its answer to the unread text, so an expectation fixes both what was read and
 * where the cursor stopped. Refusals go through errorOf, which gives the message.
 */
#include "core/io/lily/scanner.h"

#include <gtest/gtest.h>

#include "tests/core/io/reading.h"

namespace marlo {
namespace {

/// What `read` answers, then "|" and the text that it left.
template <typename Read>
std::string scan(const std::string& text, Read read) {
  ReadingBudget budget;
  Scanner in(text, budget);
  // With std::invoke, `read` can be a pointer to a Scanner method or a lambda that takes the
  // scanner.
  const auto result = std::invoke(read, in);
  const std::string rest = "|" + text.substr(in.cursor());
  // A bool also counts as arithmetic, so true is written as "1", and a double gets six decimals.
  if constexpr (std::is_arithmetic_v<decltype(result)>) {
    return std::to_string(result) + rest;
  } else {
    return result + rest;
  }
}

// The two bytes of the accented letter are skipped like blanks. Blanks inside a comment do not
// count for the answer: it is 0 for a bare comment, although the cursor has moved past it.
TEST(Scanner, SkipsBlanksAndComments) {
  EXPECT_EQ(scan("%{ a % b %} \xC3\xA9 % x\nc", &Scanner::eat_blank), "1|c");
  EXPECT_EQ(scan("%{%}c", &Scanner::eat_blank), "0|c");
  EXPECT_EQ(scan("%{ never closed", &Scanner::eat_blank), "0|");
}

TEST(Scanner, ReadsNumbersOrLeavesTheCursor) {
  EXPECT_EQ(scan("#-12x", &Scanner::eat_int), "-12|x");
  // Without digits the answer is -666 and the cursor is back before the #.
  EXPECT_EQ(scan("#-x", &Scanner::eat_int), "-666|#-x");
  EXPECT_EQ(scan("2147483647x", &Scanner::eat_unsigned_int), "2147483647|x");
  EXPECT_EQ(scan("#-2147483648", &Scanner::eat_int), "-2147483648|");
  EXPECT_EQ(test::errorOf([] { scan("2147483648", &Scanner::eat_unsigned_int); }),
            "Number too large: 2147483648");
  // This is 2^32 + 1, which would come out as 1 if it wrapped around in 32 bits.
  EXPECT_EQ(test::errorOf([] { scan("4294967297", &Scanner::eat_unsigned_int); }),
            "Number too large: 4294967297");
  EXPECT_EQ(test::errorOf([] { scan("#-2147483649", &Scanner::eat_int); }), "Number too large: 2147483649");
  EXPECT_EQ(scan("2.25.", &Scanner::eat_double), "2.250000|.");
  std::pair<int, int> ratio;
  const auto readRatio = [&ratio](Scanner& in) { return in.eat_ratio(ratio); };
  EXPECT_EQ(scan("3/", readRatio), "0|3/");
  EXPECT_EQ(scan("3 / 2 c", readRatio), "1| c");
  EXPECT_EQ(ratio, std::pair(3, 2));
  EXPECT_EQ(scan("#'( 15 . 16 ) c", readRatio), "1| c");
  EXPECT_EQ(ratio, std::pair(15, 16));
  // The pair form needs the dot, two numbers and the closing parenthesis; otherwise the cursor
  // returns to the start.
  for (const std::string unfinished : {"#'(2 3)", "#'(2 . 3", "#'(2 / 3)", "#'(a . b)"}) {
    EXPECT_EQ(scan(unfinished, readRatio), "0|" + unfinished);
  }
}

TEST(Scanner, ABlockEndsAtItsOwnCloser) {
  // Closers inside a string or after a semicolon do not end the block, and nested blocks are
  // passed over whole.
  for (const std::string block :
       {"{ a { b } }", R"x((a ")" "\"" ))x", "(a ;; )\n)", "<< <c> << >> >>", "#{ } #}"}) {
    EXPECT_EQ(scan(block + "x", &Scanner::eat_block), "1|x") << block;
  }
  EXPECT_EQ(scan(" c", &Scanner::eat_block), "0|c");
  EXPECT_EQ(test::errorOf([] { scan("{{ }", &Scanner::eat_block); }), "No ending of block in eat_block");
}

TEST(Scanner, ReadsWordsStringsAndScalars) {
  const auto string = [](Scanner& in) { return in.get_string(true); };
  EXPECT_EQ(scan("staccato-.", &Scanner::get_command), "staccato|-.");
  EXPECT_EQ(scan(R"("a \" b" c)", string), R"(a \" b| c)");
  EXPECT_EQ(scan("{a b}", string), "a b|");
  // Unlike get_string, eat_argument leaves a braced block unread and stops before "=".
  EXPECT_EQ(scan("{a b}", &Scanner::eat_argument), "|{a b}");
  EXPECT_EQ(scan("a=(b)>>", string), "a=(b)|>>");
  EXPECT_EQ(scan("a=(b)>>", &Scanner::eat_argument), "a|=(b)>>");
  EXPECT_EQ(scan("##f x", string), "f| x");
  EXPECT_EQ(scan("#'(1 2)x", &Scanner::scalar), "\1|x");
}

}  // namespace
}  // namespace marlo
