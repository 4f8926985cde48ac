#include "nutritab/nutritab.h"

#include <string>
#include <vector>

#include "allowances/allowances.h"
#include "catalog/nutrient_files.h"
#include "common/data_store.h"
#include "common/dos_error.h"
#include "common/number_form.h"
#include "common/printer_page.h"
#include "common/settings.h"
#include "nutritab/chart_page.h"
#include "nutritab/intake_table.h"

namespace vt::nutritab {

namespace {

// All lines of a file that must hold at least `needed` of them; a short file is input past
// its end, reported by the platform like a missing one.
// The person the table is for, from the personal scratch files. A value is its whole line,
// so a name typed as "surname, first name" is shown whole.
PersonalFacts readScratchPerson(Run& run) {
  std::vector<std::string> values;
  for (const char* file : PersonalFacts::kScratchFiles)
    values.push_back(run.readValue(scratchPath("", file, "tempstor")));
  return PersonalFacts::fromLines(values);
}

// The person of a food-only test, from its FQ record.
PersonalFacts readFoodOnlyPerson(Run& run, const std::string& stem) {
  return PersonalFacts::fromLines(
      readLinesAtLeast(run, answerPath("", stem, "FQ", "vantdata"), PersonalFacts::kLines));
}

void showOnScreen(Run& run, const std::string& title, const std::vector<std::string>& rows,
                  float share, AllowanceSet allowanceSet) {
  run.cls();
  run.printLine(title);
  run.printLine();
  run.printLine(kHeading);
  run.printLine();
  int counter = 0;
  for (const std::string& row : rows) {
    run.printLine(row);
    if (++counter == 16) {
      counter = 0;
      run.printLine();
      run.printLine("Press any key to continue.");
      run.waitKey();
    }
  }
  run.printLine();
  run.printLine("Press any key to continue.");
  run.waitKey();
  run.cls();
  run.printLine();
  run.printLine("  Percentage of calories obtained from fat =" + numberText(share) + " percent.");
  for (int i = 0; i < 3; ++i) run.printLine();
  run.printLines(allowanceNoteLines(allowanceSet, 3));
  run.printLine();
  run.printLine();
  run.printLine("Press any key to continue.");
  run.waitKey();
}

// The printed table fills this many lines, the empty ones below the notes included; no page
// number and no form feed follow.
constexpr int kPrintedLines = 65;

void printOnPrinter(Run& run, const std::string& title, const std::vector<std::string>& rows,
                    float share, AllowanceSet allowanceSet) {
  PrinterPage page(run);
  page.skip(5);
  page.line(title);
  page.line();
  page.line(kHeading);
  page.line();
  page.lines(rows);
  page.line();
  page.line("Percentage of calories obtained from fat =" + numberText(share) + " percent.");
  page.skip(3);
  page.lines(allowanceNoteLines(allowanceSet, 8));
  page.fillTo(kPrintedLines);
}

}  // namespace

void runNutritab(Run& run) {
  run.cls();
  const std::string idNumber = run.readValue("TEMPSTOR\\SSN");
  colourSetUp(run, 7, 1);
  if (!idNumberPossible(idNumber)) {
    run.cls();
    run.printLine("The social security number retrieved is impossible.  The program is aborted.");
    return;
  }
  const std::string stem = testStem(idNumber, StemEnd::kLastCharacter);

  for (int i = 0; i < 3; ++i) run.printLine();
  run.printLine("VANTIRO (TM) nutrition questionnaire and analysis suite");
  run.printLine("Information about nutrition, not medical advice.");
  for (int i = 0; i < 3; ++i) run.printLine();
  run.printLine("This program prints the results of the dietary analysis.");

  const double outputChoice = leadingNumber(run.readValue("tempstor\\xprntcod"));
  PersonalFacts person = readScratchPerson(run);
  const std::string choice = run.readValue(answerPath("", stem, "CH", "vantdata"));
  if (choice != "1" && choice != "2") person = readFoodOnlyPerson(run, stem);

  // H and M are read through only, so that a missing or short file is found as the layout
  // requires; the table shows L.
  const MeanIntake meanIntake =
      catalog::readNutrientFiles(stem, [&run](const std::string& name, size_t needed) {
        return readLinesAtLeast(run, name, needed);
      }).mean;
  const float share = fatShare(meanIntake);

  AllowanceInputs inputs;
  inputs.age = static_cast<float>(leadingNumber(person.age));
  inputs.sex = person.sex;
  inputs.pregnant = person.pregnant;
  inputs.nursing = person.nursing;
  inputs.estrogen = person.estrogen;
  inputs.menopause = person.menopause;
  const AllowanceSet allowanceSet = readAllowanceSetting(run);
  const Allowances allowances = computeAllowances(inputs, kNutrientTableOptions, allowanceSet);

  const std::vector<std::string> rows = tableRows(meanIntake, allowances);
  const std::string title = kTitle + person.name;
  if (outputChoice == 2) {
    printOnPrinter(run, title, rows, share, allowanceSet);
    run.printerChart(intakeChart(title, meanIntake, allowances));
  } else {
    // Only the driver writes this file; anything but the printer shows the table.
    showOnScreen(run, title, rows, share, allowanceSet);
  }
}

}  // namespace vt::nutritab
