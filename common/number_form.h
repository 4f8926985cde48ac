// The suite's number form and the leading-number rule for reading numeric text.
#pragma once

#include <string>
#include <string_view>

namespace vt {

// Screen form of a single-precision value: leading blank or minus, at most seven
// significant digits, no trailing zeros or point, no zero before the point,
// exponent form from ten million (" 5", "-3", " .5", " 1.234568E+07").
std::string numberText(float value);

// File form: the screen form followed by one blank (" 5 ").
std::string numberFileText(float value);

// The number a text begins with: blanks skipped, optional sign, digits, optional point
// and fraction, optional exponent; the rest ignored. A text without a leading number is 0.
// Returned in double precision so that callers needing exact comparisons can make them.
double leadingNumber(std::string_view text);

// True when the text begins with a number (after leading blanks).
bool hasLeadingNumber(std::string_view text);

// Leading and trailing blanks removed.
std::string trimBlanks(std::string_view text);

}  // namespace vt
