// The 26 nutrient components of a food's composition and of the nutrient files, in file order,
// with the name and unit texts the dietary analysis print shows for them.
#pragma once

#include <array>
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

}  // namespace vt::catalog
