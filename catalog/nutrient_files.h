// The nutrient files of a test in VANTDATA, written by the nutrient calculation and read by the
// dietary analysis print. A record is the 26 components in their order, one number a line in
// the file number form:
//   N  one line, the day count: how many records M holds
//   H  six records, the mean daily intake from each meal slot, slot 1 first
//   L  one record, the mean daily intake
//   M  one record per recorded day, day 1 first
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "catalog/meal_slots.h"
#include "catalog/nutrients.h"
#include "common/run.h"

namespace vt::catalog {

struct NutrientFiles {
  std::vector<Components> days;                    // M; N holds their number
  std::array<Components, kMealSlots> slotMeans{};  // H
  Components mean{};                               // L
};

// "VANTDATA\" + stem + the file's letter (N, H, L or M).
std::string nutrientFile(const std::string& stem, char letter);

// Writes N, M, H and L, in that order.
void writeNutrientFiles(Run& run, const std::string& stem, const NutrientFiles& files);

// All lines of a file that must hold at least `needed` of them; it ends the run (with the
// reading program's report) on a shorter file, so no fewer lines ever come back.
using LineReader = std::function<std::vector<std::string>(const std::string& name, size_t needed)>;

// Reads N, then H, L and M, each through `read`, each number by its leading number. M holds as
// many records as a counting loop from 1 to the day count makes: the whole part of the count,
// none below 1.
NutrientFiles readNutrientFiles(const std::string& stem, const LineReader& read);

}  // namespace vt::catalog
