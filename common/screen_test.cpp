/*
 * Drives a Screen through its public calls and compares the cursor, row text and colours it
 * leaves. One test runs the same calls on a drawn and an unseen screen, whose print paths differ,
 * and expects cursor and version to agree after each. The others pin wrapping at column 80, print
 * zones, scrolling, clearing and Backspace on a fresh screen.
 */
#include "common/screen.h"

#include <gtest/gtest.h>

#include <string>

namespace vt {
namespace {

// A screen nobody sees keeps its cursor where a shown one has it, through wraps, scrolls, zones,
// line ends after input and Backspace.
TEST(Screen, AnUnseenScreenMovesItsCursorAsAShownOne) {
  Screen shown, unseen;
  unseen.setUnseen(true);
  int step = 0;
  auto both = [&](auto op) {
    op(shown);
    op(unseen);
    ++step;
    EXPECT_EQ(unseen.row(), shown.row()) << "step " << step;
    EXPECT_EQ(unseen.col(), shown.col()) << "step " << step;
    EXPECT_EQ(unseen.version(), shown.version()) << "step " << step;
  };
  both([](Screen& s) { s.print(std::string(79, 'a')); });
  // The b fills column 80 and wraps, the c lands on row 2, so the next 80 characters start at
  // column 2 and spill onto row 3.
  both([](Screen& s) { s.print("bc"); });
  both([](Screen& s) { s.printLine(std::string(80, 'd')); });
  both([](Screen& s) { s.printZone("zone"); });
  both([](Screen& s) { s.printZone(std::string(70, 'e')); });
  both([](Screen& s) { s.backspace(); });
  both([](Screen& s) { s.inputLineEnd(); });
  for (int i = 0; i < 30; ++i) both([](Screen& s) { s.printLine("scrolled"); });
  both([](Screen& s) { s.locate(25, 78); });
  both([](Screen& s) { s.printLine("last row"); });
  both([](Screen& s) { s.locate(1, 1); });
  // At row 1, column 1 backspace returns before counting a change, so neither version moves.
  both([](Screen& s) { s.backspace(); });
  both([](Screen& s) { s.clear(); });
  // Texts over several rows, from the middle of a row and on the last row, and a line end right
  // after a text that filled its row exactly.
  both([](Screen& s) { s.locate(3, 41); });
  both([](Screen& s) { s.print(std::string(240, 'f')); });
  both([](Screen& s) { s.print(std::string(40, 'g')); });
  // The 40 g's filled row 6 and left the cursor on row 7; printLine absorbs a wrap only after
  // non-empty text, so this one goes on to row 8.
  both([](Screen& s) { s.printLine(); });
  both([](Screen& s) { s.print(""); });
  both([](Screen& s) { s.locate(25, 1); });
  both([](Screen& s) { s.print(std::string(200, 'h')); });
  both([](Screen& s) { s.printLine(std::string(60, 'i')); });
}

// Screen breaks at column 80, not at words: the text to "your" is 76 characters and its four
// blanks fill the row.
TEST(Screen, BlankRunCarriesWordsToNextRow) {
  Screen s;
  s.printLine(
      "The name you used is too long for the computer to accept.  Please limit your    input to "
      "30 letters and spaces.");
  EXPECT_EQ(s.rowText(1),
            "The name you used is too long for the computer to accept.  Please limit your");
  EXPECT_EQ(s.rowText(2), "input to 30 letters and spaces.");
  EXPECT_EQ(s.row(), 3);
  EXPECT_EQ(s.col(), 1);
}

TEST(Screen, ExactlyEightyColumnsTakeOneRow) {
  Screen s;
  s.printLine(std::string(80, 'x'));
  s.printLine("next");
  EXPECT_EQ(s.rowText(2), "next");
}

TEST(Screen, PrintWithoutLineEndKeepsCursor) {
  Screen s;
  s.locate(5, 10);
  s.print("abc");
  EXPECT_EQ(s.row(), 5);
  EXPECT_EQ(s.col(), 13);
  EXPECT_EQ(s.rowText(5), "         abc");
}

TEST(Screen, PrintZones) {
  Screen s;
  s.printZone("User ID:");
  s.printLine("1");
  s.printZone("Version Number:");
  s.printLine("1.6");
  EXPECT_EQ(s.rowText(1), "User ID:      1");
  EXPECT_EQ(s.rowText(2), "Version Number:             1.6");
  // From column 75 "ab" ends at 77, past the last zone at 71, so printZone falls back to a line
  // end.
  s.locate(3, 75);
  s.printZone("ab");
  EXPECT_EQ(s.row(), 4);
  EXPECT_EQ(s.col(), 1);
}

TEST(Screen, LineEndOnRow24ScrollsRowsOneTo24) {
  Screen s;
  s.locate(25, 1);
  s.print("status");
  s.locate(1, 1);
  // The 24th line end finds the cursor on row 24 and scrolls once; row 25 stays put.
  for (int i = 1; i <= 24; ++i) s.printLine("line " + std::to_string(i));
  EXPECT_EQ(s.rowText(1), "line 2");
  EXPECT_EQ(s.rowText(23), "line 24");
  EXPECT_EQ(s.rowText(24), "");
  EXPECT_EQ(s.rowText(25), "status");
  EXPECT_EQ(s.row(), 24);
}

TEST(Screen, ClearUsesCurrentColours) {
  Screen s;
  s.setColours(7, 9);
  s.print("x");
  s.clear();
  EXPECT_EQ(s.cell(10, 10).bg, 9);
  EXPECT_EQ(s.cell(1, 1).ch, ' ');
  EXPECT_EQ(s.row(), 1);
}

TEST(Screen, BackspaceAcrossWrap) {
  Screen s;
  s.print(std::string(80, 'a'));
  EXPECT_EQ(s.row(), 2);
  s.backspace();
  EXPECT_EQ(s.row(), 1);
  EXPECT_EQ(s.col(), 80);
  EXPECT_EQ(s.rowText(1), std::string(79, 'a'));
}

}  // namespace
}  // namespace vt
