// Organisation of the analysis text: the long report lines of the analysis programs become
// lines of at most 66 characters with sentence spacing and a blank line before each topic.
#pragma once

#include <string>
#include <vector>

namespace vt::reporter {

inline constexpr int kLineWidth = 64;

struct OrganisedText {
  // Entries 0 to organisedLineCount; entry 0 is always empty.
  std::vector<std::string> organisedLines;
  int organisedLineCount = 0;
  const std::string& line(int i) const { return organisedLines[static_cast<size_t>(i)]; }
};

// The organised text of the source lines (source entry 1 is sourceLines[0]). Only the first
// 99 source lines take part.
OrganisedText organiseText(const std::vector<std::string>& sourceLines);

}  // namespace vt::reporter
