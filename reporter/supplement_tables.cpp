/*
 * Turns the reported supplement amounts into a table that sets each nutrient beside its allowance.
 * showSupplementIntake reads the mode, fills a list of items indexed from 1, computes the person's
 * allowances and calls one of two printers. In mode "1" the items are typed amounts and enter the
 * rows as they are; in mode "0" they are class codes, which translateItems first turns into a
 * range and a median. Both row builders walk kTableRows, so the two tables show the same nutrients
 * in the same order.
 */
#include "reporter/supplement_tables.h"

#include <algorithm>

#include "common/answer_files.h"
#include "common/data_store.h"
#include "common/number_form.h"
#include "common/printer_page.h"

namespace vt::reporter {

namespace {

// Ties a nutrient's label to its answer position and, through a member pointer, to its allowance,
// so one loop can build all the rows.
struct TableRow {
  const char* name;
  int position;  // of the item shown
  const char* unit;
  float Allowances::*allowance;
};

// The order here is the printed order. Each name is already padded to 12 characters, because the
// rows add it without column().
const TableRow kTableRows[] = {
    {"     CALCIUM", answer::kCalciumIntake, "MILLIGRAMS", &Allowances::calcium},
    {"        IRON", answer::kIronIntake, "MILLIGRAMS", &Allowances::iron},
    {"   MAGNESIUM", answer::kMagnesiumIntake, "MILLIGRAMS", &Allowances::magnesium},
    {" PHOSPHOROUS", answer::kPhosphorusIntake, "MILLIGRAMS", &Allowances::phosphorus},
    {"   POTASSIUM", answer::kPotassiumIntake, "MILLIGRAMS", &Allowances::potassium},
    {"      SODIUM", answer::kSodiumIntake, "MILLIGRAMS", &Allowances::sodium},
    {"        ZINC", answer::kZincIntake, "MILLIGRAMS", &Allowances::zinc},
    {"   VITAMIN C", answer::kVitaminCIntake, "MILLIGRAMS", &Allowances::vitaminC},
    {"    THIAMINE", answer::kThiamineIntake, "MILLIGRAMS", &Allowances::thiamine},
    {"  RIBOFLAVIN", answer::kRiboflavinIntake, "MILLIGRAMS", &Allowances::riboflavin},
    {"      NIACIN", answer::kNiacinIntake, "MILLIGRAMS", &Allowances::niacin},
    {"  VITAMIN B6", answer::kVitaminB6Intake, "MILLIGRAMS", &Allowances::vitaminB6},
    {"     FOLACIN", answer::kFolicAcidIntake, "MICROGRAMS", &Allowances::folacin},
    {" VITAMIN B12", answer::kVitaminB12Intake, "MICROGRAMS", &Allowances::vitaminB12},
    {"   VITAMIN A", answer::kVitaminAIntake, "UNITS", &Allowances::vitaminA},
    {"   VITAMIN D", answer::kVitaminDIntake, "UNITS", &Allowances::vitaminD},
    {"   VITAMIN E", answer::kVitaminEIntake, "IU", &Allowances::vitaminE},
};

// The scale for amounts other than vitamins A, D and E. The open top class has no middle, so its
// lower end, 5001, stands as the median.
const ScaleEntry kScaleG[] = {
    {"1", "0", "0"},
    {"2", "1 and 10", "5"},
    {"3", "11 and 40", "25"},
    {"4", "41 and 70", "55"},
    {"5", "71 and 120", "95"},
    {"6", "121 and 200", "160"},
    {"7", "201 and 400", "300"},
    {"8", "401 and 900", "650"},
    {"9", "901 and 1500", "1200"},
    {"10", "1501 and 2500", "2000"},
    {"11", "2501 and 5000", "3750"},
    {"12", "5001 and up", "5001"},
};

// International units: vitamin D, and vitamin A, which the questionnaire asks on this scale.
const ScaleEntry kScaleD[] = {
    {"1", "Don't remember", "0"},      {"2", "0 and 500", "250"},
    {"3", "501 and 1000", "750"},      {"4", "1001 and 5000", "3000"},
    {"5", "5001 and 10000", "7500"},   {"6", "10001 and 20000", "15000"},
    {"7", "20001 and 30000", "25000"}, {"8", "More than 30000", "30000"},
};

// The questionnaire's top classes of vitamin E are 800 to 1200 and more than 1200 units.
const ScaleEntry kScaleE[] = {
    {"1", "Don't remember", "0"},  {"2", "0 and 50", "25"},         {"3", "50 and 99", "75"},
    {"4", "100 and 299", "200"},   {"5", "300 and 499", "400"},     {"6", "500 and 799", "650"},
    {"7", "800 and 1200", "1000"}, {"8", "More than 1200", "1200"},
};

// Compares whole strings, so "03" or " 3" finds nothing although "3" does. The size is a template
// parameter because the scales differ in length.
template <size_t N>
const ScaleEntry* lookUp(const ScaleEntry (&scale)[N], const std::string& answer) {
  for (const ScaleEntry& e : scale)
    if (answer == e.answer) return &e;
  return nullptr;
}

// The item of `position` in a list of items 1 to 30.
const std::string& item(const std::vector<std::string>& items, int position) {
  return items[itemOf(position)];
}

// Calculates with the leading number alone: "250 mg" against an allowance of 800 gives 250 - 800 =
// -550.
float difference(const std::string& amountText, float allowance) {
  return static_cast<float>(leadingNumber(amountText)) - allowance;
}

// The screen shows the table and the allowance notes one after the other, each until a key is
// pressed; the printer puts both on one page, and only there does the page number advance.
void printExactTable(Run& run, const SupplementIntake& s, const std::vector<std::string>& items,
                     const Allowances& rda, int& pageNumber) {
  const bool screen = s.outputChoice == 1;
  std::vector<std::string> lines = {
      "", "",
      "", "",
      "", "                  FOOD SUPPLEMENTS REPORTED TAKEN BY " + s.name,
      "", "      NUTRIENT      AMOUNT        UNIT         RDA  AMOUNT-RDA",
      ""};
  for (const std::string& row : exactRows(items, rda)) lines.push_back(row);
  if (screen) {
    run.cls();
    run.printLines(lines);
    run.printLine();
    run.printLine("Press any key to continue.");
    run.waitKey();
    run.cls();
    run.printLine();
    run.printLine();
    run.printLines(allowanceNoteLines(s.allowanceSet, 8));
    run.printLine();
    run.printLine("Press any key to continue.");
    run.waitKey();
    run.printLine();
    run.printLine("Please wait a few seconds.");
    return;
  }
  PrinterPage page(run);
  page.lines(lines);
  page.skip(3);
  page.lines(allowanceNoteLines(s.allowanceSet, 8));
  page.skip(26);
  page.numberedFooter(pageNumber);
}

// Takes no page number, since this table prints no footer and so leaves the count as it was.
void printApproximateTable(Run& run, const SupplementIntake& s,
                           const std::vector<std::string>& items, const Allowances& rda) {
  const bool screen = s.outputChoice == 1;
  std::vector<std::string> lines = {
      "",
      "",
      "",
      "",
      "",
      "         APPROXIMATE FOOD SUPPLEMENTS TAKEN BY " + s.name,
      "",
      "                    BOUNDARIES",
      "      NUTRIENT    LOW AND HIGH     MEDIAN        UNIT      RDA  MEDIAN-RDA",
      ""};
  for (const std::string& row : approximateRows(translateItems(items), rda)) lines.push_back(row);
  if (!screen) {
    // No footer: the analysis text follows on the same page.
    PrinterPage page(run);
    page.lines(lines);
    page.skip(3);
    page.lines(allowanceNoteLines(s.allowanceSet, 8));
    page.skip(32);
    return;
  }
  // The table goes below what the screen already shows.
  run.printLines(lines);
  run.printLine();
  run.printLine("Press any key to resume.");
  run.waitKey();
  run.printLine();
  run.printLines(allowanceNoteLines(s.allowanceSet, 8));
  run.printLine();
  run.printLine("Press any key to resume.");
  run.waitKey();
}

}  // namespace

std::string column(const std::string& fieldText, size_t width) {
  std::string field;
  appendColumn(field, fieldText, width);
  return field;
}

// Right-aligns the field: "800" in a width of 12 gets nine blanks in front. A text wider than the
// column goes in uncut and pushes the following columns to the right.
void appendColumn(std::string& line, std::string_view fieldText, size_t width) {
  if (fieldText.size() < width) line.append(width - fieldText.size(), ' ');
  line += fieldText;
}

// Writes each result at the index of its item, so both lists can be read with the same positions
// as the input.
TranslatedItems translateItems(const std::vector<std::string>& supplementItems) {
  TranslatedItems out;
  for (int k = answer::kFirstSupplementAmount; k <= answer::kLastSupplementAmount; ++k) {
    const std::string& t = item(supplementItems, k);
    auto& boundaries = out.boundaries[itemOf(k)];
    auto& median = out.medians[itemOf(k)];
    // These three are not classes on a scale, so their text is copied to both results.
    if (k == answer::kIodineSupplement || k == answer::kYeastIntake || k == answer::kAge) {
      boundaries = median = t;
      continue;
    }
    // Class "3" of vitamin D means 501 to 1000 units, but on the general scale 11 to 40, so the
    // position has to choose the scale.
    const ScaleEntry* e = k == answer::kVitaminDIntake || k == answer::kVitaminAIntake
                              ? lookUp(kScaleD, t)
                          : k == answer::kVitaminEIntake ? lookUp(kScaleE, t)
                                                         : lookUp(kScaleG, t);
    // An answer in no class is kept as its own boundary text, so the row still shows what was
    // stored.
    boundaries = e ? e->boundaries : t;
    median = e ? e->median : "";
  }
  return out;
}

// Does not set estrogen and menopause; personAllowances adds them.
AllowanceInputs personInputs(const analysis::Answers& answers, const std::string& ageText) {
  AllowanceInputs in;
  in.age = static_cast<float>(leadingNumber(ageText));
  in.sex = answers.text(answer::kSex);
  in.pregnant = answers.text(answer::kPregnant);
  in.nursing = answers.text(answer::kNursing);
  return in;
}

Allowances personAllowances(const analysis::Answers& answers,
                            const std::vector<std::string>& supplementItems,
                            const std::string& estrogen, const std::string& menopause,
                            AllowanceSet set) {
  // The age comes from the item list, which in exact mode is filled from the exact amounts, not
  // from the main answers.
  AllowanceInputs in = personInputs(answers, item(supplementItems, answer::kAge));
  in.estrogen = estrogen;
  in.menopause = menopause;
  return computeAllowances(in, kSupplementTableOptions, set);
}

std::vector<std::string> exactRows(const std::vector<std::string>& supplementItems,
                                   const Allowances& rda) {
  std::vector<std::string> rows;
  for (const TableRow& r : kTableRows) {
    const std::string& amount = item(supplementItems, r.position);
    const float allowance = rda.*r.allowance;
    // The widths 2 + 12 + 12 + 12 + 12 + 12 give 62 characters and must stay in step with the
    // heading in printExactTable.
    rows.push_back("  " + std::string(r.name) + column(amount, 12) + column(r.unit, 12) +
                   column(numberText(allowance), 12) +
                   column(numberText(difference(amount, allowance)), 12));
  }
  return rows;
}

std::vector<std::string> approximateRows(const TranslatedItems& items, const Allowances& rda) {
  std::vector<std::string> rows;
  for (const TableRow& r : kTableRows) {
    const std::string& median = item(items.medians, r.position);
    const float allowance = rda.*r.allowance;
    // Makes 74 characters when all fields fit. Calcium in class "3" with an allowance of 800 shows
    // "11 and 40", the median 25 and 25 - 800 = -775.
    rows.push_back("  " + std::string(r.name) + column(item(items.boundaries, r.position), 16) +
                   column(median, 11) + column(r.unit, 15) + column(numberText(allowance), 6) +
                   column(numberText(difference(median, allowance)), 12));
  }
  return rows;
}

// A mode other than "1" or "0" prints no table, though the items and allowances are still worked
// out.
void showSupplementIntake(Run& run, const SupplementIntake& s, int& pageNumber) {
  const std::string mode = readSupplementMode(run, s.dataPrefix, s.stem, "vantdata");
  std::vector<std::string> items(kSupplementItems + 1);
  if (mode == "1") {
    const std::vector<std::string> exact = readExactAmounts(run, s.dataPrefix, s.stem);
    // The first amount read becomes item 1. The list has room for kSupplementItems values, so the
    // read must not return more.
    std::copy(exact.begin(), exact.end(), items.begin() + 1);
  } else {
    for (int k = answer::kFirstSupplementAmount; k <= answer::kLastSupplementAmount; ++k)
      items[itemOf(k)] = s.answers.text(k);
  }
  const std::string estrogen = run.readValue(scratchPath("", kEstrogenFile, "tempstor"));
  const std::string menopause = run.readValue(scratchPath("", kMenopauseFile, "tempstor"));
  // Has to follow the filling of items, because the age is read from them.
  const Allowances rda = personAllowances(s.answers, items, estrogen, menopause, s.allowanceSet);
  if (mode == "1") {
    printExactTable(run, s, items, rda, pageNumber);
  } else if (mode == "0") {
    printApproximateTable(run, s, items, rda);
  }
}

}  // namespace vt::reporter
