#include "common/terminal.h"

#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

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
  termios rawModes{};
};
SavedTerminal g_saved;
volatile sig_atomic_t g_resized = 0;
// For a stop (Ctrl-Z) and the continue after it: whether this process draws on the terminal
// now (not while a child program has it), what it left for the stop (1 the screen, 2 the screen
// and raw mode), and that the whole screen is to be drawn again.
volatile sig_atomic_t g_drawing = 0;
volatile sig_atomic_t g_leftForStop = 0;
volatile sig_atomic_t g_redraw = 0;
const char kEnterScreen[] = "\x1b[?1049h";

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

// Async-signal-safe: only write, tcsetattr, sigaction, sigprocmask, sigpending and raise. The
// shell gets its terminal back as it was, the normal screen in its own modes; even a program
// that shares the driver's screen leaves that screen, since the whole terminal goes back to the
// shell. SIGCONT is blocked meanwhile: the shell knows the driver stopped, not its program, and
// may continue them before the program has stopped itself, which it then does not do.
void onStop(int sig) {
  const int savedErrno = errno;
  if (g_drawing && !g_leftForStop) {
    const bool raw = g_saved.raw;
    ssize_t ignored = ::write(STDOUT_FILENO, kLeave, sizeof kLeave - 1);
    (void)ignored;
    if (raw) ::tcsetattr(STDIN_FILENO, TCSANOW, &g_saved.original);
    g_saved.raw = false;
    g_leftForStop = raw ? 2 : 1;
  }
  struct sigaction stop {
  }, handler{};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  ::sigaction(sig, &stop, &handler);
  sigset_t pending;
  sigemptyset(&pending);
  ::sigpending(&pending);
  if (!sigismember(&pending, SIGCONT)) {
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, sig);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(sig);  // stopped here until SIGCONT, whose handler runs as this one returns
  }
  ::sigaction(sig, &handler, nullptr);
  errno = savedErrno;
}

void onContinue(int) {
  if (g_leftForStop) {
    ssize_t ignored = ::write(STDOUT_FILENO, kEnterScreen, sizeof kEnterScreen - 1);
    (void)ignored;
    if (g_leftForStop == 2 && ::tcsetattr(STDIN_FILENO, TCSANOW, &g_saved.rawModes) == 0)
      g_saved.raw = true;
    g_leftForStop = 0;
  }
  g_redraw = 1;
}

int sgrForeground(const Cell& c) {
  const int fg = c.fg & 15;
  return fg < 8 ? 30 + kAnsiOf[fg] : 90 + kAnsiOf[fg - 8];
}

int sgrBackground(const Cell& c) {
  return 40 + kAnsiOf[c.bg & 7];
}

// Sets the pen to a cell's colours, sending only the part that differs.
void colour(std::string& out, FrameRenderer::Pen& pen, const Cell& c) {
  const int fg = sgrForeground(c), bg = sgrBackground(c);
  if (pen.fg == fg && pen.bg == bg) return;
  out += "\x1b[";
  if (pen.fg != fg) out += std::to_string(fg);
  if (pen.fg != fg && pen.bg != bg) out += ';';
  if (pen.bg != bg) out += std::to_string(bg);
  out += 'm';
  pen = {fg, bg};
}

size_t colourBytes(const FrameRenderer::Pen& pen, const Cell& c) {
  std::string out;
  FrameRenderer::Pen p = pen;
  colour(out, p, c);
  return out.size();
}

// CSI n final, n left out when it is 1.
std::string relative(int n, char final) {
  return std::string("\x1b[") + (n == 1 ? "" : std::to_string(n)) + final;
}

std::string absolute(int row, int col) {
  if (row == 1 && col == 1) return "\x1b[H";
  if (col == 1) return "\x1b[" + std::to_string(row) + 'H';
  return "\x1b[" + std::to_string(row) + ';' + std::to_string(col) + 'H';
}

// A way to move the cursor, and the pen it leaves (writing cells again changes it).
struct Way {
  std::string bytes;
  FrameRenderer::Pen pen;
};

// Unchanged cells worth writing again instead of a move: a forward move costs 3 to 5 bytes.
constexpr int kMostRewritten = 5;

// Where the terminal's cursor is. Not known at the start; after the last column of a row was
// written it stands in a state terminals disagree on for moves, while a character written then
// goes to column 1 of the next row on every terminal that wraps.
struct Cursor {
  int row = 0, col = 0;  // row 0: not known
  bool wrapped = false;
};

// Ways along row `row` from column `from` to `to`, after `before`; the cells left of `to` show
// `next` already, so they may be written again. Only writing when `writeOnly`.
void along(const Screen& next, int row, int from, int to, const std::string& before,
           const FrameRenderer::Pen& pen, bool writeOnly, std::vector<Way>& ways) {
  if (to == from) {
    ways.push_back({before, pen});
    return;
  }
  if (to < from) {
    const int n = from - to;
    if (!writeOnly)
      ways.push_back(
          {before + (n <= 3 ? std::string(static_cast<size_t>(n), '\b') : relative(n, 'D')), pen});
    return;
  }
  if (!writeOnly) ways.push_back({before + relative(to - from, 'C'), pen});
  if (to - from <= kMostRewritten) {
    Way write{before, pen};
    for (int c = from; c < to; ++c) {
      colour(write.bytes, write.pen, next.cell(row, c));
      write.bytes += next.cell(row, c).ch;
    }
    ways.push_back(std::move(write));
  }
}

// The cheapest way from the cursor to (row, col), counting the colour change that `target`
// then needs; without a target the cursor itself must get there (to stand for the next frame).
Way cheapestWay(const Screen& next, const Cursor& at, int row, int col,
                const FrameRenderer::Pen& pen, const Cell* target, bool bareLineFeed) {
  std::vector<Way> ways{{absolute(row, col), pen}};
  if (at.wrapped && at.row + 1 == row && row <= kRows && (target || col > 1)) {
    along(next, row, 1, col, "", pen, true, ways);
  } else if (at.row != 0 && !at.wrapped) {
    std::vector<std::string> verticals;
    if (row == at.row) verticals.push_back("");
    if (row < at.row) verticals.push_back(relative(at.row - row, 'A'));
    if (row > at.row) verticals.push_back(relative(row - at.row, 'B'));
    // A line feed goes down a row in the same column; only rows above the target are left this
    // way, so it never scrolls.
    if (row > at.row && row - at.row <= 3 && bareLineFeed)
      verticals.push_back(std::string(static_cast<size_t>(row - at.row), '\n'));
    for (const std::string& v : verticals) {
      along(next, row, at.col, col, v, pen, false, ways);
      along(next, row, 1, col, "\r" + v, pen, false, ways);
    }
  }
  const Way* best = nullptr;
  size_t bestCost = 0;
  for (const Way& w : ways) {
    const size_t cost = w.bytes.size() + (target ? colourBytes(w.pen, *target) : 0);
    if (!best || cost < bestCost) {
      best = &w;
      bestCost = cost;
    }
  }
  return *best;
}

}  // namespace

namespace {

// The blank most cells of a frame show: a whole frame is erased in its colours first.
Cell commonestBlank(const Screen& next) {
  std::vector<std::pair<Cell, int>> seen;
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kCols; ++c) {
      const Cell& cell = next.cell(r, c);
      if (cell.ch != ' ') continue;
      auto it =
          std::find_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == cell; });
      if (it == seen.end()) {
        seen.emplace_back(cell, 1);
      } else {
        ++it->second;
      }
    }
  }
  if (seen.empty()) return Cell{};
  return std::max_element(seen.begin(), seen.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

// Changed cells a run of blanks must hold before erasing it pays: erasing the rest of a row
// costs 3 bytes; erasing a stretch costs 4 or 5, and the move past it after about as much.
constexpr int kFewestErasedToRowEnd = 4;
constexpr int kFewestErasedStretch = 10;

}  // namespace

std::string FrameRenderer::render(const Screen& next) {
  const bool full = !drawn_;
  int changes = 0;
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kCols; ++c) changes += full || !(next.cell(r, c) == shown_[r - 1][c - 1]);
  if (changes == 0 && shownRow_ == next.row() && shownCol_ == next.col()) return "";
  std::string out;
  // Cells are compared with what the terminal shows, except in a whole frame on a terminal that
  // erases in its own colours: there every cell is written.
  const bool compare = !full || erasesWithPen_;
  if (full) {
    out += "\x1b[0m";
    pen_ = {};
    if (erasesWithPen_) {
      const Cell blank = commonestBlank(next);
      colour(out, pen_, blank);
      for (auto& row : shown_) row.fill(blank);
    }
    out += "\x1b[2J";
  }
  // Hiding the cursor avoids flicker while a larger part is drawn; a typed key needs no hiding.
  const bool hide = changes > 4;
  if (hide) out += "\x1b[?25l";
  Cursor at;
  if (!full) at = {shownRow_, shownCol_, false};
  // To a cell, in its colours. An erase needs the cursor itself there, not just the next
  // character written (which after the last column would go to the next row).
  const auto moveTo = [&](int r, int c, const Cell& cell, bool erasing) {
    if (at.wrapped || at.row != r || at.col != c) {
      Way way = cheapestWay(next, at, r, c, pen_, erasing ? nullptr : &cell, bareLineFeed_);
      out += way.bytes;
      pen_ = way.pen;
    }
    colour(out, pen_, cell);
  };
  for (int r = 1; r <= kRows; ++r) {
    int notErasedBefore = 0;  // a blank run already found too short to erase ends here
    for (int c = 1; c <= kCols; ++c) {
      const Cell& cell = next.cell(r, c);
      Cell& shown = shown_[r - 1][c - 1];
      if (compare && cell == shown) continue;
      if (erasesWithPen_ && cell.ch == ' ' && c >= notErasedBefore) {
        int end = c, changed = 0;
        for (; end <= kCols && next.cell(r, end) == cell; ++end)
          changed += !(shown_[r - 1][end - 1] == cell);
        const bool toRowEnd = end > kCols;
        if (changed >= (toRowEnd ? kFewestErasedToRowEnd : kFewestErasedStretch)) {
          moveTo(r, c, cell, true);
          out += toRowEnd ? std::string("\x1b[K") : relative(end - c, 'X');
          for (int k = c; k < end; ++k) shown_[r - 1][k - 1] = cell;
          at = Cursor{r, c, false};
          c = end - 1;
          continue;
        }
        notErasedBefore = end;
      }
      moveTo(r, c, cell, false);
      out += cell.ch;
      shown = cell;
      at = c == kCols ? Cursor{r, kCols, true} : Cursor{r, c + 1, false};
    }
  }
  if (at.wrapped || at.row != next.row() || at.col != next.col())
    out += cheapestWay(next, at, next.row(), next.col(), pen_, nullptr, bareLineFeed_).bytes;
  if (hide || full) out += "\x1b[?25h";
  shownRow_ = next.row();
  shownCol_ = next.col();
  drawn_ = true;
  return out;
}

std::unique_ptr<Terminal> Terminal::ofStandardOutput(bool nested, const TerminfoSearch& terminfo) {
  if (!::isatty(STDOUT_FILENO)) return nullptr;
  return std::unique_ptr<Terminal>(new Terminal(nested, terminfo));
}

Terminal::Terminal(bool nested, const TerminfoSearch& terminfo) {
  active_ = true;
  renderer_.setErasesWithPen(erasesWithPen(terminfo));
  g_nested = nested;
  if (::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &g_saved.original) == 0) {
    g_saved.saved = true;
    enterRawMode();
  }
  noteLineFeed();
  struct sigaction sa {};
  sa.sa_handler = onFatalSignal;
  sigemptyset(&sa.sa_mask);
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
    ::sigaction(sig, &sa, nullptr);
  struct sigaction wi {};
  wi.sa_handler = onResize;
  sigemptyset(&wi.sa_mask);
  ::sigaction(SIGWINCH, &wi, nullptr);
  struct sigaction stop {};
  stop.sa_handler = onStop;
  stop.sa_flags = SA_RESTART;
  sigemptyset(&stop.sa_mask);
  sigaddset(&stop.sa_mask, SIGCONT);
  ::sigaction(SIGTSTP, &stop, nullptr);
  struct sigaction cont {};
  cont.sa_handler = onContinue;
  cont.sa_flags = SA_RESTART;
  sigemptyset(&cont.sa_mask);
  ::sigaction(SIGCONT, &cont, nullptr);
  if (!g_nested) writeAll(kEnterScreen);
  g_drawing = 1;
  winsize ws{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0) {
    termRows_ = ws.ws_row;
    termCols_ = ws.ws_col;
  }
}

Terminal::~Terminal() {
  restore();
}

void writeFully(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

namespace {

void escapeByte(std::string& out, unsigned char b) {
  static const char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[b >> 4];
  out += kHex[b & 15];
}

// The length of the well-formed UTF-8 character at text[i] that is no C1 control, or 0.
size_t printableUtf8(std::string_view text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  size_t length = lead >= 0xf0 && lead <= 0xf4 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc2 ? 2 : 0;
  if (lead > 0xf4 || length == 0 || i + length > text.size()) return 0;
  unsigned long code = lead & (0x7f >> length);
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xc0) != 0x80) return 0;
    code = code << 6 | (byte(i + k) & 0x3f);
  }
  const unsigned long smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < smallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return 0;
  return code <= 0x9f ? 0 : length;
}

}  // namespace

std::string visibleControls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b >= 0x20 && b < 0x7f) {
      out += text[i++];
    } else if (const size_t n = b >= 0x80 ? printableUtf8(text, i) : 0; n > 0) {
      out.append(text.substr(i, n));
      i += n;
    } else {
      escapeByte(out, b);
      ++i;
    }
  }
  return out;
}

void Terminal::writeAll(const std::string& bytes) {
  writeFully(STDOUT_FILENO, bytes);
}

bool Terminal::fits() const {
  return termRows_ >= kRows && termCols_ >= kCols;
}

void Terminal::refresh(const Screen& screen) {
  if (!active_) return;
  last_ = &screen;
  if (g_resized || g_redraw) {
    g_resized = 0;
    g_redraw = 0;
    winsize ws{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0) {
      termRows_ = ws.ws_row;
      termCols_ = ws.ws_col;
    }
    renderer_.invalidate();
  }
  if (!fits()) {
    renderer_.invalidate();
    showedEnlarge_ = true;
    writeAll(
        "\x1b[0m\x1b[2J\x1b[H\x1b[?25lThis program needs a terminal of 80 columns and 25 rows."
        "\r\nPlease enlarge the window.");
    return;
  }
  if (showedEnlarge_) {
    // Keys typed while the request stood, and not read yet, were typed blind as well.
    showedEnlarge_ = false;
    if (g_saved.raw) ::tcflush(STDIN_FILENO, TCIFLUSH);
  }
  std::string frame = renderer_.render(screen);
  if (!frame.empty()) writeAll(frame);
}

void Terminal::idle() {
  if ((g_resized || g_redraw) && last_) refresh(*last_);
}

bool Terminal::hidden() {
  if (!active_) return false;
  idle();
  return !fits();
}

void Terminal::restore() {
  if (!active_) return;
  g_drawing = 0;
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
  g_drawing = 0;  // the child program has the terminal, also for a stop
  leaveRawMode(true);
}

void Terminal::enterRawMode() {
  termios raw = g_saved.original;
  // Keys one by one without echo; signals (Ctrl-C) still reach the program. Output goes out as
  // it is written, so the renderer knows what a line feed does.
  raw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  g_saved.rawModes = raw;
  if (::tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0) {
    g_saved.raw = true;
    raw_ = true;
  }
}

void Terminal::noteLineFeed() {
  // Standard output may be another terminal than the keyboard's, or one that kept its output
  // processing (no raw mode): then a line feed also returns the carriage.
  termios out{};
  renderer_.setBareLineFeed(::tcgetattr(STDOUT_FILENO, &out) == 0 && !(out.c_oflag & OPOST));
}

void Terminal::resume() {
  if (!active_) return;
  g_drawing = 1;
  if (!g_saved.saved) return;
  enterRawMode();
  noteLineFeed();
  renderer_.invalidate();
}

}  // namespace vt
