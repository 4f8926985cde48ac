/*
 * Turns a stored intake into its nutrient files. The three callbacks read the day count, the meal
 * counts and the food list for one stem; readIntake gathers the intake through them, calculate
 * works on it, and the result is written only after the whole chain has succeeded.
 */
#include "nutricalc/nutricalc.h"

#include <unistd.h>

#include "catalog/intake_files.h"
#include "common/data_store.h"
#include "common/number_form.h"
#include "common/terminal.h"
#include "nutrients/nutrient_calc.h"

namespace vt::nutricalc {

void runNutricalc(Run& run) {
  run.cls();
  const std::string stem = testStem(run.readValue("TEMPSTOR\\SSN"));
  // Declared outside the try block so that writing happens after it: the handler below covers
  // reading and calculating, not the writing.
  catalog::NutrientFiles files;
  try {
    const nutrients::IntakeReader read{
        [&] { return catalog::readDayCount(run, stem); },
        [&](int day) { return catalog::readMealCounts(run, stem, day); },
        [&](int day) { return catalog::readFoodList(run, stem, day); }};
    files = nutrients::nutrientFiles(nutrients::calculate(nutrients::readIntake(read, stem)));
  } catch (const nutrients::IntakeError& e) {
    // Nothing is written: the nutrient files of an earlier calculation stay as they were.
    const std::string message = std::string("nutricalc: ") + e.what();
    run.printLine(message);
    writeFully(STDERR_FILENO, visibleControls(message) + "\n");
    throw ProgramExit{1};
  }
  catalog::writeNutrientFiles(run, stem, files);
}

}  // namespace vt::nutricalc
