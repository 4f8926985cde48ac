// The cells of the export as every format writes them: numbers in their shortest form, texts as
// valid UTF-8, and the percent of an allowance.
#include <charconv>
#include <cmath>

#include "archive/export_tables.h"

namespace vt::archive {

Cell percentOf(double mean, const std::optional<double>& allowance) {
  if (!allowance || !(*allowance > 0)) return std::monostate{};
  return std::round(mean * 1000.0 / *allowance) / 10.0;
}

double fromSingle(double stored) {
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, static_cast<float>(stored)).ptr;
  double value = 0;
  std::from_chars(buf, end, value);
  return value;
}

std::string numberText(double v) {
  char buf[32];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

std::string utf8Text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = byte(i);
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
    if (c < 0x80) {
      length = 1;
    } else if (c >= 0xC2 && c <= 0xDF) {
      length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      if (c == 0xE0) low = 0xA0;   // no overlong forms
      if (c == 0xED) high = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      if (c == 0xF0) low = 0x90;
      if (c == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    }
    bool valid = length > 0 && i + length <= text.size();
    for (size_t k = 1; valid && k < length; ++k) {
      const unsigned char next = byte(i + k);
      valid = k == 1 ? next >= low && next <= high : next >= 0x80 && next <= 0xBF;
    }
    if (valid) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      out += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return out;
}

}  // namespace vt::archive
