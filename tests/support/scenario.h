// Program-level scenarios: a fresh installation directory, files put in place, a built program
// run through the automation settings, and its files, screens and printer output read back.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace vt::testing {

// One screen-log snapshot.
struct Snapshot {
  int number = 0;
  std::string kind;  // key, line, pause, end
  int row = 0, col = 0;
  std::vector<std::string> rows;  // 25 rows, trailing blanks removed
  // Row r (1 to 25).
  const std::string& at(int r) const { return rows[static_cast<size_t>(r - 1)]; }
  // All rows joined with "\n".
  std::string text() const;
  bool contains(const std::string& s) const { return text().find(s) != std::string::npos; }
};

struct RunResult {
  int status = -1;
  std::string errorOutput;        // standard error
  std::string output;             // standard output
  std::vector<Snapshot> screens;  // the screen log of this run
  const Snapshot& last() const { return screens.back(); }
  // The first snapshot (from `from`) whose text contains s; -1 when none.
  int find(const std::string& s, int from = 0) const;
};

// Parses a screen log.
std::vector<Snapshot> parseScreenLog(const std::string& log);

class Scenario {
 public:
  // A new installation directory with xcolor "N", xdisk "H 1CC", TEMPSTOR and VANTDATA.
  Scenario();
  ~Scenario();
  Scenario(const Scenario&) = delete;
  Scenario& operator=(const Scenario&) = delete;

  const std::string& dir() const { return dir_; }
  // Host path of a relative name ("/"-separated, looked up without regard to case).
  std::string path(const std::string& rel) const;
  // Writes lines with CR LF ends (creating folders as needed).
  void write(const std::string& rel, const std::vector<std::string>& lines);
  void writeRaw(const std::string& rel, const std::string& bytes);
  void remove(const std::string& rel);
  bool exists(const std::string& rel) const;
  // Lines of a file (CR LF or LF); fails the test when it is missing.
  std::vector<std::string> read(const std::string& rel) const;
  std::string readRaw(const std::string& rel) const;
  // The printer file of the scenario ("" when nothing was printed).
  std::string printed() const;
  // Its lines, each ended by CR LF (the test fails when the last one is not).
  std::vector<std::string> printedLines() const;

  // Extra environment for every run (VANTIRO_DATE is 03-25-1992 unless set here).
  std::map<std::string, std::string> env;
  // A limit on the size of the files each run writes, in bytes, as `ulimit -f` sets it (0: none).
  long fileSizeLimit = 0;

  // Runs build/bin/<program> in the directory with the keystrokes given (pauses off, the
  // clock stepping by 0.5 s, printer to printer.txt, screen log to a fresh file).
  RunResult run(const std::string& program, const std::string& keys,
                const std::map<std::string, std::string>& extraEnv = {});
  // The same with command-line arguments.
  RunResult runWith(const std::string& program, const std::vector<std::string>& args,
                    const std::string& keys = "",
                    const std::map<std::string, std::string>& extraEnv = {});

 private:
  std::string dir_;
};

// A fresh, empty folder for the unit test under way, named after it in the temporary folder
// ("prefix-PID-TestName"); the test removes it when done.
std::string testFolder(const std::string& prefix);

// Standard output of a shell command; empty when it cannot be started.
std::string commandOutput(const std::string& command);

// The rows of a query of the scenario's vantiro.db through the sqlite3 command, as a
// counsellor's script would read them: columns joined with "|", the command's errors as rows.
std::vector<std::string> sqlRows(Scenario& s, const std::string& query);

// The name of an answer file of a test: "VANTDATA/" + stem + suffix (the stem of 123456789 unless
// another is given).
std::string answerFile(const std::string& suffix, const std::string& stem = "12345678.9");

// Keystrokes for answers: each followed by Enter ("\r").
std::string lines(const std::vector<std::string>& answers);

}  // namespace vt::testing
