// Draws the screen model on a real terminal: raw mode while the program runs, restored on
// every way out; only changed cells are sent, in one write per frame.
#pragma once

#include <string>
#include <vector>

#include "common/screen.h"

namespace vt {

// Builds the bytes that bring a terminal from one frame to the next. Pure, so tests can
// measure exactly what a keystroke costs.
class FrameRenderer {
 public:
  // Bytes to draw `next` when the terminal shows the last frame rendered (or nothing yet).
  std::string render(const Screen& next);
  // Forget what the terminal shows: the next frame is drawn whole.
  void invalidate() { drawn_ = false; }

 private:
  bool drawn_ = false;
  bool haveAttr_ = false;  // attr_ is the terminal's current colour state
  Cell attr_;
  std::array<std::array<Cell, kCols>, kRows> shown_{};
  int shownRow_ = 0, shownCol_ = 0;
};

class Terminal {
 public:
  // Takes over standard output when it is a terminal; otherwise does nothing at all.
  // nested: started by the driver, whose alternate screen this program shares.
  explicit Terminal(bool nested = false);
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

 private:
  void writeAll(const std::string& bytes);
  bool fits() const;
  bool active_ = false;
  bool raw_ = false;
  FrameRenderer renderer_;
  const Screen* last_ = nullptr;
  int termRows_ = 25, termCols_ = 80;
};

}  // namespace vt
