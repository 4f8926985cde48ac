#include "common/screen.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vt {

namespace {
constexpr int kZones[] = {1, 15, 29, 43, 57, 71};
}

Screen::Screen() {
  clear();
}

void Screen::clear() {
  // One blank cell copied over the screen in doubling blocks: a program clears its screen for
  // every question and every catalog page.
  row_ = col_ = 1;
  justWrapped_ = false;
  ++version_;
  if (unseen_) return;
  auto* first = &cells_[0][0];
  *first = Cell{' ', static_cast<unsigned char>(fg_), static_cast<unsigned char>(bg_)};
  constexpr size_t kCells = static_cast<size_t>(kRows) * kCols;
  for (size_t done = 1; done < kCells; done *= 2)
    std::memcpy(first + done, first, std::min(done, kCells - done) * sizeof(Cell));
}

void Screen::locate(int row, int col) {
  row_ = std::clamp(row, 1, kRows);
  col_ = std::clamp(col, 1, kCols);
  justWrapped_ = false;
  ++version_;
}

void Screen::scroll() {
  if (unseen_) return;
  for (int r = 0; r < kRows - 2; ++r) cells_[r] = cells_[r + 1];
  for (auto& c : cells_[kRows - 2])
    c = Cell{' ', static_cast<unsigned char>(fg_), static_cast<unsigned char>(bg_)};
}

// Row 24 scrolls rows 1 to 24; row 25 is reached only by placing the cursor, and a line end
// there keeps the cursor on it.
void Screen::lineEnd() {
  col_ = 1;
  if (row_ < kRows - 1) {
    ++row_;
  } else if (row_ == kRows - 1) {
    scroll();
  }
}

void Screen::put(char ch) {
  if (!unseen_)
    cells_[row_ - 1][col_ - 1] =
        Cell{ch, static_cast<unsigned char>(fg_), static_cast<unsigned char>(bg_)};
  if (col_ < kCols) {
    ++col_;
    justWrapped_ = false;
  } else {
    lineEnd();
    justWrapped_ = true;
  }
}

namespace {

// The character a cell shows for a byte: control characters show as blanks.
struct ShownCharacters {
  char of[256];
  constexpr ShownCharacters() : of() {
    for (int b = 0; b < 256; ++b) of[b] = b < 32 || b == 127 ? ' ' : static_cast<char>(b);
  }
};
constexpr ShownCharacters kShown;

std::uint32_t shown(char ch) {
  return static_cast<unsigned char>(kShown.of[static_cast<unsigned char>(ch)]);
}

static_assert(sizeof(Cell) == 3 && offsetof(Cell, fg) == 1 && offsetof(Cell, bg) == 2,
              "a cell is its character, foreground and background bytes");

// Writes n cells of the text's characters in the colours fg and bg. Most of what a screen shows
// passes here (a catalog page is some thousand characters), so four cells, twelve bytes, are
// put together in three words at a time.
void fillCells(Cell* cells, const char* text, size_t n, std::uint32_t fg, std::uint32_t bg) {
  auto* out = reinterpret_cast<unsigned char*>(cells);
  size_t k = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; k + 4 <= n; k += 4, out += 12) {
      const std::uint32_t first = shown(text[k]) | fg << 8 | bg << 16 | shown(text[k + 1]) << 24;
      const std::uint32_t second = fg | bg << 8 | shown(text[k + 2]) << 16 | fg << 24;
      const std::uint32_t third = bg | shown(text[k + 3]) << 8 | fg << 16 | bg << 24;
      std::memcpy(out, &first, 4);
      std::memcpy(out + 4, &second, 4);
      std::memcpy(out + 8, &third, 4);
    }
  }
  for (; k < n; ++k, out += 3) {
    out[0] = static_cast<unsigned char>(shown(text[k]));
    out[1] = static_cast<unsigned char>(fg);
    out[2] = static_cast<unsigned char>(bg);
  }
}

}  // namespace

void Screen::print(std::string_view text) {
  if (unseen_) {
    advance(text.size());
  } else {
    draw(text);
  }
  ++version_;
}

void Screen::draw(std::string_view text) {
  const auto fg = static_cast<unsigned char>(fg_);
  const auto bg = static_cast<unsigned char>(bg_);
  size_t i = 0;
  while (i < text.size()) {
    // What fits before the last column is written in one pass (most of every screen's text);
    // the last column wraps.
    const size_t n = std::min(static_cast<size_t>(kCols - col_), text.size() - i);
    fillCells(&cells_[row_ - 1][col_ - 1], text.data() + i, n, fg, bg);
    if (n > 0) {
      col_ += static_cast<int>(n);
      justWrapped_ = false;
      i += n;
    }
    if (i < text.size()) put(static_cast<char>(shown(text[i++])));
  }
}

void Screen::advance(size_t length) {
  while (length > 0) {
    // The cells left in the row, the last column's included: filling it wraps.
    const auto room = static_cast<size_t>(kCols + 1 - col_);
    if (length < room) {
      col_ += static_cast<int>(length);
      justWrapped_ = false;
      return;
    }
    length -= room;
    lineEnd();
    justWrapped_ = true;
  }
}

void Screen::printLine(std::string_view text) {
  print(text);
  if (justWrapped_ && !text.empty()) {
    justWrapped_ = false;
  } else {
    lineEnd();
    justWrapped_ = false;
  }
  ++version_;
}

void Screen::printZone(std::string_view text) {
  print(text);
  if (justWrapped_) {
    justWrapped_ = false;
    return;  // already at column 1, the first zone
  }
  for (int z : kZones) {
    if (z >= col_) {
      col_ = z;
      ++version_;
      return;
    }
  }
  lineEnd();
  ++version_;
}

void Screen::inputLineEnd() {
  if (!justWrapped_) lineEnd();
  justWrapped_ = false;
  ++version_;
}

void Screen::backspace() {
  if (col_ > 1) {
    --col_;
  } else if (row_ > 1) {
    --row_;
    col_ = kCols;
  } else {
    return;
  }
  if (!unseen_)
    cells_[row_ - 1][col_ - 1] =
        Cell{' ', static_cast<unsigned char>(fg_), static_cast<unsigned char>(bg_)};
  justWrapped_ = false;
  ++version_;
}

void Screen::setColours(int fg, int bg) {
  fg_ = fg & 15;
  bg_ = bg & 255;
}

std::string Screen::rowText(int row) const {
  std::string s;
  for (const Cell& c : cells_[row - 1]) s += c.ch;
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

}  // namespace vt
