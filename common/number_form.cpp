#include "common/number_form.h"

#include <cctype>
#include <charconv>
#include <cstdlib>

namespace vt {

std::string numberText(float value) {
  // The digits of printf's "%.7G", which to_chars promises, without printf's multi-precision
  // conversion: a program writes some hundreds of numbers, and printf took most of the time of
  // some of them.
  char buf[32];
  char* end = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value),
                            std::chars_format::general, 7)
                  .ptr;
  std::string s(buf, end);
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (s == "-0") s = "0";
  bool negative = !s.empty() && s[0] == '-';
  if (negative) s.erase(0, 1);
  if (s.size() > 1 && s[0] == '0' && s[1] == '.') s.erase(0, 1);
  s.insert(s.begin(), negative ? '-' : ' ');
  return s;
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

}  // namespace

double leadingNumber(std::string_view text) {
  size_t start = skipBlanks(text);
  size_t len = numberLength(text, start);
  if (len == 0) return 0;
  std::string number(text.substr(start, len));
  for (char& c : number)
    if (c == 'D' || c == 'd') c = 'E';
  return std::strtod(number.c_str(), nullptr);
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
