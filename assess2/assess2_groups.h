// The five rule groups of the second analysis program: iodine; zinc, manganese and chromium;
// B-complex psychological symptoms; riboflavin; thiamine. Each is a pure function from the
// answers to the lines of its output block, changing the supplement amounts it names.
#pragma once

#include <string>
#include <vector>

#include "analysis/analysis.h"

namespace vt::assess2 {

using analysis::Amount;
using analysis::Answers;
using analysis::Person;
using analysis::Pronouns;
using analysis::SupplementTable;

// Iodine: 2 lines.
std::vector<std::string> iodineGroup(const Person& person);

// Zinc, manganese and chromium: 10 lines; sets zinc, chromium, manganese and yeast.
std::vector<std::string> traceMineralGroup(const Person& person, SupplementTable& table);

// B-complex score P: psychological signs of thiamine and niacin deficiency (0 to 6).
int bComplexScore(const Answers& answers);

// B-complex psychological symptoms: 2 lines; raises thiamine, niacin, vitamin C, B complex.
std::vector<std::string> bComplexGroup(const Person& person, int score, SupplementTable& table);

// Riboflavin: 3 lines; raises riboflavin and B complex.
std::vector<std::string> riboflavinGroup(const Person& person, SupplementTable& table);

// Thiamine, using the B-complex score: 5 lines; raises thiamine and B complex.
std::vector<std::string> thiamineGroup(const Person& person, int bComplexScore,
                                       SupplementTable& table);

// All five groups in their order, their 22 lines appended to the report, the amounts in `table`.
void analyse(const Answers& answers, analysis::Report& report, SupplementTable& table);

}  // namespace vt::assess2
