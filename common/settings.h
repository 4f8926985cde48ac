// The settings files of the working directory, xcolor, xdisk, xrda and xprhead, and the disk-change
// prompts.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/allowance_set.h"
#include "common/run.h"

namespace vt {

// The xdisk line, its characters used by position (1 installation kind, 3 number of drives,
// 4 program drive, 5 data drive).
struct Xdisk {
  std::string line;
  char at(size_t pos) const { return pos >= 1 && pos <= line.size() ? line[pos - 1] : ' '; }
  bool floppy() const { return at(1) == 'F'; }
  bool oneDrive() const { return floppy() && at(3) == '1'; }
  bool twoDrives() const { return floppy() && at(3) == '2'; }
  char programDrive() const { return at(4); }
  char dataDrive() const { return at(5); }
  // Drive letter and colon, for example "A:".
  std::string programPrefix() const { return std::string(1, programDrive()) + ":"; }
  std::string dataPrefix() const { return std::string(1, dataDrive()) + ":"; }
};

// Reads the first value of xcolor; true when it is exactly "Y".
bool readColourSetting(Run& run);
// Colour set-up: reads xcolor and sets fg on bg when it says so.
void colourSetUp(Run& run, int fg, int bg);
// Reads the xdisk line.
Xdisk readXdisk(Run& run);

// The allowance set (common/allowance_set.h) in force in the working directory (an installation
// directory), from the first line of xrda. The file is read beside the run's own file operations: a
// missing or unreadable file is the default set, never an error that ends the program, and it moves
// no injected fault.
AllowanceSet readAllowanceSetting(Run& run);

// The two lines that head the printouts: the practice's name and its address with telephone,
// from the installation's file xprhead.
using PrintHeading = std::array<std::string, 2>;
// The longest heading line: behind the report's 30 leading blanks it ends in column 80.
inline constexpr size_t kPrintHeadingWidth = 50;
// The lines of xprhead as they are printed (the rest of the file is ignored, a line it lacks is
// empty); without the file, the maker's two lines.
PrintHeading readPrintHeading(Run& run);
PrintHeading printHeadingFrom(const std::vector<std::string>& fileLines);
// One heading line made safe to print: control characters become blanks, trailing blanks go,
// and it is cut after kPrintHeadingWidth characters (a UTF-8 sequence counts as one).
std::string printHeadingLine(std::string_view text);

// One call site of a disk-change prompt.
struct DiskPromptSite {
  int row;
  const char* placeText;   // shown on a one-drive floppy installation
  const char* assureText;  // shown on a two-drive one; nullptr: nothing shown there
  int drivePosition;       // 4 (program drive) or 5 (data drive)
  const char* keyText;
};

// Shows the prompt of a call site as the installation kind requires: clear, the text and
// drive letter and "." at row r column 5, the key text at row r + 1 column 5, a key.
void showDiskPrompt(Run& run, const Xdisk& xdisk, const DiskPromptSite& site);

// The two prompts that most call sites show, at the row each site gives: the data disk (drive of
// position 5) and the program 1 disk (drive of position 4).
constexpr DiskPromptSite dataDiskPrompt(int row) {
  return {row, "Place your data disk in drive ", "Please assure that your data disk is in drive ",
          5, "Press any key to continue."};
}
constexpr DiskPromptSite programDiskPrompt(int row) {
  return {row, "Place your program 1 disk in drive ",
          "Please assure that your program 1 disk is in drive ", 4, "Press any key to continue."};
}

}  // namespace vt
