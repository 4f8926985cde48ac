// The first program of every test: title screen, personal data, identification number,
// questionnaire choice, the scratch files naming the test, then either the food-only facts or
// answer positions 7 to 50.
#pragma once

#include <string>

#include "common/run.h"

namespace vt::symptom1 {

// The maker's one-line contact text (closing record and information screen).
inline constexpr const char* kMakerContact = "Made by the VANTIRO developers";
inline constexpr const char* kUserIdentifier = "1";
inline constexpr const char* kVersionText = "1.6";

// The questionnaire choice a typed text stands for ("1", "2" or "3"), or "" when refused.
std::string acceptedChoice(const std::string& typed);

// The whole program body.
void runSymptom1(Run& run);

}  // namespace vt::symptom1
