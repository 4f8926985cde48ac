#include "nutritab/chart_page.h"

#include <gtest/gtest.h>

#include "common/number_form.h"

namespace vt::nutritab {
namespace {

// The chart holds the table's rows: the same nutrients in the same order, each with the allowance
// its table row shows (none where the table says NA), and the intake as read, before rounding.
TEST(NutritabChart, TheTablesRowsWithTheIntakeAsRead) {
  MeanIntake m{};
  for (int c = 0; c < catalog::kComponents; ++c) m[static_cast<size_t>(c)] = 10.4f * (c + 1);
  Allowances a;
  a.calcium = 800;
  a.iron = 18;
  a.riboflavin = 1.2f;
  a.vitaminE = 8;
  const IntakeChart chart = intakeChart("TITLE", m, a);
  const std::vector<std::string> table = tableRows(m, a);
  EXPECT_EQ(chart.title, "TITLE");
  ASSERT_EQ(chart.rows.size(), table.size());
  // The table's columns end in 14 (name), 26 (amount), 38 (unit) and 50 (allowance).
  auto column = [&](size_t row, size_t end, size_t width) {
    const std::string field = table[row].substr(end - width, width);
    return field.substr(field.find_first_not_of(' '));
  };
  for (size_t i = 0; i < table.size(); ++i) {
    const IntakeChartRow& row = chart.rows[i];
    EXPECT_EQ(row.nutrient, column(i, 14, 12));
    EXPECT_EQ(row.unit, column(i, 38, 12));
    ASSERT_EQ(row.bars.size(), 1u);
    EXPECT_FLOAT_EQ(row.bars[0].intake, m[i]);
    const std::string rda = column(i, 50, 12);
    if (rda == "NA") {
      EXPECT_FALSE(row.bars[0].allowance) << row.nutrient;
    } else {
      ASSERT_TRUE(row.bars[0].allowance) << row.nutrient;
      EXPECT_EQ(numberText(*row.bars[0].allowance), " " + rda) << row.nutrient;
    }
  }
}

}  // namespace
}  // namespace vt::nutritab
