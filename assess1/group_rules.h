// What the six rule groups of the first analysis program share: a text looked up by its code,
// a sentence closed with a full stop, and a count of yes answers.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>

#include "analysis/analysis.h"

namespace vt::assess1 {

// The text of a table row whose code equals the answer text; empty when none does.
struct Coded {
  const char* code;
  const char* text;
};
template <size_t N>
std::string byCode(const std::array<Coded, N>& table, const std::string& answer) {
  for (const Coded& row : table)
    if (answer == row.code) return row.text;
  return "";
}

inline void appendFullStop(std::string& slot) {
  if (!analysis::endsWith(slot, '.')) slot += ".";
}

inline int countYes(const analysis::Answers& a, std::initializer_list<int> positions) {
  int n = 0;
  for (int k : positions) n += a.is(k, "Y") ? 1 : 0;
  return n;
}

}  // namespace vt::assess1
