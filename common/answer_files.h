// The answer files of a test in VANTDATA that the symptom programs write and the analysis and
// report programs read: for each symptom program the lists A (answers), B (answer times) and C
// (confirmation times) of its block of positions and its closing record D, and besides them the
// supplement-answer mode A5 and the exact supplement amounts A4. Each file's suffix, the positions
// it holds and its length are known here, and every program writes and reads them through here.
#pragma once

#include <string>
#include <vector>

#include "common/run.h"

namespace vt {

inline constexpr int kAnswerPositions = 135;

// Answer positions 1 to 135 of a test (index 0 unused).
struct AnswerLists {
  std::vector<std::string> answers = std::vector<std::string>(kAnswerPositions + 1);
  std::vector<float> answerTimes = std::vector<float>(kAnswerPositions + 1, 0.0f);
  std::vector<float> confirmTimes = std::vector<float>(kAnswerPositions + 1, 0.0f);
};

// The positions one symptom program fills; its files end in its digit (A1, B1, C1, D1).
struct AnswerBlock {
  char digit;
  int first, last;
  int lineCount() const { return last - first + 1; }
};
inline constexpr AnswerBlock kAnswerBlocks[] = {{'1', 1, 50}, {'2', 51, 100}, {'3', 101, 135}};

// Lines first..last of a list: answer texts, or times in the file number form.
std::vector<std::string> answerLines(const AnswerLists& lists, int first, int last);
std::vector<std::string> timeLines(const std::vector<float>& times, int first, int last);

// The five-line closing record D (elapsed seconds, user identifier, maker contact, version,
// date).
struct ClosingRecord {
  static constexpr int kLines = 5;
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
// Writes the closing record D of one symptom program.
void writeClosingRecord(Run& run, const std::string& dataPrefix, const std::string& stem,
                        char programDigit, const ClosingRecord& record);

// The answers 1 to 135 (index 0 unused) from A1, A2 and A3, each value its whole line with
// leading blanks removed (a name "Smith, John" stays whole); then D3 is read through, which only
// has to hold its five lines. A file with fewer lines than its block ends the program
// (readLinesAtLeast). `dir` is VANTDATA in the letter case of the caller.
std::vector<std::string> readAnswers(Run& run, const std::string& dataPrefix,
                                     const std::string& stem, const std::string& dir = "VANTDATA");

// The answers of one block from its A file into answers[block.first..block.last] (each value its
// whole line with leading blanks removed); a shorter file ends the program (readLinesAtLeast).
// For readers of a test that may have stopped after any of the symptom programs.
void readAnswerBlock(Run& run, const std::string& dataPrefix, const std::string& stem,
                     const AnswerBlock& block, std::vector<std::string>& answers,
                     const std::string& dir = "VANTDATA");
// The closing record D of one symptom program; a file of fewer than five lines ends the program.
ClosingRecord readClosingRecord(Run& run, const std::string& dataPrefix, const std::string& stem,
                                char programDigit, const std::string& dir = "VANTDATA");

// A5, one line: the supplement-answer mode, "1" exact amounts, "0" approximate, or empty.
void writeSupplementMode(Run& run, const std::string& dataPrefix, const std::string& stem,
                         const std::string& mode);
std::string readSupplementMode(Run& run, const std::string& dataPrefix, const std::string& stem,
                               const std::string& dir = "VANTDATA");

// A4: the exact supplement amounts of positions 91 to 120, one per line.
inline constexpr int kExactAmountLines = 30;
void writeExactAmounts(Run& run, const std::string& dataPrefix, const std::string& stem,
                       const std::vector<std::string>& amounts);
// The 30 amounts, each its whole line with leading blanks removed; a shorter file ends the
// program (readLinesAtLeast).
std::vector<std::string> readExactAmounts(Run& run, const std::string& dataPrefix,
                                          const std::string& stem,
                                          const std::string& dir = "VANTDATA");

}  // namespace vt
