// The data store: TEMPSTOR scratch files and VANTDATA answer files named after the test, the
// personal facts of a test, and the reading rules every program shares.
#pragma once

#include <string>
#include <vector>

#include "common/answer_files.h"
#include "common/id_number.h"
#include "common/run.h"

namespace vt {

// prefix + "TEMPSTOR\" + name, keeping the case of `dir` as written at the call site.
std::string scratchPath(const std::string& prefix, const std::string& name,
                        const std::string& dir = "TEMPSTOR");
// prefix + "VANTDATA\" + testStem + suffix.
std::string answerPath(const std::string& prefix, const std::string& stem,
                       const std::string& suffix, const std::string& dir = "VANTDATA");

// The scratch files in which the second analysis program leaves the menopause and estrogen
// answers for the report program.
inline constexpr const char* kMenopauseFile = "menopaus";
inline constexpr const char* kEstrogenFile = "estrogen";

// The personal facts of a test, in the order of the FQ record of a food-only test (seven lines)
// and of the personal scratch files xname, sex, pregnant, nursing, age, menopaus and estrogen.
struct PersonalFacts {
  std::string name, sex, pregnant, nursing, age, menopause, estrogen;
  static constexpr size_t kLines = 7;
  // The TEMPSTOR files of the facts, in the same order.
  static constexpr const char* kScratchFiles[kLines] = {
      "xname", "sex", "pregnant", "nursing", "age", kMenopauseFile, kEstrogenFile};
  std::vector<std::string> lines() const {
    return {name, sex, pregnant, nursing, age, menopause, estrogen};
  }
  // One value from each of the first seven lines (an empty menopause line keeps its place);
  // the caller makes sure there are seven.
  static PersonalFacts fromLines(const std::vector<std::string>& lines);
};

// Value reading rule: a value is its whole line with leading blanks removed.
std::string valueOf(const std::string& line);

// All lines of a file that must hold at least `needed` lines. A file that ends sooner holds
// damaged data, not a wrong disk: whatever error handler the program installed, the program ends
// with the platform's report of error 62 (input past end) naming the file, since a retry would
// only read the same short file again. This is the one policy for a file that ends too early.
// `needed` is a number because some counts are read from other files.
std::vector<std::string> readLinesAtLeast(Run& run, const std::string& name, double needed);

}  // namespace vt
