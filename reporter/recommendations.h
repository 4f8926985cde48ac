// The daily supplement recommendations of the analysis, the betaine hydrochloride notes, and
// the saved report files P1 to P4.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "common/run.h"
#include "reporter/text_organiser.h"

namespace vt::reporter {

// One supplement line of the recommendations: its name, the amount it shows and its unit.
struct SupplementLine {
  const char* name;
  analysis::Amount amount;
  const char* unit;
};
// The 19 supplement lines, in their order.
std::span<const SupplementLine> supplementLines();

// recommendationLines 1 to 25 (index 0 unused).
std::vector<std::string> buildRecommendationLines(const std::string& date, const std::string& name,
                                                  const analysis::SupplementTable& table);

// Shows (outputChoice 1) or prints (2) the recommendations; a printed page advances pageNumber.
void outputRecommendations(Run& run, const std::vector<std::string>& recommendationLines,
                           const analysis::SupplementTable& table, int outputChoice,
                           int& pageNumber);

// The four saved files of the report, in the order P1, P3, P2, P4.
struct ReportFile {
  std::string suffix;
  std::vector<std::string> lines;
};
std::vector<ReportFile> reportFiles(const OrganisedText& text,
                                    const std::vector<std::string>& recommendationLines,
                                    const analysis::SupplementTable& table);

}  // namespace vt::reporter
