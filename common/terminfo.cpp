/*
 * Decides whether a terminal erases in its current background colour by finding its compiled
 * terminfo entry and testing one flag byte in it. TerminfoSearch::of turns the settings into an
 * ordered list of folders without touching the disk. The overload taking that search checks the
 * name, tries the folders in order and passes the first entry it gets to the overload on bytes.
 */
#include "common/terminfo.h"

#include "common/dos_fs.h"

namespace vt {

namespace {

constexpr const char* kSystemFolders[] = {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo"};

// A compiled entry is small (a few kilobytes); a larger file is not one.
constexpr size_t kMostBytes = 1 << 16;

// Position of "bce" among the boolean capabilities, fixed by the compiled format.
constexpr size_t kBackColorErase = 28;

bool usableName(const std::string& term) {
  if (term.empty() || term.size() > 128 || term[0] == '.') return false;
  for (char ch : term)
    if (ch == '/' || static_cast<unsigned char>(ch) <= ' ' || ch == '\x7f') return false;
  return true;
}

void addSystemFolders(std::vector<std::string>& folders) {
  for (const char* f : kSystemFolders) folders.emplace_back(f);
}

}  // namespace

TerminfoSearch TerminfoSearch::of(const std::optional<std::string>& term,
                                  const std::optional<std::string>& terminfo,
                                  const std::optional<std::string>& home,
                                  const std::optional<std::string>& terminfoDirs) {
  TerminfoSearch s;
  s.term = term.value_or("");
  if (terminfo && !terminfo->empty()) s.folders.push_back(*terminfo);
  if (home && !home->empty()) s.folders.push_back(*home + "/.terminfo");
  if (terminfoDirs) {
    size_t start = 0;
    for (;;) {
      const size_t colon = terminfoDirs->find(':', start);
      // "a::b" gives the pieces "a", "" and "b". For the last one colon is npos, and substr cuts
      // the huge length to what is left.
      const std::string folder = terminfoDirs->substr(start, colon - start);
      if (folder.empty()) {
        addSystemFolders(s.folders);
      } else {
        s.folders.push_back(folder);
      }
      if (colon == std::string::npos) break;
      start = colon + 1;
    }
  }
  addSystemFolders(s.folders);
  return s;
}

bool erasesWithPen(const std::string& entry) {
  const auto word = [&](size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(entry[at])) |
           static_cast<unsigned>(static_cast<unsigned char>(entry[at + 1])) << 8;
  };
  // The header is six 16-bit words; word() checks no bounds itself.
  if (entry.size() < 12) return false;
  const unsigned magic = word(0);
  if (magic != 0432 && magic != 01036) return false;
  const size_t names = word(2), booleans = word(4);
  // The flags follow the names at one byte each: with 4 bytes of names this one is at 12 + 4 + 28
  // = 44. An entry with 28 flags or fewer has other data or nothing there, hence the test of the
  // count.
  const size_t at = 12 + names + kBackColorErase;
  return booleans > kBackColorErase && at < entry.size() && entry[at] == 1;
}

bool erasesWithPen(const TerminfoSearch& search) {
  if (!usableName(search.term)) return false;
  const unsigned char first = static_cast<unsigned char>(search.term[0]);
  static const char kHex[] = "0123456789abcdef";
  const std::string byLetter = std::string(1, search.term[0]) + "/" + search.term;
  const std::string byHex = std::string{kHex[first >> 4], kHex[first & 15]} + "/" + search.term;
  for (const std::string& folder : search.folders) {
    // kterm is tried as k/kterm, then as 6b/kterm. The first entry read settles the answer, even
    // when it is false.
    for (const std::string* name : {&byLetter, &byHex}) {
      if (const auto entry = hostFileBytes(folder + "/" + *name, kMostBytes))
        return erasesWithPen(*entry);
    }
  }
  return false;
}

}  // namespace vt
