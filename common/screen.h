// An 80x25 text screen model: cells, colours, a cursor and the console operations of the suite.
// It knows nothing of terminals; the terminal draws it and tests inspect it directly.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace vt {

inline constexpr int kRows = 25;
inline constexpr int kCols = 80;

struct Cell {
  char ch = ' ';
  unsigned char fg = 7;
  unsigned char bg = 0;
  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  Screen();

  // Fill with blanks in the current colours; cursor to row 1, column 1.
  void clear();
  // Place the cursor (rows and columns count from 1; out-of-range values are clamped).
  void locate(int row, int col);
  // Text at the cursor, wrapping at column 80; the cursor stays after the last character.
  void print(std::string_view text);
  // Text, then a line end (cursor to column 1 of the next row; row 24 scrolls rows 1 to 24).
  void printLine(std::string_view text = "");
  // Text, then the cursor moves right to the next print zone (columns 1, 15, 29, 43, 57, 71).
  void printZone(std::string_view text);
  // The line end that Enter makes after a line read (none when the text just filled a row).
  void inputLineEnd();
  // Remove the character before the cursor (line editing); does nothing at row 1, column 1.
  void backspace();
  // Colours used by later output and clears: foreground 0 to 15, background a colour number.
  void setColours(int fg, int bg);
  void resetColours() { setColours(7, 0); }

  int row() const { return row_; }
  int col() const { return col_; }
  int fg() const { return fg_; }
  int bg() const { return bg_; }
  const Cell& cell(int row, int col) const { return cells_[row - 1][col - 1]; }
  // The 80 characters of a row with trailing blanks removed.
  std::string rowText(int row) const;
  // Counts every change so the terminal knows when to draw.
  unsigned long version() const { return version_; }
  // Nobody sees the cells: no terminal draws them and no log records them. Output then moves
  // the cursor alone, exactly as it would, and the cells hold nothing worth reading.
  void setUnseen(bool unseen) { unseen_ = unseen; }

 private:
  void put(char ch);
  // print for a screen that is seen: the cells and the cursor.
  void draw(std::string_view text);
  // print for an unseen screen: the cursor moves as the text's length says, cells untouched.
  void advance(size_t length);
  void lineEnd();
  void scroll();

  // In a union, so that the cells are not set one by one before the constructor's clear fills
  // them all at once.
  union {
    std::array<std::array<Cell, kCols>, kRows> cells_;
  };
  int row_ = 1;
  int col_ = 1;
  int fg_ = 7;
  int bg_ = 0;
  // Set when the last character filled column 80 and the cursor already moved on:
  // a line end right after it must not add an empty row.
  bool justWrapped_ = false;
  bool unseen_ = false;
  unsigned long version_ = 0;
};

}  // namespace vt
