// Draws the screen model on a real terminal: raw mode while the program runs, restored on
// every way out; only changed cells are sent, in one write per frame.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/screen.h"
#include "common/terminfo.h"

namespace vt {

// Builds the bytes that bring a terminal from one frame to the next: a pure function of the
// frame the terminal shows (kept here) and the next one, so tests can measure exactly what a
// keystroke costs. Each run of changed cells is reached the cheapest way: writing the unchanged
// cells before it again, writing on past the last column, a relative move (Backspace, CR, line
// feed, CUU/CUD/CUF/CUB) or an absolute one, counting the colour change each way leaves to make.
class FrameRenderer {
 public:
  // Bytes to draw `next` when the terminal shows the last frame rendered (or nothing yet).
  std::string render(const Screen& next);
  // Forget what the terminal shows: the next frame is drawn whole.
  void invalidate() { drawn_ = false; }
  // Whether a line feed only moves down (output processing off, as in raw mode); otherwise no
  // line feed is sent.
  void setBareLineFeed(bool bare) { bareLineFeed_ = bare; }
  // Whether the terminal erases in the pen's colours ("back colour erase"). Then blank runs are
  // erased (the rest of a row, or a stretch of it) instead of written blank by blank; a terminal
  // that erases in its own colours would show them wrong, so without it nothing is erased.
  void setErasesWithPen(bool erases) { erasesWithPen_ = erases; }

  // The colours the terminal draws with, as SGR numbers (0: not known).
  struct Pen {
    int fg = 0, bg = 0;
  };

 private:
  bool drawn_ = false;
  bool bareLineFeed_ = true;
  bool erasesWithPen_ = false;
  Pen pen_;
  std::array<std::array<Cell, kCols>, kRows> shown_{};
  int shownRow_ = 0, shownCol_ = 0;
};

class Terminal {
 public:
  // Takes over standard output when it is a terminal; none otherwise (there would be nothing
  // to do, and its copy of the screen would be set up at every scripted start for nothing).
  // nested: started by the driver, whose alternate screen this program shares. The terminfo
  // entry found by `terminfo` tells how the terminal erases.
  static std::unique_ptr<Terminal> ofStandardOutput(bool nested = false,
                                                    const TerminfoSearch& terminfo = {});
  ~Terminal();
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  bool active() const { return active_; }
  // Draw what changed since the last frame.
  void refresh(const Screen& screen);
  // Leave raw mode and the alternate screen (safe to call more than once).
  void restore();
  // Give the terminal back for a child program, and take it again afterwards. The alternate
  // screen stays: a program started with VANTIRO_NESTED set (as the driver does) draws in it.
  void suspend();
  void resume();
  // Called while waiting for a key: redraws after a resize.
  void idle();
  // True while the window is too small to show the screen (a resize not drawn yet is drawn
  // first). Keys typed then are dropped: nothing typed blind acts once the screen is back.
  bool hidden();

 private:
  Terminal(bool nested, const TerminfoSearch& terminfo);  // standard output is a terminal
  void enterRawMode();
  void noteLineFeed();
  void writeAll(const std::string& bytes);
  bool fits() const;
  bool active_ = false;
  bool raw_ = false;
  FrameRenderer renderer_;
  const Screen* last_ = nullptr;
  int termRows_ = 25, termCols_ = 80;
  bool showedEnlarge_ = false;
};

// A message for standard error with its control characters written as visible escapes ("\x1b"):
// a name or a line that came from a file or from typed text cannot move the cursor, retitle or
// clear the terminal. C1 controls (U+0080 to U+009F) and bytes that are no UTF-8 are escaped
// too; every other character, and a text in UTF-8, stays as it is.
std::string visibleControls(std::string_view text);

// Writes all the bytes to a file descriptor, again after an interrupted or partial write; gives
// up on an error (nothing else can be done with the terminal, the screen log or stderr then).
void writeFully(int fd, const std::string& bytes);

}  // namespace vt
