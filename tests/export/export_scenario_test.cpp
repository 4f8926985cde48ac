// The export of stored tests through `vantiro export` and the menu, read back by independent
// readers (Python's csv and json modules, the sqlite3 command; read_export.py): every row of the
// archive is there, a name with commas, quotes and a non-ASCII letter comes back whole, the food
// rows of a day sum to the nutrient files' day totals, and the same archive gives the same bytes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <tuple>

#include "tests/support/driver_scenario.h"
#include "tests/support/scenario.h"
#include "tests/support/whole_test_keys.h"

namespace fs = std::filesystem;

namespace vt::testing {
namespace {

using Lines = std::vector<std::string>;

const std::string kFoodStem = "98765432.1";
const std::string kName = "Doe, \"Pat\" Zo\xC3\xAB";  // Zoë
constexpr int kFoodDays = 3;
constexpr int kFoodLines = 5;

// A food line in the fixed columns meallog writes.
std::string foodLine(std::string name, std::string code, std::string factor, std::string measure) {
  name.resize(60, ' ');
  code.resize(20, ' ');
  factor.resize(20, ' ');
  return name + code + factor + measure;
}

// Standard output of a shell command.
std::string outputOf(const std::string& command) {
  std::string out;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buf[4096];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    ::pclose(p);
  }
  return out;
}

Lines linesOf(const std::string& text) {
  Lines lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

std::string bytesOf(const fs::path& p) {
  return outputOf("cat '" + p.string() + "'");
}

// What read_export.py found in an export.
struct ReadBack {
  std::map<std::string, int> rows;
  std::map<int, std::string> names;
  std::map<std::pair<int, int>, double> means;          // (entry, component 1-26)
  std::map<std::tuple<int, int, int>, double> daySums;  // (entry, day, component)
  std::map<int, int> days;
  Lines bad;
};

ReadBack readBack(const std::string& format, const std::string& path) {
  ReadBack r;
  for (const std::string& line :
       linesOf(outputOf("python3 '" EXPORT_READER "' " + format + " '" + path + "' 2>&1"))) {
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
      r.bad.push_back(line);
    }
  }
  return r;
}

struct Format {
  const char* name;
  const char* path;  // in the scenario's folder
};
const Format kFormats[] = {{"csv", "out"}, {"json", "out.json"}, {"sqlite", "out.db"}};

struct ExportScenario : DriverScenario {
  // Entry 1: a symptom test through the driver (answers, findings, supplements). Entry 2: a food
  // test of three days, the third without food, counted by nutricalc into its nutrient files.
  void SetUp() override {
    DriverScenario::SetUp();
    driver("1\r" + symptom1Keys(Person{.name = "SAM ROE", .sex = "M"}, "2") +
           symptom2QuestionKeys() + answered("N") + symptom3Keys("M", "46") + "1\r" +
           pagesThenLeave());
    const std::string stem = "VANTDATA/" + kFoodStem;
    s.write(stem + "CH", {"3"});
    s.write(stem + "FQ", {kName, "F", "N", "N", "30", "1", "N"});
    s.write(stem + "G", {" 3 "});
    s.write(stem + "E1",
            {foodLine("Milk; whole; 3.3% fat", "140", "1", "a cup"),
             foodLine("Egg; raw", "560", "1", "a single item as sold"),
             foodLine("Loaf; white; enriched; untoasted", "411", "2", "a standard serving")});
    s.write(stem + "F1", {" 2 ", " 1 ", " 0 ", " 0 ", " 0 ", " 0 "});
    s.write(stem + "E2", {foodLine("Egg; raw", "560", "2", "a single item as sold"),
                          foodLine("Milk; whole; 3.3% fat", "140", ".5", "a cup")});
    s.write(stem + "F2", {" 0 ", " 0 ", " 1 ", " 0 ", " 0 ", " 1 "});
    s.write(stem + "E3", {});
    s.write(stem + "F3", {" 0 ", " 0 ", " 0 ", " 0 ", " 0 ", " 0 "});
    s.write("TEMPSTOR/SSN", {"987654321"});
    ASSERT_EQ(s.run("nutricalc", "").status, 0);
    setTaken("1992-06-01");
  }

  // A test found in VANTDATA without a D1 record is taken on the day its files last changed.
  void setTaken(const std::string& date) {
    outputOf("touch -d '" + date + " 12:00' '" + s.path("VANTDATA") + "/" + kFoodStem + "'*");
  }

  RunResult exportAs(const std::string& format, const std::string& path,
                     const std::vector<std::string>& more = {}) {
    std::vector<std::string> args = {"export", "--format", format, "--out", s.path(path)};
    args.insert(args.end(), more.begin(), more.end());
    return s.runWith("vantiro", args);
  }

  Lines sql(const std::string& query) {
    return linesOf(outputOf("sqlite3 -batch '" + s.path("vantiro.db") + "' \"" + query + "\""));
  }
  int count(const std::string& table) { return std::stoi(sql("SELECT count(*) FROM " + table)[0]); }

  // The numbers of a nutrient file of the food test, one a line.
  std::vector<double> numbers(const std::string& letter) {
    std::vector<double> v;
    for (const std::string& l : s.read("VANTDATA/" + kFoodStem + letter)) v.push_back(std::stod(l));
    return v;
  }
};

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
    return linesOf(outputOf("sqlite3 '" + db + "' \"" + q + "\""));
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

mode_t modeOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

// The names in a folder that begin with `prefix` (a temporary of the export would).
Lines namesLike(const std::string& dir, const std::string& prefix) {
  Lines names;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().starts_with(prefix))
      names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(ExportScenario, FilesAreOwnerOnlyAndNoTemporaryStays) {
  for (const Format& f : kFormats) ASSERT_EQ(exportAs(f.name, f.path).status, 0) << f.name;
  EXPECT_EQ(modeOf(s.path("out")), 0700u);
  for (const auto& e : fs::directory_iterator(s.path("out")))
    EXPECT_EQ(modeOf(e.path().string()), 0600u) << e.path();
  EXPECT_EQ(modeOf(s.path("out.json")), 0600u);
  EXPECT_EQ(modeOf(s.path("out.db")), 0600u);
  EXPECT_EQ(namesLike(s.dir(), "out"), (Lines{"out", "out.db", "out.json"}));
  EXPECT_EQ(namesLike(s.dir(), ".out"), Lines{});
}

TEST_F(ExportScenario, AnExistingPathIsReplacedOnlyWhenForcedAndOnlyByItsKind) {
  s.write("kept.json", {"mine"});
  s.write("notes/letter.txt", {"mine"});
  ASSERT_EQ(exportAs("csv", "out").status, 0);
  struct Case {
    const char* format;
    const char* path;
    bool force;
    int status;
    const char* says;  // on standard error, or standard output when it succeeds
  };
  const Case cases[] = {
      {"json", "kept.json", false, 1, "kept.json exists already (--force replaces it)"},
      {"csv", "out", false, 1, "out exists already (--force replaces it)"},
      {"csv", "notes", true, 1, "notes is not a folder of an earlier export; it is not replaced"},
      {"csv", "kept.json", true, 1, "kept.json is not a folder of an earlier export"},
      {"sqlite", "notes", true, 1, "notes is not a file; it is not replaced"},
      {"csv", "out", true, 0, "2 tests exported to"},
      {"json", "kept.json", true, 0, "2 tests exported to"},
      {"json", "no/such/folder/x.json", false, 1, "there is no folder"},
      {"csv", "VANTDATA/out", false, 1, "the export does not go into VANTDATA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " " + c.path);
    const std::string before = c.path == std::string("kept.json") ? s.readRaw("kept.json") : "";
    RunResult r = exportAs(c.format, c.path, c.force ? Lines{"--force"} : Lines{});
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE((c.status == 0 ? r.output : r.errorOutput).find(c.says), std::string::npos)
        << r.output << r.errorOutput;
    if (c.status != 0 && !before.empty()) {
      EXPECT_EQ(s.readRaw("kept.json"), before);
    }
  }
  EXPECT_EQ(s.read("notes/letter.txt"), Lines{"mine"});
  EXPECT_EQ(readBack("json", s.path("kept.json")).rows.at("tests"), 2);
  for (const char* temporary : {".kept", ".notes", ".out", ".no"})
    EXPECT_EQ(namesLike(s.dir(), temporary), Lines{});
}

// The database is written through the archive's file layer, which can be made to fail.
TEST_F(ExportScenario, AFullDiskLeavesThePathAsItWas) {
  ASSERT_EQ(exportAs("sqlite", "out.db").status, 0);  // and every test is recorded
  const std::string before = s.readRaw("out.db");
  s.env["VANTIRO_FAULT"] = "write:2:61";
  RunResult r = exportAs("sqlite", "out.db", {"--force"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.errorOutput.find("vantiro: cannot write " + s.path("out.db") + ": the disk is full"),
            0u)
      << r.errorOutput;
  EXPECT_EQ(r.output, "");
  EXPECT_EQ(s.readRaw("out.db"), before);
  EXPECT_EQ(namesLike(s.dir(), ".out"), Lines{});
}

TEST_F(ExportScenario, TheNumberAndTheDateChooseTheTests) {
  ASSERT_EQ(exportAs("csv", "first").status, 0);    // entry 2 is recorded as it was
  s.write("VANTDATA/" + kFoodStem + "CH", {"3 "});  // changed: a second entry of the number
  setTaken("1993-04-01");
  struct Case {
    std::vector<std::string> options;
    std::map<int, std::string> names;
    const char* says;
  };
  const Case cases[] = {
      {{"--number", "987654321"}, {{2, kName}, {3, kName}}, "2 tests exported to"},
      {{"--number", "987654321", "--since", "1993-04-01"}, {{3, kName}}, "1 test exported to"},
      {{"--since", "1992-03-25"}, {{1, "SAM ROE"}, {2, kName}, {3, kName}}, "3 tests exported"},
      {{"--number", "111111111"}, {}, "no archived test of 111111111 was found: "},
      {{"--since", "2100-01-01"}, {}, "no archived test taken since 2100-01-01 was found: "},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string path = "pick" + std::to_string(++n);
    SCOPED_TRACE(path);
    RunResult r = exportAs("csv", path, c.options);
    ASSERT_EQ(r.status, 0) << r.errorOutput;
    EXPECT_EQ(r.output.find(c.says), 0u) << r.output;
    const ReadBack back = readBack("csv", s.path(path));
    EXPECT_EQ(back.names, c.names);
    EXPECT_EQ(back.bad, Lines{});
  }
  EXPECT_EQ(s.readRaw("pick4/tests.csv"),
            "entry,number,name,sex,birth_date,taken,choice,finished,allowance_set\r\n");
  EXPECT_EQ(s.readRaw("pick4/answers.csv"), "entry,position,text,value\r\n");
}

TEST_F(ExportScenario, AWrongCommandLineIsRefused) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* says;
  };
  const Case cases[] = {
      {{"export", "--format", "xml", "--out", "x"},
       1,
       "vantiro: the format is csv, json or sqlite, not 'xml'"},
      {{"export", "--format", "csv", "--out", "x", "--since", "1993-13-01"},
       1,
       "vantiro: a date is written yyyy-mm-dd, not '1993-13-01'"},
      {{"export", "--format", "csv"}, 2, "usage: vantiro"},
      {{"export", "--format", "csv", "--out", "x", "--colour"}, 2, "usage: vantiro"},
      {{"export", "--format", "csv", "--out", "x", "--number"}, 2, "usage: vantiro"},
      {{"export", "--format", "csv", "--out", "x", s.dir(), "more"}, 2, "usage: vantiro"},
  };
  for (const Case& c : cases) {
    RunResult r = s.runWith("vantiro", c.args);
    EXPECT_EQ(r.status, c.status) << c.says;
    EXPECT_EQ(r.errorOutput.find(c.says), 0u) << r.errorOutput;
  }
  EXPECT_FALSE(s.exists("x"));
}

TEST_F(ExportScenario, TheMenuExportsForAPersonOrForAll) {
  RunResult one = driver("11\r1\rmenu-out\r987654321\r 8\r");
  EXPECT_GE(one.find("1. CSV files in a new folder (for a spreadsheet)"), 0);
  EXPECT_GE(one.find("1 test exported to " + s.path("menu-out") + " (csv)."), 0);
  EXPECT_EQ(readBack("csv", s.path("menu-out")).names, (std::map<int, std::string>{{2, kName}}));
  // The same folder again, for all: replaced only after a yes.
  RunResult all = driver("11\r1\rmenu-out\rN\r 11\r1\rmenu-out\rY\r\r 8\r");
  EXPECT_GE(all.find("Nothing was exported."), 0);
  EXPECT_GE(all.find("2 tests exported to " + s.path("menu-out") + " (csv)."), 0);
  EXPECT_EQ(readBack("csv", s.path("menu-out")).rows.at("tests"), 2);
  RunResult json = driver("11\r2\rmenu.json\r\r 8\r");
  EXPECT_GE(json.find("2 tests exported to " + s.path("menu.json") + " (json)."), 0);
}

}  // namespace
}  // namespace vt::testing
