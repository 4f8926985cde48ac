// Supplement answers shared by the second and third symptom programs: the mode the person picks,
// the classing of typed exact amounts and the naming of the answer files from the scratch value.
#pragma once

#include <string>
#include <string_view>

#include "questionnaire/engine.h"

namespace vt {

// The supplement-answer mode kept in tempstor\indicatr and A5.
inline constexpr const char* kModeExact = "1";
inline constexpr const char* kModeApproximate = "0";

// The mode chosen on the mode screen, from an answer that passed the one-or-two rule: the
// numeric value decides, so "1.0" is exact and "2.0" approximate like "1" and "2".
std::string supplementMode(const std::string& modeAnswer);

// The class ("1" to "12") of a typed exact amount on the milligram (or microgram) scale, by
// ranges so that every amount of zero or more has one: a zero that begins with a digit gives "1",
// above 0 up to 10 "2", ... above 5000 "12". A negative amount, a zero written otherwise (".0",
// "-0") or a text without a leading number gives "".
std::string exactAmountClass(const std::string& answer);

// The same on the eight-line international-unit scales: vitamins D and A on the large one
// (500, 1000, 5000, 10000, 20000, 30000 IU), vitamin E on the small one (50 to 1200 IU).
std::string largeUnitClass(const std::string& answer);
std::string smallUnitClass(const std::string& answer);

// Asks one exact-amount question: the prompt on a cleared screen with the two hints and no
// check. Returns the answer as typed (after folding); the caller stores what it makes of it.
std::string askExactAmount(QuestionEngine& engine, std::string_view prompt);

}  // namespace vt
