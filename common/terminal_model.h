// What a VT100-style terminal of 80 by 25 cells shows after it has been sent some bytes: the
// renderer's tests apply its output to this model, and the terminal benchmark reads a real
// pseudo-terminal through it. Only the sequences the suite sends are understood; anything else,
// and every move whose result terminals disagree on, is recorded as a complaint. A character
// written after the last column of a row goes to the start of the next row (autowrap). Erasing
// (ED, EL, ECH) fills cells with the current colours, as terminals with "back colour erase" do.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

class TerminalModel {
 public:
  static constexpr int kRows = 25;
  static constexpr int kCols = 80;
  static constexpr int kDefault = -1;  // the terminal's own colour, before any SGR

  struct Cell {
    char ch = ' ';
    int fg = kDefault;  // SGR colour number: 30-37, 90-97
    int bg = kDefault;  // 40-47
    bool operator==(const Cell&) const = default;
  };

  TerminalModel();

  // Interprets bytes; a sequence split between two calls is continued.
  void feed(std::string_view bytes);

  const Cell& cell(int row, int col) const { return cells_[row - 1][col - 1]; }
  int row() const { return row_; }
  int col() const { return col_; }
  bool cursorVisible() const { return cursorVisible_; }
  // Sequences not understood and moves terminals disagree on (a move while a write to the last
  // column left the cursor there, anything that scrolls).
  const std::vector<std::string>& complaints() const { return complaints_; }
  // The bytes fed so far by what they did: characters that changed a cell (its character or
  // colours), characters written again over the same content, cursor moves (CUP, CUU to CUB,
  // CR, LF, BS), colour changes (SGR) and the rest (erasing, cursor visibility, screens).
  // `erased` is no count of bytes but of the cells an erase changed.
  struct Tally {
    long changed = 0, rewritten = 0, moves = 0, colours = 0, other = 0;
    long erased = 0;
    long total() const { return changed + rewritten + moves + colours + other; }
  };
  const Tally& tally() const { return tally_; }

 private:
  void put(char ch);
  void control(char ch);
  void sequence(char final);
  void complain(std::string what);
  void clearAll();
  // Blanks in the pen's colours (an erase fills with them) from column `from` to `to` of a row.
  void erase(int row, int from, int to);

  std::array<std::array<Cell, kCols>, kRows> cells_{};
  int row_ = 1, col_ = 1;
  bool pendingWrap_ = false;
  bool cursorVisible_ = true;
  int fg_ = kDefault, bg_ = kDefault;
  // Escape sequence in progress: 0 none, 1 after ESC, 2 inside CSI.
  int state_ = 0;
  std::string params_;
  std::vector<std::string> complaints_;
  Tally tally_;
};

}  // namespace vt
