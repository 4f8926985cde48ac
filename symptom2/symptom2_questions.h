// The question tables of the second symptom program: positions 51 to 88 and the ten supplement
// questions of positions 91 to 100.
#pragma once

#include <span>

#include "questionnaire/engine.h"

namespace vt::symptom2 {

// Positions 51 to 88 in order, with the chills skips.
std::span<const Question> symptomQuestions();

// One supplement nutrient (k = 1 to 10, answer position 90 + k).
struct Nutrient {
  const char* prompt;
  bool micrograms;  // the microgram class scale instead of the milligram one
};
std::span<const Nutrient> nutrients();

// The approximate-mode question of a nutrient: its class scale and the one-to-twelve rule.
Question classQuestion(const Nutrient& nutrient);

inline constexpr const char* kTakesSupplements =
    "Do you take vitamin or mineral supplements regularly?";
inline constexpr const char* kCanStateAmounts =
    "Can you state either the approximate, or the exact amounts of the supplements   you take?";

// The mode screen: its display lines and prompt.
ChoiceLines modeScreenLines();
inline constexpr const char* kModePrompt = "Type a 1 or 2 and press return.";

}  // namespace vt::symptom2
