/*
 * Checks organiseText by comparing every output line, blanks included, since the separators are
 * where a change shows first. Source texts are cut into pieces, stripped of leading blanks and
 * joined again into lines, so an expected line often mixes several sources. Two effects recur in
 * the expected values: a line begun by a join starts with one blank, and the empty entries up to
 * the end mark are joined too, leaving blanks at the end of the last line.
 */
#include "reporter/text_organiser.h"

#include <gtest/gtest.h>

namespace vt::reporter {
namespace {

std::vector<std::string> linesOf(const OrganisedText& t) {
  return std::vector<std::string>(t.organisedLines.begin() + 1, t.organisedLines.end());
}

// The reflow loop runs once before it tests its end, so even without pieces it joins one empty
// entry, whose separator is the single blank.
TEST(OrganiseText, EmptyTextGivesOneLineOfOneBlank) {
  for (const auto& source : {std::vector<std::string>{}, std::vector<std::string>{"", "", ""}}) {
    OrganisedText t = organiseText(source);
    EXPECT_EQ(t.organisedLineCount, 1);
    ASSERT_EQ(t.organisedLines.size(), 2u);
    EXPECT_EQ(t.line(0), "");
    EXPECT_EQ(t.line(1), " ");
  }
}

TEST(OrganiseText, LineOfSixtyFourCharactersStaysWhole) {
  const std::string s = "Magnesium is needed for the nerves, the muscles and the bones ok";
  ASSERT_EQ(s.size(), 64u);
  OrganisedText t = organiseText({s});
  EXPECT_EQ(linesOf(t), (std::vector<std::string>{" " + s, " "}));
}

TEST(OrganiseText, LineOfSixtyFiveCharactersSplitsAtItsLastSplitCharacter) {
  // The last split character within the first 64 is the comma at 60.
  const std::string s = std::string(59, 'a') + ",bcdef";
  ASSERT_EQ(s.size(), 65u);
  OrganisedText t = organiseText({s});
  EXPECT_EQ(linesOf(t), (std::vector<std::string>{" " + std::string(59, 'a') + ",", " bcdef "}));
}

TEST(OrganiseText, RunWithoutSplitCharacterIsCutAfterSixtyFour) {
  OrganisedText t = organiseText({std::string(70, 'x')});
  EXPECT_EQ(linesOf(t), (std::vector<std::string>{" " + std::string(64, 'x'), " xxxxxx "}));
}

TEST(OrganiseText, FirstTopicIsJoinedLikeAnyPiece) {
  OrganisedText t = organiseText({"*VITAMIN C:  Some text."});
  // The empty entries up to the end mark add a sentence separator at the end.
  EXPECT_EQ(linesOf(t), (std::vector<std::string>{" *VITAMIN C:  Some text.  "}));
}

// The empty source entry leaves no trace. The full stop that ends the open line brings the two
// blanks; the small letter after it plays no part.
TEST(OrganiseText, SentencesAreTwoBlanksApart) {
  OrganisedText t = organiseText({"First sentence.", "", "second, without a capital."});
  EXPECT_EQ(linesOf(t),
            (std::vector<std::string>{" First sentence.  second, without a capital.  "}));
}

TEST(OrganiseText, TopicOnALineOpenWithFiftyFourCharacters) {
  const std::string closes(60, 'y');  // joined whole, it closes line 1
  const std::string open(53, 'x');    // line 2 then holds 54 characters and stays open
  OrganisedText t = organiseText({closes, open, "*TOPIC"});
  EXPECT_EQ(linesOf(t),
            (std::vector<std::string>{" " + closes, " " + open, "", "*TOPIC", "", "  "}));
}

TEST(OrganiseText, TopicWithRoomLeftFollowsOneEmptyLine) {
  OrganisedText t = organiseText({std::string(60, 'y'), "Short.", "*IRON:  Text."});
  EXPECT_EQ(linesOf(t), (std::vector<std::string>{" " + std::string(60, 'y'), " Short.", "",
                                                  "*IRON:  Text.", "  "}));
}

TEST(OrganiseText, PartialJoinAtTheFirstOfTwoBlanks) {
  const std::string first = std::string(39, 'a') + "b";               // line 1: 41 characters
  const std::string second = std::string(21, 'c') + ".  Next words";  // blank at 23 and 24
  OrganisedText t = organiseText({first, second});
  EXPECT_EQ(linesOf(t), (std::vector<std::string>{" " + first + " " + std::string(21, 'c') + ". ",
                                                  " Next words "}));
}

// The limit counts source entries before the empty ones are dropped: index 98 is the 99th and last
// to be read, even though nothing but empty entries precedes it.
TEST(OrganiseText, OnlyTheFirstNinetyNineSourceLinesTakePart) {
  std::vector<std::string> source(120, "");
  source[98] = "Kept.";
  source[99] = "Dropped.";
  OrganisedText t = organiseText(source);
  EXPECT_EQ(linesOf(t), (std::vector<std::string>{" Kept.  "}));
}

// Leading blanks come off one per pass until none is left, so their number does not matter. Those
// in the result are separators.
TEST(OrganiseText, LeadingBlanksOfPiecesAreRemoved) {
  OrganisedText t = organiseText({"   Indented.", "  Also."});
  EXPECT_EQ(linesOf(t), (std::vector<std::string>{" Indented.  Also.  "}));
}

// An analysis report as the analysis programs leave it: topic lines, empty lines between
// sentences, sentences with two leading blanks and lines far longer than the width.
TEST(OrganiseText, AnalysisReport) {
  const std::vector<std::string> source = {
      "*VITAMIN C:  JOHN indicates a serious vitamin C deficiency.",
      "",
      "He bruises every two or three weeks, and his gums bleed occasionally throughout the "
      "day.  He does not take vitamin C  supplements.",
      "",
      "*ALCOHOL:  JOHN does not drink alcohol.",
      "",
  };
  OrganisedText t = organiseText(source);
  const std::vector<std::string> expected = {
      " *VITAMIN C:  JOHN indicates a serious vitamin C deficiency.",
      // Pieces cut at a blank keep it; each starts a fresh line, so it gets one in front.
      " He bruises every two or three weeks, and his gums bleed ",
      " occasionally throughout the day.  He does not take vitamin C  ",
      " supplements.",
      "",
      "*ALCOHOL:  JOHN does not drink alcohol.",
      "  ",
  };
  EXPECT_EQ(linesOf(t), expected);
  // The room for a piece does not count its separator of up to two blanks, so a line may reach 64
  // + 2 = 66 characters.
  for (const std::string& line : linesOf(t)) EXPECT_LE(line.size(), 66u) << line;
}

// The opening lines of a report the analysis programs wrote for a test.
TEST(OrganiseText, OpeningOfARealAnalysisReport) {
  const std::vector<std::string> source = {
      "*VITAMIN C:  SMITH, JOHN indicates a very serious vitamin C deficiency in spite of taking "
      "vitamin C supplements.",
      "  Absorption may be poor or an unusually high need may exist.  If stomach acid checks low, "
      "suggest 300 mg betaine HCL + pepsin  with each meal.",
      "Low stomach acid is frequently caused by low thiamine, suggest 100 mg thiamine with each "
      "meal plus one 50 series B complex daily.  Check stomach HCL level in two weeks.",
  };
  // The two blanks in "complex  daily" belong to the result: the piece "series B complex " keeps
  // the blank it was cut at, and a whole join adds its own regardless. A partial join adds none
  // after a blank, as in "suggest 100".
  const std::vector<std::string> expected = {
      " *VITAMIN C:  SMITH, JOHN indicates a very serious vitamin C ",
      " deficiency in spite of taking vitamin C supplements.  Absorption ",
      " may be poor or an unusually high need may exist.  If stomach ",
      " acid checks low, suggest 300 mg betaine HCL + pepsin ",
      " with each meal.  Low stomach acid is frequently caused by low ",
      " thiamine, suggest 100 mg thiamine with each meal plus one 50 ",
      " series B complex  daily.  Check stomach HCL level in two weeks.",
      " ",
  };
  EXPECT_EQ(linesOf(organiseText(source)), expected);
}

}  // namespace
}  // namespace vt::reporter
