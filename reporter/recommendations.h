// The daily supplement recommendations of the analysis and the betaine hydrochloride notes; the
// saved report files they go into are analysis/saved_report.h.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "common/run.h"

namespace vt::reporter {

// recommendationLines 1 to 25 (index 0 unused).
std::vector<std::string> buildRecommendationLines(const std::string& date, const std::string& name,
                                                  const analysis::SupplementTable& table);

// Shows (outputChoice 1) or prints (2) the recommendations; a printed page advances pageNumber.
void outputRecommendations(Run& run, const std::vector<std::string>& recommendationLines,
                           const analysis::SupplementTable& table, int outputChoice,
                           int& pageNumber);

}  // namespace vt::reporter
