/*
 * Builds the ordered list of steps for a new test, a continued food intake or a review by joining
 * fixed sequences. The functions start nothing themselves; the driver passes their result to
 * runSteps.
 */
#include "driver/plan.h"

namespace vt::driver {

namespace {
const Step kSymptoms[] = {{Step::kProgram, "symptom2"}, {Step::kProgram, "symptom3"}};
const Step kFood[] = {{Step::kProgram, "meallog"}, {Step::kProgram, "nutricalc"}};
const Step kAnalysis[] = {{Step::kProgram, "assess1"},
                          {Step::kProgram, "assess2"},
                          {Step::kAskOutput, "reporter"},
                          {Step::kProgram, "reporter"}};
// The third value sets onlyReads, which stays false for the other steps.
const Step kDietary[] = {{Step::kAskOutput, "nutritab"}, {Step::kProgram, "nutritab", true}};

template <size_t N>
void add(std::vector<Step>& steps, const Step (&more)[N]) {
  steps.insert(steps.end(), more, more + N);
}
}  // namespace

std::vector<Step> stepsForChoice(int choice) {
  std::vector<Step> steps;
  switch (choice) {
    case 1:
      add(steps, kSymptoms);
      add(steps, kFood);
      add(steps, kAnalysis);
      add(steps, kDietary);
      break;
    case 2:
      add(steps, kSymptoms);
      add(steps, kAnalysis);
      break;
    case 3:
      add(steps, kFood);
      add(steps, kDietary);
      break;
    default:
      break;
  }
  return steps;
}

std::vector<Step> stepsForContinuedIntake() {
  std::vector<Step> steps;
  add(steps, kFood);
  // The personal facts are put back after the food programs and before nutritab's steps.
  steps.push_back({Step::kPersonalData, ""});
  add(steps, kDietary);
  return steps;
}

std::vector<Step> stepsForReview(bool symptomTest, bool foodIntake, bool nutrientFiles) {
  std::vector<Step> steps{{Step::kPersonalData, ""}};
  if (symptomTest) add(steps, kAnalysis);
  // nutricalc runs again only when there is an intake without its nutrient files. That case gives
  // the personal facts, nutricalc, the output question and nutritab; with the files present,
  // nutricalc is left out.
  if (foodIntake && !nutrientFiles) steps.push_back({Step::kProgram, "nutricalc"});
  if (foodIntake || nutrientFiles) add(steps, kDietary);
  return steps;
}

}  // namespace vt::driver
