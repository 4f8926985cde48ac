// The answer files of stored tests: finding, copying and erasing them, and putting a stored
// test's personal facts back into TEMPSTOR so its analysis and prints can run again.
#pragma once

#include <string>
#include <vector>

#include "common/dos_fs.h"
#include "common/run.h"

namespace vt::driver {

// Whether a name is one of the test stem's files: the stem, without regard to case, followed by
// a suffix of one to three letters and digits.
bool isTestFile(const std::string& name, const std::string& stem);
// Names of the files in `dir` that belong to the test stem, sorted.
std::vector<std::string> testFiles(const std::string& dir, const std::string& stem);

// A test's files put into a folder as one set. Each file is written beside its place first (a
// TemporaryFile: never through a link, synced), so a full disk or any other failure leaves the
// folder as it was; only when every file is written does the set replace the test's files there,
// the stem's files the set lacks included. A file whose name differs only in case is replaced
// where it stands.
class FileSet {
 public:
  // `faults`: the run's fault plan, which the syncs of the writes count in (nullptr: none).
  FileSet(std::string dir, std::string stem, FaultPlan* faults = nullptr)
      : dir_(std::move(dir)), stem_(std::move(stem)), faults_(faults) {}
  // Throws DosError naming the file's host path.
  void add(const std::string& name, const std::string& bytes);
  // Returns how many files the set put in. Throws DosError.
  int commit();

 private:
  std::string dir_, stem_;
  FaultPlan* faults_;
  std::vector<std::string> names_;  // as they will stand in the folder
  std::vector<TemporaryFile> files_;
};

// Copies the test's files from one folder to another as a FileSet (owner-only mode), so they
// replace the whole set of the test there; returns how many were copied. Throws DosError.
int copyTestFiles(const std::string& from, const std::string& to, const std::string& stem,
                  FaultPlan* faults = nullptr);
// Whether the test's files in `copy` are those of `original`, byte for byte, and no others.
bool sameTestFiles(const std::string& original, const std::string& copy, const std::string& stem);
// Erases a test from the installation: its files in VANTDATA and the temporary files their
// interrupted writes left, and, when TEMPSTOR\SSN names the test, every scratch file of
// TEMPSTOR (they all belong to that test) with their temporary files; the lock stays. Returns
// how many files it removed. The caller holds the test lock.
int eraseTest(const std::string& vantdataDir, const std::string& tempstorDir,
              const std::string& stem);

// "1 entry", "3 entries".
std::string entries(int count);

// Writes TEMPSTOR\SSN, CHOICE and the personal scratch files (xname, sex, pregnant, nursing,
// age, menopaus, estrogen) from the stored answer files of the test: the symptom answers when
// there are any, otherwise the personal record of a food-only test.
void restorePersonalData(Run& run, const std::string& idNumber);

}  // namespace vt::driver
