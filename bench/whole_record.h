// A whole test as the archive keeps one, for the benchmarks of the archive's export: 135
// answers, the report, 25 supplement amounts, a week of foods in its intake files and the 26
// mean intakes.
#pragma once

#include "archive/archive.h"

namespace vt::bench {

constexpr int kRecordDays = 7;
constexpr int kRecordFoodsPerDay = 12;  // two to each of the six meal slots

vt::archive::TestRecord wholeRecord();

}  // namespace vt::bench
