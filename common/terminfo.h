// What the terminal named by TERM says of itself in its compiled terminfo entry. Only what the
// renderer asks: whether erasing fills cells with the current background colour.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vt {

// Where terminfo entries are looked for, in order, as the curses library looks: TERMINFO,
// ~/.terminfo, each folder of TERMINFO_DIRS (an empty one meaning the system's), then the
// system's folders.
struct TerminfoSearch {
  std::string term;  // TERM; empty when not set
  std::vector<std::string> folders;
  static TerminfoSearch of(const std::optional<std::string>& term,
                           const std::optional<std::string>& terminfo,
                           const std::optional<std::string>& home,
                           const std::optional<std::string>& terminfoDirs);
};

// Whether the terminal has "back colour erase" (bce): an erased cell takes the background
// colour of the current pen. False when the entry cannot be found or read, and for a name that
// could reach outside the folders (a slash, a leading dot), since then nothing is known.
bool erasesWithPen(const TerminfoSearch& search);

// The same, of the bytes of a compiled entry (legacy or extended number format).
bool erasesWithPen(const std::string& entry);

}  // namespace vt
