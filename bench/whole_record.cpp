/*
 * Builds one completely filled archive record from fixed values, so each call returns an equal
 * record. The plain fields come first. One day's foods are then made once, and their bytes go into
 * the food file of each day, beside a meal count file; two more files close the set, sixteen in
 * all.
 */
#include "bench/whole_record.h"

#include <optional>
#include <string>
#include <vector>

#include "catalog/food_line.h"
#include "catalog/intake_files.h"

namespace vt::bench {

namespace {

// Ends each line with CR LF, the last one too, so " 7 " becomes five bytes.
std::string bytesOf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& l : lines) bytes += l + "\r\n";
  return bytes;
}

// The name of an intake file within VANTDATA ("12345678.9E1").
std::string fileName(const std::string& dosName) {
  // With no backslash rfind gives npos, and npos + 1 wraps to 0, so the whole name comes back.
  return dosName.substr(dosName.rfind('\\') + 1);
}

}  // namespace

vt::archive::TestRecord wholeRecord() {
  vt::archive::TestRecord t;
  t.idNumber = "123456789";
  t.stem = "12345678.9";
  t.name = "PAT DOE, \"JR.\"";
  t.sex = "F";
  t.birthDate = "5-12-1950";
  t.choice = "1";
  // One slot more than the answers, so that answer k sits at index k.
  t.answers.resize(136);
  for (int k = 1; k <= 135; ++k) t.answers[static_cast<size_t>(k)] = k % 3 ? "N" : " 2 ";
  t.answers[1] = t.name;
  t.reportLines = std::vector<std::string>(60,
                                           "Your answers suggest that your diet, as reported, "
                                           "may be low in vitamin C.");
  t.reportSource = vt::archive::kFromSavedReport;
  t.supplements = std::vector<std::optional<float>>(25, 20.5f);
  t.intake = std::vector<vt::archive::IntakeRow>(26, {1234.56f, 800.0f});
  const std::vector<std::string> foods = {
      vt::catalog::foodLine("Milk, whole, 3.3% fat", "140", "1", vt::catalog::Measure::kCup),
      vt::catalog::foodLine("Egg, raw", "560", "2", vt::catalog::Measure::kItem),
      vt::catalog::foodLine("Loaf, white, enriched, untoasted", "411", "2",
                            vt::catalog::Measure::kServing)};
  std::vector<std::string> day;
  // i % 3 takes the three lines in turn, so each occurs four times a day.
  for (int i = 0; i < kRecordFoodsPerDay; ++i) day.push_back(foods[static_cast<size_t>(i) % 3]);
  for (int d = 1; d <= kRecordDays; ++d) {
    t.files.push_back({fileName(vt::catalog::foodListFile(t.stem, d)), bytesOf(day), false});
    t.files.push_back({fileName(vt::catalog::mealCountFile(t.stem, d)),
                       bytesOf({" 2 ", " 2 ", " 2 ", " 2 ", " 2 ", " 2 "}), false});
  }
  t.files.push_back({fileName(vt::catalog::dayCountFile(t.stem)), bytesOf({" 7 "}), false});
  t.files.push_back({t.stem + "A1", bytesOf(std::vector<std::string>(50, "N")), false});
  return t;
}

}  // namespace vt::bench
