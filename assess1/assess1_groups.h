// The six rule groups of the first analysis program, in the order they run: vitamin C; alcohol;
// calcium, magnesium and vitamin D; vitamin E; iron; sodium, potassium and chlorine. Each is a
// pure function from the person's answers to the lines of its output block, changing the
// supplement amounts its rules name; each starts from empty sentence slots.
#pragma once

#include <string>
#include <vector>

#include "analysis/analysis.h"

namespace vt::assess1 {

using analysis::Person;
using analysis::SupplementTable;

// Vitamin C: 9 lines, or 10 with the bruising line; raises vitamin C, thiamine, B complex and
// betaine HCL.
std::vector<std::string> vitaminCGroup(const Person& person, SupplementTable& table);

// Alcohol: 4 to 9 lines; raises (and for calcium and magnesium sets) the amounts of the
// heavy-drinker regimen.
std::vector<std::string> alcoholGroup(const Person& person, SupplementTable& table);

// Calcium, magnesium and vitamin D: 12 lines; changes calcium, magnesium, vitamin B6 and
// betaine HCL.
std::vector<std::string> calciumGroup(const Person& person, SupplementTable& table);

// Vitamin E: 22 lines; changes vitamin E (the limits set it lower) and vitamin C.
std::vector<std::string> vitaminEGroup(const Person& person, SupplementTable& table);

// Iron: 3 lines; sets iron, raises betaine HCL and thiamine.
std::vector<std::string> ironGroup(const Person& person, SupplementTable& table);

// Sodium, potassium and chlorine: 13 lines; reads the magnesium amount, changes nothing.
std::vector<std::string> sodiumPotassiumGroup(const Person& person, const SupplementTable& table);

// All six groups in their order: the report lines from line 1, the amounts in `table`.
analysis::Report analyse(const analysis::Answers& answers, SupplementTable& table);

}  // namespace vt::assess1
