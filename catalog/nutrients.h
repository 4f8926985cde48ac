// The 26 nutrient components of a food's composition and of the nutrient files, in file order,
// with the name and unit texts the dietary analysis print shows for them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vt::catalog {

inline constexpr int kComponents = 26;
enum Component : int {
  kWater,
  kCalories,
  kProtein,
  kFat,
  kCarbohydrate,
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
  kSaturatedFat,
  kMonounsaturatedFat,
  kPolyunsaturatedFat,
  kCholesterol,
  kAlcohol,
};

// Amounts of the 26 components, indexed by Component: grams, calories, milligrams, micrograms
// (folacin, vitamin B12), units (vitamin A) and international units (vitamin E), as the unit
// texts below say.
using Components = std::array<float, kComponents>;

struct ComponentTexts {
  std::string_view name;  // as the intake table prints it, twelve characters
  std::string_view unit;
};

inline constexpr std::array<ComponentTexts, kComponents> kComponentTexts = {{
    {"       WATER", "GRAMS"},      {"    CALORIES", "CALORIES"},   {"     PROTEIN", "   GRAMS"},
    {"         FAT", "   GRAMS"},   {"CARBOHYDRATE", "   GRAMS"},   {"     CALCIUM", "MILLIGRAMS"},
    {"        IRON", "MILLIGRAMS"}, {"   MAGNESIUM", "MILLIGRAMS"}, {" PHOSPHOROUS", "MILLIGRAMS"},
    {"   POTASSIUM", "MILLIGRAMS"}, {"      SODIUM", "MILLIGRAMS"}, {"        ZINC", "MILLIGRAMS"},
    {"   VITAMIN C", "MILLIGRAMS"}, {"    THIAMINE", "MILLIGRAMS"}, {"  RIBOFLAVIN", "MILLIGRAMS"},
    {"      NIACIN", "MILLIGRAMS"}, {"  VITAMIN B6", "MILLIGRAMS"}, {"     FOLACIN", "MICROGRAMS"},
    {" VITAMIN B12", "MICROGRAMS"}, {"   VITAMIN A", "UNITS"},      {"   VITAMIN E", "IU"},
    {"     SAT FAT", "GRAMS"},      {" MONOSAT FAT", "GRAMS"},      {" POLYSAT FAT", "GRAMS"},
    {" CHOLESTEROL", "MILLIGRAMS"}, {"     ALCOHOL", "GRAMS"},
}};

// The allowance the dietary table sets beside a component, from the allowances of allowances/
// (`Allowances`, taken as a template parameter so that the catalog needs no part of it); none for
// the components whose rows show "NA".
template <typename Allowances>
std::optional<float> allowanceFor(Component component, const Allowances& a) {
  switch (component) {
    case kCalcium:
      return a.calcium;
    case kIron:
      return a.iron;
    case kMagnesium:
      return a.magnesium;
    case kPhosphorus:
      return a.phosphorus;
    case kPotassium:
      return a.potassium;
    case kSodium:
      return a.sodium;
    case kZinc:
      return a.zinc;
    case kVitaminC:
      return a.vitaminC;
    case kThiamine:
      return a.thiamine;
    case kRiboflavin:
      return a.riboflavin;
    case kNiacin:
      return a.niacin;
    case kVitaminB6:
      return a.vitaminB6;
    case kFolacin:
      return a.folacin;
    case kVitaminB12:
      return a.vitaminB12;
    case kVitaminA:
      return a.vitaminA;
    case kVitaminE:
      return a.vitaminE;
    default:
      return std::nullopt;
  }
}

}  // namespace vt::catalog
