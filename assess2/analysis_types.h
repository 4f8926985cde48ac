// Working data of the analysis as the rule groups see it: answer tests, pronoun forms and the
// daily supplement amounts with their raise and set operations.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "number_form.h"

namespace vt::assess2 {

// Answer positions 1 to 255 (position 0 unused); positions never loaded are empty.
class Answers {
 public:
  Answers() : texts_(256) {}
  const std::string& text(int k) const { return texts_[static_cast<size_t>(k)]; }
  void setText(int k, std::string t) { texts_[static_cast<size_t>(k)] = std::move(t); }
  // Text equality, case-sensitive.
  bool is(int k, std::string_view literal) const { return text(k) == literal; }
  // The number the text begins with; 0 when none.
  double value(int k) const { return leadingNumber(text(k)); }

 private:
  std::vector<std::string> texts_;
};

struct Pronouns {
  std::string Subject, subject, Possessive, possessive, Object;
  // Male forms only for exactly "M".
  static Pronouns forSex(const std::string& sex) {
    if (sex == "M") return {"He", "he", "His", "his", "Him"};
    return {"She", "she", "Her", "her", "Her"};
  }
};

enum class Amount {
  kThiamine,
  kRiboflavin,
  kNiacin,
  kVitaminB6,
  kExtraB1,
  kExtraB2,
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

class SupplementTable {
 public:
  float get(Amount a) const { return amounts_[static_cast<size_t>(a)]; }
  // Raises to x when the current amount is lower.
  void raise(Amount a, float x) {
    if (get(a) < x) amounts_[static_cast<size_t>(a)] = x;
  }
  void set(Amount a, float x) { amounts_[static_cast<size_t>(a)] = x; }

 private:
  std::array<float, static_cast<size_t>(Amount::kCount)> amounts_{};
};

}  // namespace vt::assess2
