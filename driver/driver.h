// The menu of the suite: new tests, continued food intakes, reviews, backups and retrievals,
// the comparison of a person's tests, the documentation and the distributor form. Every test
// that ends here is recorded in the archive; two tests never mix under one number.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "archive/archive.h"
#include "common/run.h"
#include "common/test_lock.h"
#include "driver/file_stamps.h"
#include "driver/launcher.h"
#include "driver/plan.h"
#include "driver/printed_output.h"

namespace vt::driver {

class Driver {
 public:
  // startDir: the directory the driver was started in (folders typed relative to it). archive:
  // nullptr when it could not be opened (notice says why); the tests go on without it.
  Driver(Run& run, Launcher& launcher, std::string installDir, std::string startDir, bool created,
         archive::Archive* archive, std::string notice);
  // Shows the menu until the person leaves.
  void menu();

 private:
  // One function per menu entry.
  void newTest();
  void continueIntake();
  void review();
  void retrieve();
  void backUp();
  void readGuide();
  void distributorForm();
  void compareTests();
  void settings();
  void exportTests();

  // Runs the steps in order; false when a program failed (after saying so). `analysed` is set
  // when the second analysis program ran, so that TEMPSTOR holds this test's hand-off files.
  // `recordStem`: the test that recordRun records afterwards, recorded ahead (recordAhead)
  // while its last program runs when that program only reads it.
  bool runSteps(const std::vector<Step>& steps, const std::string& idNumber,
                bool* analysed = nullptr, const std::string& recordStem = "");
  bool runOne(const std::string& program, const std::function<void()>& meanwhile = {});
  void askOutput(const std::string& program);
  // 1 for the screen, 2 for the printer.
  int askScreenOrPrinter(const std::string& what);
  // The stored tests as a list to pick from by line number, or a number typed; empty when the
  // person just presses Enter (back to the menu).
  std::string pickTest(const std::string& question,
                       const std::vector<archive::EntrySummary>& tests);
  // Asks for an existing folder; empty when the person just presses Enter.
  std::string askFolder(const std::string& question);
  bool askYesNo(const std::string& question);
  void message(const std::vector<std::string>& lines);
  std::string hostDir(const char* dosDir);
  // Writes TEMPSTOR\special for a test; false when that failed (the menu then says why).
  bool startTest(const char* startMode);
  // Runs a step that writes files of the driver's own (scratch files, copies); a failure (a full
  // disk) becomes the one-line notice of the menu, and false: the test goes no further, and
  // nothing of it is lost.
  bool ownWrite(const std::function<void()>& op);
  // The lock of the installation for a test; nullopt (after saying who holds it) when another
  // driver's test is under way.
  std::optional<TestLock> lockForTest();

  // Runs an archive operation; a failure becomes the one-line notice of the menu. False when
  // the archive is missing or failed.
  bool withArchive(const std::function<void(archive::Archive&)>& op);
  std::vector<archive::EntrySummary> storedTests();
  // Records the test of `stem` now in VANTDATA as a test run here.
  void recordRun(const std::string& stem, bool finished, bool analysed);
  // Records the test as unfinished while its last program runs, so that the menu is back as
  // soon as the program ends; recordRun then only marks it finished, or records the test again
  // when any of the files it was read from changed meanwhile.
  void recordAhead(const std::string& stem, bool analysed);
  // The record of the test just run from its files in `data` (VANTDATA), with the analysis
  // hand-off files of TEMPSTOR when `analysed`.
  archive::TestRecord readRun(const std::string& data, const archive::FolderTest& files,
                              bool analysed);
  // The test of `stem` in a folder, as its archive entry has it when the archive holds those
  // files, else as its files tell.
  archive::EntrySummary folderTest(const std::string& folder, const std::string& stem);
  // "PAT DOE of 03-25-1992": whose test of which date the stem's newest entry is.
  std::string whoseTest(const std::string& stem);

  Run& run_;
  Launcher& launcher_;
  std::string installDir_;
  std::string startDir_;
  bool created_;
  archive::Archive* archive_;
  std::string notice_;
  // Made at the first program, after the driver's own settings were read: the driver's own
  // printouts leave no note.
  std::unique_ptr<PrintedOutput> printed_;
  // What a record of a test is read from: the test's files in VANTDATA and, when the analysis
  // ran, its hand-off files in TEMPSTOR as they stand, with the run's date and whether it ran.
  struct RecordSource {
    std::string stem;
    bool analysed;
    std::string date;
    Listing data, scratch;
    bool operator==(const RecordSource&) const = default;
  };
  RecordSource recordSource(const std::string& stem, bool analysed);
  // The entry recordAhead made, and its source as it stood before the files were read.
  struct RecordedAhead {
    RecordSource source;
    int64_t entryId;
  };
  std::optional<RecordedAhead> ahead_;
};

// The archive of the installation entered, with what VANTDATA holds recorded in it; nullptr
// when it could not be opened. `notice`: one line for the person (a failure, a damaged archive
// set aside), or empty.
struct OpenedArchive {
  std::unique_ptr<archive::Archive> archive;
  std::string notice;
};
OpenedArchive openArchive(const std::string& installDir);

// The whole of `vantiro [DIR]` once its arguments are read: finds the installation directory
// (DIR when given) and creates it on first use, opens its archive and records what VANTDATA
// holds, then runs the menu there. Returns the exit status.
int runDriver(const std::optional<std::string>& installArgument);

}  // namespace vt::driver
