/*
 * Finds the answer files of one test by name, copies them between folders, compares them and
 * erases them. isTestFile decides what belongs to a stem, and listing, replacing and erasing in
 * VANTDATA all rest on it, so a change there also changes what gets deleted. A copy goes through a
 * FileSet: add stages the files one by one, then commit puts them in place and drops the stem's
 * leftovers.
 */
#include "driver/stored_tests.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <optional>
#include <utility>

#include "archive/test_files.h"
#include "common/data_store.h"
#include "common/dos_error.h"

namespace fs = std::filesystem;

namespace vt::driver {

// With the stem 12345678.9 the name 12345678.9A1 passes with two characters left over; the bare
// stem and 12345678.9A123 fail on length.
bool isTestFile(const std::string& name, const std::string& stem) {
  if (name.size() <= stem.size() || name.size() > stem.size() + 3) return false;
  if (::strncasecmp(name.c_str(), stem.c_str(), stem.size()) != 0) return false;
  return std::all_of(name.begin() + static_cast<long>(stem.size()), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

std::vector<std::string> testFiles(const std::string& dir, const std::string& stem) {
  std::vector<std::string> names;
  std::error_code ec;
  // A folder that cannot be opened gives an empty loop and so an empty list, not an exception.
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    std::string name = entry.path().filename().string();
    if (isTestFile(name, stem)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

namespace {

// The bytes of a host file; throws DosError naming it.
std::string bytesOf(const fs::path& file) {
  std::optional<std::string> bytes = hostFileBytes(file.string());
  if (!bytes) throw DosError(kErrDeviceIo, file.string());
  return std::move(*bytes);
}

// Removes the files of a folder the predicate takes; returns how many.
int removeFiles(const std::string& dir, const std::function<bool(const std::string&)>& takes) {
  int removed = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file(ec) && takes(name) && fs::remove(entry.path(), ec)) ++removed;
  }
  return removed;
}

}  // namespace

void FileSet::add(const std::string& name, const std::string& bytes) {
  const fs::path target = archive::existingEntry(dir_, name);
  files_.emplace_back(target.string(), bytes, faults_, target.string());
  // The name is kept as it stands in the folder, because commit compares with regard to case: if
  // 12345678.9A1 replaces a file called 12345678.9a1, noting the former would make commit delete
  // the file it had just put in place.
  names_.push_back(target.filename().string());
}

int FileSet::commit() {
  // Deletion waits until the last file is in place, so a commit that throws removes no leftovers.
  for (TemporaryFile& f : files_) f.commit();
  for (const std::string& name : testFiles(dir_, stem_)) {
    if (std::find(names_.begin(), names_.end(), name) != names_.end()) continue;
    std::error_code ec;
    fs::remove(fs::path(dir_) / name, ec);
  }
  return static_cast<int>(files_.size());
}

int copyTestFiles(const std::string& from, const std::string& to, const std::string& stem,
                  FaultPlan* faults) {
  FileSet set(to, stem, faults);
  for (const std::string& name : testFiles(from, stem))
    set.add(name, bytesOf(fs::path(from) / name));
  return set.commit();
}

bool sameTestFiles(const std::string& original, const std::string& copy, const std::string& stem) {
  const std::vector<std::string> names = testFiles(original, stem);
  // Equal counts plus a match for each original name rule out extra files in the copy.
  if (testFiles(copy, stem).size() != names.size()) return false;
  try {
    for (const std::string& name : names)
      if (bytesOf(fs::path(original) / name) != bytesOf(archive::existingEntry(copy, name)))
        return false;
  } catch (const DosError&) {
    return false;
  }
  return true;
}

int eraseTest(const std::string& vantdataDir, const std::string& tempstorDir,
              const std::string& stem) {
  int erased = removeFiles(vantdataDir, [&](const std::string& name) {
    return isTestFile(name, stem) || isTestFile(temporaryTarget(name), stem);
  });
  std::string ssn;
  try {
    // Read before the sweep below, which removes SSN too. Without a readable SSN nothing tells
    // whose scratch files these are, so they stay.
    const std::string bytes = bytesOf(archive::existingEntry(tempstorDir, "SSN"));
    const std::vector<std::string> lines = splitLines(bytes);
    if (!lines.empty()) ssn = valueOf(lines[0]);
  } catch (const DosError&) {
    return erased;
  }
  if (!idNumberNamesFiles(ssn) || ::strcasecmp(testStem(ssn).c_str(), stem.c_str()) != 0)
    return erased;
  // The lock file must survive: with it gone, another driver could create a new one and lock that
  // while this lock is still held on the old file.
  return erased + removeFiles(tempstorDir, [](const std::string& name) {
           return ::strcasecmp(name.c_str(), "lock") != 0;
         });
}

std::string entries(int count) {
  return std::to_string(count) + (count == 1 ? " entry" : " entries");
}

}  // namespace vt::driver
