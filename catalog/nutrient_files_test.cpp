/*
 * Checks how the day count text becomes a number of records, and in which order and with which
 * lengths the files are requested. A map takes the place of the disk and a log keeps each request,
 * so the whole sequence can be compared along with the values.
 */
#include "catalog/nutrient_files.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using vt::catalog::kCalories;
using vt::catalog::kFat;
using vt::catalog::readNutrientFiles;

// Files by name; every read is noted with the lines it asked for.
struct Files {
  std::map<std::string, std::vector<std::string>> byName;
  std::vector<std::pair<std::string, size_t>> reads;
  // The reader captures this object and must not outlive it. It records `needed` without enforcing
  // it, and a name absent from the map throws from at().
  vt::catalog::LineReader reader() {
    return [this](const std::string& name, size_t needed) {
      reads.emplace_back(name, needed);
      return byName.at(name);
    };
  }
};

// Consecutive values make a line's index visible in its number.
std::vector<std::string> numbered(int count, int first) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back(" " + std::to_string(first + i) + " ");
  return lines;
}

TEST(NutrientFiles, ReadInTheirOrderWithTheLinesTheLayoutNeeds) {
  struct Case {
    const char* dayCount;
    size_t records;
  };
  const Case cases[] = {{" 2 ", 2},  {" 2.5 ", 2}, {" 0 ", 0},
                        {" .5 ", 0}, {"-3 ", 0},   {" 12 ", 12}};
  for (const Case& c : cases) {
    Files files;
    const std::string base = "VANTDATA\\12345678.9";
    files.byName[base + "N"] = {c.dayCount};
    files.byName[base + "H"] = numbered(156, 1000);
    files.byName[base + "L"] = numbered(26, 1);
    files.byName[base + "M"] = numbered(static_cast<int>(c.records) * 26, 2000);
    const auto read = readNutrientFiles("12345678.9", files.reader());
    const std::vector<std::pair<std::string, size_t>> expected = {
        {base + "N", 1}, {base + "H", 156}, {base + "L", 26}, {base + "M", c.records * 26}};
    EXPECT_EQ(files.reads, expected) << c.dayCount;
    EXPECT_EQ(read.mean[0], 1) << c.dayCount;
    EXPECT_EQ(read.mean[kCalories], 2) << c.dayCount;
    EXPECT_EQ(read.mean[kFat], 4) << c.dayCount;
    EXPECT_EQ(read.mean[25], 26) << c.dayCount;
    EXPECT_EQ(read.slotMeans[0][0], 1000) << c.dayCount;
    EXPECT_EQ(read.slotMeans[5][25], 1155) << c.dayCount;
    ASSERT_EQ(read.days.size(), c.records) << c.dayCount;
    // back() needs a non-empty vector, so the cases without records stop before it.
    if (c.records > 0) {
      EXPECT_EQ(read.days.back()[25], static_cast<float>(2000 + c.records * 26 - 1));
    }
  }
}

}  // namespace
