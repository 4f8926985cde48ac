// The data store: TEMPSTOR scratch files and VANTDATA answer files named after the test.
#pragma once

#include <string>
#include <vector>

#include "common/id_number.h"
#include "common/run.h"

namespace vt {

inline constexpr int kAnswerPositions = 135;

// prefix + "TEMPSTOR\" + name, keeping the case of `dir` as written at the call site.
std::string scratchPath(const std::string& prefix, const std::string& name,
                        const std::string& dir = "TEMPSTOR");
// prefix + "VANTDATA\" + testStem + suffix.
std::string answerPath(const std::string& prefix, const std::string& stem,
                       const std::string& suffix, const std::string& dir = "VANTDATA");

// Answer positions 1 to 135 of a test (index 0 unused).
struct AnswerLists {
  std::vector<std::string> answers = std::vector<std::string>(kAnswerPositions + 1);
  std::vector<float> answerTimes = std::vector<float>(kAnswerPositions + 1, 0.0f);
  std::vector<float> confirmTimes = std::vector<float>(kAnswerPositions + 1, 0.0f);
};

// Lines first..last of a list: answer texts, or times in the file number form.
std::vector<std::string> answerLines(const AnswerLists& lists, int first, int last);
std::vector<std::string> timeLines(const std::vector<float>& times, int first, int last);

// The five-line closing record (elapsed seconds, user identifier, maker contact, version, date).
struct ClosingRecord {
  float elapsed = 0;
  std::string userIdentifier;
  std::string makerContact;
  std::string versionText;
  std::string date;
  std::vector<std::string> lines() const;
};

// Writes the A, B and C files (answers, answer times, confirmation times) of one symptom program
// for positions first..last.
void writeAnswerLists(Run& run, const std::string& dataPrefix, const std::string& stem,
                      char programDigit, const AnswerLists& lists, int first, int last);
// Writes the A, B, C and D files of one symptom program for positions first..last.
void writeAnswerFiles(Run& run, const std::string& dataPrefix, const std::string& stem,
                      char programDigit, const AnswerLists& lists, int first, int last,
                      const ClosingRecord& record);

// The personal facts of a test, in the order of the FQ record of a food-only test (seven lines)
// and of the personal scratch files xname, sex, pregnant, nursing, age, menopaus and estrogen.
struct PersonalFacts {
  std::string name, sex, pregnant, nursing, age, menopause, estrogen;
  static constexpr size_t kLines = 7;
  // The TEMPSTOR files of the facts, in the same order.
  static constexpr const char* kScratchFiles[kLines] = {"xname", "sex",      "pregnant", "nursing",
                                                        "age",   "menopaus", "estrogen"};
  std::vector<std::string> lines() const {
    return {name, sex, pregnant, nursing, age, menopause, estrogen};
  }
  // One value from each of the first seven lines (an empty menopause line keeps its place);
  // the caller makes sure there are seven.
  static PersonalFacts fromLines(const std::vector<std::string>& lines);
};

// Value reading rule: a value is its whole line with leading blanks removed.
std::string valueOf(const std::string& line);

}  // namespace vt
