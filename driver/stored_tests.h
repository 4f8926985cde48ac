// The answer files of stored tests: finding, copying and erasing them, and putting a stored
// test's personal facts back into TEMPSTOR so its analysis and prints can run again.
#pragma once

#include <string>
#include <vector>

#include "common/run.h"

namespace vt::driver {

// Names of the files in `dir` that belong to the test stem (the stem, without regard to case,
// followed by a suffix of one to three letters and digits), sorted.
std::vector<std::string> testFiles(const std::string& dir, const std::string& stem);
// Copies the test's files from one folder to another (replacing older copies, owner-only
// mode); returns how many were copied. Throws std::runtime_error on a failed copy.
int copyTestFiles(const std::string& from, const std::string& to, const std::string& stem);
// Erases the test's files in a folder; returns how many.
int eraseTestFiles(const std::string& dir, const std::string& stem);

// Writes TEMPSTOR\SSN, CHOICE and the personal scratch files (xname, sex, pregnant, nursing,
// age, menopaus, estrogen) from the stored answer files of the test: the symptom answers when
// there are any, otherwise the personal record of a food-only test.
void restorePersonalData(Run& run, const std::string& idNumber);

}  // namespace vt::driver
