/*
 * Plays terminal output into a grid of cells with a cursor and a pen, and tallies what the bytes
 * were spent on. The bytes are split into characters, controls and CSI sequences, each handled by
 * its own method; the parse state lives in the object, so a sequence may be split over two calls.
 * Output that is not modelled, or that relies on the cursor after the last column, is noted as a
 * complaint, and the model carries on.
 */
#include "common/terminal_model.h"

#include <algorithm>

namespace vt {

TerminalModel::TerminalModel() {
  clearAll();
}

// The position added is the cursor's at the time of the call, so for a move it is the one before
// the move.
void TerminalModel::complain(std::string what) {
  complaints_.push_back(std::move(what) + " at " + std::to_string(row_) + "," +
                        std::to_string(col_));
}

void TerminalModel::clearAll() {
  for (int r = 1; r <= kRows; ++r) erase(r, 1, kCols);
}

// Columns count from 1 and both ends are included. The blanks take the pen's current colours, and
// only cells that really change are tallied.
void TerminalModel::erase(int row, int from, int to) {
  const Cell blank{' ', fg_, bg_};
  for (int c = from; c <= to; ++c) {
    Cell& cell = cells_[row - 1][c - 1];
    tally_.erased += !(cell == blank);
    cell = blank;
  }
}

// State 0 is plain text, 1 follows an ESC, 2 is inside a CSI sequence. For "\x1b[3;5H" the ESC
// gives 1, '[' gives 2, "3;5" is collected, and 'H' returns to 0 and runs the sequence.
void TerminalModel::feed(std::string_view bytes) {
  for (char ch : bytes) {
    unsigned char u = static_cast<unsigned char>(ch);
    if (state_ == 1) {
      if (ch == '[') {
        state_ = 2;
        params_.clear();
      } else {
        state_ = 0;
        tally_.other += 2;
        complain(std::string("ESC ") + ch);
      }
    } else if (state_ == 2) {
      if (u >= 0x30 && u <= 0x3F) {
        params_ += ch;
      } else {
        state_ = 0;
        sequence(ch);
      }
    } else if (ch == '\x1b') {
      state_ = 1;
    } else if (u < 32 || u == 127) {
      control(ch);
    } else {
      put(ch);
    }
  }
}

// Writing in the last column leaves the cursor there with the wrap pending; only the next
// character moves on. After one at 3,kCols the next lands at 4,1.
void TerminalModel::put(char ch) {
  if (pendingWrap_) {
    // The character wraps to the next row; from the last row that would scroll the screen.
    pendingWrap_ = false;
    col_ = 1;
    if (row_ < kRows) {
      ++row_;
    } else {
      complain("character after the last column of the last row");
    }
  }
  Cell& c = cells_[row_ - 1][col_ - 1];
  const Cell written{ch, fg_, bg_};
  // Has to compare before the cell is overwritten: a character that changes nothing counts as
  // rewritten.
  ++(c == written ? tally_.rewritten : tally_.changed);
  c = written;
  if (col_ == kCols) {
    pendingWrap_ = true;
  } else {
    ++col_;
  }
}

void TerminalModel::control(char ch) {
  ++(ch == '\r' || ch == '\n' || ch == '\b' ? tally_.moves : tally_.other);
  if (pendingWrap_) complain("control " + std::to_string(ch) + " after the last column");
  pendingWrap_ = false;
  switch (ch) {
    case '\r':
      col_ = 1;
      break;
    // Only the row changes, as on a terminal whose output processing is off.
    case '\n':
      if (row_ == kRows) {
        complain("line feed on the last row");
      } else {
        ++row_;
      }
      break;
    case '\b':
      if (col_ > 1) --col_;
      break;
    default:
      complain("control " + std::to_string(ch));
  }
}

namespace {

// A missing number becomes 0, and there is at least one entry, which the reads of n[0] rely on: ""
// gives {0}, ";5" gives {0, 5}.
std::vector<int> numbers(const std::string& params) {
  std::vector<int> out;
  int n = 0;
  bool any = false;
  for (char ch : params) {
    if (ch == ';') {
      out.push_back(any ? n : 0);
      n = 0;
      any = false;
    } else if (ch >= '0' && ch <= '9') {
      n = n * 10 + (ch - '0');
      any = true;
    }
  }
  out.push_back(any ? n : 0);
  return out;
}

}  // namespace

void TerminalModel::sequence(char final) {
  const std::string what = "CSI " + params_ + final;
  // The 3 are ESC, '[' and the final byte.
  const long length = 3 + static_cast<long>(params_.size());
  if (final == 'm') {
    tally_.colours += length;
  } else if (params_.find('?') == std::string::npos &&
             std::string_view("HABCD").find(final) != std::string_view::npos) {
    tally_.moves += length;
  } else {
    tally_.other += length;
  }
  if (!params_.empty() && params_[0] == '?') {
    if (params_ == "?25" && (final == 'h' || final == 'l')) {
      cursorVisible_ = final == 'h';
    } else if (params_ == "?1049" && final == 'h') {
      // The alternate screen starts out blank in the terminal's own colours.
      const int fg = fg_, bg = bg_;
      // Erasing uses the pen, so the pen is set to the defaults for the clearing and put back
      // afterwards.
      fg_ = bg_ = kDefault;
      clearAll();
      fg_ = fg;
      bg_ = bg;
    } else if (!(params_ == "?1049" && final == 'l')) {
      complain(what);
    }
    return;
  }
  std::vector<int> n = numbers(params_);
  auto count = [&] { return n[0] == 0 ? 1 : n[0]; };
  const bool wrapped = pendingWrap_;
  switch (final) {
    // An absolute move does not depend on where the cursor stood, so a pending wrap is dropped
    // without complaint.
    case 'H': {
      int r = n[0] == 0 ? 1 : n[0];
      int c = n.size() < 2 || n[1] == 0 ? 1 : n[1];
      if (r > kRows || c > kCols) complain(what + " beyond the screen");
      row_ = std::min(r, kRows);
      col_ = std::min(c, kCols);
      pendingWrap_ = false;
      return;
    }
    case 'A':
    case 'B':
    case 'C':
    case 'D':
      if (wrapped) complain(what + " after the last column");
      pendingWrap_ = false;
      // Relative moves stop at the edge of the screen, without complaint.
      if (final == 'A') row_ = std::max(1, row_ - count());
      if (final == 'B') row_ = std::min(kRows, row_ + count());
      if (final == 'C') col_ = std::min(kCols, col_ + count());
      if (final == 'D') col_ = std::max(1, col_ - count());
      return;
    case 'J':
      if (n[0] == 2) {
        clearAll();
      } else {
        complain(what);
      }
      return;
    case 'K':  // to the end of the row; the cursor stays
      if (wrapped) complain(what + " after the last column");
      pendingWrap_ = false;
      if (n[0] == 0) {
        erase(row_, col_, kCols);
      } else {
        complain(what);
      }
      return;
    case 'X':  // n cells from the cursor, not past the row's end; the cursor stays
      if (wrapped) complain(what + " after the last column");
      pendingWrap_ = false;
      // From column 10 a count of 3 erases columns 10 to 12.
      erase(row_, col_, std::min(kCols, col_ + count() - 1));
      return;
    case 'm':
      // Numbers apply in order, so "0;31" resets both colours and then sets the foreground; an
      // empty list arrives as 0 and resets.
      for (int v : n) {
        if (v == 0) {
          fg_ = bg_ = kDefault;
        } else if ((v >= 30 && v <= 37) || (v >= 90 && v <= 97)) {
          fg_ = v;
        } else if (v >= 40 && v <= 47) {
          bg_ = v;
        } else {
          complain(what);
        }
      }
      return;
    default:
      complain(what);
  }
}

}  // namespace vt
