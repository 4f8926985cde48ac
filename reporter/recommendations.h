// The daily supplement recommendations of the analysis, the betaine hydrochloride notes, and
// the saved report files P1 to P4.
#pragma once

#include <string>
#include <vector>

#include "reporter/text_organiser.h"

namespace vt {

class Run;

inline constexpr int kSupplementTableLines = 25;

// recommendationLines 1 to 25 (index 0 unused). supplementTable is indexed 1 to 25.
std::vector<std::string> buildRecommendationLines(const std::string& date, const std::string& name,
                                                  const std::vector<float>& supplementTable);

// Shows (outputChoice 1) or prints (2) the recommendations; a printed page advances pageNumber.
void outputRecommendations(Run& run, const std::vector<std::string>& recommendationLines,
                           const std::vector<float>& supplementTable, int outputChoice,
                           int& pageNumber);

// The four saved files of the report, in the order P1, P3, P2, P4.
struct ReportFile {
  std::string suffix;
  std::vector<std::string> lines;
};
std::vector<ReportFile> reportFiles(const OrganisedText& text,
                                    const std::vector<std::string>& recommendationLines,
                                    const std::vector<float>& supplementTable);

}  // namespace vt
