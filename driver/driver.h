// The menu of the suite: new tests, continued food intakes, reviews, backups and retrievals,
// the documentation and the distributor form.
#pragma once

#include <optional>
#include <string>

#include "common/run.h"
#include "driver/launcher.h"
#include "driver/plan.h"

namespace vt::driver {

class Driver {
 public:
  // startDir: the directory the driver was started in (folders typed relative to it).
  Driver(Run& run, Launcher& launcher, std::string installDir, std::string startDir, bool created)
      : run_(run),
        launcher_(launcher),
        installDir_(std::move(installDir)),
        startDir_(std::move(startDir)),
        created_(created) {}
  // Shows the menu until the person leaves.
  void menu();

 private:
  void newTest();
  void continueIntake();
  void review();
  void retrieve();
  void backUp();
  // Runs the steps in order; false when a program failed (after saying so).
  bool runSteps(const std::vector<Step>& steps, const std::string& idNumber);
  bool runOne(const std::string& program);
  void askOutput(const std::string& program);
  // Asks for an identification number until it has nine characters that can name files;
  // empty when the person just presses Enter (back to the menu).
  std::string askIdNumber(const std::string& question);
  // Asks for an existing folder; empty when the person just presses Enter.
  std::string askFolder(const std::string& question);
  bool askYesNo(const std::string& question);
  void message(const std::vector<std::string>& lines);
  std::string hostDir(const char* dosDir);
  void startTest(const char* startMode);

  Run& run_;
  Launcher& launcher_;
  std::string installDir_;
  std::string startDir_;
  bool created_;
};

// The whole of `vantiro [DIR]` once its arguments are read: finds the installation directory
// (DIR when given) and creates it on first use, then runs the menu there. Returns the exit status.
int runDriver(const std::optional<std::string>& installArgument);

}  // namespace vt::driver
