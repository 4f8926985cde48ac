// The frame renderer against a model of the terminal: the bytes typical changes cost, and that
// the bytes bring the terminal from the old frame to the new one, colours and cursor included.
#include "common/terminal.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "common/terminal_model.h"

namespace vt {
namespace {

// SGR colour numbers by DOS colour number, written out on their own as the check.
constexpr int kForeground[16] = {30, 34, 32, 36, 31, 35, 33, 37, 90, 94, 92, 96, 91, 95, 93, 97};
constexpr int kBackground[8] = {40, 44, 42, 46, 41, 45, 43, 47};

// A screen, its renderer and the terminal that receives what it sends.
struct Frames {
  explicit Frames(bool bareLineFeed = true, bool erasesWithPen = false) {
    renderer.setBareLineFeed(bareLineFeed);
    renderer.setErasesWithPen(erasesWithPen);
  }
  std::string draw() {
    std::string bytes = renderer.render(screen);
    terminal.feed(bytes);
    return bytes;
  }
  // The terminal shows the screen: every cell in its colours, and the cursor where it stands.
  void expectShown(const std::string& what) {
    for (int r = 1; r <= kRows; ++r) {
      for (int c = 1; c <= kCols; ++c) {
        const Cell& want = screen.cell(r, c);
        const TerminalModel::Cell& got = terminal.cell(r, c);
        ASSERT_EQ(got.ch, want.ch) << what << " at " << r << "," << c;
        ASSERT_EQ(got.fg, kForeground[want.fg & 15]) << what << " at " << r << "," << c;
        ASSERT_EQ(got.bg, kBackground[want.bg & 7]) << what << " at " << r << "," << c;
      }
    }
    EXPECT_EQ(terminal.row(), screen.row()) << what;
    EXPECT_EQ(terminal.col(), screen.col()) << what;
    EXPECT_TRUE(terminal.cursorVisible()) << what;
    EXPECT_TRUE(terminal.complaints().empty()) << what << ": " << terminal.complaints().front();
  }
  Screen screen;
  FrameRenderer renderer;
  TerminalModel terminal;
};

TEST(FrameRenderer, FirstFrameIsDrawnWhole) {
  Frames f;
  f.screen.setColours(7, 1);
  f.screen.clear();
  f.screen.printLine("Please type your full name and press return.");
  const std::string bytes = f.draw();
  EXPECT_EQ(bytes.rfind("\x1b[0m\x1b[2J", 0), 0u);
  EXPECT_GT(bytes.size(), 2000u);
  f.expectShown("first frame");
  EXPECT_EQ(f.draw(), "");  // nothing changed
}

// Each case starts from a drawn screen: rows 3 and 4 hold text in grey on blue (row 3 also in
// its last column), row 5 a word whose middle letter is yellow, and the cursor stands at row 3,
// column 7 unless the case places it.
struct Case {
  const char* name;
  std::function<void(Screen&)> change;
  const char* bytes;  // exactly what is sent
  int row = 3, col = 7;
};

void startingScreen(Screen& s, int row = 3, int col = 7) {
  s.setColours(7, 1);
  s.clear();
  s.locate(3, 1);
  s.printLine("abcdef");
  s.printLine("ghijkl");
  s.print("x");
  s.setColours(14, 1);
  s.print("y");
  s.setColours(7, 1);
  s.print("z");
  s.locate(3, 80);
  s.print(">");
  s.locate(row, col);
}

const Case kCases[] = {
    {"a typed character", [](Screen& s) { s.print("J"); }, "J"},
    {"a Backspace", [](Screen& s) { s.backspace(); }, "\b \b"},
    {"a cursor move alone", [](Screen& s) { s.locate(3, 1); }, "\r"},
    {"a gap of one cell written again",
     [](Screen& s) {
       s.locate(3, 1);
       s.print("X");
       s.locate(3, 3);
       s.print("Y");
       s.locate(3, 1);
     },
     "\rXbY\r"},
    {"a gap of three cells written again",
     [](Screen& s) {
       s.locate(3, 1);
       s.print("X");
       s.locate(3, 5);
       s.print("Y");
       s.locate(3, 7);
     },
     "\rXbcdYf"},
    {"a gap of six cells moved over",
     [](Screen& s) {
       s.locate(3, 1);
       s.print("X");
       s.locate(3, 8);
       s.print("Y");
       s.locate(3, 9);
     },
     "\rX\x1b[6CY"},
    {"the next row by line feed",
     [](Screen& s) {
       s.locate(4, 6);
       s.print("Z");
     },
     "\n\bZ"},
    {"a far jump",
     [](Screen& s) {
       s.locate(20, 40);
       s.print("Q");
     },
     "\x1b[20;40HQ"},
    {"a gap in another colour is moved over",
     [](Screen& s) {
       s.locate(5, 1);
       s.print("X");
       s.locate(5, 3);
       s.print("Y");
     },
     "\r\n\nX\x1b[CY"},
    {"a gap in the colour of the change is written again",
     [](Screen& s) {
       s.locate(5, 1);
       s.print("X");
       s.locate(5, 3);
       s.setColours(14, 1);
       s.print("Y");
     },
     "\r\n\nX\x1b[93myY"},
    {"a colour change of one cell",
     [](Screen& s) {
       s.locate(3, 2);
       s.setColours(15, 4);
       s.print("b");
       s.locate(3, 7);
     },
     "\ra\x1b[97;41mb\x1b[4C"},
    {"the last column and on into the next row",
     [](Screen& s) {
       s.locate(10, 80);
       s.print("AB");
     },
     "\x1b[10;80HAB"},
    {"the last column of row 25",
     [](Screen& s) {
       s.locate(25, 80);
       s.print("E");
     },
     "\x1b[25;80HE\x1b[25H"},
    {"a Backspace at column 1 takes the last column of the row above",
     [](Screen& s) { s.backspace(); }, "\x1b[3;80H \x1b[3;80H", 4, 1},
};

TEST(FrameRenderer, CheapestBytesForEachChange) {
  for (const Case& c : kCases) {
    Frames f;
    startingScreen(f.screen, c.row, c.col);
    f.draw();
    c.change(f.screen);
    EXPECT_EQ(f.draw(), c.bytes) << c.name;
    f.expectShown(c.name);
  }
}

// Where output processing turns a line feed into CR LF, no line feed is sent.
TEST(FrameRenderer, NoLineFeedWhenTheTerminalAddsCarriageReturns) {
  Frames f(false);
  startingScreen(f.screen);
  f.draw();
  f.screen.locate(4, 6);
  f.screen.print("Z");
  const std::string bytes = f.draw();
  EXPECT_EQ(bytes.find('\n'), std::string::npos) << bytes;
  f.expectShown("down a row");
}

// Random changes of every kind the screen knows, drawn one frame after another, and drawn
// whole again after the renderer forgets what the terminal shows.
TEST(FrameRenderer, EveryFrameBringsTheTerminalToTheScreen) {
  for (int kind = 0; kind < 4; ++kind) {
    const bool bare = kind % 2 == 0, erases = kind >= 2;
    std::mt19937 random(static_cast<unsigned>(kind + 1));
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    Frames f(bare, erases);
    for (int frame = 0; frame < 400; ++frame) {
      for (int edits = pick(1, 6); edits > 0; --edits) {
        switch (pick(0, 7)) {
          case 0:
            f.screen.setColours(pick(0, 15), pick(0, 9));
            break;
          case 1:
            f.screen.locate(pick(1, kRows), pick(1, kCols));
            break;
          case 2:
            f.screen.print(std::string(static_cast<size_t>(pick(1, 90)), "ab c.- "[pick(0, 6)]));
            break;
          case 3:
            f.screen.printLine(std::string(static_cast<size_t>(pick(0, 10)), 'q'));
            break;
          case 4:
            f.screen.backspace();
            break;
          case 5:
            if (pick(0, 9) == 0) f.screen.clear();
            break;
          case 6:
            f.screen.printZone("z");
            break;
          default:
            f.screen.print(std::string(1, static_cast<char>(pick('A', 'Z'))));
        }
      }
      if (frame % 97 == 0) f.renderer.invalidate();
      f.draw();
      f.expectShown("frame " + std::to_string(frame) + (bare ? "" : " without line feeds") +
                    (erases ? " erasing" : ""));
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

// On a terminal that erases in the pen's colours, blank runs are erased; elsewhere they are
// written, since an erase there would show the terminal's own colours.
TEST(FrameRenderer, ErasesBlankRunsOnlyWhereTheTerminalErasesInThePensColours) {
  // Row 3 full of text, then a change that blanks some of it.
  const auto fullRow3 = [](Screen& s) {
    s.locate(3, 1);
    s.print(std::string(80, 'w'));
    s.locate(3, 1);
  };
  const auto blanks = [](int from, int count, const char* after) {
    return [=](Screen& s) {
      s.locate(3, from);
      s.print(std::string(static_cast<size_t>(count), ' '));
      s.print(after);
      s.locate(3, 1);
    };
  };
  const struct {
    const char* name;
    std::function<void(Screen&)> change;
    bool erases;
    const char* bytes;
  } cases[] = {
      {"a row blanked to its end", blanks(1, 80, ""), true, "\x1b[?25l\x1b[K\x1b[?25h"},
      {"the same, not erasing", blanks(75, 6, ""), false,
       "\x1b[?25l\x1b[74C      \x1b[3H\x1b[?25h"},
      {"a stretch blanked within a row", blanks(1, 12, "v"), true,
       "\x1b[?25l\x1b[12X\x1b[12Cv\r\x1b[?25h"},
      {"a few blanks are written", blanks(1, 3, ""), true, "   \r"},
      {"a few blanks at the row's end", blanks(76, 5, ""), true,
       "\x1b[?25l\x1b[75C\x1b[K\r\x1b[?25h"},
  };
  for (const auto& c : cases) {
    Frames f(true, c.erases);
    startingScreen(f.screen);
    fullRow3(f.screen);
    f.draw();
    c.change(f.screen);
    EXPECT_EQ(testing::PrintToString(f.draw()), testing::PrintToString(std::string(c.bytes)))
        << c.name;
    f.expectShown(c.name);
  }
}

TEST(FrameRenderer, AWholeFrameIsErasedInItsCommonestBlank) {
  Frames f(true, true);
  f.screen.setColours(7, 1);
  f.screen.clear();
  f.screen.printLine("Please type your full name and press return.");
  const std::string bytes = f.draw();
  EXPECT_EQ(bytes.rfind("\x1b[0m\x1b[37;44m\x1b[2J", 0), 0u) << bytes;
  EXPECT_LT(bytes.size(), 80u);
  f.expectShown("first frame");
}

// The model itself: what it takes as ambiguous is what the renderer must never send.
TEST(TerminalModel, FlagsWhatTerminalsDisagreeOn) {
  struct Flagged {
    const char* bytes;
    bool complains;
  };
  const Flagged cases[] = {
      {"\x1b[10;80Hab", false},      // autowrap into the next row
      {"\x1b[25;80Hab", true},       // autowrap from the last row scrolls
      {"\x1b[10;80Ha\x1b[C", true},  // a move after the last column
      {"\x1b[10;80Ha\r", true},      // so is a carriage return
      {"\x1b[25H\n", true},          // a line feed on the last row scrolls
      {"\x1b[2K", true},             // not a sequence the renderer sends
      {"\x1b[3;4H\x1b[93;44mx", false},
  };
  for (const Flagged& c : cases) {
    TerminalModel t;
    t.feed(c.bytes);
    EXPECT_EQ(!t.complaints().empty(), c.complains) << testing::PrintToString(c.bytes);
  }
}

// What a file or a typed line may hold reaches standard error without acting on the terminal.
TEST(VisibleControls, EscapesWhatATerminalWouldActOn) {
  const struct {
    std::string text, shown;
  } cases[] = {
      {"File not found (error 53): C:vantdata\\98765432.1A1",
       "File not found (error 53): C:vantdata\\98765432.1A1"},
      {"\x1b]2;PWNED\x07\x1b[2J", "\\x1b]2;PWNED\\x07\\x1b[2J"},
      {"a\rb\nc\td\x7f", "a\\x0db\\x0ac\\x09d\\x7f"},
      {"M\xc3\xbcller \xe2\x82\xac", "M\xc3\xbcller \xe2\x82\xac"},  // UTF-8 stays
      {"\xc2\x9b[2J", "\\xc2\\x9b[2J"},                              // the C1 CSI
      {"\x9b[2J \xc3", "\\x9b[2J \\xc3"},                            // no UTF-8
      {"\xc0\xaf", "\\xc0\\xaf"},                                    // overlong
  };
  for (const auto& c : cases) EXPECT_EQ(visibleControls(c.text), c.shown) << c.shown;
}

}  // namespace
}  // namespace vt
