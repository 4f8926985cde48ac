#include "reporter/supplement_tables.h"

#include "common/data_store.h"
#include "common/dos_error.h"
#include "common/number_form.h"
#include "common/run.h"
#include "reporter/page_footer.h"

namespace vt {

namespace {

struct TableRow {
  const char* name;
  int item;
  const char* unit;
  float Allowances::*allowance;
};

const TableRow kTableRows[] = {
    {"     CALCIUM", 10, "MILLIGRAMS", &Allowances::calcium},
    {"        IRON", 26, "MILLIGRAMS", &Allowances::iron},
    {"   MAGNESIUM", 11, "MILLIGRAMS", &Allowances::magnesium},
    {" PHOSPHOROUS", 24, "MILLIGRAMS", &Allowances::phosphorus},
    {"   POTASSIUM", 27, "MILLIGRAMS", &Allowances::potassium},
    {"      SODIUM", 28, "MILLIGRAMS", &Allowances::sodium},
    {"        ZINC", 25, "MILLIGRAMS", &Allowances::zinc},
    {"   VITAMIN C", 16, "MILLIGRAMS", &Allowances::vitaminC},
    {"    THIAMINE", 1, "MILLIGRAMS", &Allowances::thiamine},
    {"  RIBOFLAVIN", 2, "MILLIGRAMS", &Allowances::riboflavin},
    {"      NIACIN", 3, "MILLIGRAMS", &Allowances::niacin},
    {"  VITAMIN B6", 4, "MILLIGRAMS", &Allowances::vitaminB6},
    {"     FOLACIN", 6, "MICROGRAMS", &Allowances::folacin},
    {" VITAMIN B12", 5, "MICROGRAMS", &Allowances::vitaminB12},
    {"   VITAMIN A", 19, "UNITS", &Allowances::vitaminA},
    {"   VITAMIN D", 17, "UNITS", &Allowances::vitaminD},
    {"   VITAMIN E", 18, "IU", &Allowances::vitaminE},
};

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

const char* const kNoteLines[] = {
    "        The above Recommended Daily Allowances (RDA) figures are either RDA",
    "        values considering sex, age and other factors, or where no RDA exists,",
    "        they are 'Safe and Adequate' values established by a national committee.",
};

template <size_t N>
const ScaleEntry* lookUp(const ScaleEntry (&scale)[N], const std::string& answer) {
  for (const ScaleEntry& e : scale)
    if (answer == e.answer) return &e;
  return nullptr;
}

const std::string& item(const std::vector<std::string>& items, int k) {
  return items[static_cast<size_t>(k)];
}

float difference(const std::string& amountText, float allowance) {
  return static_cast<float>(leadingNumber(amountText)) - allowance;
}

void printExactTable(Run& run, const SupplementSection& s, const std::vector<std::string>& items,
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
    for (const char* note : kNoteLines) run.printLine(note);
    run.printLine();
    run.printLine("Press any key to continue.");
    run.waitKey();
    run.printLine();
    run.printLine("Please wait a few seconds.");
    return;
  }
  for (const std::string& line : lines) run.printerLine(line);
  for (int i = 0; i < 3; ++i) run.printerLine("");
  for (const char* note : kNoteLines) run.printerLine(note);
  for (int i = 0; i < 26; ++i) run.printerLine("");
  printPageFooter(run, pageNumber);
}

void printApproximateTable(Run& run, const SupplementSection& s,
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
    for (const std::string& line : lines) run.printerLine(line);
    for (int i = 0; i < 3; ++i) run.printerLine("");
    for (const char* note : kNoteLines) run.printerLine(note);
    for (int i = 0; i < 32; ++i) run.printerLine("");
    return;
  }
  // The table goes below what the screen already shows.
  run.printLines(lines);
  run.printLine();
  run.printLine("Press any key to resume.");
  run.waitKey();
  run.printLine();
  for (const char* note : kNoteLines) run.printLine(note);
  run.printLine();
  run.printLine("Press any key to resume.");
  run.waitKey();
}

}  // namespace

std::string column(const std::string& fieldText, size_t width) {
  if (fieldText.size() >= width) return fieldText;
  return std::string(width - fieldText.size(), ' ') + fieldText;
}

TranslatedItems translateItems(const std::vector<std::string>& supplementItems) {
  TranslatedItems out;
  for (int k = 1; k <= kSupplementItems; ++k) {
    const std::string& t = item(supplementItems, k);
    auto& boundaries = out.boundaries[static_cast<size_t>(k)];
    auto& median = out.medians[static_cast<size_t>(k)];
    if (k >= 20 && k <= 22) {
      boundaries = median = t;
      continue;
    }
    const ScaleEntry* e = k == 17 || k == 19 ? lookUp(kScaleD, t)
                          : k == 18          ? lookUp(kScaleE, t)
                                             : lookUp(kScaleG, t);
    boundaries = e ? e->boundaries : t;
    median = e ? e->median : "";
  }
  return out;
}

Allowances reporterAllowances(const std::vector<std::string>& answers,
                              const std::vector<std::string>& supplementItems,
                              const std::string& estrogen, const std::string& menopause) {
  AllowanceInputs in;
  in.age = static_cast<float>(leadingNumber(item(supplementItems, 22)));
  in.sex = item(answers, 3);
  in.pregnant = item(answers, 40);
  in.nursing = item(answers, 135);
  in.estrogen = estrogen;
  in.menopause = menopause;
  return computeAllowances(in, kSupplementTableOptions);
}

std::vector<std::string> exactRows(const std::vector<std::string>& supplementItems,
                                   const Allowances& rda) {
  std::vector<std::string> rows;
  for (const TableRow& r : kTableRows) {
    const std::string& amount = item(supplementItems, r.item);
    const float allowance = rda.*r.allowance;
    rows.push_back("  " + std::string(r.name) + column(amount, 12) + column(r.unit, 12) +
                   column(numberText(allowance), 12) +
                   column(numberText(difference(amount, allowance)), 12));
  }
  return rows;
}

std::vector<std::string> approximateRows(const TranslatedItems& items, const Allowances& rda) {
  std::vector<std::string> rows;
  for (const TableRow& r : kTableRows) {
    const std::string& median = item(items.medians, r.item);
    const float allowance = rda.*r.allowance;
    rows.push_back("  " + std::string(r.name) + column(item(items.boundaries, r.item), 16) +
                   column(median, 11) + column(r.unit, 15) + column(numberText(allowance), 6) +
                   column(numberText(difference(median, allowance)), 12));
  }
  return rows;
}

void runSupplementSection(Run& run, const SupplementSection& s, int& pageNumber) {
  const std::string mode = run.readValue(answerPath(s.dataPrefix, s.stem, "A5", "vantdata"));
  std::vector<std::string> items(kSupplementItems + 1);
  if (mode == "1") {
    const std::string a4 = answerPath(s.dataPrefix, s.stem, "A4", "VANTDATA");
    std::vector<std::string> lines = run.readLines(a4);
    if (lines.size() < static_cast<size_t>(kSupplementItems)) throw DosError(kErrPastEnd, a4);
    for (int k = 1; k <= kSupplementItems; ++k)
      items[static_cast<size_t>(k)] = valueOf(lines[static_cast<size_t>(k - 1)]);
  } else {
    for (int k = 1; k <= kSupplementItems; ++k)
      items[static_cast<size_t>(k)] = item(s.answers, 90 + k);
  }
  const std::string estrogen = run.readValue("tempstor\\estrogen");
  const std::string menopause = run.readValue("tempstor\\menopaus");
  const Allowances rda = reporterAllowances(s.answers, items, estrogen, menopause);
  if (mode == "1") {
    printExactTable(run, s, items, rda, pageNumber);
  } else if (mode == "0") {
    printApproximateTable(run, s, items, rda);
  }
}

}  // namespace vt
