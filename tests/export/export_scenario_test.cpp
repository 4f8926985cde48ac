// The export of stored tests through `vantiro export`, read back by independent readers: every
// row of the archive is there, a name with commas, quotes and a non-ASCII letter comes back
// whole, the food rows of a day sum to the nutrient files' day totals, the database's columns
// are typed, and the same archive gives the same bytes.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/export/export_support.h"

namespace vt::testing::export_test {
namespace {

TEST_F(ExportScenario, EveryFormatReadsBackAsTheArchiveHoldsIt) {
  for (const Format& f : kFormats) {
    SCOPED_TRACE(f.name);
    RunResult r = exportAs(f.name, f.path);
    ASSERT_EQ(r.status, 0) << r.errorOutput;
    EXPECT_EQ(r.output, "2 tests exported to " + s.path(f.path) + " (" + f.name + ")\n");
    const ReadBack back = readBack(f.name, s.path(f.path));
    EXPECT_EQ(back.bad, Lines{});
    EXPECT_EQ(back.rows, (std::map<std::string, int>{{"tests", count("entry")},
                                                     {"answers", count("answer")},
                                                     {"findings", count("report_line")},
                                                     {"supplements", count("supplement")},
                                                     {"foods", kFoodLines},
                                                     {"intake", count("intake")}}));
    EXPECT_EQ(back.names, (std::map<int, std::string>{{1, "SAM ROE"}, {2, kName}}));

    // The means are the nutrient file L as it stands; each day's food rows sum to its record
    // in M, which nutricalc rounded to two decimals; the days average to L within the rounding
    // of its six meal-slot records.
    const std::vector<double> l = numbers("L"), m = numbers("M");
    ASSERT_EQ(m.size(), static_cast<size_t>(26 * kFoodDays));
    for (int c = 1; c <= 26; ++c) {
      EXPECT_DOUBLE_EQ(back.means.at({2, c}), l[c - 1]) << "component " << c;
      double total = 0;
      for (int day = 1; day <= kFoodDays; ++day) {
        const auto it = back.daySums.find({2, day, c});
        const double sum = it == back.daySums.end() ? 0 : it->second;
        EXPECT_NEAR(sum, m[(day - 1) * 26 + c - 1], 0.0051) << "day " << day << ", component " << c;
        total += sum;
      }
      EXPECT_NEAR(total / kFoodDays, l[c - 1], 0.035) << "component " << c;
    }
  }
  EXPECT_EQ(readBack("json", s.path("out.json")).days,
            (std::map<int, int>{{1, 0}, {2, kFoodDays}}));
}

TEST_F(ExportScenario, TheDatabaseHasTypedColumnsAndSoundKeys) {
  ASSERT_EQ(exportAs("sqlite", "out.db").status, 0);
  const std::string db = s.path("out.db");
  auto query = [&](const std::string& q) {
    return linesOf(commandOutput("sqlite3 '" + db + "' \"" + q + "\""));
  };
  EXPECT_EQ(query("PRAGMA integrity_check"), Lines{"ok"});
  EXPECT_EQ(query("PRAGMA foreign_key_check"), Lines{});
  EXPECT_EQ(query("SELECT DISTINCT typeof(entry) || typeof(position) || typeof(text) || "
                  "typeof(value) FROM answers"),
            Lines{"integerintegertextreal"});
  EXPECT_EQ(query("SELECT DISTINCT typeof(amount) FROM supplements"), Lines{"real"});
  EXPECT_EQ(query("SELECT day, meal, food, grams FROM foods WHERE entry = 2 ORDER BY day, line"),
            (Lines{"1|1|Milk, whole, 3.3% fat|244.0", "1|1|Egg, raw|50.0",
                   "1|2|Loaf, white, enriched, untoasted|50.0", "2|3|Egg, raw|100.0",
                   "2|6|Milk, whole, 3.3% fat|122.0"}));
  EXPECT_EQ(query("SELECT nutrient, unit, allowance, percent = round(mean * 100 / allowance, 1) "
                  "FROM intake WHERE entry = 2 AND component IN (1, 6) ORDER BY component"),
            (Lines{"water|grams||", "calcium|milligrams|800.0|1"}));
}

TEST_F(ExportScenario, TheSameArchiveGivesTheSameBytes) {
  for (const Format& f : kFormats) {
    SCOPED_TRACE(f.name);
    ASSERT_EQ(exportAs(f.name, f.path).status, 0);
    const std::string again = std::string(f.path) + ".again";
    ASSERT_EQ(exportAs(f.name, again).status, 0);
    if (std::string(f.name) == "csv") {
      for (const char* table : {"tests", "answers", "findings", "supplements", "foods", "intake"}) {
        const std::string file = std::string("/") + table + ".csv";
        EXPECT_FALSE(bytesOf(s.path(f.path) + file).empty()) << table;
        EXPECT_EQ(bytesOf(s.path(f.path) + file), bytesOf(s.path(again) + file)) << table;
      }
    } else {
      EXPECT_EQ(bytesOf(s.path(f.path)), bytesOf(s.path(again)));
    }
  }
}

}  // namespace
}  // namespace vt::testing::export_test
