#include "common/number_form.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace vt {

std::string numberText(float value) {
  // A whole number below ten million is its digits: the counts and list numbers of the screens
  // take no conversion of a floating-point value.
  if (std::fabs(value) < 1e7f && value == std::trunc(value)) {
    char digits[16];
    const auto whole = static_cast<int32_t>(value);
    digits[0] = whole < 0 ? '-' : ' ';
    char* end = std::to_chars(digits + 1, digits + sizeof digits, whole < 0 ? -whole : whole).ptr;
    return std::string(digits, end);
  }
  // The digits of printf's "%.7G", which to_chars promises, without printf's multi-precision
  // conversion: a program writes some hundreds of numbers, and printf took most of the time of
  // some of them.
  char buf[32];
  char* end = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value),
                            std::chars_format::general, 7)
                  .ptr;
  for (char* c = buf; c != end; ++c)
    *c = static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
  std::string_view digits(buf, static_cast<size_t>(end - buf));
  bool negative = digits[0] == '-';
  if (negative) digits.remove_prefix(1);
  if (digits == "0") negative = false;
  if (digits.size() > 1 && digits[0] == '0' && digits[1] == '.') digits.remove_prefix(1);
  return (negative ? "-" : " ") + std::string(digits);
}

std::string numberFileText(float value) {
  return numberText(value) + " ";
}

namespace {

// Length of the number at the start of `text` (after `start`), 0 when there is none.
size_t numberLength(std::string_view text, size_t start) {
  size_t i = start;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    size_t expDigits = 0;
    while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) ++j, ++expDigits;
    if (expDigits > 0) i = j;
  }
  return i - start;
}

size_t skipBlanks(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  return i;
}

// The number of `len` characters at `start`, as strtod reads it, without strtod where that is
// exact: up to 15 digits make an integer a double holds exactly, and so does a power of ten up to
// 1E22, so that one multiplication or division, rounded once, gives the correctly rounded value
// that strtod gives. Anything else goes to strtod.
double numberAt(std::string_view text, size_t start, size_t len) {
  const std::string_view number = text.substr(start, len);
  size_t i = 0;
  const bool negative = number[0] == '-';
  if (number[0] == '+' || number[0] == '-') ++i;
  uint64_t mantissa = 0;
  int digits = 0, scale = 0;
  bool pointSeen = false;
  for (; i < number.size(); ++i) {
    const char c = number[i];
    if (c == '.') {
      pointSeen = true;
      continue;
    }
    if (c < '0' || c > '9') break;
    if (mantissa != 0 || c != '0') ++digits;  // leading zeros carry no precision
    mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
    if (pointSeen) --scale;
    if (digits > 15) break;
  }
  bool fast = digits <= 15;
  if (fast && i < number.size()) {  // the exponent
    ++i;
    const bool down = number[i] == '-';
    if (number[i] == '+' || number[i] == '-') ++i;
    int exponent = 0;
    for (; i < number.size() && fast; ++i) {
      exponent = exponent * 10 + (number[i] - '0');
      fast = exponent <= 400;
    }
    scale += down ? -exponent : exponent;
  }
  static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (fast && scale >= -22 && scale <= 22) {
    double value = static_cast<double>(mantissa);
    value = scale < 0 ? value / kPowers[-scale] : value * kPowers[scale];
    return negative ? -value : value;
  }
  std::string copy(number);
  for (char& c : copy)
    if (c == 'D' || c == 'd') c = 'E';
  return std::strtod(copy.c_str(), nullptr);
}

}  // namespace

double leadingNumber(std::string_view text) {
  size_t start = skipBlanks(text);
  size_t len = numberLength(text, start);
  if (len == 0) return 0;
  return numberAt(text, start, len);
}

bool hasLeadingNumber(std::string_view text) {
  return numberLength(text, skipBlanks(text)) > 0;
}

std::string trimBlanks(std::string_view text) {
  size_t b = 0, e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  return std::string(text.substr(b, e - b));
}

}  // namespace vt
