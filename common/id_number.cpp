/*
 * Decides whether an identification number can name files and builds the stem of those names. The
 * checks build on one another: the character test comes first, the length check adds to it, and
 * the check of typed input adds to both. The stem builder runs the character test itself, so its
 * callers need not have done so.
 */
#include "common/id_number.h"

#include <string_view>

#include "common/dos_error.h"
#include "common/number_form.h"

namespace vt {

namespace {

bool isDigit(char ch) {
  return ch >= '0' && ch <= '9';
}

}  // namespace

bool idNumberNamesFiles(const std::string& idNumber) {
  for (char ch : idNumber) {
    // Without the cast a byte above 127 would be negative where char is signed, and would be
    // refused as a control character.
    const auto u = static_cast<unsigned char>(ch);
    if (u < 32 || u == 127 || ch == '\\' || ch == '/' || ch == ':') return false;
  }
  return true;
}

bool idNumberUsable(const std::string& idNumber) {
  return idNumber.size() == kIdNumberLength && idNumberNamesFiles(idNumber);
}

bool idNumberAcceptable(const std::string& idNumber) {
  if (!idNumberUsable(idNumber)) return false;
  return idNumber.find_first_of(" *?\"<>|") == std::string::npos;
}

bool idNumberPossible(const std::string& idNumber) {
  if (!idNumberNamesFiles(idNumber)) return false;
  // The set-up screen invites "S" and eight digits from those who keep their number private;
  // it stores the letter as typed, so "s" counts too.
  if (idNumber.size() == kIdNumberLength && (idNumber[0] == 'S' || idNumber[0] == 's')) {
    bool digits = true;
    for (size_t i = 1; i < kIdNumberLength; ++i) digits = digits && isDigit(idNumber[i]);
    if (digits) return true;
  }
  // An S number with a wrong digit also gets here, as "S1234567X" does.
  const double value = leadingNumber(idNumber);
  return value >= 1 && value <= 999999999;
}

std::string testStem(const std::string& idNumber, StemEnd end) {
  if (!idNumberNamesFiles(idNumber)) throw DosError(kErrBadFileName, idNumber);
  // A short number is no error: "123" gives "123." here.
  std::string stem = idNumber.substr(0, 8) + ".";
  switch (end) {
    case StemEnd::kNinthCharacter:
      if (idNumber.size() >= 9) stem += idNumber[8];
      break;
    case StemEnd::kFromNinthOn:
      if (idNumber.size() > 8) stem += idNumber.substr(8);
      break;
    case StemEnd::kLastCharacter:
      if (!idNumber.empty()) stem += idNumber.back();
      break;
  }
  return stem;
}

}  // namespace vt
