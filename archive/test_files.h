// A test as the archive keeps it: the files of one identification number in a folder, read
// byte for byte and, through the suite's format modules, into the answers, the report lines,
// the daily supplement recommendations and the mean daily intakes with their allowances.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/allowance_set.h"

namespace vt::archive {

inline constexpr int kSupplementRows = 25;  // the lines of the nutrient hand-off file
inline constexpr int kIntakeRows = 26;      // the nutrient components

// A file of a test. Files of VANTDATA keep their name as it stands ("12345678.9A1"); the
// analysis hand-off files taken from TEMPSTOR are named "tempstor\count" and so on.
struct StoredFile {
  std::string name;
  std::string bytes;
  bool fromScratch = false;
};

struct IntakeRow {
  float mean = 0;                  // mean daily intake (L)
  std::optional<float> allowance;  // none for the components without one
};

// Where an entry's report lines came from.
inline constexpr const char* kFromSavedReport = "P1";   // the organised text the report saved
inline constexpr const char* kFromScratch = "strfile";  // the analysis lines, when no P1 exists

struct TestRecord {
  std::string idNumber;              // nine characters, from the stem
  std::string stem;                  // as the file names spell it
  std::string name, sex, birthDate;  // birth date mm-dd-yyyy, from the answers
  std::string taken;                 // yyyy-mm-dd
  std::string choice;                // CH: "1", "2" or "3" (empty when missing)
  bool finished = true;
  std::vector<StoredFile> files;
  // Positions 1 to 135 (index 0 unused); a position whose file is missing has no value. Empty
  // when the test has no answer file at all.
  std::vector<std::optional<std::string>> answers;
  std::optional<std::vector<std::string>> reportLines;
  std::string reportSource;  // kFromSavedReport, kFromScratch or empty
  std::optional<std::vector<std::optional<float>>> supplements;  // 25 lines, line 1 first
  std::optional<std::vector<IntakeRow>> intake;                  // 26 components in file order
  std::string fingerprint;                          // of the VANTDATA files' names and bytes
  std::vector<std::string> fileFingerprints;        // each file's own, when taken with `files`
  AllowanceSet allowanceSet = AllowanceSet::k1989;  // the intake's allowances are of this set
};

// The files of one test in a folder, as the folder holds them.
struct FolderTest {
  std::string stem;
  std::vector<std::string> files;  // names, sorted
  int64_t newestChange = 0;        // newest modification time, nanoseconds
  int64_t totalSize = 0;
};

// The tests in a folder: every file named stem + a suffix of one to three letters and digits,
// grouped by stem without regard to case; sorted by stem.
std::vector<FolderTest> testsInFolder(const std::string& dir);
// The same for one stem (empty files when the folder holds none of it).
FolderTest testInFolder(const std::string& dir, const std::string& stem);

// Whether a file name is one of the test of `stem` (the stem, without regard to case, and a
// suffix of one to three letters and digits), as testInFolder groups them.
bool isFileOfTest(const std::string& fileName, const std::string& stem);

// The fingerprint of a set of files: their names without regard to case and their bytes.
std::string fingerprintOf(const std::vector<StoredFile>& files);
// The fingerprint of one file, as fingerprintOf a set of it alone (whatever its fromScratch).
std::string fileFingerprint(const StoredFile& file);
// Both at once, in one pass over the bytes: the set's fingerprint and each file's own, in the
// order of `files`.
struct Fingerprints {
  std::string set;
  std::vector<std::string> files;
};
Fingerprints fingerprintsOf(const std::vector<StoredFile>& files);
// Reads the bytes of the named files of a folder.
std::vector<StoredFile> readFiles(const std::string& dir, const std::vector<std::string>& names);

// What a record of a test just run takes from TEMPSTOR: the analysis hand-off files, when the
// analysis ran in that test.
struct ScratchSource {
  std::string installDir;  // host directory holding TEMPSTOR
};
// Whether a name in TEMPSTOR is one of those hand-off files (without regard to case).
bool isScratchFile(const std::string& name);

// Reads the test of `stem` from the folder. `scratch`: the hand-off files of the analysis that
// just ran for it. The date taken is `runDate` (mm-dd-yyyy) when given, else the date of the D1
// record, else the newest modification time of the files. A file that cannot be read through its
// format leaves its part empty; the bytes are kept whatever they hold.
// The intake is set beside the allowances of `allowanceSet`, the set of the installation.
TestRecord readTest(const std::string& dir, const std::string& stem,
                    const std::optional<ScratchSource>& scratch = std::nullopt,
                    const std::string& runDate = "",
                    AllowanceSet allowanceSet = AllowanceSet::k1989);
// The same for a test whose files were just listed (testInFolder or testsInFolder of `dir`).
TestRecord readTest(const std::string& dir, const FolderTest& folder,
                    const std::optional<ScratchSource>& scratch = std::nullopt,
                    const std::string& runDate = "",
                    AllowanceSet allowanceSet = AllowanceSet::k1989);

// The entry of `dir` named `name` without regard to case, as the programs look names up; dir /
// name when there is none.
std::string existingEntry(const std::string& dir, const std::string& name);

// mm-dd-yyyy as yyyy-mm-dd ("" when it is not such a date).
std::string isoDate(const std::string& suiteDate);

}  // namespace vt::archive
