#include "nutritab/intake_table.h"

#include <cmath>

#include "common/data_store.h"
#include "common/number_form.h"

namespace vt::nutritab {

namespace {

// Which allowance a row compares with; kNone rows show "NA".
enum class Rda {
  kNone,
  kCalcium,
  kIron,
  kMagnesium,
  kPhosphorus,
  kPotassium,
  kSodium,
  kZinc,
  kVitaminC,
  kThiamine,
  kRiboflavin,
  kNiacin,
  kVitaminB6,
  kFolacin,
  kVitaminB12,
  kVitaminA,
  kVitaminE,
};

struct Row {
  const char* name;
  int position;
  const char* unit;
  Rda rda;
};

constexpr int kRiboflavin = 15;

const Row kRows[kComponents] = {
    {"       WATER", 1, "GRAMS", Rda::kNone},
    {"    CALORIES", 2, "CALORIES", Rda::kNone},
    {"     PROTEIN", 3, "   GRAMS", Rda::kNone},
    {"         FAT", 4, "   GRAMS", Rda::kNone},
    {"CARBOHYDRATE", 5, "   GRAMS", Rda::kNone},
    {"     CALCIUM", 6, "MILLIGRAMS", Rda::kCalcium},
    {"        IRON", 7, "MILLIGRAMS", Rda::kIron},
    {"   MAGNESIUM", 8, "MILLIGRAMS", Rda::kMagnesium},
    {" PHOSPHOROUS", 9, "MILLIGRAMS", Rda::kPhosphorus},
    {"   POTASSIUM", 10, "MILLIGRAMS", Rda::kPotassium},
    {"      SODIUM", 11, "MILLIGRAMS", Rda::kSodium},
    {"        ZINC", 12, "MILLIGRAMS", Rda::kZinc},
    {"   VITAMIN C", 13, "MILLIGRAMS", Rda::kVitaminC},
    {"    THIAMINE", 14, "MILLIGRAMS", Rda::kThiamine},
    {"  RIBOFLAVIN", 15, "MILLIGRAMS", Rda::kRiboflavin},
    {"      NIACIN", 16, "MILLIGRAMS", Rda::kNiacin},
    {"  VITAMIN B6", 17, "MILLIGRAMS", Rda::kVitaminB6},
    {"     FOLACIN", 18, "MICROGRAMS", Rda::kFolacin},
    {" VITAMIN B12", 19, "MICROGRAMS", Rda::kVitaminB12},
    {"   VITAMIN A", 20, "UNITS", Rda::kVitaminA},
    {"   VITAMIN E", 21, "IU", Rda::kVitaminE},
    {"     SAT FAT", 22, "GRAMS", Rda::kNone},
    {" MONOSAT FAT", 23, "GRAMS", Rda::kNone},
    {" POLYSAT FAT", 24, "GRAMS", Rda::kNone},
    {" CHOLESTEROL", 25, "MILLIGRAMS", Rda::kNone},
    {"     ALCOHOL", 26, "GRAMS", Rda::kNone},
};

float allowanceOf(Rda rda, const Allowances& a) {
  switch (rda) {
    case Rda::kCalcium:
      return a.calcium;
    case Rda::kIron:
      return a.iron;
    case Rda::kMagnesium:
      return a.magnesium;
    case Rda::kPhosphorus:
      return a.phosphorus;
    case Rda::kPotassium:
      return a.potassium;
    case Rda::kSodium:
      return a.sodium;
    case Rda::kZinc:
      return a.zinc;
    case Rda::kVitaminC:
      return a.vitaminC;
    case Rda::kThiamine:
      return a.thiamine;
    case Rda::kRiboflavin:
      return a.riboflavin;
    case Rda::kNiacin:
      return a.niacin;
    case Rda::kVitaminB6:
      return a.vitaminB6;
    case Rda::kFolacin:
      return a.folacin;
    case Rda::kVitaminB12:
      return a.vitaminB12;
    case Rda::kVitaminA:
      return a.vitaminA;
    case Rda::kVitaminE:
      return a.vitaminE;
    case Rda::kNone:
      break;
  }
  return 0;
}

// Twelve columns, right-aligned; a longer text is kept whole.
std::string field(const std::string& text) {
  return text.size() >= 12 ? text : std::string(12 - text.size(), ' ') + text;
}

}  // namespace

float roundAmount(float value) {
  return std::round(value);
}

float fatShare(const MeanIntake& meanIntake) {
  if (meanIntake[2] == 0) return 0;
  return meanIntake[4] * 900 / meanIntake[2];
}

std::vector<std::string> tableRows(const MeanIntake& meanIntake, const Allowances& allowances) {
  std::vector<std::string> rows;
  for (const Row& row : kRows) {
    const float read = meanIntake[static_cast<size_t>(row.position)];
    const float rounded = roundAmount(read);
    const float shown = row.position == kRiboflavin ? read : rounded;
    std::string rda = "NA", difference = "NA";
    if (row.rda != Rda::kNone) {
      const float allowance = allowanceOf(row.rda, allowances);
      rda = numberText(allowance);
      difference = numberText(rounded - allowance);
    }
    rows.push_back("  " + std::string(row.name) + field(numberText(shown)) + field(row.unit) +
                   field(rda) + field(difference));
  }
  return rows;
}

}  // namespace vt::nutritab
