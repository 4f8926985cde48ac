#include "nutritab/nutritab.h"

#include <cmath>
#include <string>
#include <vector>

#include "allowances/allowances.h"
#include "common/data_store.h"
#include "common/dos_error.h"
#include "common/number_form.h"
#include "common/settings.h"
#include "nutritab/intake_table.h"

namespace vt::nutritab {

namespace {

// All lines of a file that must hold at least `needed` of them; a short file is input past
// its end, reported by the platform like a missing one.
std::vector<std::string> readAtLeast(Run& run, const std::string& name, double needed) {
  std::vector<std::string> lines = run.readLines(name);
  if (static_cast<double>(lines.size()) < needed)
    run.guard([&] { throw DosError(kErrPastEnd, name); });
  return lines;
}

// A value is its whole line, so a name typed as "surname, first name" is shown whole.
std::string readItem(Run& run, const std::string& name) {
  return run.readValue(name);
}

// The person the table is for, from the scratch files or from FQ.
PersonalFacts readScratchPerson(Run& run) {
  PersonalFacts p;
  p.name = readItem(run, "tempstor\\xname");
  p.sex = readItem(run, "tempstor\\sex");
  p.pregnant = readItem(run, "tempstor\\pregnant");
  p.nursing = readItem(run, "tempstor\\nursing");
  p.age = readItem(run, "tempstor\\age");
  p.menopause = readItem(run, "tempstor\\menopaus");
  p.estrogen = readItem(run, "tempstor\\estrogen");
  return p;
}

PersonalFacts readFoodOnlyPerson(Run& run, const std::string& stem) {
  return PersonalFacts::fromLines(
      readAtLeast(run, "vantdata\\" + stem + "FQ", PersonalFacts::kLines));
}

// N, then H, L and M; only L's mean intake is used, the others are read through so that a
// missing or short file is found as the calculation's layout requires.
MeanIntake readNutrientFiles(Run& run, const std::string& stem) {
  const std::string base = "VANTDATA\\" + stem;
  std::vector<std::string> n = readAtLeast(run, base + "N", 1);
  const double dayCount = leadingNumber(n[0]);
  readAtLeast(run, base + "H", 6 * kComponents);
  std::vector<std::string> l = readAtLeast(run, base + "L", kComponents);
  // Records are counted as a counting loop from 1 to dayCount would.
  const double records = dayCount >= 1 ? std::floor(dayCount) : 0;
  readAtLeast(run, base + "M", records * kComponents);
  MeanIntake meanIntake{};
  for (int i = 1; i <= kComponents; ++i)
    meanIntake[static_cast<size_t>(i)] =
        static_cast<float>(leadingNumber(l[static_cast<size_t>(i - 1)]));
  return meanIntake;
}

const char* const kScreenNotes[] = {
    "   The above Recommended Daily Allowances (RDA) figures are either RDA",
    "   values considering sex, age and other factors, or where no RDA exists,",
    "   they are 'Safe and Adequate' values established by a national committee.",
};
const char* const kPrinterNotes[] = {
    "        The above Recommended Daily Allowances (RDA) figures are either RDA",
    "        values considering sex, age and other factors, or where no RDA exists,",
    "        they are 'Safe and Adequate' values established by a national committee.",
};

void showOnScreen(Run& run, const std::string& title, const std::vector<std::string>& rows,
                  float share) {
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
  for (const char* note : kScreenNotes) run.printLine(note);
  run.printLine();
  run.printLine();
  run.printLine("Press any key to continue.");
  run.waitKey();
}

void printOnPrinter(Run& run, const std::string& title, const std::vector<std::string>& rows,
                    float share) {
  for (int i = 0; i < 5; ++i) run.printerLine("");
  run.printerLine(title);
  run.printerLine("");
  run.printerLine(kHeading);
  run.printerLine("");
  for (const std::string& row : rows) run.printerLine(row);
  run.printerLine("");
  run.printerLine("Percentage of calories obtained from fat =" + numberText(share) + " percent.");
  for (int i = 0; i < 3; ++i) run.printerLine("");
  for (const char* note : kPrinterNotes) run.printerLine(note);
  for (int i = 0; i < 22; ++i) run.printerLine("");
}

}  // namespace

void runNutritab(Run& run) {
  run.cls();
  const std::string idNumber = readItem(run, "TEMPSTOR\\SSN");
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

  const double outputChoice = leadingNumber(readItem(run, "tempstor\\xprntcod"));
  PersonalFacts person = readScratchPerson(run);
  const std::string choice = readItem(run, "vantdata\\" + stem + "CH");
  if (choice != "1" && choice != "2") person = readFoodOnlyPerson(run, stem);

  const MeanIntake meanIntake = readNutrientFiles(run, stem);
  const float share = fatShare(meanIntake);

  AllowanceInputs inputs;
  inputs.age = static_cast<float>(leadingNumber(person.age));
  inputs.sex = person.sex;
  inputs.pregnant = person.pregnant;
  inputs.nursing = person.nursing;
  inputs.estrogen = person.estrogen;
  inputs.menopause = person.menopause;
  const Allowances allowances = computeAllowances(inputs, kNutrientTableOptions);

  const std::vector<std::string> rows = tableRows(meanIntake, allowances);
  const std::string title = kTitle + person.name;
  if (outputChoice == 2) {
    printOnPrinter(run, title, rows, share);
  } else {
    // Only the driver writes this file; anything but the printer shows the table.
    showOnScreen(run, title, rows, share);
  }
}

}  // namespace vt::nutritab
