/*
 * Tests chord sheets from marked-up text to wrapped lines, diagrams, JSON and drawing. ChordView
 * reads the text, and the free functions wrap it for callers that pass plain arguments or a JSON
 * request. Most tests reduce a view to short strings with outline(), while others compare the JSON
 * or the captured warnings. The cases cover tokens, line breaks, transposition, change of
 * instrument, faulty input and the list of all chords.
 */
#include <gmock/gmock.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "core/base/limits.h"
#include "core/chords/chord_sheets.h"
#include "core/layout/options.h"
#include "tests/support/log_capture.h"
#include "tests/support/repeated.h"
#include "tests/support/svg/svg_canvas.h"

namespace {

using marlo::INSTRUMENT_TYPE;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

/// Each shown line as "label|text|position:chord ...".
std::vector<std::string> outline(const ChordView& view) {
  // "la[*Dm]" becomes "|la|2:Dm ": the label is empty, and the chord sits after the second
  // character.
  std::vector<std::string> lines;
  for (const ChordLine& line : view.wrappedLines()) {
    lines.push_back(line.label + "|" + line.text + "|");
    for (const auto& [position, placed] : line.chords) {
      lines.back() += std::to_string(position) + ":" + placed.chord.toString() + " ";
    }
  }
  return lines;
}

TEST(ChordSheet, GoesFromTextToJsonOnEachInstrument) {
  // The text is wrapped at 14 columns and moved up by 2 semitones, so Bb/D becomes C/E and G6
  // becomes A6. "down the old road" has 17 characters, hence the break before " road". The final
  // newline adds an empty line.
  const std::string text = "[{Verse}][*Bb/D]down the [*G6]old [*Bb/D]road\n";
  // Each chord is listed once, in order of appearance, even though the first occurs twice in the
  // lines.
  const auto sheet = [](const std::string& first, const std::string& second) {
    return R"({"chords":[{)" + first + "},{" + second + R"(}],"lines":[)" +
           R"({"s":"Verse", "l": "down the old","chords":[{"p":"0",)" + first + R"(},{"p":"9",)" + second +
           "}]}," + R"({"s":"", "l": " road","chords":[{"p":"1",)" + first +
           R"(}]},{"s":"", "l": "","chords":[]}]})";
  };
  EXPECT_EQ(parse_chords(text, 14, 2, INSTRUMENT_TYPE::Guitar),
            sheet(R"("n":"C/E","d":"032010-032010","piano":[],"o":["032013-032014"])",
                  R"("n":"A6","d":"x02222-x01111","piano":[],"o":[])"));
  // The last argument selects the instrument by number, and 1 gives the four-string diagrams of
  // the ukulele.
  EXPECT_EQ(parse_chords_to_json_android(text, 14, 2, 1),
            sheet(R"("n":"C/E","d":"0003-0003","piano":[],"o":[])",
                  R"("n":"A6","d":"2120-2130","piano":[],"o":[])"));
  EXPECT_EQ(
      parse_chords_to_json(nlohmann::json{{"chords", text}}.dump(), 14, 2, INSTRUMENT_TYPE::Piano),
      sheet(R"("n":"C/E","d":"","piano":[0,4,7],"o":[])", R"("n":"A6","d":"","piano":[9,13,16,18],"o":[])"));
}

TEST(ChordSheet, ReadsTokens) {
  // The first character inside a bracket is skipped, whatever it is: "[C]" leaves an empty name
  // and no chord, while "[ Am]" is read as Am. Of two chords at one place the first stays, of two
  // labels the last. A bracket that is not closed runs to the end of the text.
  const std::pair<const char*, const char*> cases[] = {
      {"", "||"},
      {"[][C][*][*=x32010]la[{]", "|la|"},
      {"[*C][*G]la[ Am]", "|la|0:C 2:Am "},
      {"[{One}]la[{Two [2]}]", "Two [2]|la|"},
      {"la[*Dm\\xx0231", "|la|2:Dm "},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_THAT(outline(ChordView(0, text)), ElementsAre(expected)) << text;
}

TEST(ChordSheet, OtherCharactersBecomeOneBlank) {
  const test::LogCapture log;
  // The tab and the quote in the second line stand side by side and make one blank between them.
  // The tab that opens the first line leaves none.
  EXPECT_THAT(outline(ChordView(0, "\tIt's (9)!?,.;\nabcdefg\t\"hijklm\xC2\xA0n\xC2")),
              ElementsAre("|It's (9)!?,.;|", "|abcdefg hijklm n |"));
  // Each warning shows up to five characters on either side of the rejected one. The no-break
  // space and the cut-off last byte become blanks without a warning.
  EXPECT_THAT(log.warnings(),
              ElementsAre(EndsWith("char not good l 1 : '\t'It's  [\t]"),
                          EndsWith("char not good l 2 : cdefg'\t'\"hijk [\t]"), HasSubstr("'\"'")));
}

TEST(ChordSheet, EachSheetWritesAWarningAFewTimesThenHowManyItLeftOut) {
  constexpr size_t kLeftOut = 4;
  // The "@" is rejected once per repetition, so the statement is reached four times more often
  // than it may write.
  const std::string text = test::repeated("la@", marlo::limits::kMaxLinesPerLogStatement + kLeftOut);
  const std::function<void()> sheets[] = {
      [&] { parse_chords(text, 0, 0, INSTRUMENT_TYPE::Guitar); },
      [&] {
        parse_chords_to_json(nlohmann::json{{"chords", text}}.dump(), 0, 0, INSTRUMENT_TYPE::Piano);
      },
  };
  // The second sheet must again write its full share of warnings, so what the first one used up
  // must not carry over.
  for (const auto& show : sheets) {
    const test::LogCapture log;
    show();
    const std::vector<std::string> warnings = log.warnings();
    ASSERT_EQ(warnings.size(), marlo::limits::kMaxLinesPerLogStatement + 1);
    const std::string& first = warnings.front();
    EXPECT_THAT(first, EndsWith(" char not good l 1 : la'@'la@la [@]"));
    EXPECT_EQ(warnings.back(), first.substr(0, first.rfind(" char not good")) + " left out " +
                                   std::to_string(kLeftOut) + " more lines from here");
  }
}

TEST(ChordSheet, ATokenChoosesOrSpellsOutItsDiagram) {
  const test::LogCapture log;
  // The copy is declared outside the block so that it is read after the original view is gone. Its
  // diagrams must not depend on that view.
  ChordView copy;
  {
    // "8aa" picks the diagram of C that begins with these frets, and the last token names the same
    // one in full, so five tokens give four entries. The second token spells out its own diagram,
    // which ends at the backslash.
    const ChordView view(0, "[*C=8aa]a[*C=x3x999-x1x234\\more]b[*C+=x32110]c[*C+]d[*C=8aa988]");
    copy = view;
  }
  std::vector<std::string> diagrams;
  for (const SimpleChord& chord : copy.getAllSimpleChords()) diagrams.push_back(chord.diagram->toString());
  EXPECT_THAT(diagrams, ElementsAre("\"8aa988-134211\"", "\"x3x999-x1x234\"", "\"x32110\"", "[]"));
  // A chosen diagram moves to the front, and the usual one for C becomes the first alternative.
  EXPECT_EQ(copy.getAllSimpleChords()[0].others.at(0)->toString(), "\"x32010-x32010\"");
  EXPECT_THAT(log.warnings(), ElementsAre(EndsWith("diagramsPerChord null for C+")));
}

TEST(ChordSheet, WrapsAtBlanksThatCarryNoChord) {
  // A wrapped line keeps its leading blank, and chord positions are counted afresh from it. The G
  // stands at column 6 of the text and the second line begins at column 5, so its position becomes
  // 1. The label stays with the first part.
  EXPECT_THAT(outline(ChordView(10, "[{A}][*C]hello [*G]world again[*D]")),
              ElementsAre("A|hello|0:C ", "| world|1:G ", "| again|6:D "));
  // The blank at column 6 carries the C, so the line breaks at the earlier blank instead.
  EXPECT_THAT(outline(ChordView(7, "ab cde[*C] fg")), ElementsAre("|ab|", "| cde fg|4:C "));
  // With no usable blank, the line is cut at the width, even inside a word.
  EXPECT_THAT(outline(ChordView(3, " abcde[*C]f")), ElementsAre("| ab|", "|cde|", "|f|0:C "));
  EXPECT_EQ(ChordView(1, std::string(100'000, 'a')).wrappedLines().size(), 100'000u);
}

TEST(ChordSheet, TranspositionCountsFromTheTextAndKeepsTheInstrument) {
  ChordView view(0, "[*C/E]a[*Caug]");
  view.changeTuning(INSTRUMENT_TYPE::Ukulele);
  // None leaves the ukulele in place, as the four-string diagrams below show.
  view.changeTuning(INSTRUMENT_TYPE::None);
  view.changeTranspo(5);
  EXPECT_THAT(view.toJson(), HasSubstr(R"({"n":"F/A","d":"2010-2010")"));
  // The new value replaces the earlier 5 instead of adding to it: C/E moves to D/F#, not to G/B.
  view.changeTranspo(2);
  EXPECT_THAT(view.toJson(),
              HasSubstr(R"({"n":"D/F#","d":"2220-1230","piano":[],"o":[]},{"n":"Daug","o":[]})"));
}

TEST(ChordSheet, ListsTheChordsOfLinesThatAreAddedLater) {
  ChordView view(0, "[*C]");
  // Asking for the list before more text is added shows that it does not go stale. The repeated C
  // is not counted again.
  ASSERT_EQ(view.getAllSimpleChords().size(), 1u);
  view.parse_str("[*G]la[*C]");
  EXPECT_EQ(view.getAllSimpleChords().size(), 2u);
}

TEST(ChordSheet, AnyLabelGivesValidJson) {
  // The quote, the backslash and the control characters need escaping in JSON, and the stray byte
  // FF has to become U+FFFD.
  const std::string json = parse_chords("[{\"a\\\n\x01 é \xFF}]", 0, 0, INSTRUMENT_TYPE::Guitar);
  EXPECT_EQ(nlohmann::json::parse(json)["lines"][0]["s"], "\"a\\\n\x01 é \uFFFD");
}

TEST(ChordSheet, BadRequestsChangeNothing) {
  ChordView view(0, "kept");
  // These are empty text, broken JSON, an array instead of an object, a value of the wrong type
  // and a missing key.
  for (const char* json : {"", "{", "[\"chords\"]", R"({"chords":5})", R"({"other":"a"})"}) {
    EXPECT_FALSE(parse_chords_from_json(json, view)) << json;
    EXPECT_EQ(parse_chords_to_json(json, 0, 1, INSTRUMENT_TYPE::Piano), R"({"chords":[],"lines":[]})");
  }
  EXPECT_THAT(outline(view), ElementsAre("|kept|"));
  for (const int kind : {-1, 3}) EXPECT_EQ(parse_chords_to_json_android("la", 0, 0, kind), "ERROR");
}

TEST(ChordSheet, LooksUpOneChordOrListsThemAll) {
  EXPECT_EQ(getDiagramForChord("Am", INSTRUMENT_TYPE::Guitar), "\"x02210-x02310\"");
  EXPECT_EQ(getDiagramForChord("Am", INSTRUMENT_TYPE::Piano), "[9,12,16]");
  EXPECT_EQ(getDiagramForChord("A13", INSTRUMENT_TYPE::Ukulele), "");

  ChordView view;
  getAllChord(view, INSTRUMENT_TYPE::Guitar);
  // A width of 0 turns wrapping off, so each line stays whole.
  view.resize(0);
  const std::vector<std::string> lines = outline(view);
  // One title line is followed by two lines for each of 370 chords, the first with the name and
  // the second with its diagrams.
  ASSERT_EQ(lines.size(), 1 + 2 * 370u);
  EXPECT_EQ(lines[0], "|Tous les accords|");
  EXPECT_EQ(lines[3] + lines[4], "|C/C#|||1:C/C# 2:C/C# ");
}

TEST(ChordSheet, AChordDrawsItsNameCentredOverItsDiagram) {
  SimpleChord chord = ChordView(0, "[*Am]").getAllSimpleChords().at(0);
  chord.prepareDrawing(std::make_shared<marlo::Options>(2, 800, 800));
  EXPECT_EQ(std::tuple(chord.fontSize, chord.textWidth, chord.width), std::tuple(40, 50, 182));
  test::SvgCanvas canvas;
  chord.draw(canvas, 100, 50, 2);
  // The name is 50 wide within a width of 182, so it starts at 100 + (182 - 50) / 2 = 166.
  EXPECT_THAT(canvas.body(), testing::ContainsRegex("x=\"166\" y=\"50\"[^\n]*>Am<"));
  // The usual Am diagram leaves the lowest string muted, which is drawn as an x.
  EXPECT_THAT(canvas.body(), HasSubstr(">x<"));
}

}  // namespace
