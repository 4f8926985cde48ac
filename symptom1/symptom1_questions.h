// Answer positions 7 to 50: the first block of deficiency-symptom questions, as data.
#pragma once

#include <span>

#include "questionnaire/engine.h"

namespace vt::symptom1 {

// The questions of positions 7 to 50 in order, each with its scale, rule and skip condition.
std::span<const Question> symptomQuestions();

}  // namespace vt::symptom1
