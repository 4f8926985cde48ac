#include "questionnaire/supplement.h"

#include <cctype>

#include "common/dos_error.h"
#include "common/number_form.h"

namespace vt {

namespace {

// The two hints of an exact-amount question, display lines 5 and 7.
constexpr const char* kExactLine5 = "Please type your response and press return.";
constexpr const char* kExactLine7 =
    "If you do not have this information, press N, then press return.";

bool beginsWithDigit(const std::string& answer) {
  const size_t i = answer.find_first_not_of(' ');
  return i != std::string::npos && std::isdigit(static_cast<unsigned char>(answer[i]));
}

// Upper bounds of classes 2, 3, ...; an amount above the last bound takes the class after it.
// `inclusive` says whether a bound belongs to the class below it.
std::string classByBounds(const std::string& answer, const double* bounds, size_t count,
                          const bool* inclusive) {
  if (!hasLeadingNumber(answer)) return "";
  const double a = leadingNumber(answer);
  if (a < 0) return "";
  // Zero is the first class only when typed as a number of digits ("0", "00", "0.0"); a zero
  // written as ".0" or "-0" stays unclassed, as every other text outside the classes.
  if (a == 0) return beginsWithDigit(answer) ? "1" : "";
  for (size_t i = 0; i < count; ++i)
    if (inclusive[i] ? a <= bounds[i] : a < bounds[i]) return std::to_string(i + 2);
  return std::to_string(count + 2);
}

}  // namespace

std::string supplementMode(const std::string& modeAnswer) {
  // Compared as the one-or-two rule compares, in single precision.
  return static_cast<float>(leadingNumber(modeAnswer)) == 1.0f ? kModeExact : kModeApproximate;
}

std::string exactAmountClass(const std::string& answer) {
  static constexpr double kBounds[] = {10, 40, 70, 120, 200, 400, 900, 1500, 2500, 5000};
  static constexpr bool kInclusive[] = {true, true, true, true, true, true, true, true, true, true};
  return classByBounds(answer, kBounds, std::size(kBounds), kInclusive);
}

std::string largeUnitClass(const std::string& answer) {
  static constexpr double kBounds[] = {500, 1000, 5000, 10000, 20000, 30000};
  static constexpr bool kInclusive[] = {true, true, true, true, true, true};
  return classByBounds(answer, kBounds, std::size(kBounds), kInclusive);
}

std::string smallUnitClass(const std::string& answer) {
  // "Less than 50", "50 to 99", ... "800 to 1200", "More than 1200".
  static constexpr double kBounds[] = {50, 100, 300, 500, 800, 1200};
  static constexpr bool kInclusive[] = {false, false, false, false, false, true};
  return classByBounds(answer, kBounds, std::size(kBounds), kInclusive);
}

std::string askExactAmount(QuestionEngine& engine, std::string_view prompt) {
  engine.showChoices(ChoiceLines{});
  engine.setPrompt(prompt);
  engine.run().cls();
  engine.setLine(5, kExactLine5);
  engine.setLine(7, kExactLine7);
  engine.ask();
  return engine.currentAnswer();
}

}  // namespace vt
