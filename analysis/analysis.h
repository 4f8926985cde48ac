// The working data of the analysis programs: the answers with their two kinds of test, the
// person's name and pronoun forms, the sentence slots, the report lines and the table of daily
// supplement amounts with its raise and set operations. Pure data: no files here.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vt::analysis {

// Capacity of the answer list, the sentence slots and the report lines.
inline constexpr int kCapacity = 255;

// Answer positions 1 to 255 (135 are used); positions never loaded hold the empty text.
class Answers {
 public:
  Answers() : texts_(kCapacity + 1) {}
  // The text of position k; empty outside 1 to 255.
  const std::string& text(int k) const;
  void setText(int k, std::string t);
  // Text equality, case-sensitive.
  bool is(int k, std::string_view literal) const { return text(k) == literal; }
  // The number the text begins with (leading blanks skipped); 0 when it begins with none.
  double value(int k) const;

 private:
  std::vector<std::string> texts_;
};

// The text that stands for a yes-or-no answer position in a list of findings.
struct LabelledPosition {
  int position;
  std::string label;
};
// The labels of the positions answered exactly "Y", in the order given.
std::vector<std::string> yesLabels(const Answers& answers,
                                   std::span<const LabelledPosition> positions);

// The pronoun forms, male only when the sex answer is exactly "M".
struct Pronouns {
  std::string Subject, subject, Possessive, possessive, Object;
  static Pronouns forSex(const std::string& sex);
};

// What every rule group reads: the answers, the name (position 1) and the pronoun forms
// (chosen from position 3).
struct Person {
  const Answers& answers;
  std::string name;
  Pronouns pronouns;
};
Person personOf(const Answers& answers);

// Numbered text slots 1 to 255 in which a rule group assembles its sentences; each group starts
// with empty slots of its own.
class SentenceSlots {
 public:
  SentenceSlots() : slots_(kCapacity + 1) {}
  // Slot k; a slot never assigned holds the empty text. Slot numbers are constants of the rule
  // groups, so one outside 1 to 255 is a programming error.
  std::string& operator[](int k);
  const std::string& operator[](int k) const;

 private:
  std::vector<std::string> slots_;
};

// The report lines produced so far: reportLines[0] is report line 1.
struct Report {
  std::vector<std::string> reportLines;
  int reportLineCount() const { return static_cast<int>(reportLines.size()); }
  void append(std::string line) { reportLines.push_back(std::move(line)); }
  void append(const std::vector<std::string>& block) {
    reportLines.insert(reportLines.end(), block.begin(), block.end());
  }
};

// The 23 named daily amounts.
enum class Amount {
  kThiamine,
  kRiboflavin,
  kNiacin,
  kVitaminB6,
  kExtraB1,  // first additional B-vitamin amount
  kExtraB2,  // second additional B-vitamin amount
  kBComplex,
  kCholine,
  kInositol,
  kVitaminA,
  kVitaminC,
  kVitaminD,
  kVitaminE,
  kCalcium,
  kMagnesium,
  kIron,
  kZinc,
  kManganese,
  kChromium,
  kYeast,
  kBetaineHcl,
  kSpare1,
  kSpare2,
  kCount
};

inline constexpr int kSupplementLines = 25;

// The amount each of the 25 lines of the nutrient file carries, line 1 first (thiamine and
// riboflavin appear twice).
extern const std::array<Amount, kSupplementLines> kSupplementLayout;

// `supplementTable`: all amounts start at 0.
class SupplementTable {
 public:
  float get(Amount a) const { return amounts_[static_cast<size_t>(a)]; }
  // Raise to x: only when the current amount is less than x.
  void raise(Amount a, float x) {
    if (get(a) < x) amounts_[static_cast<size_t>(a)] = x;
  }
  // Set to x, even when it was larger.
  void set(Amount a, float x) { amounts_[static_cast<size_t>(a)] = x; }

  // The 25 lines of the nutrient file in the file number form (" 20000 ").
  std::vector<std::string> lines() const;
  // The amounts from the lines of a nutrient file, each the leading number of its line; a later
  // line of the same amount wins (20 for riboflavin, 25 for thiamine); missing lines leave 0.
  static SupplementTable fromLines(const std::vector<std::string>& lines);

  bool operator==(const SupplementTable&) const = default;

 private:
  std::array<float, static_cast<size_t>(Amount::kCount)> amounts_{};
};

// True when the text's last character is c.
bool endsWith(const std::string& text, char c);

}  // namespace vt::analysis
