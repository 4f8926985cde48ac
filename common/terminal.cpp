#include "common/terminal.h"

#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace vt {

namespace {

// DOS colour numbers in ANSI order: black, blue, green, cyan, red, magenta, brown, grey.
constexpr int kAnsiOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

const char kLeave[] = "\x1b[0m\x1b[?25h\x1b[?1049l";
// A program started by the menu driver draws in the driver's alternate screen and leaves it
// there, so no shell screen flashes up between two programs.
const char kLeaveNested[] = "\x1b[0m\x1b[?25h";
bool g_nested = false;

struct SavedTerminal {
  bool saved = false;
  bool raw = false;
  termios original{};
};
SavedTerminal g_saved;
volatile sig_atomic_t g_resized = 0;

// Async-signal-safe: only write and tcsetattr.
void leaveRawMode(bool keepScreen = false) {
  if (!g_saved.raw) return;
  const bool keep = keepScreen || g_nested;
  ssize_t ignored = keep ? ::write(STDOUT_FILENO, kLeaveNested, sizeof kLeaveNested - 1)
                         : ::write(STDOUT_FILENO, kLeave, sizeof kLeave - 1);
  (void)ignored;
  // Keys typed ahead belong to the next program of a test; only the last one to leave the
  // terminal drops them, so they do not spill into the shell.
  ::tcsetattr(STDIN_FILENO, keep ? TCSANOW : TCSAFLUSH, &g_saved.original);
  g_saved.raw = false;
}

void onFatalSignal(int sig) {
  leaveRawMode();
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

void onResize(int) {
  g_resized = 1;
}

void sgr(std::string& out, const Cell& c) {
  out += "\x1b[0;";
  int fg = c.fg & 15;
  out += std::to_string(fg < 8 ? 30 + kAnsiOf[fg] : 90 + kAnsiOf[fg - 8]);
  out += ';';
  out += std::to_string(40 + kAnsiOf[c.bg & 7]);
  out += 'm';
}

void moveTo(std::string& out, int row, int col) {
  out += "\x1b[" + std::to_string(row) + ';' + std::to_string(col) + 'H';
}

}  // namespace

std::string FrameRenderer::render(const Screen& next) {
  const bool full = !drawn_;
  int changes = 0;
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) changes += full || !(next.cell(r, c) == shown_[r - 1][c - 1]);
  if (changes == 0 && shownRow_ == next.row() && shownCol_ == next.col()) return "";
  std::string out;
  if (full) {
    out += "\x1b[0m\x1b[2J";
    haveAttr_ = false;
  }
  // Hiding the cursor avoids flicker while a larger part is drawn; a typed key needs no hiding.
  const bool hide = changes > 4;
  if (hide) out += "\x1b[?25l";
  int curRow = full ? -1 : shownRow_, curCol = full ? -1 : shownCol_;
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kCols; ++c) {
      const Cell& cell = next.cell(r, c);
      Cell& shown = shown_[r - 1][c - 1];
      if (!full && cell == shown) continue;
      if (curRow != r || curCol != c) moveTo(out, r, c);
      if (!haveAttr_ || attr_.fg != cell.fg || attr_.bg != cell.bg) {
        sgr(out, cell);
        attr_ = cell;
        haveAttr_ = true;
      }
      out += cell.ch;
      shown = cell;
      curRow = r;
      curCol = c + 1;
      // Writing the last column leaves the cursor in a state terminals disagree on.
      if (c == kCols) curRow = -1;
    }
  }
  if (curRow != next.row() || curCol != next.col()) moveTo(out, next.row(), next.col());
  if (hide || full) out += "\x1b[?25h";
  shownRow_ = next.row();
  shownCol_ = next.col();
  drawn_ = true;
  return out;
}

Terminal::Terminal(bool nested) {
  if (!::isatty(STDOUT_FILENO)) return;
  active_ = true;
  g_nested = nested;
  if (::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &g_saved.original) == 0) {
    g_saved.saved = true;
    termios raw = g_saved.original;
    // Keys one by one without echo; signals (Ctrl-C) still reach the program.
    raw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    if (::tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0) {
      g_saved.raw = true;
      raw_ = true;
    }
  }
  struct sigaction sa {};
  sa.sa_handler = onFatalSignal;
  sigemptyset(&sa.sa_mask);
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
    ::sigaction(sig, &sa, nullptr);
  struct sigaction wi {};
  wi.sa_handler = onResize;
  sigemptyset(&wi.sa_mask);
  ::sigaction(SIGWINCH, &wi, nullptr);
  if (!g_nested) writeAll("\x1b[?1049h");
  winsize ws{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0) {
    termRows_ = ws.ws_row;
    termCols_ = ws.ws_col;
  }
}

Terminal::~Terminal() {
  restore();
}

void Terminal::writeAll(const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

bool Terminal::fits() const {
  return termRows_ >= kRows && termCols_ >= kCols;
}

void Terminal::refresh(const Screen& screen) {
  if (!active_) return;
  last_ = &screen;
  if (g_resized) {
    g_resized = 0;
    winsize ws{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0) {
      termRows_ = ws.ws_row;
      termCols_ = ws.ws_col;
    }
    renderer_.invalidate();
  }
  if (!fits()) {
    renderer_.invalidate();
    writeAll(
        "\x1b[0m\x1b[2J\x1b[H\x1b[?25lThis program needs a terminal of 80 columns and 25 rows."
        "\r\nPlease enlarge the window.");
    return;
  }
  std::string frame = renderer_.render(screen);
  if (!frame.empty()) writeAll(frame);
}

void Terminal::idle() {
  if (g_resized && last_) refresh(*last_);
}

void Terminal::restore() {
  if (!active_) return;
  if (g_saved.raw) {
    leaveRawMode();
  } else {
    writeAll(g_nested ? kLeaveNested : kLeave);
  }
  active_ = false;
  raw_ = false;
}

void Terminal::suspend() {
  if (!active_) return;
  leaveRawMode(true);
}

void Terminal::resume() {
  if (!active_ || !g_saved.saved) return;
  termios raw = g_saved.original;
  raw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  if (::tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0) g_saved.raw = true;
  renderer_.invalidate();
}

}  // namespace vt
