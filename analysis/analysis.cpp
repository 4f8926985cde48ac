/*
 * Implements the lookups and conversions behind the analysis data types. Answers are read by
 * position, with numbers parsed from their text on demand, and personOf gathers what the rule
 * groups need from them. Supplement amounts pass to and from nutrient file lines through one
 * shared layout, so writing and reading agree on the order.
 */
#include "analysis/analysis.h"

#include <cassert>

#include "common/answer_positions.h"
#include "common/number_form.h"

namespace vt::analysis {

namespace {
// text() returns a reference, so its out-of-range result must be an object that outlives the call.
const std::string kEmpty;

bool inRange(int k) {
  return k >= 1 && k <= kCapacity;
}
}  // namespace

const std::string& Answers::text(int k) const {
  return inRange(k) ? texts_[static_cast<size_t>(k)] : kEmpty;
}

void Answers::setText(int k, std::string t) {
  if (inRange(k)) texts_[static_cast<size_t>(k)] = std::move(t);
}

double Answers::value(int k) const {
  return leadingNumber(text(k));
}

std::vector<std::string> yesLabels(const Answers& answers,
                                   std::span<const LabelledPosition> positions) {
  std::vector<std::string> labels;
  for (const LabelledPosition& p : positions)
    if (answers.is(p.position, "Y")) labels.push_back(p.label);
  return labels;
}

Pronouns Pronouns::forSex(const std::string& sex) {
  if (sex == "M") return {"He", "he", "His", "his", "Him"};
  return {"She", "she", "Her", "her", "Her"};
}

// The result refers to the answers but copies the name, so the answers must outlive it.
Person personOf(const Answers& answers) {
  return Person{answers, answers.text(answer::kName), Pronouns::forSex(answers.text(answer::kSex))};
}

std::string& SentenceSlots::operator[](int k) {
  assert(inRange(k));
  return slots_[static_cast<size_t>(k)];
}

const std::string& SentenceSlots::operator[](int k) const {
  assert(inRange(k));
  return slots_[static_cast<size_t>(k)];
}

const std::array<Amount, kSupplementLines> kSupplementLayout = {
    Amount::kThiamine,  Amount::kRiboflavin, Amount::kMagnesium, Amount::kCalcium,
    Amount::kVitaminE,  Amount::kNiacin,     Amount::kExtraB1,   Amount::kExtraB2,
    Amount::kVitaminB6, Amount::kBetaineHcl, Amount::kIron,      Amount::kSpare1,
    Amount::kCholine,   Amount::kInositol,   Amount::kSpare2,    Amount::kVitaminC,
    Amount::kYeast,     Amount::kManganese,  Amount::kBComplex,  Amount::kRiboflavin,
    Amount::kChromium,  Amount::kVitaminD,   Amount::kVitaminA,  Amount::kZinc,
    Amount::kThiamine,
};

std::vector<std::string> SupplementTable::lines() const {
  std::vector<std::string> out;
  out.reserve(kSupplementLines);
  for (Amount a : kSupplementLayout) out.push_back(numberFileText(get(a)));
  return out;
}

SupplementTable SupplementTable::fromLines(const std::vector<std::string>& lines) {
  SupplementTable table;
  for (size_t i = 0; i < kSupplementLayout.size() && i < lines.size(); ++i)
    table.set(kSupplementLayout[i], static_cast<float>(leadingNumber(lines[i])));
  return table;
}

// The empty check must come first, since back() is undefined on an empty string.
bool endsWith(const std::string& text, char c) {
  return !text.empty() && text.back() == c;
}

}  // namespace vt::analysis
