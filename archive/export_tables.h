// What the export of stored tests holds, as tables that every format writes alike: the tests,
// their answers, findings (the report lines), daily supplement recommendations, the foods of
// their intake day by day with the nutrients of each food line, and the mean daily intake beside
// the allowances. One table of columns serves the CSV files, the JSON objects and the SQLite
// tables, so the three never disagree on a name or a type.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace vt::archive {

// A file a stored test keeps (archive/test_files.h).
struct StoredFile;

// A cell: empty (none), a whole number, a number, or a text (valid UTF-8).
using Cell = std::variant<std::monostate, int64_t, double, std::string>;
using Row = std::vector<Cell>;

// A row of the cells given, each built in place.
template <typename... Values>
Row rowOf(Values&&... values) {
  Row row;
  row.reserve(sizeof...(values));
  (row.emplace_back(std::forward<Values>(values)), ...);
  return row;
}

enum class CellType {
  kInteger,
  kReal,
  kText,
  kFlag,  // 1 or 0: a JSON true or false
};

struct Column {
  std::string name;
  CellType type;
  bool nullable = false;
};

enum TableId {
  kTestsTable,
  kAnswersTable,
  kFindingsTable,
  kSupplementsTable,
  kFoodsTable,
  kIntakeTable,
  kTableCount
};

// The first column of every table is the entry; `key` lists the columns that name a row.
struct Table {
  std::string name;  // of the CSV file (without .csv) and of the SQLite table
  std::vector<Column> columns;
  std::vector<std::string> key;
};

// The six tables, by TableId.
const std::array<Table, kTableCount>& exportTables();

// The rows of one test in each table (tests: one row). Food rows are there only for days with
// food; `dayCount` says how many days the intake recorded.
struct TestRows {
  std::array<std::vector<Row>, kTableCount> tables;
  int dayCount = 0;
};

// The food rows of an entry (the foods table's columns), counted from the intake files the entry
// keeps (its E, F and G files) with the count of one food line that the nutrient files are made
// of. When its foods cannot be counted (a food line or count that the nutrient calculation
// refuses, a file missing), none are given and `fault` says why.
struct EntryFoods {
  int dayCount = 0;
  std::vector<Row> rows;
  std::string fault;
};
EntryFoods entryFoods(int64_t entry, const std::string& stem, const std::vector<StoredFile>& files);

struct NutrientName {
  std::string nutrient, unit;
};
// The nutrient and unit of each line of the supplement table (1 to 25).
NutrientName supplementName(int line);
// The nutrient and unit of a component (0 to 25): the dietary table's texts in lower case
// ("vitamin b12", "micrograms"), its IU spelled out as the supplement table has it.
NutrientName componentName(int component);

// Percent of the allowance, to one decimal; none without an allowance above 0.
Cell percentOf(double mean, const std::optional<double>& allowance);

// A number as the suite's files hold it, single precision, as the double of its shortest
// decimal form (1.6, not 1.600000023841858), so that every format writes it the same way.
double fromSingle(double stored);

// The shortest text that reads back as the same double ("1.6", "3", "0.30000000000000004").
std::string numberText(double v);

// The text with each byte that is not part of a valid UTF-8 sequence replaced by U+FFFD: texts
// from old installations may hold other encodings.
std::string utf8Text(std::string_view text);

}  // namespace vt::archive
