// The first program of every test: title screen, personal data, identification number,
// questionnaire choice, the scratch files naming the test, then either the food-only facts or
// answer positions 7 to 50.
#pragma once

#include "common/run.h"

namespace vt::symptom1 {

// The whole program body.
void runSymptom1(Run& run);

}  // namespace vt::symptom1
