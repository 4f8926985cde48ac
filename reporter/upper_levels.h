// The section after the daily supplement recommendations when the Dietary Reference Intakes are
// in force: every recommended amount that, alone or with the mean daily intake from food, is
// above the tolerable upper intake level of the person's life-stage group.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "allowances/reference_intakes.h"
#include "analysis/analysis.h"
#include "catalog/nutrients.h"
#include "common/run.h"

namespace vt::reporter {

// The mean daily intake from food of the test, when its nutrient files are all there (a food
// intake was recorded and calculated); a short file ends the program as it does the dietary
// analysis print.
std::optional<catalog::Components> readMeanIntake(Run& run, const std::string& stem);

// The lines of the section, from its title on: one row per recommended amount above its level
// (the recommendations' order), or the sentence that none is, then the notes.
std::vector<std::string> upperLevelLines(const std::string& name,
                                         const analysis::SupplementTable& table,
                                         const UpperLevels& levels,
                                         const std::optional<catalog::Components>& meanIntake);

// Shows the section on a screen of its own ending in a key (outputChoice 1), or prints it on a
// page of its own with the numbered footer, advancing pageNumber (2).
void outputUpperLevels(Run& run, const std::vector<std::string>& lines, int outputChoice,
                       int& pageNumber);

}  // namespace vt::reporter
