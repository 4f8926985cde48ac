/*
 * Prepares the archive the export tests start from, runs the export and reads the result back.
 * SetUp makes one test by keystrokes and writes the files of a second directly, which nutricalc
 * then counts. A test calls exportAs and gives the same path to readBack, which runs an outside
 * reader and sorts its lines into maps; the SQL and nutrient file helpers supply the values to
 * compare with.
 */
#include "tests/export/export_support.h"

#include <sstream>

#include "tests/support/whole_test_keys.h"

namespace vt::testing::export_test {

namespace {

// A food line in the fixed columns meallog writes.
std::string foodLine(std::string name, std::string code, std::string factor, std::string measure) {
  // Padding makes the fields start at columns 0, 60, 80 and 100; resize would also cut a longer
  // name. "Egg; raw" gets 52 blanks after its 8 characters.
  name.resize(60, ' ');
  code.resize(20, ' ');
  factor.resize(20, ' ');
  return name + code + factor + measure;
}

}  // namespace

Lines linesOf(const std::string& text) {
  Lines lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

std::string bytesOf(const std::string& path) {
  return commandOutput("cat '" + path + "'");
}

ReadBack readBack(const std::string& format, const std::string& path) {
  ReadBack r;
  for (const std::string& line :
       linesOf(commandOutput("python3 '" EXPORT_READER "' " + format + " '" + path + "' 2>&1"))) {
    std::istringstream in(line);
    std::string kind;
    in >> kind;
    if (kind == "rows") {
      std::string table;
      int n = 0;
      in >> table >> n;
      r.rows[table] = n;
    } else if (kind == "name") {
      int entry = 0;
      in >> entry;
      // Drops the one separator after the entry number, so getline keeps the rest of the line
      // whole, with its commas, quotes and blanks.
      in.get();
      std::getline(in, r.names[entry]);
    } else if (kind == "mean") {
      int entry = 0, c = 0;
      double v = 0;
      in >> entry >> c >> v;
      r.means[{entry, c}] = v;
    } else if (kind == "day") {
      int entry = 0, day = 0, c = 0;
      double v = 0;
      in >> entry >> day >> c >> v;
      r.daySums[{entry, day, c}] = v;
    } else if (kind == "days") {
      int entry = 0, n = 0;
      in >> entry >> n;
      r.days[entry] = n;
    } else {
      // The command joins error output to its output, so a Python error message also lands here
      // and shows up when a test expects no bad lines.
      r.bad.push_back(line);
    }
  }
  return r;
}

void ExportScenario::SetUp() {
  DriverScenario::SetUp();
  driver("1\r" + symptom1Keys(Person{.name = "SAM ROE", .sex = "M"}, "2") + symptom2QuestionKeys() +
         answered("N") + symptom3Keys("M", "46") + "1\r" + pagesThenLeave());
  const std::string stem = "VANTDATA/" + kFoodStem;
  s.write(stem + "CH", {"3"});
  s.write(stem + "FQ", {kName, "F", "N", "N", "30", "1", "N"});
  s.write(stem + "G", {" 3 "});
  s.write(stem + "E1",
          {foodLine("Milk; whole; 3.3% fat", "140", "1", "a cup"),
           foodLine("Egg; raw", "560", "1", "a single item as sold"),
           foodLine("Loaf; white; enriched; untoasted", "411", "2", "a standard serving")});
  // Foods per meal slot, in file order: 2 and 1 put milk and egg in meal 1 and the loaf in meal 2.
  // The sum must match the lines of E1.
  s.write(stem + "F1", {" 2 ", " 1 ", " 0 ", " 0 ", " 0 ", " 0 "});
  s.write(stem + "E2", {foodLine("Egg; raw", "560", "2", "a single item as sold"),
                        foodLine("Milk; whole; 3.3% fat", "140", ".5", "a cup")});
  s.write(stem + "F2", {" 0 ", " 0 ", " 1 ", " 0 ", " 0 ", " 1 "});
  s.write(stem + "E3", {});
  s.write(stem + "F3", {" 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 "});
  s.write("TEMPSTOR/SSN", {"987654321"});
  ASSERT_EQ(s.run("nutricalc", "").status, 0);
  // Has to come after nutricalc, whose new files would otherwise carry the present time.
  setTaken("1992-06-01");
}

void ExportScenario::setTaken(const std::string& date) {
  // The star stands outside the quotes so that the shell expands it to the files of the food test.
  commandOutput("touch -d '" + date + " 12:00' '" + s.path("VANTDATA") + "/" + kFoodStem + "'*");
}

RunResult ExportScenario::exportAs(const std::string& format, const std::string& path,
                                   const std::vector<std::string>& more) {
  std::vector<std::string> args = {"export", "--format", format, "--out", s.path(path)};
  args.insert(args.end(), more.begin(), more.end());
  return s.runWith("vantiro", args);
}

Lines ExportScenario::sql(const std::string& query) {
  return sqlRows(s, query);
}

int ExportScenario::count(const std::string& table) {
  return std::stoi(sql("SELECT count(*) FROM " + table)[0]);
}

// The result counts from 0, so component c of L is at c - 1; in M, day d begins at (d - 1) * 26. A
// blank line would make stod throw.
std::vector<double> ExportScenario::numbers(const std::string& letter) {
  std::vector<double> v;
  for (const std::string& l : s.read("VANTDATA/" + kFoodStem + letter)) v.push_back(std::stod(l));
  return v;
}

}  // namespace vt::testing::export_test
