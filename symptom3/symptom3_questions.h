// The question tables of the third symptom program: the twenty supplement questions of positions
// 101 to 120 (with the age at 112) and the last questions, positions 121 to 135.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "questionnaire/engine.h"

namespace vt::symptom3 {

// How a typed exact amount becomes the answer of its position.
enum class ExactKind {
  kAmountClass,  // the twelve milligram or microgram classes
  kLargeUnits,   // vitamins D and A
  kSmallUnits,   // vitamin E
  kAsTyped,      // the age
};

// One supplement question: the approximate-mode question and the exact-mode classing.
struct SupplementQuestion {
  Question question;
  ExactKind exact;
};

// Positions 101 to 120 in order.
std::span<const SupplementQuestion> supplementQuestions();

inline constexpr const char* kAgePrompt = "How many years old were you at your last birthday?";

// The answer position takes from an exact amount.
std::string exactAnswer(ExactKind kind, const std::string& amount);

// Positions 121 to 135; the sex questions are skipped by the sex read from tempstor\sex.
std::vector<Question> lastQuestions(const std::string& sex);

}  // namespace vt::symptom3
