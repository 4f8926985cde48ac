// The identification number that names a test, and the stem of its answer-file names: every rule
// about which numbers the suite takes and how a number becomes file names lives here.
#pragma once

#include <string>

namespace vt {

inline constexpr size_t kIdNumberLength = 9;

// True when the number can name files: no path separator, colon or control character.
bool idNumberNamesFiles(const std::string& idNumber);

// What the analysis programs take from TEMPSTOR\SSN: nine characters that can name files.
bool idNumberUsable(const std::string& idNumber);

// What a person may type as the number: usable, and none of the characters that no file name
// may hold (blank, * ? " < > |) either.
bool idNumberAcceptable(const std::string& idNumber);

// The dietary table's check: a number that can name files and is the letter S (or s) with eight
// digits, or begins with a number from 1 to 999999999.
bool idNumberPossible(const std::string& idNumber);

// How the stem ends after its full stop. The programs differ here, and a number of nine
// characters gives the same stem each way.
enum class StemEnd {
  kNinthCharacter,  // character 9 (the usual form)
  kFromNinthOn,     // every character from 9 on
  kLastCharacter,   // the last character of the number
};

// `testStem`: characters 1 to 8 of the number, a full stop and its end. Throws DosError 52 when
// the number cannot name files.
std::string testStem(const std::string& idNumber, StemEnd end = StemEnd::kNinthCharacter);

}  // namespace vt
