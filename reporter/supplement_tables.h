// The supplement intake tables: the daily amounts a person takes beside the allowances, from
// exact amounts (answer file A4) or from the ranges of the answer scales.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "allowances/allowances.h"
#include "analysis/analysis.h"
#include "common/answer_positions.h"
#include "common/run.h"

namespace vt::reporter {

// The supplement items 1 to 30 (index 0 unused): item k is the amount of answer position 90 + k,
// on its answer scale or, in the exact mode, as typed.
inline constexpr int kSupplementItems = answer::kSupplementAmounts;
constexpr size_t itemOf(int position) {
  return static_cast<size_t>(position - answer::kFirstSupplementAmount + 1);
}

// Boundaries and median of one answer of an answer scale.
struct ScaleEntry {
  const char* answer;
  const char* boundaries;
  const char* median;
};

// Items 1 to 30 after translation: the boundaries text (or the answer when it is not on its
// scale) and the median (empty when not on the scale). Index 0 unused.
struct TranslatedItems {
  std::vector<std::string> boundaries = std::vector<std::string>(kSupplementItems + 1);
  std::vector<std::string> medians = std::vector<std::string>(kSupplementItems + 1);
};

// Looks each item's answer up in its scale (vitamin D and A on scale D, vitamin E on scale E,
// the iodine, yeast and age items unchanged, the rest on scale G).
TranslatedItems translateItems(const std::vector<std::string>& supplementItems);

// The allowance inputs of the person whose answers these are: the age from `ageText`, sex,
// pregnancy and nursing from the answers.
AllowanceInputs personInputs(const analysis::Answers& answers, const std::string& ageText);

// The allowances of that person with the age of the age item, in the set given.
Allowances personAllowances(const analysis::Answers& answers,
                            const std::vector<std::string>& supplementItems,
                            const std::string& estrogen, const std::string& menopause,
                            AllowanceSet set = AllowanceSet::k1989);

// The seventeen rows of each table, exactly as shown and printed.
std::vector<std::string> exactRows(const std::vector<std::string>& supplementItems,
                                   const Allowances& rda);
std::vector<std::string> approximateRows(const TranslatedItems& items, const Allowances& rda);

// `fieldText` right-aligned in a column of `width` (longer texts stand as they are).
std::string column(const std::string& fieldText, size_t width);
// The same column appended to `line`.
void appendColumn(std::string& line, std::string_view fieldText, size_t width);

// What the supplement intake table is shown from.
struct SupplementIntake {
  std::string name;
  const analysis::Answers& answers;
  std::string dataPrefix;
  std::string stem;
  int outputChoice = 1;
  AllowanceSet allowanceSet = AllowanceSet::k1989;
};

// Reads A5 (and A4 for exact amounts), computes the allowances and shows or prints the table.
// Advances `pageNumber` when a printed exact table ends its page.
void showSupplementIntake(Run& run, const SupplementIntake& intake, int& pageNumber);

}  // namespace vt::reporter
